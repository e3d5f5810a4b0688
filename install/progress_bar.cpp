/*
 * Draws a framed bar with a percentage in two steps: the first computes rectangles, colour and
 * text without drawing, the second paints them. Both parts meet at one split column, so together
 * they fill the inside of the frame.
 */
#include "install/progress_bar.h"

#include <algorithm>
#include <cstdio>

namespace korvane::install {

using platform::Rect;

ProgressBarLayout LayOutProgressBar(const ProgressBarState& state, const Rect& rect,
                                    bool twoColours) {
    ProgressBarLayout out;
    out.frame = rect;
    out.bar = twoColours ? platform::kBlack : platform::Color{0, 0, 255};
    const int range = state.range == 0 ? 1 : state.range;
    // Range 0 has become 1, so the divisions below are defined. The min and max also admit a
    // negative range: -5 of -10 is 50%.
    const int position = std::clamp(state.position, std::min(0, range), std::max(0, range));
    const Rect inside{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
    const long long width = inside.right - inside.left;
    // For a frame from 0 to 102 and position 30 of 120, the inside runs from 1 to 101 and split is
    // 1 + 25 + 1 = 27. The extra column shows even at 0; the clamp holds a full bar inside the
    // frame.
    const int split = std::clamp(inside.left + static_cast<int>(width * position / range) + 1,
                                 inside.left, inside.right);
    out.done = Rect{inside.left, inside.top, split, inside.bottom};
    out.rest = Rect{split, inside.top, inside.right, inside.bottom};
    char text[16];
    std::snprintf(text, sizeof text, "%3d%%", static_cast<int>(100LL * position / range));
    out.text = text;
    return out;
}

void PaintProgressBar(platform::DrawingContext& dc, const ProgressBarLayout& layout) {
    using namespace platform;
    dc.selectPen(Pen{PenStyle::Solid, 1, kBlack});
    dc.selectBrush(Brush{BrushStyle::Hollow, kWhite});
    dc.rectangle(layout.frame);
    const Size extent = dc.textExtent(layout.text);
    const Point at{(layout.frame.left + layout.frame.right - extent.cx) / 2,
                   (layout.frame.top + layout.frame.bottom - extent.cy) / 2};
    dc.setBkMode(BkMode::Transparent);
    dc.setTextAlign(text_align::kLeft | text_align::kTop);
    auto part = [&](const Rect& r, Color fill, Color textColor) {
        if (r.right <= r.left) return;
        dc.setClipRect(r);
        dc.fillRect(r, Brush{BrushStyle::Solid, fill});
        dc.setTextColor(textColor);
        // Both parts draw the whole text at the same point, and the clip lets through only their
        // own share, so a digit crossed by the split changes colour there.
        dc.textOut(at, layout.text);
    };
    part(layout.done, layout.bar, kWhite);
    part(layout.rest, kWhite, layout.bar);
    // Lifts the clip, which would otherwise limit later drawing to the last part.
    dc.setClipRect(std::nullopt);
}

}  // namespace korvane::install
