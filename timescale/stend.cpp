/*
 * Edits the chart's calendar in place while the dialog is open. onInit keeps a copy of the whole
 * calendar and of Add_1_Year; the equal-months and hourly boxes then write to the calendar at
 * once, and storeFields adds the remaining fields on OK. storeFields can stop halfway with part of
 * its values stored, so Cancel relies on the copies to undo both kinds of change. Whenever the
 * dates or the month length change, UpdateSpan has to follow to bring the day numbers into line.
 */
#include "timescale/stend.h"

#include <algorithm>
#include <string>

#include "resources/message_table.h"
#include "resources/span_dialogs.h"
#include "shell/app_state.h"
#include "shell/dialog_run.h"
#include "shell/draw.h"
#include "shell/okmessag.h"
#include "timescale/convert.h"
#include "timescale/date.h"

namespace korvane {

namespace {

constexpr int kMonths = 12;
constexpr int kWeekdays = 7;
constexpr int kMinMonthDays = 20;
constexpr int kMaxMonthDays = 28;
constexpr int kDefaultMonthDays = 28;

std::string DateText(const DateRec& d, const IntlSettings& intl) {
    return DateToString(WorkDate{d.month, d.day, d.year, d.cum, 0}, intl);
}

// Cum_End for the span as it now stands: the day number of the end, at least 1.
void UpdateSpan(Calendar& cal) {
    // Both day numbers are computed from cal as it stands, so new dates and a new month length
    // must be stored in it before the call.
    cal.Cum_End = std::max<std::int32_t>(1, CalcCum(cal, cal.EndDate));
    cal.CurDate.cum = static_cast<std::int16_t>(CalcCum(cal, cal.CurDate));
}

// The days field: 28 when empty, -1 when it holds no number.
int MonthDaysField(const platform::DialogContext& dlg) {
    if (dlg.itemText(stend_dialog::kMonthDays).empty()) return kDefaultMonthDays;
    bool ok = false;
    const int days = dlg.itemInt(stend_dialog::kMonthDays, &ok);
    // -1 lies outside 20 to 28, so text that is no number is refused by ValidMonthDays just like a
    // number out of range.
    return ok ? days : -1;
}

bool ValidMonthDays(int days) {
    return days >= kMinMonthDays && days <= kMaxMonthDays;
}

}  // namespace

// The two numberings differ by one, and the day before differs by one more, hence the 2: a week
// from Monday (2) ends on Sunday (0), one from Saturday (7) on Friday (5). Sunday (1) would give
// -1 and wraps to Saturday (6).
std::int16_t WeekEndDay(std::int16_t weekStartDay) {
    return static_cast<std::int16_t>(weekStartDay <= 1 ? 6 : weekStartDay - 2);
}

bool STEND::onInit(platform::DialogContext& dlg) {
    using namespace stend_dialog;
    Calendar& cal = app_.calendar;
    // Taken before a WeekStartDay of 0 is changed to 1 further down, so Cancel takes back that
    // change too.
    saved_ = cal;
    savedAddOneYear_ = app_.format.Add_1_Year;
    // A date whose month is 0 counts as not set and leaves its field unfilled.
    if (cal.StartDate.month > 0) dlg.setItemText(kStart, DateText(cal.StartDate, app_.intl));
    if (cal.EndDate.month > 0) dlg.setItemText(kEnd, DateText(cal.EndDate, app_.intl));
    const std::string order = DateFormatLabel(app_.intl.DateFmt);
    dlg.setItemText(kStartOrder, order);
    dlg.setItemText(kEndOrder, order);

    dlg.resetContent(kFiscalMonth);
    // Month and day names share the IntlData array: entry 0 holds the first month's name as well
    // as the first weekday's.
    for (int m = 0; m < kMonths; ++m)
        dlg.addString(kFiscalMonth, app_.names.IntlData[static_cast<std::size_t>(m)].MonthName);
    dlg.setCurSel(kFiscalMonth,
                  cal.FYStartMon >= 0 && cal.FYStartMon < kMonths ? cal.FYStartMon : 0);
    dlg.resetContent(kWeekStart);
    for (int d = 0; d < kWeekdays; ++d)
        dlg.addString(kWeekStart, app_.names.IntlData[static_cast<std::size_t>(d)].DayName);
    if (cal.WeekStartDay == 0) cal.WeekStartDay = 1;
    // WeekStartDay counts from 1 and the list from 0; storeFields adds the 1 back.
    dlg.setCurSel(kWeekStart, cal.WeekStartDay >= 1 && cal.WeekStartDay <= kWeekdays
                                  ? cal.WeekStartDay - 1
                                  : 0);

    Add_1_Year_Dialog = app_.format.Add_1_Year != 0 ? 1 : 0;
    dlg.checkButton(kEqualMonths, cal.bGeneric != 0 ? 1 : 0);
    dlg.checkButton(kAddOneYear, Add_1_Year_Dialog);
    dlg.checkButton(kHourly, cal.Time_Breakdown != 0 ? 1 : 0);
    dlg.setItemText(kMonthDays, std::to_string(cal.Month_Days));
    return true;
}

bool STEND::storeFields(platform::DialogContext& dlg) {
    using namespace stend_dialog;
    Calendar& cal = app_.calendar;
    app_.stores.bNeedSave = true;

    // The dates are read in the calendar the dialog shows: with a new month length typed
    // beside them, a day that only the new length allows is a valid day.
    const int days = MonthDaysField(dlg);
    // A copy, so the calendar keeps its old month length until the dates have been accepted.
    Calendar reading = cal;
    if (ValidMonthDays(days)) reading.Month_Days = static_cast<std::int16_t>(days);
    DateRec start{};
    DateRec end{};
    const bool readable = Cvt_Date(reading, app_.intl, dlg.itemText(kStart), start, true) == 0 &&
                          Cvt_Date(reading, app_.intl, dlg.itemText(kEnd), end, true) == 0;
    if (!readable || IsDateBeforeStart(WorkDate{end.month, end.day, end.year, 0, 0}, start) != 0) {
        // The dates of the opening are put back, not those now in the calendar, because an earlier
        // OK may have stored new dates and then failed on a later check.
        cal.StartDate = saved_.StartDate;
        cal.EndDate = saved_.EndDate;
        UpdateSpan(cal);
        ShowMessage(app_, kMsgDateRangeNotPossible, kPlainMessage);
        return false;
    }
    cal.StartDate = start;
    cal.EndDate = end;
    // The new dates stay stored although the month length is refused. They were read with the old
    // length, which is still in the calendar, so the span is computed from values that belong
    // together.
    if (!ValidMonthDays(days)) {
        UpdateSpan(cal);
        ShowMessage(app_, kMsgDaysBetween20And28, kPlainMessage);
        return false;
    }
    cal.Month_Days = static_cast<std::int16_t>(days);
    UpdateSpan(cal);

    app_.format.Add_1_Year = Add_1_Year_Dialog;
    // A negative selection means nothing is chosen in the list; the stored value is then kept.
    if (const int fiscal = dlg.curSel(kFiscalMonth); fiscal >= 0)
        cal.FYStartMon = static_cast<std::int16_t>(fiscal);
    if (const int week = dlg.curSel(kWeekStart); week >= 0) {
        cal.WeekStartDay = static_cast<std::int16_t>(week + 1);
        cal.WKEndday = WeekEndDay(cal.WeekStartDay);
    }
    // Tested last, so by now all the other fields are stored. The user can clear the equal-months
    // box, which changes bGeneric at once, and press OK again.
    if (cal.bGeneric != 0 && app_.format.bWeekends != 0) {
        ShowMessage(app_, kMsgCannotExcludeWeekends, kPlainMessage);
        return false;
    }
    return true;
}

bool STEND::onCommand(platform::DialogContext& dlg, int id, int notifyCode) {
    using namespace stend_dialog;
    if (notifyCode != platform::notify::kClicked) return false;
    Calendar& cal = app_.calendar;
    switch (id) {
        case kEqualMonths:
            cal.bGeneric = static_cast<std::int16_t>(dlg.isButtonChecked(kEqualMonths));
            return true;
        case kAddOneYear:
            Add_1_Year_Dialog = static_cast<std::int16_t>(dlg.isButtonChecked(kAddOneYear));
            return true;
        case kHourly:
            cal.Time_Breakdown = static_cast<std::int16_t>(dlg.isButtonChecked(kHourly));
            return true;
        case kOk:
            if (storeFields(dlg)) dlg.endDialog(1);
            return true;
        case kCancel:  // also what the Escape key sends
            cal = saved_;
            // Restored separately because it belongs to the format and is not covered by the
            // calendar copy.
            app_.format.Add_1_Year = savedAddOneYear_;
            dlg.endDialog(0);
            return true;
        default:
            return false;
    }
}

int RunStEndDialog(AppState& app) {
    return RunDialog<STEND>(app, StEndTemplate, {.templ = true, .repaint = RefreshScreen});
}

}  // namespace korvane
