#pragma once
// Text colours and aligned text, used by every part of the chart that draws text.
#include <string_view>

#include "platform/drawing_context.h"

namespace korvane {

struct AppState;

// The colour a text colour index draws in: an index outside 0-13 (99, "the chart's text
// colour", included) takes GlobalText_Color, and that one black unless it is 1-13 (white
// counts as unset); black on a monochrome device.
int TextColorIndex(const AppState& app, int colour);

// The chart background behind text: Background_Color, white when it is invalid.
int BackgroundColorIndex(const AppState& app);

// Text colour for transparent text: background mode transparent, background colour white on
// a plotter and the chart background elsewhere, then the text colour.
void KvnSetTxtColor(AppState& app, platform::DrawingContext& dc, int colour);

// Text colour for text on an opaque box of the chart background: background colour, text
// colour, background mode opaque.
void SetTxtCol2(AppState& app, platform::DrawingContext& dc, int colour);

// Draws `text` with its top at y: alignment 0 starts it at x, 1 centres it on x (x - width / 2),
// 2 ends it at x (x - width), with `width` the text's measured width. Any other alignment draws
// nothing. The current position is moved to the drawing point. Returns 1.
int GraphString(platform::DrawingContext& dc, std::string_view text, int x, int y, int width,
                int alignment);

}  // namespace korvane
