/*
 * Handles the toolbox's presses, releases and commands, and computes the window areas repainted
 * for a symbol. ToolPress clears the flags of the previous press, finds the tool under the pointer
 * and passes it to the handler for its area. In select mode the handlers restyle the selection
 * through SetToolSymConnType; if that stops early, the selection list stays filled and
 * ToolButtonUp repaints the listed symbols. Select_LineNo and Select_KvnNo double as the argument
 * of the refresh functions, so loops here overwrite them as they go.
 */
#include "shell/toolproc.h"

#include <algorithm>
#include <cstddef>

#include "resources/command_ids.h"
#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "shell/draw.h"
#include "shell/lock.h"
#include "shell/records.h"
#include "shell/select.h"
#include "shell/select_kinds.h"
#include "shell/toolmode.h"
#include "shell/tools.h"
#include "shell/undo_command.h"
#include "timescale/getxy.h"

namespace korvane {

namespace {

bool SymbolSelected(const ViewState& v) {
    return v.Select_Flag == select_kind::kSymbol;
}

// Copies the start of a possible connection now, because a successful restyle later in the same
// press clears the selection.
void KeepConnectionStart(ViewState& v) {
    v.savelin = v.Select_LineNo;
    v.savekvn = v.Select_KvnNo;
}

// Restyles one symbol; false when it lacks the connector or task link asked for.
bool Restyle(AppState& app, std::int32_t s, int tool, int kind, bool shift) {
    // The tool's number is stored directly as the style code.
    const auto t = static_cast<std::int16_t>(tool);
    if (kind == kRestyleSymbol) {
        Sym(app.stores, s).Sym_Type = t;
        return true;
    }
    SymLinkRec& link = SymLink(app.stores, s);
    if (kind == kRestyleConnector) {
        // A negative target means the symbol has no such connector. The test comes before the
        // write, so a symbol that fails it is left unchanged.
        if ((shift ? link.Conn2_To : link.Conn1_To) < 0) return false;
        (shift ? link.Conn2_Type : link.Conn1_Type) = t;
        return true;
    }
    if ((shift ? link.Link2_Line : link.Link1_Line) < 0) return false;
    (shift ? link.Link2_Type : link.Link1_Type) = t;
    return true;
}

void ModeRowPress(AppState& app, int x) {
    ViewState& v = app.view;
    DeHiliteStuff(app);
    ClearSelectedElement(v);
    app.pass.windowHooks.PickUpText(app);
    // Whole cells to the left of x give the mode, capped at 2 for a point beyond the third cell.
    // With cells 20 wide, x = 45 gives 2, and x = 65 gives 3, which becomes 2.
    v.tools.Selected_Tool_Mode = static_cast<std::int16_t>(std::min(x / kModeCellWidth, 2));
    v.gesture.bAddText = false;
    v.gesture.ToolMode = 0;
    v.tools.bVertConnecting = false;
    v.tools.bToolConnClicked = false;
    ApplyToolMode(app);
}

void SymbolToolPress(AppState& app, int tool, MouseKind kind, bool shift) {
    ViewState& v = app.view;
    v.gesture.ToolMode = static_cast<std::int16_t>(ToolArea::Symbols);
    v.tools.bToolSymClicked = true;
    // Kept before it is overwritten, so that the cell losing the highlight can be repainted along
    // with the new one.
    const int previous = v.tools.SelectedSymbol;
    v.tools.SelectedSymbol = static_cast<std::int16_t>(tool);
    if (kind == MouseKind::DoubleClick) {
        v.bAddSym = false;
        v.bMoving = false;
        app.input.Command(app, kCmdSymbolStyle);
        return;
    }
    if (SymbolSelected(v)) {
        if (v.tools.Selected_Tool_Mode == 0) {
            app.input.Command(app, kCmdConnectFromSymbol);
        } else if (v.tools.Selected_Tool_Mode == 1) {
            // Restyling must not leave a connection armed for the next click, so the connecting
            // flags go first.
            v.bConnect = false;
            v.tools.bVertConnecting = false;
            v.tools.bToolConnClicked = false;
            const TaskStoreLock lock(app);
            SetToolSymConnType(app, tool, kRestyleSymbol, shift);
        }
    }
    // The range test skips the repaint when no symbol tool was chosen before.
    if (previous >= 0 && previous < kSymbolTools)
        InvalidateToolbox(app, ToolCellRect({ToolArea::Symbols, previous}));
    InvalidateToolbox(app, ToolCellRect({ToolArea::Symbols, tool}));
}

void ConnectorToolPress(AppState& app, int tool, MouseKind kind, bool shift) {
    ViewState& v = app.view;
    v.tools.bToolConnClicked = true;
    v.gesture.ToolMode = static_cast<std::int16_t>(ToolArea::Connectors);
    v.tools.bVertConnecting = false;
    KeepConnectionStart(v);
    const int mode = v.tools.Selected_Tool_Mode;
    // A connection is armed only in add mode and only from a slot within the count GetHowMany
    // returns; in select mode the press restyles instead.
    if (mode == 0 && SymbolSelected(v) && v.Select_KvnNo >= 0 && v.Select_KvnNo < GetHowMany(app))
        v.bConnect = true;
    if (kind == MouseKind::DoubleClick) {
        v.bConnect = false;
        v.tools.SelectedConn = static_cast<std::int16_t>(tool);
        app.input.Command(app, kCmdConnectorStyle);
        // The dialog lets go of the tool when it ends; the toolbox keeps it chosen.
        v.tools.SelectedConn = static_cast<std::int16_t>(tool);
    } else {
        if (SymbolSelected(v)) {
            if (mode == 0) {
                app.input.Command(app, kCmdConnectFromSymbol);
            } else if (mode == 1) {
                const TaskStoreLock lock(app);
                SetToolSymConnType(app, tool, kRestyleConnector, shift);
            }
        }
        // Set only after the command or restyle above, so SelectedConn still holds the previous
        // tool while those run.
        v.tools.SelectedConn = static_cast<std::int16_t>(tool);
    }
    InvalidateToolbox(app, ToolAreaRect(ToolArea::Connectors));
}

void TaskLinkToolPress(AppState& app, int tool, MouseKind kind, bool shift) {
    ViewState& v = app.view;
    v.gesture.ToolMode = static_cast<std::int16_t>(ToolArea::TaskLinks);
    KeepConnectionStart(v);
    v.tools.SelectedVConn = static_cast<std::int16_t>(tool);
    if (kind == MouseKind::DoubleClick) {
        v.bConnect = false;
        app.input.Command(app, kCmdTaskLinkStyle);
    }
    // Any selected slot arms a vertical connection, whatever the mode. Its start is already in
    // savelin and savekvn, so it outlasts the clearing of the selection below.
    if (v.Select_KvnNo >= 0) {
        v.bConnect = true;
        v.tools.bVertConnecting = true;
    }
    if (SymbolSelected(v) && v.tools.Selected_Tool_Mode == 1) {
        {
            // The inner braces end the lock's life as soon as the restyle is done.
            const TaskStoreLock lock(app);
            SetToolSymConnType(app, tool, kRestyleTaskLink, shift);
        }
        if (!v.tools.bVertConnecting) ClearSelectedElement(v);
    }
    InvalidateToolbox(app, ToolAreaRect(ToolArea::TaskLinks));
}

}  // namespace

void ToolPress(AppState& app, int x, int y, MouseKind kind, bool shift) {
    const UndoStepScope step(app);  // a restyle of the selected symbols is one step
    ViewState& v = app.view;
    // Cleared before the hit test, so a press that lands on no tool also disarms what an earlier
    // press had set.
    v.tools.bToolConnClicked = false;
    v.tools.bVertConnecting = false;
    v.bConnect = false;
    v.tools.bToolSymClicked = false;
    v.gesture.bShiftDown = shift;
    const std::optional<ToolHit> hit = HitTool(x, y);
    if (!hit) return;
    switch (hit->area) {
        case ToolArea::ModeRow:
            ModeRowPress(app, x);
            return;
        case ToolArea::Symbols:
            SymbolToolPress(app, hit->tool, kind, shift);
            return;
        case ToolArea::Connectors:
            ConnectorToolPress(app, hit->tool, kind, shift);
            return;
        case ToolArea::TaskLinks:
            TaskLinkToolPress(app, hit->tool, kind, shift);
            return;
    }
}

int SetToolSymConnType(AppState& app, int tool, int kind, bool shift) {
    ViewState& v = app.view;
    SelectionState& sel = v.sel;
    ChartStores& st = app.stores;
    // NumSelectedSymbols is the last used index, with -1 for an empty list. A single selected
    // symbol is turned into a list of one, at index 0, so the loop below serves both cases.
    if (v.NumSelectedSymbols < 0 && SymbolSelected(v)) {
        v.NumSelectedSymbols = 0;
        sel.SelectedSymbolsLine[0] = v.Select_LineNo;
        sel.SelectedSymbols[0] = v.Select_KvnNo;
    }
    int low = kMaxLines;
    int high = -1;
    const int last = std::min<int>(v.NumSelectedSymbols, kMaxSelectedSymbols - 1);
    for (int i = 0; i <= last; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const int line = sel.SelectedSymbolsLine[k];
        const int slot = sel.SelectedSymbols[k];
        // An entry that no longer names a line or symbol is skipped and the work goes on, unlike a
        // missing connector, which ends it.
        if (line < 0 || line > st.Memory_Lines || line > st.Num_Lines || !ValidLine(st, line))
            continue;
        if (slot < 0 || slot > Line(st, line).last_sym || !ValidSlot(st, line, slot)) continue;
        const std::int32_t s = SymbolAt(st, line, slot);
        if (!ValidSymbol(st, s)) continue;
        low = std::min(low, line);
        high = std::max(high, line);
        // Moved before the restyle, so after an early return the selection names the symbol that
        // ended the work.
        v.Select_LineNo = static_cast<std::int16_t>(line);
        v.Select_KvnNo = static_cast<std::int16_t>(slot);
        if (!Restyle(app, s, tool, kind, shift)) return 0;
    }
    // A task link refers to another line, which may lie outside low to high, so the whole chart is
    // drawn again.
    if (kind == kRestyleTaskLink) {
        RefreshScreen(app);
    } else {
        for (int line = low; line <= high; ++line) {
            // RefreshSchedLine takes its line from the selection, so this must be set on each
            // round.
            v.Select_LineNo = static_cast<std::int16_t>(line);
            RefreshSchedLine(app);
        }
    }
    ClearSelectedElement(v);
    v.NumSelectedLines = -1;
    v.NumSelectedSymbols = -1;
    return 1;
}

void ToolButtonUp(AppState& app) {
    ViewState& v = app.view;
    v.bAddSym = false;
    // A completed restyle has set the count to -1, so there is nothing left to repaint after it.
    if (v.tools.Selected_Tool_Mode != 1 || v.NumSelectedSymbols < 0) return;
    // The loop borrows the selection to tell the refresh functions which symbol is meant; the
    // saved pair is put back at the end.
    const std::int16_t line = v.Select_LineNo;
    const std::int16_t slot = v.Select_KvnNo;
    const int last = std::min<int>(v.NumSelectedSymbols, kMaxSelectedSymbols - 1);
    for (int i = 0; i <= last; ++i) {
        const auto k = static_cast<std::size_t>(i);
        v.Select_LineNo = v.sel.SelectedSymbolsLine[k];
        v.Select_KvnNo = v.sel.SelectedSymbols[k];
        // This flag comes from the preceding press, since ToolPress clears it each time before a
        // handler may set it.
        if (v.tools.bToolConnClicked)
            RefreshConn(app);
        else
            RefreshSymbol(app);
    }
    v.Select_LineNo = line;
    v.Select_KvnNo = slot;
}

namespace {

// The selected symbol's number, when the line and the slot hold one.
std::optional<std::int32_t> SelectedSymbolNumber(const AppState& app) {
    const ChartStores& st = app.stores;
    const int line = app.view.Select_LineNo;
    const int slot = app.view.Select_KvnNo;
    // The order matters: the line is checked before its last_sym is read, and the slot before
    // SymbolAt is called. last_sym is itself a valid slot.
    if (!ValidLine(st, line) || slot < 0 || slot > Line(st, line).last_sym ||
        !ValidSlot(st, line, slot))
        return std::nullopt;
    const std::int32_t s = SymbolAt(st, line, slot);
    if (!ValidSymbol(st, s)) return std::nullopt;
    return s;
}

// Uses the rectangle last stored in invalrect, so one of the two rectangle functions must have
// succeeded just before.
int RefreshInvRect(AppState& app) {
    app.pass.bRefreshingLine = true;
    if (app.sys.window != nullptr) app.sys.window->invalidate(app.pass.invalrect, true);
    return 1;
}

}  // namespace

bool GetSymInvRect(AppState& app) {
    const std::optional<std::int32_t> s = SelectedSymbolNumber(app);
    if (!s) return false;
    const int x = SymLink(app.stores, *s).Win_X;
    const int y = Line(app.stores, app.view.Select_LineNo).line_top;
    // The margins are chart distances converted to window units. If getx gives 20 and Win_X is
    // 300, the rectangle runs from 280 to 320.
    const int dx = getx(app, 200);
    const int dy = gety(app, 200);
    app.pass.invalrect = platform::Rect{x - dx, y - dy, x + dx, y + dy};
    return true;
}

bool GetConnInvRect(AppState& app) {
    const std::optional<std::int32_t> s = SelectedSymbolNumber(app);
    if (!s) return false;
    const ChartStores& st = app.stores;
    const int line = app.view.Select_LineNo;
    const SymLinkRec& link = SymLink(st, *s);
    // Without a valid target the right edge stays at the symbol itself, so the rectangle still
    // surrounds it. Conn1_To is a slot on the same line, which is why one line_top serves both
    // ends.
    int right = link.Win_X;
    if (link.Conn1_To >= 0 && ValidSlot(st, line, link.Conn1_To)) {
        const std::int32_t to = SymbolAt(st, line, link.Conn1_To);
        if (ValidSymbol(st, to)) right = SymLink(st, to).Win_X;
    }
    const int y = Line(st, line).line_top;
    // The height margin grows with the symbol size, and the cast drops any fraction.
    const int dy = static_cast<int>(gety(app, 350) * app.format.Sym_Size);
    app.pass.invalrect =
        platform::Rect{link.Win_X - getx(app, 200), y - dy, right + getx(app, 200), y + dy};
    return true;
}

int RefreshSymbol(AppState& app) {
    return GetSymInvRect(app) ? RefreshInvRect(app) : 0;
}

int RefreshConn(AppState& app) {
    return GetConnInvRect(app) ? RefreshInvRect(app) : 0;
}

void ToolboxCommand(AppState& app, int command) {
    if (command == kCmdToolboxModeRow) {
        InvalidateToolbox(app, ToolAreaRect(ToolArea::ModeRow));
        return;
    }
    // Every command other than the mode row repaint ends here and advances the mode.
    NextToolMode(app);
}

void ConnectFromSymbol(AppState& app) {
    ViewState& v = app.view;
    app.stores.bNeedSave = true;
    v.bConnect = true;
    // The selection must already name the start symbol; it is copied as it stands.
    KeepConnectionStart(v);
}

void ToggleToolbox(AppState& app) {
    app.pass.windowHooks.PickUpText(app);
    ViewState& v = app.view;
    // Flipped first, because the menu text and the window call both read the new state: the menu
    // names what the next use will do.
    v.bToolboxShown = !v.bToolboxShown;
    if (app.sys.menu != nullptr)
        app.sys.menu->setItemText(kCmdToolbox, v.bToolboxShown ? "Hide Toolbox" : "Show Toolbox");
    if (app.sys.window != nullptr) app.sys.window->showToolbox(v.bToolboxShown);
}

}  // namespace korvane
