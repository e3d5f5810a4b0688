#pragma once
// Hit testing on the chart: the line nearest the pointer among the lines of the current page,
// and the symbol nearest the pointer on that line, against the positions the last drawing pass
// stored (line_top, Win_X). The pointer is in window coordinates. Both need the line group
// locked; Select_Flag, Select_LineNo and Select_KvnNo carry the result.
#include <cstdint>

#include "platform/geometry.h"

namespace korvane {

struct AppState;

// The line whose line_top is nearest y (the upper one on a tie) among first_kvn..last_kvn,
// when y and that line_top lie in the line area (THRD_BOT to GRAPH_BOT): Select_LineNo,
// Select_Flag 1, result 1. Otherwise 0 with the three selection values -1. `tol` is not used.
int GetLine(AppState& app, int y, int tol);

// The symbol tolerance in device units: 300 logical units in select mode; otherwise by the
// zoom, 150 for Fit in Window, 50 % and 75 %, 50 for 100 %, 25 for 200 % and 400 %; `tol`
// for any other zoom.
std::int32_t SymbolTolerance(const AppState& app, std::int32_t tol);

// The line under y (kept in Select_LineNo whatever follows), then the symbol on it whose Win_X
// is nearest x (the first slot on a tie), skipping those left of the
// schedule or scrolled out of the window. It is refused
// when it lies beyond the tolerance, its date is unset or before the chart start, or the line
// is beyond Num_Lines. A hit: Select_KvnNo, Select_Flag 2, result 1; else 0, Select_KvnNo -1.
int GetSymbol(AppState& app, int x, int y, int tol);

// The window rectangle of free-form text item `item` (its box in window positions).
platform::Rect TextBoxWindowRect(const AppState& app, int item);

// The free-form text item under the pointer (gesture.mousex, mousey): among the items with
// text that show on this page, the last whose box holds the pointer strictly inside (difx,
// dify then hold the pointer's offset from the box's top-left), or the first with a corner
// within 4 pixels (DragMode 1 top-left, 2 bottom-left, 3 top-right, 4 bottom-right; else 0).
// Sets nFocus; returns it, -1 for none.
int GetTheWindow(AppState& app);

}  // namespace korvane
