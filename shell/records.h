#pragma once
// Resetting line and symbol records, and the symbol count of the selected line.
#include "shell/app_state.h"

namespace korvane {

// Resets line record `line` to the values of an unused line. Nothing for a line outside
// 0 to Memory_Lines; without the line group locked it shows message 21 and does nothing.
void clrentry(AppState& app, int line);

// Resets the symbol and link records of the symbol held in slot `slot` of `line` (the
// hour, both task-link types and the unused words stay). Nothing for a line outside
// 0-2999, a slot outside 0-299 or a slot that names no symbol record; without the line
// group locked it shows message 20 (stop icon) and does nothing.
void ClearSymbol(AppState& app, int line, int slot);

// last_sym of the selected line Select_LineNo; -1 when no line is selected.
int GetHowMany(const AppState& app);

}  // namespace korvane
