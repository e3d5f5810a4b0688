#pragma once
// Moving and resizing a free-form text box with the mouse in select mode: the rubber band
// that follows a dragged corner, and where the box goes when the button is released. The
// box's record (TextData, ActiveWindow) holds chart coordinates; the rubber band window
// positions.
#include "platform/geometry.h"

namespace korvane {

struct AppState;

// A corner being dragged (DragMode 1 top-left, 2 bottom-left, 3 top-right, 4 bottom-right):
// the last outline goes, the new one runs from the pointer to the opposite corner, and the
// box's dragged corner moves to the pointer.
void RedrawRect(AppState& app);

// The box moves as far as the rubber band moved from `from` to `to` (window positions),
// keeping its size; the chart counts as changed.
void MoveTextBox(AppState& app, const platform::Rect& from, const platform::Rect& to);

// The box goes back where it was at the press (gesture.boxAtPress), ActiveWindow and nFocus
// become -1 and the chart is drawn again.
void SetTextBack(AppState& app);

}  // namespace korvane
