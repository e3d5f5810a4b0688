/*
 * Repaints the main window: checks that drawing is allowed, sets up the pass, lets PlotMC draw,
 * then undoes the setup and runs the after-paint hooks. The state is shared through app.pass,
 * app.device and app.view, so the steps after PlotMC must run before control returns.
 */
#include "shell/paint.h"

#include "drawing/graf.h"
#include "drawing/makeobjs.h"
#include "resources/message_table.h"
#include "shell/app_state.h"
#include "shell/lock.h"
#include "shell/okmessag.h"

namespace korvane {

namespace {

void SetCursor(AppState& app, platform::CursorShape shape) {
    if (app.sys.cursors != nullptr) app.sys.cursors->setCursor(shape);
}

void ReleasePassObjects(AppState& app) {
    // Restores the lock state it found, so a caller that held the line group keeps it.
    const bool wasLocked = app.stores.bTaskLocked;
    LockTaskData(app);
    EliminateObjects(app);
    if (!wasLocked) UnlockTaskData(app);
}

}  // namespace

bool PaintAllowed(const AppState& app) {
    return app.device.hdctyp <= kOutScreen && !app.view.bMoving && !app.view.bChildWindow &&
           !app.view.gesture.bhDCExist;
}

void ClearModesAfterPaint(AppState& app) {
    ModeFlags& m = app.view;
    m.bDatePos = false;
    m.bMoving = false;
    m.bPmaker = false;
    m.bUserAbort = false;
}

bool PaintMainWindow(AppState& app, platform::DrawingContext& dc, const platform::Rect& update) {
    if (!PaintAllowed(app)) {
        // A refused paint changes nothing but this flag.
        app.view.tools.bToolConnClicked = false;
        return false;
    }
    app.view.gesture.band.old.left = kNoOutline;

    PassState& pass = app.pass;
    pass.UpdateRect = update;
    pass.passClip = update;
    pass.bMemoryLow = false;
    pass.bPainting = true;
    app.device.hdctyp = kOutScreen;
    app.device.hDCTmp = &dc;
    dc.setClipRect(update);
    SetCursor(app, platform::CursorShape::HourGlass);

    PlotMC(app);

    // The context belongs to the caller, so its address must not stay behind after the paint.
    app.device.hDCTmp = nullptr;
    pass.passClip.reset();
    pass.bRefreshingLine = false;
    pass.windowHooks.RaiseToolbox(app);
    pass.bPainting = false;
    app.view.sel.bSymHilited = false;
    ReleasePassObjects(app);
    app.view.RedrawType = 0;

    // Paints that come while the notice is up fail the same way; one notice is enough.
    if (pass.bMemoryLow && !pass.bMemoryMessageUp) {
        // Raised before the box opens, because a paint arriving meanwhile runs this same function
        // and would otherwise open another box.
        pass.bMemoryMessageUp = true;
        ShowMessage(app, kMsgNotEnoughMemoryToRun, kPlainMessage);
        pass.bMemoryMessageUp = false;
    }
    pass.windowHooks.ReopenDescription(app);
    pass.windowHooks.RestoreHighlight(app);
    pass.windowHooks.GrayMenuItems(app);
    ClearModesAfterPaint(app);
    // Comes last, replacing the hourglass only when the notice and the hooks are done.
    SetCursor(app, app.view.CurCursor);
    return true;
}

}  // namespace korvane
