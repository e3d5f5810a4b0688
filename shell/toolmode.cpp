/*
 * Turns Selected_Tool_Mode into the gesture flags and cursor that the mouse code works with.
 * NextToolMode first drops the selection and the gesture state, then advances the mode and hands
 * over to ApplyToolMode.
 */
#include "shell/toolmode.h"

#include "shell/app_state.h"
#include "shell/select.h"
#include "shell/tools.h"
#include "shell/wndproc.h"

namespace korvane {

void ApplyToolMode(AppState& app) {
    ViewState& v = app.view;
    GestureState& gs = v.gesture;
    platform::CursorShape shape = platform::CursorShape::Cross;
    switch (v.tools.Selected_Tool_Mode) {
        case 1:
            // bAddText is left as it was here, so a caller coming from text mode must clear it
            // first, as NextToolMode does.
            gs.bPoint = true;
            shape = platform::CursorShape::Arrow;
            break;
        case 2:
            DeHiliteStuff(app);
            if (app.sys.window != nullptr) app.sys.window->takeFocus();
            gs.bPoint = false;
            gs.bAddText = true;
            shape = platform::CursorShape::IBeam;
            break;
        default:
            gs.bPoint = false;
            gs.bAddText = false;
            break;
    }
    ResetCursor(app, shape);
    v.CurCursor = shape;
    InvalidateToolbox(app, ToolAreaRect(ToolArea::ModeRow));
}

void NextToolMode(AppState& app) {
    ViewState& v = app.view;
    DeHiliteStuff(app);
    v.Select_LineNo = -1;
    v.Select_KvnNo = -1;
    v.Select_Flag = -1;
    v.gesture.bAddText = false;
    v.gesture.ToolMode = 0;
    // The remainder wraps the mode: 0, 1, 2, then 0.
    v.tools.Selected_Tool_Mode = static_cast<std::int16_t>((v.tools.Selected_Tool_Mode + 1) % 3);
    ApplyToolMode(app);
}

}  // namespace korvane
