#pragma once
// Removing symbols and clearing what joins them. Each needs the line group locked (else
// program error 03 and nothing changes) and keeps every reference right: connectors and task
// links to a removed symbol go, those to later slots of its line follow them down.
#include "shell/app_state.h"

namespace korvane {

// Removes the symbol in `slot` of `line`; nothing for a slot or line outside the chart's.
void DeleteSym(AppState& app, int line, int slot);

// Removes the selected symbols (the list, or the selected symbol when the list is empty),
// each line's from the highest slot down.
void DeleteSymbols(AppState& app);

// Removes every symbol of the selected lines (the list, or the selected line), and the task
// links of earlier lines into them, so that no later symbol takes such a link over.
void ClearSyms(AppState& app);

// Removes both connectors of the selected symbol, or of every symbol of the selected line.
void ClearConns(AppState& app);

// Removes both task links (targets; their types stay) of the selected symbol, or of every
// symbol of the selected line.
void ClearVertConns(AppState& app);

}  // namespace korvane
