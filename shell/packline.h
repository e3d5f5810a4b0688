#pragma once
// The chart's line count: trimmed to the last used line, or padded to whole pages.
#include "shell/app_state.h"

namespace korvane {

// flag 0: Num_Lines becomes the last line that holds a symbol or a text (-1 when there is
// none); the line group is left locked. Used before writing a chart, so that no trailing
// empty lines are written.
// flag 1: Num_Lines becomes the last line of the page holding that line (at least one
// page), growing the line store as needed; a failed growth shows message 59 and stops
// there. Padding never goes past line 2999. The line group is left unlocked.
// Returns the new Num_Lines.
int PackLines(AppState& app, int flag);

}  // namespace korvane
