/*
 * Sorts one line's symbols by day and repairs the slot numbers that refer to them. SortSym takes a
 * key for each slot, works out a stable order, rewrites the slot table and then passes the stored
 * slot numbers through newSlot. Symbol records stay where they are; only the numbers held in the
 * slots move.
 */
#include "shell/sortsym.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "resources/message_table.h"
#include "shell/chart_access.h"
#include "shell/links.h"
#include "shell/okmessag.h"
#include "timescale/date.h"

namespace korvane {

bool EditLocked(AppState& app) {
    if (app.stores.bTaskLocked) return true;
    ShowMessage(app, kMsgProgramError03, kPlainMessage);
    return false;
}

std::int32_t DayKey(AppState& app, const DateRec& date) {
    DateRec d = date;
    const std::int32_t cum = CalcCum(app.calendar, d);
    const DateRec& start = app.calendar.StartDate;
    // The start date counts 0 and the day after it 2: every other day is one past its
    // distance from the start.
    if (d.month == start.month && d.day == start.day && d.year == start.year) return 0;
    // The day after the start has count 2 and key 1; the day before has count 0 and key -1.
    // Without the test above, the start date would also get -1.
    return cum - 1;
}

std::int32_t SlotDayKey(AppState& app, int line, int slot) {
    const std::int32_t s = SymbolAt(app.stores, line, slot);
    // A slot without a valid symbol sorts as if it were on the start date.
    return ValidSymbol(app.stores, s) ? DayKey(app, Sym(app.stores, s).Sym_Date) : 0;
}

void SortSym(AppState& app, int line) {
    ChartStores& st = app.stores;
    if (!EditLocked(app) || !ValidLine(st, line) || !HasSymbols(Line(st, line))) return;
    const int n = Line(st, line).last_sym + 1;
    if (n < 2) return;

    std::vector<std::int32_t> keys(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) keys[static_cast<std::size_t>(i)] = SlotDayKey(app, line, i);
    if (std::is_sorted(keys.begin(), keys.end())) return;

    // order[new slot] = old slot; newSlot[old slot] = new slot.
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    // Keys 7, 3, 5 give order 1, 2, 0 and newSlot 2, 0, 1.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
    });
    std::vector<int> newSlot(static_cast<std::size_t>(n));
    std::vector<std::int32_t> symbols(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int old = order[static_cast<std::size_t>(i)];
        newSlot[static_cast<std::size_t>(old)] = i;
        symbols[static_cast<std::size_t>(i)] = SymbolAt(st, line, old);
    }
    // Written back only after all were read, since writing in place would overwrite slots still
    // needed.
    for (int i = 0; i < n; ++i) SymbolSlot(st, line, i) = symbols[static_cast<std::size_t>(i)];

    auto follow = [&](std::int16_t& slot) {
        // A slot number outside the line, such as -1, is left alone.
        if (slot >= 0 && slot < n)
            slot = static_cast<std::int16_t>(newSlot[static_cast<std::size_t>(slot)]);
    };
    ForEachSymbolLink(st, line, line, [&](int, int, SymLinkRec& link) {
        ForEachConnector(link, [&](std::int16_t& target, std::int16_t&) { follow(target); });
    });
    // Only lines before this one are searched, which counts on task links running from a lower
    // line to a higher one.
    ForEachSymbolLink(st, 0, line - 1, [&](int, int, SymLinkRec& link) {
        ForEachTaskLink(link, [&](std::int16_t& toLine, std::int16_t& toSlot) {
            if (toLine == line) follow(toSlot);
        });
    });
    if (app.view.Select_LineNo == line) follow(app.view.Select_KvnNo);
}

}  // namespace korvane
