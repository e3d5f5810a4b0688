#pragma once
// The Start, End, Fiscal Year Dates dialog (menu "&Schedule Details..."): the chart's span,
// the fiscal-year start month, the week's first day and the calendar options (months all of
// one length, one year more on fiscal-year headings, hourly detail).
#include <cstdint>

#include "platform/dialogs.h"
#include "timescale/date_types.h"

namespace korvane {

struct AppState;

// The procedure of "STENDBOX". The three check boxes change bGeneric, Add_1_Year_Dialog and
// Time_Breakdown at once. OK marks the chart changed and reads the dates with the fixed
// century window, in the calendar the dialog shows (its days field, when that is 20-28);
// an unreadable date or an end before the start puts back the dates of the opening and shows
// "Date Range is not Possible.  Please Revise."; a days field outside 20-28 (empty: 28) shows
// "Number of days must be between 20 - 28"; equal months while weekends are excluded show
// "Can not exclude weekends when using even length months". Each keeps the dialog open with
// what was stored so far. Otherwise the fiscal month, the week start (and WKEndday, the day
// before it) and Add_1_Year (the box's state) are stored and the dialog ends with 1. Cancel
// puts back every calendar setting and Add_1_Year as they were at the opening and ends with 0.
class STEND : public platform::DialogProc {
  public:
    explicit STEND(AppState& app) : app_(app) {}
    bool onInit(platform::DialogContext& dlg) override;
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override;

  private:
    bool storeFields(platform::DialogContext& dlg);
    AppState& app_;
    Calendar saved_;
    std::int16_t savedAddOneYear_ = 0;
    std::int16_t Add_1_Year_Dialog = 0;
};

// The weekday number (0 Sunday to 6 Saturday) of the day before a week that starts on
// `weekStartDay` (1 Sunday to 7 Saturday).
std::int16_t WeekEndDay(std::int16_t weekStartDay);

// Command 625 after the typed text has been taken over: runs the dialog; after OK the format
// is marked changed and the chart redrawn. Returns the dialog's result (1 OK, 0 Cancel, -1
// when it could not be shown).
int RunStEndDialog(AppState& app);

}  // namespace korvane
