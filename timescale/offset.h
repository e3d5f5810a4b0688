#pragma once
// The Task Line Current Date Offset dialog (menu "&Date Offset..."): marks the selected line
// as running some days behind or ahead of schedule, so that its connectors and date-sensitive
// symbols are drawn against the current date moved by those days.
#include <cstdint>

#include "platform/dialogs.h"

namespace korvane {

struct AppState;

// Offset directions of a line record.
inline constexpr std::int16_t kOffsetNone = -1;
inline constexpr std::int16_t kOffsetBehind = 0;
inline constexpr std::int16_t kOffsetAhead = 1;

// The procedure of "OFFSET" for line `line` (InitOffSet shows its days and direction,
// Offset_Commands handles the buttons). The direction buttons choose the direction. OK marks
// the chart changed and stores, with the line group locked, the field's number as the
// offset days (a number outside 0-9999, or a text that is none, as 0) with the chosen
// direction, or no offset at all (days 0, direction -1) for an empty field; it ends with 1.
// Cancel leaves the line as it was and ends with 0.
class OFFSET : public platform::DialogProc {
  public:
    OFFSET(AppState& app, int line) : app_(app), line_(line) {}
    bool onInit(platform::DialogContext& dlg) override { return InitOffSet(dlg); }
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override {
        return Offset_Commands(dlg, id, notifyCode);
    }

  private:
    bool InitOffSet(platform::DialogContext& dlg);
    bool Offset_Commands(platform::DialogContext& dlg, int id, int notifyCode);
    void store(platform::DialogContext& dlg);
    AppState& app_;
    int line_;
    std::int16_t direction_ = kOffsetNone;
};

// Command 213: runs the dialog for the selected line (Select_LineNo); after OK the chart is
// marked changed and the line redrawn. Without a selected line nothing opens (0). Returns the
// dialog's result (1 OK, 0 Cancel, -1 when it could not be shown).
int RunOffsetDialog(AppState& app);

}  // namespace korvane
