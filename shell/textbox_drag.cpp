/*
 * Changes the active text box's record while the mouse drags it, or puts the record back. Pointer
 * positions pass through ChartX and ChartY, which add the scroll offset, convert to chart
 * coordinates and clamp to 16 bits. The box is found through ActiveWindow, so that must stay set
 * until the gesture's last change to the record.
 */
#include "shell/textbox_drag.h"

#include <algorithm>
#include <cstdint>

#include "shell/app_state.h"
#include "shell/draw.h"
#include "shell/feedback.h"
#include "shell/window_pos.h"

namespace korvane {

namespace {

using platform::Rect;

// nWindows is the last index in use, not a count, so an item equal to it is still accepted. Null
// means no box is active.
TextRec* ActiveBox(AppState& app) {
    const int item = app.view.ActiveWindow;
    if (item < 0 || item > app.stores.nWindows ||
        static_cast<std::size_t>(item) >= app.stores.TextData.size())
        return nullptr;
    return &app.stores.TextData[static_cast<std::size_t>(item)];
}

std::int16_t ChartX(const AppState& app, int x) {
    return static_cast<std::int16_t>(std::clamp(getinvx(app, x + ScrollX(app)), -32768, 32767));
}
std::int16_t ChartY(const AppState& app, int y) {
    return static_cast<std::int16_t>(std::clamp(getinvy(app, y + ScrollY(app)), -32768, 32767));
}

}  // namespace

void RedrawRect(AppState& app) {
    GestureState& gs = app.view.gesture;
    TextRec* box = ActiveBox(app);
    if (!gs.bhDCExist || box == nullptr) return;
    // A left edge near kNoOutline marks that no outline has been drawn yet. Otherwise drawing the
    // old one again takes it off.
    if (gs.band.old.left > kNoOutline + 1) DrawBandOutline(app, gs.band.old);
    const Rect& f = gs.band.first;
    const int x = gs.mousex;
    const int y = gs.mousey;
    switch (gs.DragMode) {
        case 1:
            gs.band.now = Rect{x, y, f.right, f.bottom};
            box->Box_Left = ChartX(app, x);
            box->Box_Top = ChartY(app, y);
            break;
        case 2:
            gs.band.now = Rect{x, f.top, f.right, y};
            box->Box_Left = ChartX(app, x);
            box->Box_Bottom = ChartY(app, y);
            break;
        case 3:
            gs.band.now = Rect{f.left, y, x, f.bottom};
            box->Box_Right = ChartX(app, x);
            box->Box_Top = ChartY(app, y);
            break;
        default:
            gs.band.now = Rect{f.left, f.top, x, y};
            box->Box_Right = ChartX(app, x);
            box->Box_Bottom = ChartY(app, y);
            break;
    }
    DrawBandOutline(app, gs.band.now);
    gs.band.old = gs.band.now;
}

void MoveTextBox(AppState& app, const Rect& from, const Rect& to) {
    TextRec* box = ActiveBox(app);
    if (box == nullptr) return;
    // Both positions are converted before subtracting, which gives a chart distance: left edges
    // mapping to 400 and 460 give dx = 60, and a box from 100 to 300 becomes 160 to 360.
    const int dx = ChartX(app, to.left) - ChartX(app, from.left);
    const int dy = ChartY(app, to.top) - ChartY(app, from.top);
    auto moved = [](std::int16_t v, int d) {
        return static_cast<std::int16_t>(std::clamp(v + d, -32768, 32767));
    };
    box->Box_Left = moved(box->Box_Left, dx);
    box->Box_Right = moved(box->Box_Right, dx);
    box->Box_Top = moved(box->Box_Top, dy);
    box->Box_Bottom = moved(box->Box_Bottom, dy);
    app.stores.bNeedSave = true;
}

void SetTextBack(AppState& app) {
    if (TextRec* box = ActiveBox(app)) {
        // boxAtPress already holds chart coordinates, so it is copied without conversion, and
        // before ActiveWindow is cleared.
        const Rect& r = app.view.gesture.boxAtPress;
        box->Box_Left = static_cast<std::int16_t>(r.left);
        box->Box_Top = static_cast<std::int16_t>(r.top);
        box->Box_Right = static_cast<std::int16_t>(r.right);
        box->Box_Bottom = static_cast<std::int16_t>(r.bottom);
    }
    app.view.ActiveWindow = -1;
    app.view.nFocus = -1;
    RefreshScreen(app);
}

}  // namespace korvane
