/*
 * Changes the zoom, page and scroll position kept in app.view and brings the window into line with
 * them. The handlers take over typed text before they change the view. Zooming and paging put both
 * scroll positions to 0 and redraw the whole window, while scrolling moves one position by whole
 * character cells and returns the pixel distance, leaving the caller to move the picture.
 */
#include "shell/view.h"

#include <algorithm>
#include <array>

#include "shell/app_state.h"
#include "shell/draw.h"
#include "timescale/grafcalc.h"

namespace korvane {

namespace {

constexpr std::array<int, 6> kZoomItems = {kCmdViewActual, kCmdView75,  kCmdView50,
                                           kCmdViewFit,    kCmdView200, kCmdView400};
// Paired with kZoomItems by index, so both lists must keep the same order: kCmdViewFit is fourth
// there and 0 is fourth here.
constexpr std::array<int, 6> kZoomOfItem = {100, 75, 50, 0, 200, 400};

void PickUpText(AppState& app) {
    app.pass.windowHooks.PickUpText(app);
}

void SetThumb(AppState& app, platform::ScrollBar bar, int pos) {
    if (app.sys.window != nullptr) app.sys.window->setScrollPos(bar, pos);
}

// The client size in pixels across or down.
int ClientPixels(const AppState& app, bool vertical) {
    // The window's present size wins; the sizes stored in app.view serve only when there is no
    // window.
    if (app.sys.window != nullptr) {
        const platform::Size client = app.sys.window->clientSize();
        return vertical ? client.cy : client.cx;
    }
    return vertical ? app.view.yClient : app.view.xClient;
}

void GoToPage(AppState& app, int page) {
    app.view.CUR_PAGE = static_cast<std::int16_t>(page);
    // The scroll goes back before the redraw, so that the new page is painted from its top left
    // corner.
    ResetScroll(app);
    RefreshWholeWindow(app);
}

}  // namespace

int ZoomOfItem(int item) {
    for (std::size_t i = 0; i < kZoomItems.size(); ++i)
        if (kZoomItems[i] == item) return kZoomOfItem[i];
    // 0 cannot mean "not found", as it is the zoom of Fit in Window.
    return -1;
}

void ViewSet(AppState& app, int item) {
    app.view.nHscrollPos = 0;
    app.view.nVscrollPos = 0;
    if (app.sys.menu == nullptr) return;
    for (int id : kZoomItems) app.sys.menu->checkItem(id, false);
    app.sys.menu->checkItem(item, true);
}

void ResetScroll(AppState& app) {
    app.view.nHscrollPos = 0;
    app.view.nVscrollPos = 0;
    SetThumb(app, platform::ScrollBar::Horizontal, 0);
    SetThumb(app, platform::ScrollBar::Vertical, 0);
}

int ViewCommand(AppState& app, int item) {
    const int zoom = ZoomOfItem(item);
    if (zoom < 0) return 0;
    PickUpText(app);
    app.view.Mag_Factor = static_cast<std::int16_t>(zoom);
    ViewSet(app, item);
    RefreshWholeWindow(app);
    return 1;
}

void OnRightButtonDown(AppState& app) {
    ViewCommand(app, app.view.Mag_Factor != 0 ? kCmdViewFit : kCmdViewActual);
}

void OnFitActualKey(AppState& app) {
    PickUpText(app);
    // Decided before Mag_Factor is overwritten, because the check mark below depends on the same
    // choice.
    const bool toFit = app.view.Mag_Factor != 0;
    app.view.Mag_Factor = toFit ? 0 : 100;
    ViewSet(app, toFit ? kCmdViewFit : kCmdViewActual);
    RefreshWholeWindow(app);
}

void OnRedrawKey(AppState& app) {
    PickUpText(app);
    RefreshWholeWindow(app);
}

bool OnPageUp(AppState& app) {
    // Typed text is taken over even when there is no earlier page to go to.
    PickUpText(app);
    if (app.view.CUR_PAGE < 2) return false;
    GoToPage(app, app.view.CUR_PAGE - 1);
    return true;
}

bool OnPageDown(AppState& app) {
    PickUpText(app);
    if (app.format.Lines_Per_Page <= 0 || app.view.CUR_PAGE >= PageCount(app)) return false;
    GoToPage(app, app.view.CUR_PAGE + 1);
    return true;
}

int ScrollStep(ScrollRequest request, int position, int maximum, int clientPixels, int cell,
               int thumb) {
    // 400 pixels with a cell of 16 give a page of 25 cells. The inner bound prevents a division by
    // zero, the outer one keeps a window smaller than a cell scrolling by 1.
    const int page = std::max(1, clientPixels / std::max(1, cell));
    switch (request) {
        case ScrollRequest::LineUp:
            return -1;
        case ScrollRequest::LineDown:
            return 1;
        case ScrollRequest::PageUp:
            return -page;
        case ScrollRequest::PageDown:
            return page;
        case ScrollRequest::ThumbPosition:
            return thumb - position;
        case ScrollRequest::Top:
            return -position;
        case ScrollRequest::Bottom:
            return maximum - position;
        case ScrollRequest::Other:
            break;
    }
    return 0;
}

ScrollMove OnScroll(AppState& app, platform::ScrollBar bar, ScrollRequest request, int thumb) {
    PickUpText(app);
    app.pass.windowHooks.DeHiliteStuff(app);
    app.pass.bScrolling = true;
    ViewState& view = app.view;
    if (view.bChildWindow) return {};

    const bool vertical = bar == platform::ScrollBar::Vertical;
    // A reference, so the assignments below change the position in app.view itself.
    std::int16_t& position = vertical ? view.nVscrollPos : view.nHscrollPos;
    if (view.Mag_Factor == 0) {
        position = 0;
        SetThumb(app, bar, 0);
        return {};
    }
    const int cell = vertical ? view.yChar : view.xChar;
    const int maximum = vertical ? app.device.scroll_max_y : app.device.scroll_max_x;
    const int client = ClientPixels(app, vertical);

    int step = ScrollStep(request, position, maximum, client, cell, thumb);
    // Cuts the step to what the range still allows: at position 8 of 10, a step of 5 becomes 2.
    // The bound on maximum keeps the limits in order, which std::clamp needs, when maximum is
    // negative.
    step = std::clamp(position + step, 0, std::max(0, maximum)) - position;
    if (step == 0) return {};

    position = static_cast<std::int16_t>(position + step);
    SetThumb(app, bar, position);
    // The contents move against the scroll: 2 cells down at 16 pixels a cell move the picture by
    // -32.
    const int pixels = -step * cell;
    return vertical ? ScrollMove{0, pixels} : ScrollMove{pixels, 0};
}

}  // namespace korvane
