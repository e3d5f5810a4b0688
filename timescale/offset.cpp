/*
 * Lets the user set how many days the selected line runs behind or ahead. The dialog object copies
 * the line's direction when it opens, changes only that copy as the buttons are clicked, and
 * writes days and direction to the record together on OK. Each access to the line record happens
 * under a TaskStoreLock.
 */
#include "timescale/offset.h"

#include "resources/span_dialogs.h"
#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "shell/dialog_run.h"
#include "shell/draw.h"
#include "shell/lock.h"

namespace korvane {

namespace {

// Fits a 16-bit field, so the narrowing cast in store loses nothing.
constexpr int kMaxOffsetDays = 9999;

}  // namespace

bool OFFSET::InitOffSet(platform::DialogContext& dlg) {
    using namespace days_dialog;
    {
        // The inner block limits the lock to reading the record; the button and focus calls need
        // only the copied direction.
        const TaskStoreLock lock(app_);
        const LineRec& rec = Line(app_.stores, line_);
        direction_ = rec.offset_type;
        dlg.setItemInt(kDays, rec.offset_days);
    }
    // The direction values 0 and 1 double as offsets from the first button's id, so the two ids
    // must be consecutive. With kOffsetNone neither button is checked.
    if (direction_ == kOffsetBehind || direction_ == kOffsetAhead)
        dlg.checkRadioButton(kFirstDirection, kSecondDirection, kFirstDirection + direction_);
    dlg.setFocus(kDays);
    return false;
}

void OFFSET::store(platform::DialogContext& dlg) {
    using namespace days_dialog;
    app_.stores.bNeedSave = true;
    const TaskStoreLock lock(app_);
    LineRec& rec = Line(app_.stores, line_);
    if (dlg.itemText(kDays).empty()) {
        rec.offset_days = 0;
        rec.offset_type = kOffsetNone;
        return;
    }
    bool ok = false;
    int days = dlg.itemInt(kDays, &ok);
    // A bad number is stored as 0 days but keeps the chosen direction, unlike an empty field,
    // which clears both.
    if (!ok || days < 0 || days > kMaxOffsetDays) days = 0;
    rec.offset_days = static_cast<std::int16_t>(days);
    rec.offset_type = direction_;
}

bool OFFSET::Offset_Commands(platform::DialogContext& dlg, int id, int notifyCode) {
    using namespace days_dialog;
    if (notifyCode != platform::notify::kClicked) return false;
    switch (id) {
        case kFirstDirection:
            direction_ = kOffsetBehind;
            return true;
        case kSecondDirection:
            direction_ = kOffsetAhead;
            return true;
        case kOk:
            store(dlg);
            dlg.endDialog(1);
            return true;
        case kCancel:  // also what the Escape key sends
            dlg.endDialog(0);
            return true;
        default:
            return false;
    }
}

int RunOffsetDialog(AppState& app) {
    if (app.sys.dialogs == nullptr) return -1;
    const int line = app.view.Select_LineNo;
    // Checked before the dialog object exists, because InitOffSet and store index the record by
    // this number without testing it.
    if (!ValidLine(app.stores, line)) return 0;
    OFFSET proc(app, line);
    return AfterDialog(app, app.sys.dialogs->runModal(OffsetTemplate(), proc),
                       {.chart = true, .repaint = RefreshSchedLine});
}

}  // namespace korvane
