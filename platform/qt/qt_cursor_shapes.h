#pragma once
// The four chart cursors, drawn in code: black strokes with a white halo so that they show
// on any background.
#include <QCursor>

namespace korvane::platform::qt {

QCursor AddSymbolCursor();   // "ADDCUR": a plus sign, hot spot at its centre
QCursor PasteLinesCursor();  // "PASTEC": an arrow with a sheet, hot spot at the arrow's tip
QCursor ConnectCursor();     // "CONCUR": a chain link, hot spot at its centre
QCursor InsertCursor();      // "INSERT": an insert caret, hot spot at its tip

}  // namespace korvane::platform::qt
