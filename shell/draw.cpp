/*
 * Turns parts of the chart into window rectangles, keeps them in invalrect and asks the window to
 * repaint them. Area refreshes convert the page geometry directly, while line and column refreshes
 * go through LineBand, which recalculates the page and derives the vertical extent from the
 * selected line. GetInvalRect and GetColInvalRect stop once the rectangle is stored; the matching
 * Refresh functions go on to invalidate it. The shared flag bRefreshingLine is set for a band and
 * cleared for an area or the whole window.
 */
#include "shell/draw.h"

#include <algorithm>
#include <cstdint>

#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "shell/lock.h"
#include "shell/window_pos.h"
#include "timescale/getxy.h"
#include "timescale/grafcalc.h"

namespace korvane {

namespace {

using platform::Rect;

constexpr int kAreaMargin = 100;       // logical units beyond the area's edges
constexpr int kBandRightMargin = 500;  // a line band reaches this far right of CHART_RT

// Saturates instead of wrapping: 40000 becomes 32767, where a plain 16-bit cast would give a
// negative edge and turn the rectangle inside out.
int ToInt16(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, -32768, 32767));
}

Rect Stored(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    return Rect{ToInt16(left), ToInt16(top), ToInt16(right), ToInt16(bottom)};
}

void EmptySelectionLists(AppState& app) {
    app.view.NumSelectedLines = -1;
    app.view.NumSelectedSymbols = -1;
}

void Invalidate(AppState& app, const Rect& r) {
    // The rectangle is recorded and the selection lists are emptied even when there is no window
    // to invalidate.
    app.pass.invalrect = r;
    EmptySelectionLists(app);
    if (app.sys.window != nullptr) app.sys.window->invalidate(r, true);
}

// An area region: its own rectangle, and a full repaint of the rows it covers.
void InvalidateArea(AppState& app, std::int32_t left, std::int32_t top, std::int32_t right,
                    std::int32_t bottom) {
    app.pass.bRefreshingLine = false;
    Invalidate(app, Stored(WinX(app, left), WinY(app, top), WinX(app, right), WinY(app, bottom)));
}

// Rows of a band: with fewer than 10 lines per page a band is 2/12 of the task area high, with
// 10 to 20 two lines, with more 2/20 of the area.
int BandDivisor(int linesPerPage) {
    if (linesPerPage < 10) return 12;
    if (linesPerPage > 20) return 20;
    return linesPerPage;
}

// The vertical extent of the selected line's band, in window positions.
bool LineBand(AppState& app, std::int32_t& top, std::int32_t& bottom) {
    app.pass.bRefreshingLine = true;
    const int perPage = app.format.Lines_Per_Page;
    const int first = (app.view.CUR_PAGE - 1) * perPage;
    const int last = std::min<int>(first + perPage - 1, app.stores.Num_Lines);
    if (first < 0) return false;
    const int line = app.view.Select_LineNo;
    if (!ValidLine(app.stores, line)) return false;

    // ReCalc needs the task data locked. A lock the caller already held is left in place, so the
    // caller can go on using the data afterwards.
    const bool wasLocked = app.stores.bTaskLocked;
    LockTaskData(app);
    ReCalc(app, first, last);
    if (!wasLocked) UnlockTaskData(app);

    const PageGeometry& g = app.geometry;
    // Half the band height. With 15 lines per page and an area 600 pixels high the strip is 40, so
    // the band is 80 pixels, or two rows.
    const std::int32_t strip = gety(app, g.GRAPH_BOT - g.THRD_BOT) / BandDivisor(perPage);
    const std::int32_t areaTop = WinY(app, g.THRD_BOT);
    // The page's first line starts at the top of the area; other bands start one strip above
    // line_top, but not higher than the area. line_top is read after ReCalc so that it is current.
    top = line == first ? areaTop : std::max(Line(app.stores, line).line_top - strip, areaTop);
    bottom = top + 2 * strip;
    return true;
}

bool BandRect(AppState& app, std::int32_t left, std::int32_t right) {
    std::int32_t top = 0;
    std::int32_t bottom = 0;
    // On failure invalrect still holds the previous rectangle, so callers must test the result
    // before invalidating.
    if (!LineBand(app, top, bottom)) return false;
    app.pass.invalrect = Stored(left, top, right, bottom);
    return true;
}

void InvalidateBand(AppState& app) {
    Invalidate(app, app.pass.invalrect);
}

}  // namespace

void RefreshWholeWindow(AppState& app) {
    app.pass.bRefreshingLine = false;
    if (app.sys.window == nullptr) return;
    const platform::Size client = app.sys.window->clientSize();
    app.pass.invalrect = Rect{0, 0, client.cx, client.cy};
    // No rectangle means the whole client area; invalrect got the same extent in numbers above.
    app.sys.window->invalidate(std::nullopt, true);
}

void RefreshScreen(AppState& app) {
    EmptySelectionLists(app);
    RefreshWholeWindow(app);
}

void RefreshSchedArea(AppState& app) {
    const PageGeometry& g = app.geometry;
    InvalidateArea(app, g.COL1_RT - kAreaMargin, g.THRD_BOT, g.CHART_RT + kAreaMargin, g.GRAPH_BOT);
}

void RefreshGraphArea(AppState& app) {
    const PageGeometry& g = app.geometry;
    InvalidateArea(app, g.CHART_LEFT, g.THRD_BOT, g.CHART_RT + kAreaMargin, g.GRAPH_BOT);
}

void RefreshLegend(AppState& app) {
    const PageGeometry& g = app.geometry;
    InvalidateArea(app, g.CHART_LEFT - kAreaMargin, g.GRAPH_BOT, g.CHART_RT + kAreaMargin,
                   g.LEG_BOT + kAreaMargin);
}

bool GetInvalRect(AppState& app) {
    const PageGeometry& g = app.geometry;
    return BandRect(app, WinX(app, g.CHART_LEFT - kAreaMargin),
                    WinX(app, g.CHART_RT + kBandRightMargin));
}

bool GetColInvalRect(AppState& app, int column) {
    const PageGeometry& g = app.geometry;
    switch (column) {
        case 1:
            return BandRect(app, WinX(app, g.CHART_LEFT), WinX(app, g.COL1_RT));
        case 2:
            return BandRect(app, WinX(app, g.OPTCOL1_LEFT), WinX(app, g.OPTCOL1_RT));
        case 3:
            return BandRect(app, WinX(app, g.OPTCOL2_LEFT), WinX(app, g.OPTCOL2_RT));
        default:
            return GetInvalRect(app);
    }
}

void RefreshLine(AppState& app) {
    if (GetInvalRect(app)) InvalidateBand(app);
}

void RefreshSchedLine(AppState& app) {
    const PageGeometry& g = app.geometry;
    if (BandRect(app, WinX(app, g.COL1_RT - kAreaMargin), WinX(app, g.CHART_RT + kBandRightMargin)))
        InvalidateBand(app);
}

void RefreshCol(AppState& app, int column) {
    if (GetColInvalRect(app, column)) InvalidateBand(app);
}

}  // namespace korvane
