/*
 * Removes symbols, or only their joins, and keeps the slot numbers stored in other symbols' link
 * records in step. DeleteSym corrects the references first and closes the gap afterwards;
 * DeleteSymbols feeds it a sorted list of picks. ClearSyms empties whole lines, while ClearConns
 * and ClearVertConns share OnSelectedSymbols to choose the records they clear. The functions that
 * change the chart test EditLocked before touching anything.
 */
#include "shell/delsym.h"

#include <algorithm>
#include <vector>

#include "shell/chart_access.h"
#include "shell/line.h"
#include "shell/links.h"
#include "shell/records.h"
#include "shell/select.h"
#include "shell/sortsym.h"

namespace korvane {

namespace {

// The link record of the selected symbol, or null when a symbol is not selected.
SymLinkRec* SelectedSymbolLink(AppState& app) {
    ChartStores& st = app.stores;
    const ViewState& v = app.view;
    if (v.Select_Flag != select_kind::kSymbol) return nullptr;
    const int line = v.Select_LineNo;
    const int slot = v.Select_KvnNo;
    if (!ValidSlot(st, line, slot) || slot > Line(st, line).last_sym) return nullptr;
    const std::int32_t s = SymbolAt(st, line, slot);
    return ValidSymbol(st, s) ? &SymLink(st, s) : nullptr;
}

// Calls f on the selected symbol's link record, or on those of every symbol of the
// selected line.
template <class F>
void OnSelectedSymbols(AppState& app, F f) {
    // A selected symbol goes before its line. The list of several selected symbols is not
    // consulted here, unlike in DeleteSymbols.
    if (SymLinkRec* link = SelectedSymbolLink(app)) {
        f(*link);
        return;
    }
    const int line = app.view.Select_LineNo;
    ForEachSymbolLink(app.stores, line, line, [&](int, int, SymLinkRec& l) { f(l); });
}

}  // namespace

void DeleteSym(AppState& app, int line, int slot) {
    ChartStores& st = app.stores;
    if (!EditLocked(app)) return;
    if (slot < 0 || slot >= kSlotsPerLine || !ValidLine(st, line)) return;
    LineRec& rec = Line(st, line);
    if (!HasSymbols(rec) || slot > rec.last_sym) return;
    app.view.edit.CUR_LINE = static_cast<std::int16_t>(line);
    st.bNeedSave = true;

    // Task links run only from an earlier line to a later one, so the lines above are the ones
    // that can point here. Removing slot 2 drops a link to slot 2, turns one to slot 3 into slot 2
    // and leaves one to slot 1 alone.
    ForEachSymbolLink(st, 0, line - 1, [&](int, int, SymLinkRec& link) {
        ForEachTaskLink(link, [&](std::int16_t& toLine, std::int16_t& toSlot) {
            if (toLine != line) return;
            if (toSlot == slot) {
                RemoveTaskLink(toLine, toSlot);
            } else if (toSlot > slot) {
                --toSlot;
            }
        });
    });
    ForEachSymbolLink(st, line, line, [&](int, int at, SymLinkRec& link) {
        // The removed symbol's own connectors need no correction, because its record leaves the
        // line.
        if (at == slot) return;
        ForEachConnector(link, [&](std::int16_t& target, std::int16_t& type) {
            if (target == slot) {
                RemoveConnector(target, type);
            } else if (target > slot) {
                --target;
            }
        });
    });
    // Runs after both passes, which compare with the old slot numbers. With last_sym 4 and slot 2
    // removed, slots 3 and 4 move to 2 and 3 and last_sym becomes 3. Removing the last slot moves
    // nothing.
    for (int i = slot; i < rec.last_sym; ++i) SymbolSlot(st, line, i) = SymbolAt(st, line, i + 1);
    --rec.last_sym;
}

void DeleteSymbols(AppState& app) {
    ChartStores& st = app.stores;
    const ViewState& v = app.view;
    if (!EditLocked(app)) return;
    std::vector<std::pair<int, int>> picked;
    // NumSelectedSymbols is the highest index in use, not a count: -1 means an empty list and 0
    // means one symbol.
    for (int i = 0; i <= v.NumSelectedSymbols && i < kMaxSelectedSymbols; ++i) {
        const auto at = static_cast<std::size_t>(i);
        picked.emplace_back(v.sel.SelectedSymbolsLine[at], v.sel.SelectedSymbols[at]);
    }
    if (picked.empty() && v.Select_Flag == select_kind::kSymbol)
        picked.emplace_back(v.Select_LineNo, v.Select_KvnNo);
    // Line by line from the highest slot down, so that the lower slots stay valid; a pair
    // listed twice is removed once.
    std::sort(picked.begin(), picked.end(), [](const auto& a, const auto& b) {
        // Picks (3,1), (3,4), (2,0) become (2,0), (3,4), (3,1). Taking (3,1) first would move the
        // symbol of slot 4 to slot 3.
        return a.first != b.first ? a.first < b.first : a.second > b.second;
    });
    // unique drops only neighbours that are equal, so it depends on the sort above. A pair left in
    // twice would also remove the symbol that moved into the slot.
    picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
    for (const auto& [line, slot] : picked)
        if (line <= st.Num_Lines) DeleteSym(app, line, slot);
}

void ClearSyms(AppState& app) {
    ChartStores& st = app.stores;
    ViewState& v = app.view;
    if (!EditLocked(app)) return;
    // Put back at the end, so the selected line is the same afterwards whatever the calls in the
    // loop do to it.
    const std::int16_t selected = v.Select_LineNo;
    for (const int line : SelectedLineList(app)) {
        if (!ValidLine(st, line)) continue;
        st.bNeedSave = true;
        LineRec& rec = Line(st, line);
        for (int slot = 0; HasSymbols(rec) && slot <= rec.last_sym; ++slot)
            ClearSymbol(app, line, slot);
        // Comes after the loop, which needs the old last_sym to reach each symbol. -1 marks a line
        // without symbols.
        rec.last_sym = -1;
        ForEachSymbolLink(st, 0, line - 1, [&](int, int, SymLinkRec& link) {
            ForEachTaskLink(link, [&](std::int16_t& toLine, std::int16_t& toSlot) {
                if (toLine == line) RemoveTaskLink(toLine, toSlot);
            });
        });
    }
    v.Select_LineNo = selected;
}

void ClearConns(AppState& app) {
    if (!EditLocked(app)) return;
    // The chart counts as changed even when no connector was there to remove.
    app.stores.bNeedSave = true;
    OnSelectedSymbols(app, [](SymLinkRec& link) { ForEachConnector(link, RemoveConnector); });
}

void ClearVertConns(AppState& app) {
    if (!EditLocked(app)) return;
    app.stores.bNeedSave = true;
    OnSelectedSymbols(app, [](SymLinkRec& link) { ForEachTaskLink(link, RemoveTaskLink); });
}

}  // namespace korvane
