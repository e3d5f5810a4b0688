#pragma once
// Shifting every symbol date of the chart some days forward or backward (menu "Shift All
// Dates..."), and its dialog. The span grows to take in the shifted dates.
#include "platform/dialogs.h"

namespace korvane {

struct AppState;

inline constexpr int kMaxShiftDays = 365;

// Moves the date of every symbol of every line by `days` (forward, or backward when
// `backward`), keeping its hour, in the chart's calendar. A date after EndDate moves the end
// to the last day of that date's month; a date before StartDate moves the start to the first
// day of the earliest such date's month; neither ever moves back. Every symbol's cached day
// number is then computed from the new start, and Cum_End from the new end. A symbol whose
// date is no date (or lies more than a century before the start) is left as it is. Nothing
// happens for a chart without lines or a negative number of days; more than 365 days show
// "Max of 365 days for each shift" and change nothing. Returns 1 when the dates were shifted,
// else 0.
int ShiftAllDates(AppState& app, int days, bool backward);

// The procedure of "SHIFT". The direction buttons choose forward or backward; the choice is
// remembered for the next time (bShiftBackward). OK marks the chart changed; a number above
// 365 shows "Max of 365 days for each shift" and keeps the dialog open; otherwise every date
// is shifted (a field that is no number as 0 days) under the hour-glass cursor and the dialog
// ends with 1. Cancel ends with 0.
class SHIFT : public platform::DialogProc {
  public:
    explicit SHIFT(AppState& app) : app_(app) {}
    bool onInit(platform::DialogContext& dlg) override;
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override;

  private:
    AppState& app_;
};

// Command 218 after the typed text has been taken over: runs the dialog; after OK the chart is
// marked changed and the whole window redrawn. Returns the dialog's result (1 OK, 0 Cancel, -1
// when it could not be shown).
int RunShiftDialog(AppState& app);

}  // namespace korvane
