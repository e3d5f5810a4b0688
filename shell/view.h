#pragma once
// The main window's view: zoom (the View commands 430-435 with their check marks, the right
// button and F11 toggles), scrolling in character cells, paging with Page Up and Page Down,
// and the redraw key. The window calls these with plain values and does what they return.
#include "platform/main_window.h"
#include "resources/command_ids.h"

namespace korvane {

struct AppState;

// The magnification of a zoom item (100, 75, 50, 0 = fit in window, 200, 400), or -1 for any
// other command number.
int ZoomOfItem(int item);

// Both scroll positions to 0; the check mark moves from the zoom items to `item`.
void ViewSet(AppState& app, int item);

// Both scroll positions and both scroll-bar thumbs to 0.
void ResetScroll(AppState& app);

// A zoom item (430-435): takes over typed text, sets Mag_Factor, ViewSet, redraws the whole
// window. Returns 1, or 0 for a number that is not a zoom item (nothing done).
int ViewCommand(AppState& app, int item);

// The right button: Fit in Window when zoomed, else Actual (as the commands 433 and 430).
void OnRightButtonDown(AppState& app);

// F11: takes over typed text and toggles between Fit in Window and Actual.
void OnFitActualKey(AppState& app);

// F9: takes over typed text and redraws the whole window.
void OnRedrawKey(AppState& app);

// Page Up and Page Down: take over typed text, then (on a page 2 or later / before the last
// page) go to the previous or next page, scroll to the top left and redraw the whole window.
// True when the page changed.
bool OnPageUp(AppState& app);
bool OnPageDown(AppState& app);

// What a scroll bar asked for.
enum class ScrollRequest { LineUp, LineDown, PageUp, PageDown, ThumbPosition, Top, Bottom, Other };

// How far the client area's contents move, in pixels (negative: up or left). The window
// moves its picture by this much, sets nothing else and paints the uncovered part at once.
struct ScrollMove {
    int dx = 0;
    int dy = 0;
    friend bool operator==(const ScrollMove&, const ScrollMove&) = default;
};

// A scroll-bar request: takes over typed text, removes highlights, marks the coming repaint
// as coming from scrolling; then (unless a drag or child operation holds the window) moves the
// scroll position by the request's step in character cells, kept within 0 and the maximum,
// and sets the thumb. In Fit in Window the position goes to 0 and nothing scrolls. `thumb` is
// the new thumb position for ThumbPosition.
ScrollMove OnScroll(AppState& app, platform::ScrollBar bar, ScrollRequest request, int thumb);

// The step in cells a request asks for: line +-1, page +-(client / cell) but at least 1,
// thumb position - current position, top -position, bottom maximum - position, else 0.
int ScrollStep(ScrollRequest request, int position, int maximum, int clientPixels, int cell,
               int thumb);

}  // namespace korvane
