#pragma once
// Pasting the cut lines at a click: the insertion point, the gap the lines go into, and each
// line with its texts and its symbols numbered afresh. Pasted lines carry their connectors but
// no task links; the cut buffer stays for the next paste.
#include "shell/app_state.h"

namespace korvane {

// Inserts all cut lines near the press at y. Refuses with message 23 when the chart would pass
// 3000 lines, and with message 59 when the line store cannot grow (the lines already added stay
// empty). 1 when the lines were pasted.
int PasteCutLine(AppState& app, int x, int y);

// The index the cut lines go to for a press at y: before or after the selected line, else
// next to the line of the current page nearest the press. -1 when nothing is to be pasted.
int PasteIndex(const AppState& app, int y);

// Fills line `at` (already reset) from cut line k: look, texts and symbols. A symbol whose
// record cannot be allocated shows message 60 and ends the line there.
void PasteOneLine(AppState& app, int k, int at);

// Creates the symbol of slot `slot` on `line` from cut symbol `cutSym`, as symbol LastSym.
void SetSym(AppState& app, int cutSym, int line, int slot);

}  // namespace korvane
