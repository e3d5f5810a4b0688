/*
 * Fills numbered lists and paints their owner-drawn entries. The number travels as item data:
 * FillNumberList attaches it, SelectedNumber reads it back, and the drawing functions receive it
 * as their value. Since -1 means no number throughout, an entry's data must not be -1.
 */
#include "timescale/sample_lists.h"

#include <string>

#include "drawing/makeobjs.h"
#include "shell/app_state.h"

namespace korvane {

namespace {

// With an inset of 4, an item spanning 0 to 20 is painted from 4 to 16.
platform::Rect Inside(platform::Rect rect, int inset) {
    return platform::Rect{rect.left + inset, rect.top + inset, rect.right - inset,
                          rect.bottom - inset};
}

// A line in `pen` across the middle of the rectangle.
void LineAcross(platform::DrawingContext& dc, platform::Rect r, const platform::Pen& pen) {
    const int middle = (r.top + r.bottom) / 2;
    dc.selectPen(pen);
    dc.moveTo(platform::Point{r.left, middle});
    dc.lineTo(platform::Point{r.right, middle});
}

}  // namespace

void FillNumberList(platform::DialogContext& dlg, int id, int count, int value, long firstData) {
    dlg.resetContent(id);
    for (int v = 0; v < count; ++v) {
        const int index = dlg.addString(id, std::to_string(v));
        // Attached to the index the list returned for this entry, so text and number stay paired.
        dlg.setItemData(id, index, firstData + v);
    }
    // Uses the value as a list position, which works because entry v is added as the v-th.
    // Out-of-range values clear the selection.
    dlg.setCurSel(id, (value >= 0 && value < count) ? value : -1);
}

long SelectedNumber(const platform::DialogContext& dlg, int id) {
    const int index = dlg.curSel(id);
    return index >= 0 ? dlg.itemData(id, index) : -1;
}

bool ListItemExists(const platform::DialogContext& dlg, const platform::OwnerDrawItem& item) {
    return item.index >= 0 && item.index < dlg.itemCount(item.controlId);
}

void DrawSampleItem(const AppState& app, platform::DrawingContext& dc, platform::Rect rect,
                    long value, bool thickness, int inset) {
    if (value == -1) return;
    const platform::Rect r = Inside(rect, inset);
    if (thickness) {
        // Thickness numbers start at 0, so 0 draws a pen 1 wide and 5 one 6 wide.
        LineAcross(dc, r,
                   platform::Pen{platform::PenStyle::Solid, static_cast<int>(value) + 1,
                                 platform::kBlack});
        return;
    }
    // Replaces an invalid number by 0 before the palette lookup.
    const int colour = ValidColorIndex(static_cast<int>(value)) ? static_cast<int>(value) : 0;
    dc.fillRect(r, platform::Brush{platform::BrushStyle::Solid, PaletteColor(app.format, colour)});
}

void DrawLineTypeItem(const AppState& app, platform::DrawingContext& dc, platform::Rect rect,
                      long value, int inset) {
    if (value == -1) return;
    // The range test relies on the line type codes being consecutive from kLineSolid to
    // kLineThick.
    const int code =
        value >= kLineSolid && value <= kLineThick ? static_cast<int>(value) : kLineSolid;
    const PenHandle pen = GetPen(app, code, app.format.black_index);
    // Falls back to a plain black pen when GetPen yields none, so the entry still shows a line.
    LineAcross(dc, Inside(rect, inset),
               pen ? *pen : platform::Pen{platform::PenStyle::Solid, 1, platform::kBlack});
}

}  // namespace korvane
