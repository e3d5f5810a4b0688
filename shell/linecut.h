#pragma once
// Cut and Copy: lines go into the cut buffer (removed from the chart by a cut, kept by a
// copy), a symbol is deleted, the legend entry or a free-form text item removed.
#include "shell/app_state.h"

namespace korvane {

// The cut buffer's words for the parts of a symbol and of a line it keeps.
namespace cut_words {
inline constexpr int kLastSym = 16;
inline constexpr int kFirstSlot = 30;   // CutLineRec: the cut symbol of each slot
inline constexpr int kConnectors = 14;  // CutSymRec: words 14-17, both connectors
inline constexpr int kTextPos = 20;     // low 16 bits of the text's position; -1 none
inline constexpr int kTextLen = 21;
inline constexpr int kTextPosHigh = 22;  // high 16 bits: a cut's symbol texts pass 32 KB
}  // namespace cut_words

// The Cut (bCopyLines clear) and Copy (bCopyLines set) commands by selection kind.
void EditCut(AppState& app);

// Moves or copies the selected lines into a new cut buffer. 0 when the buffer cannot be
// allocated (message 45): the chart is unchanged and no cut buffer is left.
int CutTaskBlock(AppState& app);

// Copies selected line `line` into cut line k; for a cut also resets it and marks it for
// removal.
void CutLine(AppState& app, int k, int line);

}  // namespace korvane
