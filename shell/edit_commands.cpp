/*
 * Carries out the Edit menu's line and symbol commands and plugs the editing operations into the
 * hooks of app.input. EditCommand picks the handler by id; Cut and Copy share EditCut and differ
 * in bCopyLines, which must be set before the call. Paste Line just arms bPasteLine, while the
 * insertion itself sits behind the PasteCutLine hook, which takes a position. The handlers change
 * the stores first and then repaint the region affected.
 */
#include "shell/edit_commands.h"

#include "drawing/legend.h"
#include "resources/command_ids.h"
#include "resources/message_table.h"
#include "shell/addsymb.h"
#include "shell/chart_access.h"
#include "shell/connect.h"
#include "shell/delsym.h"
#include "shell/draw.h"
#include "shell/line.h"
#include "shell/linecut.h"
#include "shell/linepaste.h"
#include "shell/lock.h"
#include "shell/okmessag.h"
#include "shell/select.h"
#include "shell/sortsym.h"

namespace korvane {

namespace {

namespace sk = select_kind;

void PickUpText(AppState& app) {
    app.pass.windowHooks.PickUpText(app);
}

// The list of selected lines is not touched here; in Delete the RefreshScreen that follows empties
// it.
void ClearSelection(ViewState& v) {
    v.Select_Flag = sk::kNothing;
    v.Select_LineNo = -1;
    v.Select_KvnNo = -1;
    v.NumSelectedSymbols = -1;
}

void Delete(AppState& app) {
    ViewState& v = app.view;
    app.stores.bNeedSave = true;
    switch (v.Select_Flag) {
        case sk::kLine:
            LockTaskData(app);
            DeleteLines(app);
            ClearSelection(v);
            break;
        case sk::kSymbol:
            LockTaskData(app);
            DeleteSymbols(app);
            UnlockTaskData(app);
            ClearSelection(v);
            break;
        case sk::kLegend:
            // The legend is removed by an ordinary cut, and the return skips the full repaint and
            // the menu update below.
            v.edit.bCopyLines = false;
            EditCut(app);
            return;
        case sk::kTextBox:
            app.input.CutFreeText(app);
            // CutFreeText finds its box through HilitedWindow, so the highlight may be dropped
            // only after the call.
            v.HilitedWindow = -1;
            break;
        default:
            return;
    }
    RefreshScreen(app);
    GrayMenuItems(app);
}

void PasteLine(AppState& app) {
    app.stores.bNeedSave = true;
    if (!app.view.bCutLine) return;
    // Num_Lines is the highest line index, not a count, so at kMaxLines - 1 no index is left for
    // another line.
    if (app.stores.Num_Lines >= kMaxLines - 1) {
        ShowMessage(app, kMsgMaxLines, kStopMessage);
        return;
    }
    app.view.bPasteLine = true;
}

// Clear Lines: the operation on the selection, then the region it can change.
void ClearLines(AppState& app, void (*clear)(AppState&), void (*refresh)(AppState&)) {
    PickUpText(app);
    app.stores.bNeedSave = true;
    const int line = app.view.Select_LineNo;
    // Memory_Lines is itself an allowed index, hence the comparison with > and not >=. A selection
    // of -1 ends here.
    if (line < 0 || line > app.stores.Memory_Lines) return;
    {
        // The inner scope gives the lock back before refresh runs, which takes its own lock if it
        // has to recalculate.
        TaskStoreLock lock(app);
        clear(app);
    }
    refresh(app);
}

// Clearing symbols repaints the line, or the schedule area when several lines or task links
// are involved.
void ClearSymbols(AppState& app) {
    PickUpText(app);
    app.stores.bNeedSave = true;
    TaskStoreLock lock(app);
    // The extent is decided before ClearSyms, because clearing can remove the very task links that
    // call for the wider repaint. One linked line among the selected ones is enough.
    bool wide = SelectedLineList(app).size() > 1;
    for (const int line : SelectedLineList(app)) wide = wide || IsVertConnection(app, line, -1);
    ClearSyms(app);
    if (wide) {
        RefreshSchedArea(app);
    } else {
        RefreshSchedLine(app);
    }
}

void ToggleDependencyMode(AppState& app) {
    bool& mode = app.view.edit.bSymDepMode;
    mode = !mode;
    // The mode changes even without a menu; the check mark merely follows it.
    if (app.sys.menu != nullptr) app.sys.menu->checkItem(kCmdSymDepMode, mode);
}

}  // namespace

bool EditCommand(AppState& app, int id) {
    switch (id) {
        case kCmdCut:
            app.view.edit.bCopyLines = false;
            app.stores.bNeedSave = true;
            EditCut(app);
            return true;
        case kCmdCopy:
            PickUpText(app);
            app.view.edit.bCopyLines = true;
            EditCut(app);
            return true;
        case kCmdDelete:
            Delete(app);
            return true;
        case kCmdPasteLine:
            PasteLine(app);
            return true;
        case kCmdClearHorzConns:
            ClearLines(app, ClearConns, RefreshSchedLine);
            return true;
        case kCmdClearVertConns:
            ClearLines(app, ClearVertConns, RefreshSchedArea);
            return true;
        case kCmdClearSymbols:
            ClearSymbols(app);
            return true;
        case kCmdSymDepMode:
            ToggleDependencyMode(app);
            return true;
        default:
            return false;
    }
}

// The lambdas capture nothing and get the state as an argument, so the hooks are not tied to one
// AppState object.
void ConnectEditing(AppState& app) {
    InputHooks& in = app.input;
    in.PasteCutLine = [](AppState& a, int x, int y) {
        // The lock lasts until PasteCutLine has returned its result; the other hooks pass the call
        // on without locking here.
        TaskStoreLock lock(a);
        return PasteCutLine(a, x, y);
    };
    in.AddNewSymbol = [](AppState& a, int x, int y) { return AddNewSymbol(a, x, y); };
    in.SortSym = [](AppState& a, int line) { SortSym(a, line); };
    in.SetDateInfo = [](AppState& a) { SetDateInfo(a); };
    in.SlipLine = [](AppState& a) { SlipLine(a); };
    in.IsVertConnection = [](AppState& a, int line, int slot) {
        return IsVertConnection(a, line, slot);
    };
    in.SymDepMode = [](const AppState& a) { return a.view.edit.bSymDepMode; };
    in.Connecting = [](const AppState& a) { return Connecting(a); };
    in.FinishConnection = [](AppState& a) { FinishConnection(a); };
}

}  // namespace korvane
