#pragma once
// Highlighting the selection: drawn straight onto the main window outside a repaint, over the
// chart as the last pass drew it. Texts are drawn again white on an opaque black background
// and, when the highlight goes, in their own colour on the chart background; a symbol gets a
// square outline drawn with the inverting raster operation (drawn again, it goes) and is drawn
// again in its highlighted form. Without a window context nothing is drawn and the selection
// stays.
#include "drawing/drawing_objects.h"

namespace korvane {

struct AppState;

// Highlight modes.
inline constexpr int kHiliteOff = 0;
inline constexpr int kHiliteOn = 1;

// The texts of the selected line (Select_LineNo): its description and the optional columns
// that are shown, each padded to 10 characters so that a short or empty cell still shows a
// bar. Mode 0 runs only while a description is shown highlighted; nothing for a line that is
// not on the current page (line_top -1).
void HiliteDesc(AppState& app, int mode);

// The line's own description colour (EachDesc_Color of Select_LineNo).
int GetTaskColor(const AppState& app);

// The selected symbol (Select_LineNo, Select_KvnNo), when its line is on the current page:
// mode 1 draws the square box (half-size 150 units times Sym_Size, kept in Sym_Sel) with the
// inverting pen and the symbol highlighted; mode 0 draws the box once more, which removes it,
// draws the symbol normally and clears Select_KvnNo. Mode 0 with no box drawn and fewer than
// two symbols listed does nothing.
void HiliteSym(AppState& app, int mode);

// The page-number and current-date labels.
void HilitePnum(AppState& app, int mode);
void HiliteCurd(AppState& app, int mode);

// A solid brush of the chart's background colour (Background_Color; outside the palette, the
// white index), or the empty brush on a device without colour.
BrushHandle MakeBackgroundBrush(const AppState& app);

}  // namespace korvane
