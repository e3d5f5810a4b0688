#pragma once
// The numbered lists of the option dialogs: entries that carry their number as item data, the
// number of the selected entry, and the owner-drawn samples (colour swatches, line
// thicknesses and line types) their items are painted with.
#include "platform/dialogs.h"

namespace korvane {

struct AppState;

// Pixels an owner-drawn sample keeps from its item's edges.
inline constexpr int kSampleInset = 4;

// Entries 0 to count - 1, each carrying its number plus `firstData` as its item data, and the
// selection of `value` (none when it is not one of 0 to count - 1).
void FillNumberList(platform::DialogContext& dlg, int id, int count, int value, long firstData = 0);

// The item data of the selected entry, or -1 without a selection.
long SelectedNumber(const platform::DialogContext& dlg, int id);

// Paints one owner-drawn item of a colour list (a swatch of palette colour `value`, an index
// outside 0-13 as white) or of a thickness list (`thickness`: a black line `value` + 1 wide
// across the middle), inside the item's rectangle shrunk by `inset` on every side. An item
// without a number (-1) is not painted.
void DrawSampleItem(const AppState& app, platform::DrawingContext& dc, platform::Rect rect,
                    long value, bool thickness, int inset);

// Paints one item of a line-type list: a black line of line type `value` (0 solid, 1 dotted,
// 2 dashed, 3 thick; any other value as solid) across the middle of the item's rectangle
// shrunk by `inset`. An item without a number (-1) is not painted.
void DrawLineTypeItem(const AppState& app, platform::DrawingContext& dc, platform::Rect rect,
                      long value, int inset);

// The item is one the list holds (an owner-drawn request may name the closed combo's face
// without a selection, or an item that is gone).
bool ListItemExists(const platform::DialogContext& dlg, const platform::OwnerDrawItem& item);

}  // namespace korvane
