#pragma once
// The owner-drawn sample lists of the option dialogs: colour swatches, line thicknesses and
// line types, each entry carrying its number, and how one entry is painted.
#include "platform/dialogs.h"

namespace korvane {

struct AppState;

// Entries 0 to count - 1 of list `id`, each carrying its number, and the selection of `value`
// (none when it is not one of them).
void FillNumberList(platform::DialogContext& dlg, int id, int count, int value);

// The number of the selected entry of list `id`, or -1 without a selection.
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

}  // namespace korvane
