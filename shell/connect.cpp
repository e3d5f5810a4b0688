/*
 * Turns the kept symbol and the newly selected one into a join stored in the kept symbol's link
 * record. FinishConnection runs MakeJoin under the task lock, then redraws or shows the refusal,
 * and in both cases resets the connecting state and the selection. Connecting tells from the same
 * state whether a first symbol is waiting, so that state must be set before FinishConnection is
 * called.
 */
#include "shell/connect.h"

#include <algorithm>

#include "resources/message_table.h"
#include "shell/chart_access.h"
#include "shell/draw.h"
#include "shell/lock.h"
#include "shell/okmessag.h"
#include "shell/select.h"
#include "shell/sortsym.h"

namespace korvane {

namespace {

bool FilledSlot(const ChartStores& st, int line, int slot) {
    // The order matters: line and slot are checked before the line record is read, and the slot is
    // compared with last_sym before its symbol number is used.
    return ValidSlot(st, line, slot) && HasSymbols(Line(st, line)) &&
           slot <= Line(st, line).last_sym && ValidSymbol(st, SymbolAt(st, line, slot));
}

// Makes the join; false when it is not possible.
bool MakeJoin(AppState& app) {
    ChartStores& st = app.stores;
    const ViewState& v = app.view;
    const int fromLine = v.savelin;
    const int fromSlot = v.savekvn;
    const int toLine = v.Select_LineNo;
    const int toSlot = v.Select_KvnNo;
    if (!FilledSlot(st, fromLine, fromSlot) || !FilledSlot(st, toLine, toSlot)) return false;
    SymLinkRec& from = SymLink(st, SymbolAt(st, fromLine, fromSlot));
    if (v.tools.bVertConnecting) {
        if (toLine <= fromLine) return false;
        // A negative style, meaning none chosen, is stored as type 0.
        const auto type = static_cast<std::int16_t>(std::max<int>(v.tools.SelectedVConn, 0));
        // The first pair is used while its line is negative, otherwise the second. A third link
        // from the same symbol therefore replaces the second one.
        const bool first = from.Link1_Line < 0;
        (first ? from.Link1_Line : from.Link2_Line) = static_cast<std::int16_t>(toLine);
        (first ? from.Link1_Sym : from.Link2_Sym) = static_cast<std::int16_t>(toSlot);
        (first ? from.Link1_Type : from.Link2_Type) = type;
        return true;
    }
    if (toLine != fromLine || toSlot <= fromSlot ||
        SlotDayKey(app, toLine, toSlot) < SlotDayKey(app, fromLine, fromSlot))
        return false;
    const auto type = static_cast<std::int16_t>(std::max<int>(v.tools.SelectedConn, 0));
    // A connector stores only a slot, since both ends share the line; a task link needs line and
    // slot.
    const bool first = from.Conn1_To < 0;
    (first ? from.Conn1_To : from.Conn2_To) = static_cast<std::int16_t>(toSlot);
    (first ? from.Conn1_Type : from.Conn2_Type) = type;
    return true;
}

}  // namespace

bool Connecting(const AppState& app) {
    const ViewState& v = app.view;
    return v.bConnect && v.savelin >= 0 && v.savekvn >= 0;
}

void FinishConnection(AppState& app) {
    ViewState& v = app.view;
    const bool link = v.tools.bVertConnecting;
    // The lambda limits the lock to the change itself, so it is released before any drawing or
    // message box.
    const bool made = [&] {
        TaskStoreLock lock(app);
        return MakeJoin(app);
    }();
    if (made) {
        app.stores.bNeedSave = true;
        if (link) {
            RefreshSchedArea(app);
        } else {
            RefreshSchedLine(app);
        }
    } else {
        ShowMessage(app, kMsgConnectionNotPossible, kPlainMessage);
    }
    // Reached after a refusal too, so a failed click must be started over from the tool. The menu
    // is updated last, when the selection is already cleared.
    v.bConnect = false;
    v.tools.bVertConnecting = false;
    v.tools.bToolConnClicked = false;
    v.savelin = v.savekvn = -1;
    v.Select_Flag = select_kind::kNothing;
    v.Select_KvnNo = -1;
    v.Select_LineNo = -1;
    v.NumSelectedSymbols = -1;
    GrayMenuItems(app);
}

}  // namespace korvane
