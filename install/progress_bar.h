#pragma once
// The progress bar of the progress dialog: a range (at first 100) and a position (at first
// 0). It is laid out as values first and painted in a separate step: a black frame, the
// inside split where the position stands, the done part in the bar colour with the
// percentage in white, the rest in white with the percentage in the bar colour.
#include <string>

#include "platform/drawing_context.h"

namespace korvane::install {

struct ProgressBarState {
    int range = 100;
    int position = 0;
};

struct ProgressBarLayout {
    platform::Rect frame;
    platform::Rect done;  // left of the split
    platform::Rect rest;  // right of the split
    platform::Color bar;
    std::string text;  // "%3d%%"
};

// The layout of a bar in rect; twoColours: the display shows only two colours (a black
// bar, else a blue one).
ProgressBarLayout LayOutProgressBar(const ProgressBarState& state, const platform::Rect& rect,
                                    bool twoColours);

void PaintProgressBar(platform::DrawingContext& dc, const ProgressBarLayout& layout);

}  // namespace korvane::install
