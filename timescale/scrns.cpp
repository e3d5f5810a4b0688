/*
 * Controls the chart's current date and the look of its line. The dialog writes check boxes and
 * thickness straight into the format settings, so it saves the old values on opening and Cancel
 * copies them back; line type, colour and date wait for OK. bCurdkey records whether the user
 * fixed the date: while it is 0 the override field opens empty, and FreeCurrentDate returns to
 * that state.
 */
#include "timescale/scrns.h"

#include <string>

#include "drawing/makeobjs.h"
#include "platform/message_boxes.h"
#include "resources/span_dialogs.h"
#include "shell/app_state.h"
#include "shell/dialog_run.h"
#include "shell/draw.h"
#include "shell/hilite.h"
#include "shell/select_kinds.h"
#include "timescale/convert.h"
#include "timescale/date.h"
#include "timescale/grtopinf.h"
#include "timescale/internat.h"
#include "timescale/sample_lists.h"

namespace korvane {

namespace {

constexpr int kLineTypes = 3;  // solid, dotted, dashed
constexpr int kMaxThickness = 5;
constexpr std::size_t kFixedLength = 5;  // override texts of this length change nothing

}  // namespace

void FreeCurrentDate(AppState& app) {
    Calendar& cal = app.calendar;
    cal.bCurdkey = 0;
    DateRec today{};
    // The null test must come first, as the clock is used in the same condition. A result of 0
    // from TodayDate means that today was filled in.
    if (app.sys.clock != nullptr && TodayDate(cal, app.sys.clock->today(), today) == 0)
        cal.CurDate = today;
    else
        cal.CurDate = cal.StartDate;
    // Whichever date was chosen, its day number is computed afresh against this calendar.
    cal.CurDate.cum = static_cast<std::int16_t>(CalcCum(cal, cal.CurDate));
}

bool SCRCURD::onInit(platform::DialogContext& dlg) {
    using namespace curdate_dialog;
    const Calendar& cal = app_.calendar;
    ChartFormat& f = app_.format;
    // Taken before any control can change a setting. bCurdkey is not saved because only the OK
    // path alters it. The saved date also serves readOverride as the date to compare with.
    savedDate_ = cal.CurDate;
    savedThickness_ = f.CurdLine_Thickness;
    savedPattern_ = f.CurdLine_Pattern;
    savedColor_ = f.CurdLine_Color;
    savedShowDate_ = f.bCurDate;
    savedShowLine_ = f.bShowCurDateLine;

    if (cal.bCurdkey != 0) {
        const DateRec& d = cal.CurDate;
        dlg.setItemText(kOverride,
                        DateToString(WorkDate{d.month, d.day, d.year, d.cum, 0}, app_.intl));
    }
    dlg.setItemText(kOverrideOrder, DateFormatLabel(app_.intl.DateFmt));
    dlg.checkButton(kDisplayDate, f.bCurDate != 0 ? 1 : 0);
    dlg.checkButton(kDisplayLine, f.bShowCurDateLine != 0 ? 1 : 0);
    // A stored pattern outside 0 to 2 leaves the list without a selection, and OK then keeps that
    // pattern.
    FillNumberList(dlg, kLineType, kLineTypes, f.CurdLine_Pattern);
    FillNumberList(dlg, kLineColor, kPaletteSize, f.CurdLine_Color);
    // An out-of-range thickness only affects which button is shown, here the one for 1; the
    // setting itself changes when a button is clicked.
    const int thickness = f.CurdLine_Thickness >= 0 && f.CurdLine_Thickness <= kMaxThickness
                              ? f.CurdLine_Thickness
                              : 1;
    dlg.checkRadioButton(kFirstThickness, kLastThickness, kFirstThickness + thickness);
    return true;
}

void SCRCURD::readOverride(platform::DialogContext& dlg) {
    Calendar& cal = app_.calendar;
    const std::string text = dlg.itemText(curdate_dialog::kOverride);
    if (text.size() == kFixedLength) return;
    DateRec typed{};
    if (text.size() > kFixedLength && Cvt_Date(cal, app_.intl, text, typed, false) == 0) {
        cal.CurDate = typed;
        // Confirming the date shown at opening leaves bCurdkey as it was: a fixed date stays
        // fixed, and a free one is not fixed by retyping the same day. Only month, day and year
        // count, not the day number.
        if (typed.month != savedDate_.month || typed.day != savedDate_.day ||
            typed.year != savedDate_.year)
            cal.bCurdkey = 1;
        return;
    }
    // Reached by an empty field, any other text under five characters, and longer text that
    // Cvt_Date rejects.
    FreeCurrentDate(app_);
}

void SCRCURD::restore() {
    ChartFormat& f = app_.format;
    f.CurdLine_Thickness = savedThickness_;
    f.CurdLine_Pattern = savedPattern_;
    f.CurdLine_Color = savedColor_;
    f.bCurDate = savedShowDate_;
    f.bShowCurDateLine = savedShowLine_;
    app_.calendar.CurDate = savedDate_;
}

bool SCRCURD::onCommand(platform::DialogContext& dlg, int id, int notifyCode) {
    using namespace curdate_dialog;
    if (notifyCode != platform::notify::kClicked) return false;
    ChartFormat& f = app_.format;
    // Handles the whole run of thickness buttons by id, so their ids must be consecutive: the
    // third button stores 2.
    if (id >= kFirstThickness && id <= kLastThickness) {
        f.CurdLine_Thickness = static_cast<std::int16_t>(id - kFirstThickness);
        return true;
    }
    switch (id) {
        case kDisplayDate:
            f.bCurDate = static_cast<std::int16_t>(dlg.isButtonChecked(kDisplayDate));
            return true;
        case kDisplayLine:
            f.bShowCurDateLine = static_cast<std::int16_t>(dlg.isButtonChecked(kDisplayLine));
            return true;
        case kOk: {
            // SelectedNumber gives -1 without a selection, and the old colour then stays.
            if (const long colour = SelectedNumber(dlg, kLineColor); colour >= 0)
                f.CurdLine_Color = static_cast<std::int16_t>(colour);
            if (const long pattern = SelectedNumber(dlg, kLineType); pattern >= 0)
                f.CurdLine_Pattern = static_cast<std::int16_t>(pattern);
            readOverride(dlg);
            dlg.endDialog(1);
            return true;
        }
        case kCancel:
        // Listed beside the dialog's own Cancel id so that Escape also restores the settings.
        case platform::IDCANCEL:  // what the Escape key sends
            restore();
            dlg.endDialog(0);
            return true;
        default:
            return false;
    }
}

int SCRCURD::onMeasureItem(int controlId) {
    return controlId == curdate_dialog::kLineColor ? curdate_dialog::kColorItemHeight : 0;
}

void SCRCURD::onDrawItem(platform::DialogContext& dlg, const platform::OwnerDrawItem& item,
                         platform::DrawingContext& dc) {
    // Must precede the itemData call, which needs an index the list really holds.
    if (!ListItemExists(dlg, item)) return;
    const long value = dlg.itemData(item.controlId, item.index);
    if (item.controlId == curdate_dialog::kLineType)
        DrawLineTypeItem(app_, dc, item.rect, value, kSampleInset);
    else
        DrawSampleItem(app_, dc, item.rect, value, false, kSampleInset);
}

int SelCurd(AppState& app, bool doubleClick) {
    // Runs while Select_Flag still names the old selection; GrayMenuItems runs after the flag has
    // changed, so the menu reflects the new one.
    app.pass.windowHooks.DeHiliteStuff(app);
    app.view.Select_Flag = select_kind::kCurrentDate;
    if (!doubleClick) HiliteCurd(app, kHiliteOn);
    app.pass.windowHooks.GrayMenuItems(app);
    return doubleClick ? PutCurdBox(app) : 0;
}

int PutCurdBox(AppState& app) {
    if (app.sys.dialogs == nullptr) return -1;
    SCRCURD proc(app);
    const int result = app.sys.dialogs->runModal(CurDateTemplate(), proc);
    // Includes Cancel, whose result is 0; only a dialog that could not be shown (-1) leaves the
    // flag alone.
    if (result >= 0) app.files.bNeedSaveTemplate = true;
    return AfterDialog(app, result, {.chart = true, .repaint = RefreshScreen});
}

}  // namespace korvane
