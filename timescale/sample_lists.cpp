#include "timescale/sample_lists.h"

#include <string>

#include "drawing/makeobjs.h"
#include "shell/app_state.h"

namespace korvane {

void FillNumberList(platform::DialogContext& dlg, int id, int count, int value, long firstData) {
    dlg.resetContent(id);
    for (int v = 0; v < count; ++v) {
        const int index = dlg.addString(id, std::to_string(v));
        dlg.setItemData(id, index, firstData + v);
    }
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
    const platform::Rect r{rect.left + inset, rect.top + inset, rect.right - inset,
                           rect.bottom - inset};
    if (thickness) {
        const int width = static_cast<int>(value) + 1;
        const int middle = (r.top + r.bottom) / 2;
        dc.selectPen(platform::Pen{platform::PenStyle::Solid, width, platform::kBlack});
        dc.moveTo(platform::Point{r.left, middle});
        dc.lineTo(platform::Point{r.right, middle});
        return;
    }
    const int colour = ValidColorIndex(static_cast<int>(value)) ? static_cast<int>(value) : 0;
    dc.fillRect(r, platform::Brush{platform::BrushStyle::Solid, PaletteColor(app.format, colour)});
}

}  // namespace korvane
