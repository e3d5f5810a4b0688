/*
 * Tests whether a point lies in the graph and draws temporary outlines and guide lines straight
 * onto the window. Both drawing functions take a window context, set it up with InvertingPen and
 * restore the copy operation at the end. Since a second identical drawing erases the first, the
 * caller must keep the old position.
 */
#include "shell/feedback.h"

#include <array>

#include "shell/app_state.h"
#include "shell/window_dc.h"
#include "shell/window_pos.h"

namespace korvane {

namespace {

using platform::Point;

// The black pen with the inverting operation, in window coordinates.
void InvertingPen(AppState& app, platform::DrawingContext& dc) {
    // Callers pass window positions, so a shifted origin or a leftover clip would misplace or cut
    // the figure.
    dc.setWindowOrigin(Point{0, 0});
    dc.setClipRect(std::nullopt);
    dc.selectPen(app.objects.hBlackPenD);
    dc.setRop2(platform::RasterOp::NotXorPen);
}

}  // namespace

bool InGraphWidth(const AppState& app, int x) {
    // Both edges are excluded: a point exactly on COL1_RT or GRAPH_RT is outside.
    return x > WinX(app, app.geometry.COL1_RT) && x < WinX(app, app.geometry.GRAPH_RT);
}

bool InGraphArea(const AppState& app, int x, int y) {
    return InGraphWidth(app, x) && y > WinY(app, app.geometry.THRD_BOT) &&
           y < WinY(app, app.geometry.GRAPH_BOT);
}

void DrawBandOutline(AppState& app, const platform::Rect& r) {
    WindowDC dc(app);
    if (!dc) return;
    InvertingPen(app, *dc.get());
    // The first corner is repeated as the fifth point to close the outline.
    const std::array<Point, 5> sides = {Point{r.left, r.top}, Point{r.right, r.top},
                                        Point{r.right, r.bottom}, Point{r.left, r.bottom},
                                        Point{r.left, r.top}};
    dc->polyline(sides);
    dc->setRop2(platform::RasterOp::CopyPen);
}

void DeHiliteTextWindow(AppState& app) {
    RubberBand& band = app.view.gesture.band;
    if (app.view.HilitedWindow < 0 || band.old.left <= kNoOutline) return;
    DrawBandOutline(app, band.old);
    // Forgetting the outline keeps a second call from drawing it again.
    band.old.left = kNoOutline;
}

void DrawGuideLine(AppState& app, int x) {
    WindowDC dc(app);
    if (!dc) return;
    InvertingPen(app, *dc.get());
    dc->moveTo(Point{x, static_cast<int>(WinY(app, app.geometry.THRD_BOT))});
    dc->lineTo(Point{x, static_cast<int>(WinY(app, app.geometry.GRAPH_BOT))});
    dc->setRop2(platform::RasterOp::CopyPen);
}

}  // namespace korvane
