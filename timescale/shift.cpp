/*
 * Moves the dates of the chart's symbols by a number of days and adjusts the calendar to fit.
 * ShiftAllDates makes three passes over the symbols: find the earliest year, move each date under
 * a temporary start date, then renumber against the final start date. Day numbers count from the
 * calendar's StartDate, so the passes cannot be merged or reordered. The dialog supplies the days
 * and keeps the direction in the view state.
 */
#include "timescale/shift.h"

#include <algorithm>
#include <functional>

#include "files/wait_cursor.h"
#include "resources/message_table.h"
#include "resources/span_dialogs.h"
#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "shell/dialog_run.h"
#include "shell/draw.h"
#include "shell/lock.h"
#include "shell/okmessag.h"
#include "timescale/date.h"

namespace korvane {

namespace {

constexpr int kOldestYears = 100;  // how far before the start a symbol is still shifted

// Calls `visit` with every symbol record of every line, in line and slot order.
void ForEachSymbol(ChartStores& st, const std::function<void(SymRec&)>& visit) {
    // Num_Lines and last_sym are both last indexes, hence the inclusive loops. The visitor gets
    // the stored record itself, so its changes are permanent and the caller should hold the store
    // lock.
    for (int line = 0; line <= st.Num_Lines; ++line) {
        if (!ValidLine(st, line)) break;
        const LineRec& rec = Line(st, line);
        if (!HasSymbols(rec)) continue;
        for (int slot = 0; slot <= rec.last_sym; ++slot) {
            const std::int32_t s = SymbolAt(st, line, slot);
            if (ValidSymbol(st, s)) visit(Sym(st, s));
        }
    }
}

DateRec AsDate(const WorkDate& w) {
    return DateRec{w.month, w.day, w.year, 0};
}

}  // namespace

int ShiftAllDates(AppState& app, int days, bool backward) {
    if (days > kMaxShiftDays) {
        ShowMessage(app, kMsgMaxDaysPerShift, kPlainMessage);
        return 0;
    }
    ChartStores& st = app.stores;
    if (days < 0 || st.Num_Lines < 0) return 0;
    const TaskStoreLock lock(app);
    Calendar& cal = app.calendar;
    const DateRec savedStart = cal.StartDate;

    // For the shift the chart starts on 1 January of the year before its earliest date, so
    // that every day number, before and after the shift, is positive.
    int earliest = savedStart.year;
    // With a start in 1995, symbols dated before 1895 neither pull the temporary start back nor
    // get shifted.
    const int oldest = savedStart.year - kOldestYears;
    ForEachSymbol(st, [&](SymRec& sym) {
        if (sym.Sym_Date.year >= oldest) earliest = std::min<int>(earliest, sym.Sym_Date.year);
    });
    // If the earliest symbol is from 1990 and the start is 1995, counting begins on 1 January
    // 1989.
    cal.StartDate = DateRec{1, 1, static_cast<std::int16_t>(earliest - 1), 0};

    bool haveStart = false;
    DateRec newStart{};
    ForEachSymbol(st, [&](SymRec& sym) {
        DateRec date = sym.Sym_Date;
        if (date.year < oldest) return;
        const std::int32_t d = CalcCum(cal, date);
        if (d < 0) return;
        WorkDate moved{};
        // Both directions pass one less than the shifted day number: day 400 moved by 30 gives 429
        // forward and 369 backward.
        Rever2(cal, backward ? d - days - 1 : d + days - 1, moved);
        sym.Sym_Date.month = moved.month;
        sym.Sym_Date.day = moved.day;
        sym.Sym_Date.year = moved.year;
        // Compares with an end date that grows during the pass, so it finishes at the latest month
        // needed. A symbol landing on 12 March past the end extends the chart to 31 March; the end
        // is not pulled in here.
        if (IsDateAfterEnd(cal, moved) != 0) {
            const int last = DaysInMonth(cal, moved.month, moved.year);
            cal.EndDate = DateRec{moved.month, static_cast<std::int16_t>(last), moved.year, 0};
        }
        // Compared with the saved start, because cal.StartDate holds the temporary one during this
        // pass.
        if (IsDateBeforeStart(moved, savedStart) != 0 &&
            (!haveStart || IsDateBeforeStart(moved, newStart) != 0)) {
            newStart = AsDate(moved);
            haveStart = true;
        }
    });
    // Replaces the temporary start. The chart can only begin earlier than before: a symbol moved
    // to 17 March, ahead of the old start, makes it 1 March; otherwise the old start returns.
    cal.StartDate = haveStart ? DateRec{newStart.month, 1, newStart.year, 0} : savedStart;

    // Runs after the final start is in place, since numbers from the shifting pass counted from
    // the temporary one.
    ForEachSymbol(st, [&](SymRec& sym) {
        DateRec date = sym.Sym_Date;
        const std::int32_t d = CalcCum(cal, date);
        if (d >= 0) sym.Sym_Date.cum = static_cast<std::int16_t>(d);
    });
    cal.Cum_End = std::max<std::int32_t>(1, CalcCum(cal, cal.EndDate));
    // The current date itself is not shifted; only its number changes when the start has moved.
    cal.CurDate.cum = static_cast<std::int16_t>(CalcCum(cal, cal.CurDate));
    return 1;
}

bool SHIFT::onInit(platform::DialogContext& dlg) {
    using namespace days_dialog;
    // The direction lives in the view state, so the dialog reopens with the last one clicked, even
    // after Cancel.
    dlg.checkRadioButton(kFirstDirection, kSecondDirection,
                         app_.view.bShiftBackward ? kSecondDirection : kFirstDirection);
    dlg.setFocus(kDays);
    return false;
}

bool SHIFT::onCommand(platform::DialogContext& dlg, int id, int notifyCode) {
    using namespace days_dialog;
    if (notifyCode != platform::notify::kClicked) return false;
    switch (id) {
        case kFirstDirection:
        case kSecondDirection:
            app_.view.bShiftBackward = id == kSecondDirection;
            return true;
        case kOk: {
            app_.stores.bNeedSave = true;
            bool ok = false;
            int days = dlg.itemInt(kDays, &ok);
            if (!ok) days = 0;
            // ShiftAllDates makes the same test, but testing here keeps the dialog open for
            // another entry.
            if (days > kMaxShiftDays) {
                ShowMessage(app_, kMsgMaxDaysPerShift, kPlainMessage);
                return true;
            }
            {
                const WaitCursor wait(app_);
                ShiftAllDates(app_, days, app_.view.bShiftBackward);
            }
            dlg.endDialog(1);
            return true;
        }
        case kCancel:  // also what the Escape key sends
            dlg.endDialog(0);
            return true;
        default:
            return false;
    }
}

int RunShiftDialog(AppState& app) {
    // Repaints the whole window because a shift can change the chart's start and end as well as
    // its symbols.
    return RunDialog<SHIFT>(app, ShiftTemplate, {.chart = true, .repaint = RefreshWholeWindow});
}

}  // namespace korvane
