#pragma once
// Shared set-up of the editing tests: the clicking chart (seven lines spanning 2026, painted
// so that the geometry is known) with the editing operations connected, helpers that put
// symbols on lines at day offsets from the chart's start and join them, and the check of the
// rules every chart store keeps after an edit.
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "click_fixture.h"
#include "resources/command_ids.h"
#include "shell/addsymb.h"
#include "shell/edit_commands.h"
#include "shell/sortsym.h"

namespace korvane::editing_test {

// A reference between two symbols, named by symbol numbers (which stay with a symbol through
// every reordering): kind 0 connector, 1 task link.
using Ref = std::tuple<int, std::int32_t, std::int32_t>;

class EditTest : public click_test::ClickTest {
  protected:
    EditTest() { ConnectEditing(app); }

    // The chart holds lines 0..n-1.
    void Lines(int n) {
        while (app.stores.Memory_Lines < n - 1) ASSERT_EQ(GetMoreMemory(app), 1);
        app.stores.Num_Lines = static_cast<std::int16_t>(n - 1);
    }
    DateRec DayN(int n) { return ShiftedDate(app, app.calendar.StartDate, n); }
    // Appends a symbol `day` days after the chart's start; returns its slot.
    int Put(int line, int day) {
        const int slot = AddSymbol(line, DayN(day));
        LinkAt(line, slot) = SymLinkRec{};
        return slot;
    }
    std::int32_t No(int line, int slot) const { return SymbolAt(app.stores, line, slot); }
    SymLinkRec& LinkAt(int line, int slot) { return SymLink(app.stores, No(line, slot)); }
    SymRec& SymAt(int line, int slot) { return Sym(app.stores, No(line, slot)); }
    int DayAt(int line, int slot) { return DayKey(app, SymAt(line, slot).Sym_Date); }
    int Last(int line) const { return Line(app.stores, line).last_sym; }
    void Connect(int line, int from, int to) {
        SymLinkRec& l = LinkAt(line, from);
        (l.Conn1_To < 0 ? l.Conn1_To : l.Conn2_To) = static_cast<std::int16_t>(to);
        (l.Conn1_Type < 0 ? l.Conn1_Type : l.Conn2_Type) = 0;
    }
    void LinkTo(int line, int slot, int toLine, int toSlot) {
        SymLinkRec& l = LinkAt(line, slot);
        const bool first = l.Link1_Line < 0;
        (first ? l.Link1_Line : l.Link2_Line) = static_cast<std::int16_t>(toLine);
        (first ? l.Link1_Sym : l.Link2_Sym) = static_cast<std::int16_t>(toSlot);
    }
    void SelectLines(std::initializer_list<int> lines) {
        ViewState& v = app.view;
        v.Select_Flag = select_kind::kLine;
        v.NumSelectedLines = -1;
        for (const int line : lines)
            v.sel.SelectedLines[static_cast<std::size_t>(++v.NumSelectedLines)] =
                static_cast<std::int16_t>(line);
        v.Select_LineNo = static_cast<std::int16_t>(*lines.begin());
    }
    void SelectSymbol(int line, int slot) {
        ViewState& v = app.view;
        v.Select_Flag = select_kind::kSymbol;
        v.Select_LineNo = static_cast<std::int16_t>(line);
        v.Select_KvnNo = static_cast<std::int16_t>(slot);
        v.NumSelectedSymbols = 0;
        v.sel.SelectedSymbolsLine[0] = v.Select_LineNo;
        v.sel.SelectedSymbols[0] = v.Select_KvnNo;
    }
    // Runs f with the line group locked.
    template <class F>
    void Locked(F f) {
        LockTaskData(app);
        f();
        UnlockTaskData(app);
    }
    void Command(int id) { EXPECT_TRUE(EditCommand(app, id)); }
    std::string Desc(int line) {
        std::string text;
        GetColumnInfo(app, 1, line, text);
        return text;
    }
};

inline bool Filled(const ChartStores& st, int line, int slot) {
    return line >= 0 && line <= st.Num_Lines && ValidLine(st, line) && HasSymbols(Line(st, line)) &&
           slot >= 0 && slot <= Line(st, line).last_sym;
}

// Every reference of the chart between symbol numbers.
inline std::set<Ref> References(const ChartStores& st) {
    std::set<Ref> refs;
    for (int line = 0; line <= st.Num_Lines; ++line) {
        const LineRec& rec = Line(st, line);
        if (!HasSymbols(rec)) continue;
        for (int slot = 0; slot <= rec.last_sym; ++slot) {
            const SymLinkRec& l = SymLink(st, SymbolAt(st, line, slot));
            const std::int32_t from = SymbolAt(st, line, slot);
            for (const int to : {l.Conn1_To, l.Conn2_To})
                if (Filled(st, line, to)) refs.emplace(0, from, SymbolAt(st, line, to));
            for (const auto& [tl, ts] :
                 {std::pair{l.Link1_Line, l.Link1_Sym}, std::pair{l.Link2_Line, l.Link2_Sym}})
                if (Filled(st, tl, ts)) refs.emplace(1, from, SymbolAt(st, tl, ts));
        }
    }
    return refs;
}

// The first rule of the chart stores that does not hold, "" when all hold: line counts, slots
// in date order with distinct symbol numbers, connectors to filled slots of their line, task
// links to filled slots of later lines, texts inside their heaps.
inline std::string Broken(AppState& app) {
    const ChartStores& st = app.stores;
    if (st.Num_Lines < 0 || st.Num_Lines > st.Memory_Lines || st.Num_Lines > kMaxLines - 1)
        return "line counts";
    std::set<std::int32_t> seen;
    auto textOk = [](std::int32_t pos, int len, std::int32_t used, std::size_t size) {
        return pos < 0 || len <= 0 ||
               (pos + len - 1 <= used && static_cast<std::size_t>(pos + len) <= size);
    };
    for (int line = 0; line <= st.Memory_Lines; ++line) {
        const std::string at = "line " + std::to_string(line);
        const LineRec& rec = Line(st, line);
        if (rec.last_sym < -1 || rec.last_sym >= kSlotsPerLine) return at + ": last_sym";
        if (line > st.Num_Lines && !IsEmptyLine(rec)) return at + ": past Num_Lines";
        for (int c = 0; c < 3; ++c)
            if (!textOk(rec.text_pos[static_cast<std::size_t>(c)],
                        rec.text_len[static_cast<std::size_t>(c)], st.desclen, st.Desc.size()))
                return at + ": text";
        for (int slot = 0; slot <= rec.last_sym; ++slot) {
            const std::string here = at + " slot " + std::to_string(slot);
            const std::int32_t s = SymbolAt(st, line, slot);
            if (s < 0 || s > st.LastSym || !ValidSymbol(st, s)) return here + ": number";
            if (!seen.insert(s).second) return here + ": number used twice";
            if (slot > 0 && DayKey(app, Sym(st, s).Sym_Date) <
                                DayKey(app, Sym(st, SymbolAt(st, line, slot - 1)).Sym_Date))
                return here + ": out of date order";
            const SymLinkRec& l = SymLink(st, s);
            for (const int to : {l.Conn1_To, l.Conn2_To})
                if (to >= 0 && (to == slot || !Filled(st, line, to))) return here + ": connector";
            for (const auto& [tl, ts] :
                 {std::pair{l.Link1_Line, l.Link1_Sym}, std::pair{l.Link2_Line, l.Link2_Sym}})
                if (tl >= 0 && (tl <= line || !Filled(st, tl, ts))) return here + ": task link";
            if (!textOk(l.SymText_Pos, l.SymText_Len, st.symtextlen, st.SymText.size()))
                return here + ": symbol text";
        }
    }
    return "";
}

}  // namespace korvane::editing_test
