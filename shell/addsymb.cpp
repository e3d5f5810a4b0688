#include "shell/addsymb.h"

#include <set>

#include "resources/message_table.h"
#include "shell/chart_access.h"
#include "shell/links.h"
#include "shell/okmessag.h"
#include "shell/records.h"
#include "shell/select.h"
#include "shell/sortsym.h"
#include "timescale/date.h"
#include "timescale/grafcalc.h"

namespace korvane {

namespace {

constexpr int kLastSlot = kSlotsPerLine - 1;

DateRec ToDate(const WorkDate& w) {
    return DateRec{w.month, w.day, w.year, w.cum};
}

// The hour a symbol keeps: the pointer's under hourly detail, else noon.
std::int16_t SymbolHour(const AppState& app, const WorkDate& w) {
    return app.calendar.Time_Breakdown == 1 ? w.hour : std::int16_t{12};
}

// The selected symbol's connector to `slot` on its line: connector 1 when free, else 2.
void ConnectTo(SymLinkRec& from, int slot, int type) {
    if (from.Conn1_To < 0) {
        from.Conn1_To = static_cast<std::int16_t>(slot);
        from.Conn1_Type = static_cast<std::int16_t>(type);
    } else {
        from.Conn2_To = static_cast<std::int16_t>(slot);
        from.Conn2_Type = static_cast<std::int16_t>(type);
    }
}

}  // namespace

DateRec ShiftedDate(AppState& app, const DateRec& date, int days) {
    const std::int32_t offset = DayKey(app, date) + days;
    WorkDate w{date.month, date.day, date.year, date.cum, 12};
    Rever2(app.calendar, offset, w);
    return ToDate(w);
}

int AddNewSymbol(AppState& app, int /*x*/, int /*y*/) {
    ChartStores& st = app.stores;
    ViewState& v = app.view;
    if (!EditLocked(app)) return 0;
    st.bNeedSave = true;
    const int shape = v.tools.SelectedSymbol >= 0 ? v.tools.SelectedSymbol : 0;
    const int connType = v.tools.SelectedConn >= 0 ? v.tools.SelectedConn : 0;

    const std::int32_t s = ++st.LastSym;
    const int line = v.Select_LineNo;
    if (line < 0 || !ValidLine(st, line) || !ValidSymbol(st, s)) return 0;
    v.edit.CUR_LINE = static_cast<std::int16_t>(line);
    LineRec& rec = Line(st, line);
    if (rec.last_sym >= kLastSlot) {
        ShowMessage(app, kMsgMaxSymbolsOnLine, kStopMessage);
        v.bAddSym = false;
        return 0;
    }
    if (rec.last_sym < -1) rec.last_sym = -1;  // a stale deletion mark holds no symbols
    const int slot = ++rec.last_sym;
    v.edit.CUR_KVN = static_cast<std::int16_t>(slot);
    SymbolSlot(st, line, slot) = s;
    ClearSymbol(app, line, slot);

    const WorkDate at = PointerToDate(app, v.gesture.GlobMousex);
    v.gesture.rDate = at;
    SymRec& sym = Sym(st, s);
    sym.Sym_Date = ToDate(at);
    sym.Sym_Hour = SymbolHour(app, at);
    sym.Sym_Type = static_cast<std::int16_t>(shape);
    SymLinkRec& link = SymLink(st, s);
    link.SymText_Pos = -1;
    link.SymText_Len = -1;
    link.Link1_Line = link.Link1_Sym = link.Link1_Type = -1;
    link.Link2_Line = link.Link2_Sym = link.Link2_Type = -1;

    const int from = v.Select_KvnNo;
    if (v.bConnect && v.Select_Flag == select_kind::kSymbol && from >= 0 && from < slot) {
        const std::int32_t first = SymbolAt(st, line, from);
        if (ValidSymbol(st, first) && DayKey(app, sym.Sym_Date) >= SlotDayKey(app, line, from))
            ConnectTo(SymLink(st, first), slot, connType);
    }
    return 1;
}

void SetDateInfo(AppState& app) {
    ChartStores& st = app.stores;
    const ViewState& v = app.view;
    if (!EditLocked(app)) return;
    const int line = v.Select_LineNo;
    const int slot = v.Select_KvnNo;
    if (!ValidSlot(st, line, slot) || slot > Line(st, line).last_sym) return;
    const std::int32_t s = SymbolAt(st, line, slot);
    if (!ValidSymbol(st, s)) return;
    SymRec& sym = Sym(st, s);
    app.view.edit.olddate = sym.Sym_Date;
    sym.Sym_Date = ToDate(v.gesture.rDate);
    sym.Sym_Hour = SymbolHour(app, v.gesture.rDate);
}

void SlipLine(AppState& app) {
    ChartStores& st = app.stores;
    ViewState& v = app.view;
    if (!EditLocked(app)) return;
    int line = v.Select_LineNo;
    const int slot = v.Select_KvnNo;
    if (line < 0 || line > st.Num_Lines || !ValidSlot(st, line, slot) ||
        slot > Line(st, line).last_sym)
        return;
    const std::int32_t moved = SymbolAt(st, line, slot);
    if (moved < 0 || moved > st.LastSym || !ValidSymbol(st, moved)) return;

    const int days = DayKey(app, Sym(st, moved).Sym_Date) - DayKey(app, v.edit.olddate);
    std::set<int> touched;
    // The first pass shifts the symbols after the moved one; each later pass starts at the
    // target of the link it followed.
    int from = slot + 1;
    int nextLine = SymLink(st, moved).Link1_Line;
    int nextSlot = SymLink(st, moved).Link1_Sym;
    for (;;) {
        touched.insert(line);
        bool found = nextLine >= 0 && nextSlot >= 0;
        const LineRec& rec = Line(st, line);
        for (int i = from; i <= rec.last_sym; ++i) {
            const std::int32_t s = SymbolAt(st, line, i);
            if (!ValidSymbol(st, s)) continue;
            Sym(st, s).Sym_Date = ShiftedDate(app, Sym(st, s).Sym_Date, days);
            const SymLinkRec& link = SymLink(st, s);
            if (!found && link.Link1_Line >= 0 && link.Link1_Sym >= 0) {
                nextLine = link.Link1_Line;
                nextSlot = link.Link1_Sym;
                found = true;
            }
        }
        // Links run to later lines only, so the walk ends; a damaged one ends it too.
        if (!found || nextLine <= line || !ValidSlot(st, nextLine, nextSlot) ||
            nextSlot > Line(st, nextLine).last_sym)
            break;
        line = nextLine;
        from = nextSlot;
        v.Select_LineNo = static_cast<std::int16_t>(line);
        v.Select_KvnNo = static_cast<std::int16_t>(nextSlot);
        nextLine = -1;
        nextSlot = -1;
    }

    // A move to an earlier day can take shifted symbols past the unshifted ones before them:
    // those lines are put back in order, the moved symbol's saved slot following it.
    v.Select_LineNo = v.savelin;
    v.Select_KvnNo = v.savekvn;
    for (const int l : touched) SortSym(app, l);
    v.savelin = v.Select_LineNo;
    v.savekvn = v.Select_KvnNo;
}

bool IsVertConnection(AppState& app, int line, int /*slot*/) {
    ChartStores& st = app.stores;
    if (line < 0 || line > st.Num_Lines || !ValidLine(st, line)) return true;
    const int last = Line(st, line).last_sym;
    if (last < 0 || last > kSlotsPerLine) return false;
    bool linked = false;
    ForEachSymbolLink(st, line, line, [&](int, int, SymLinkRec& link) {
        ForEachTaskLink(link,
                        [&](std::int16_t& l, std::int16_t& s) { linked |= l >= 0 && s >= 0; });
    });
    // Any link into the line: the moved symbol's slot may have changed in the sort.
    ForEachSymbolLink(st, 0, line - 1, [&](int, int, SymLinkRec& link) {
        ForEachTaskLink(link, [&](std::int16_t& l, std::int16_t&) { linked |= l == line; });
    });
    return linked;
}

}  // namespace korvane
