// The keys and the middle button of the chart window, and the connection of the selection to
// the paint and scroll handling.
#include "files/files.h"
#include "resources/command_ids.h"
#include "shell/app_state.h"
#include "shell/draw.h"
#include "shell/select.h"
#include "shell/toolproc.h"
#include "shell/undo_command.h"
#include "shell/view.h"
#include "shell/wndproc.h"

namespace korvane {

namespace {

void PickUpText(AppState& app) {
    app.pass.windowHooks.PickUpText(app);
}

// Escape during a drag: the date window goes, the gesture and the selection are dropped and
// everything is drawn again, which takes the guide line away.
void CancelDrag(AppState& app) {
    ViewState& v = app.view;
    // Without a drag, Escape leaves the selection and the view as they are.
    if (!v.bMovingExist) return;
    if (app.sys.window != nullptr) app.sys.window->hideDateWindow();
    v.bMovingExist = false;
    v.bChildWindow = false;
    v.bLeftButtonDown = false;
    v.bAddSym = false;
    v.bMoving = false;
    app.device.bDialog = 0;
    v.Select_Flag = -1;
    v.Select_LineNo = -1;
    v.Select_KvnNo = -1;
    // Set to "none drawn" before the redraw, which wipes the line itself.
    v.gesture.Old_Mousex = -1;
    RefreshScreen(app);
}

}  // namespace

void OnMiddleButtonDown(AppState& app) {
    PickUpText(app);
    app.input.ToolboxCommand(app, kCmdToolboxNextMode);
}

bool OnKeyDown(AppState& app, ChartKey key, bool shift) {
    // Lives until the function returns, so each case ends the action whichever way it leaves, and
    // a command sent from here belongs to the same action.
    const UndoStepScope step(app);
    ViewState& v = app.view;
    v.gesture.bShiftDown = shift;
    switch (key) {
        case ChartKey::F12:
            PickUpText(app);
            app.input.ToolboxCommand(app, kCmdToolboxNextMode);
            return true;
        case ChartKey::Insert:
            // Flipped before the toolbox command, which therefore runs with the new state.
            v.bInsertKeyOn = !v.bInsertKeyOn;
            app.input.ToolboxCommand(app, kCmdToolboxModeRow);
            return true;
        case ChartKey::Escape:
            CancelDrag(app);
            return true;
        case ChartKey::PageUp:
            v.sel.bSymHilited = false;
            // The result is dropped: the key counts as handled even on the first page, where
            // nothing moves.
            OnPageUp(app);
            return true;
        case ChartKey::PageDown:
            v.sel.bSymHilited = false;
            OnPageDown(app);
            return true;
        case ChartKey::Delete:
            // Comes before the selection test, so typed text is stored even when nothing is
            // selected and no command follows.
            PickUpText(app);
            if (v.Select_Flag != -1) app.input.Command(app, shift ? kCmdCut : kCmdDelete);
            return true;
        case ChartKey::CtrlS:
            // Text still in the edit box has to reach the chart first, or the saved file would
            // lack it.
            PickUpText(app);
            SaveKvnFile(app);
            return true;
        case ChartKey::F9:
            OnRedrawKey(app);
            return true;
        case ChartKey::F11:
            OnFitActualKey(app);
            return true;
        default:
            return false;
    }
}

// Fills the hooks through which OnScroll removes highlights and the handlers above reach the
// toolbox. PickUpText and Command, which those handlers also call, are not set here.
void ConnectInput(AppState& app) {
    app.pass.windowHooks.DeHiliteStuff = [](AppState& a) { DeHiliteStuff(a); };
    app.pass.windowHooks.RestoreHighlight = [](AppState& a) { RestoreHighlight(a); };
    app.pass.windowHooks.GrayMenuItems = [](AppState& a) { GrayMenuItems(a); };
    app.input.ToolboxCommand = [](AppState& a, int command) { ToolboxCommand(a, command); };
}

}  // namespace korvane
