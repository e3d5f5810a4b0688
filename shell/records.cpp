/*
 * Both resets assign a default-built record over the old one and need bTaskLocked set; otherwise
 * they show a program error and change nothing.
 */
#include "shell/records.h"

#include "resources/message_table.h"
#include "shell/chart_access.h"
#include "shell/okmessag.h"

namespace korvane {

void clrentry(AppState& app, int line) {
    ChartStores& st = app.stores;
    if (!ValidLine(st, line)) return;
    if (!st.bTaskLocked) {
        ShowMessage(app, kMsgProgramError03, kPlainMessage);
        return;
    }
    Line(st, line) = LineRec{};
}

void ClearSymbol(AppState& app, int line, int slot) {
    ChartStores& st = app.stores;
    if (line < 0 || line >= kMaxLines || slot < 0 || slot >= kSlotsPerLine) return;
    if (!st.bTaskLocked) {
        ShowMessage(app, kMsgProgramError02, kStopMessage);
        return;
    }
    if (!ValidSlot(st, line, slot)) return;
    const std::int32_t s = SymbolAt(st, line, slot);
    if (!ValidSymbol(st, s)) return;

    SymRec& sym = Sym(st, s);
    // Starting from a default record means that a field added to SymRec is reset here unless it is
    // copied over as well.
    SymRec cleared;
    cleared.Sym_Hour = sym.Sym_Hour;
    cleared.unused = sym.unused;
    sym = cleared;

    SymLinkRec& link = SymLink(st, s);
    SymLinkRec clearedLink;
    clearedLink.Link1_Type = link.Link1_Type;
    clearedLink.Link2_Type = link.Link2_Type;
    clearedLink.unused = link.unused;
    link = clearedLink;
}

int GetHowMany(const AppState& app) {
    const int line = app.view.Select_LineNo;
    if (line < 0 || !ValidLine(app.stores, line)) return -1;
    // last_sym is the index of the last slot, not a count: a line with three symbols gives 2.
    return Line(app.stores, line).last_sym;
}

}  // namespace korvane
