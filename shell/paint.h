#pragma once
// The main window's paint handling: the page drawn over the rectangle to repaint, and what
// the window does after every paint.
#include "platform/drawing_context.h"

namespace korvane {

struct AppState;

// Whether the window may draw now: not while another output is being produced, a drag is in
// progress or a child operation holds the window (a paint then only validates).
bool PaintAllowed(const AppState& app);

// The gesture modes a paint ends: the date position, the metafile and print-abort flags, a
// move. A gesture the user armed and has not yet ended stays armed across an unrelated
// repaint: Paste Line (bPasteLine, ended by the next press), an add or connect gesture
// (bAddSym, bConnect, ended by their release or by the next press) and the selection by a
// description (bDescSel, which describes the selection that survives the paint).
void ClearModesAfterPaint(AppState& app);

// Paints the window rectangle `update` (window pixels) on `dc`, the window's paint context
// clipped to it. Returns false without drawing while another output is being produced, a drag
// is in progress or a child operation holds the window (the window then keeps what it shows).
// Otherwise draws the page with the drawing pass, releases the pass's drawing objects, tells
// the user when the drawing ran short of memory (message 82), runs the after-paint hooks,
// clears the gesture modes a paint ends and shows the client-area cursor again; returns true.
bool PaintMainWindow(AppState& app, platform::DrawingContext& dc, const platform::Rect& update);

}  // namespace korvane
