#pragma once
// The feedback of a gesture drawn straight onto the window with the inverting raster
// operation, so that drawing it once more takes it away: the outline of a free-form text box
// being moved or resized, and the vertical guide line of a drag. And the areas a gesture
// needs, in window positions.
#include "platform/geometry.h"

namespace korvane {

struct AppState;

// The graph area: between COL1_RT and GRAPH_RT across, THRD_BOT and GRAPH_BOT down.
bool InGraphArea(const AppState& app, int x, int y);
// Between COL1_RT and GRAPH_RT across.
bool InGraphWidth(const AppState& app, int x);

// The four sides of `r` (window positions) as one closed inverting outline.
void DrawBandOutline(AppState& app, const platform::Rect& r);

// When a text box is highlighted and its outline drawn: draws the outline once more, which
// takes it away, and forgets it.
void DeHiliteTextWindow(AppState& app);

// The guide line at window x from THRD_BOT to GRAPH_BOT, inverting.
void DrawGuideLine(AppState& app, int x);

}  // namespace korvane
