#pragma once
// The connectors and task links of one task line, drawn by the drawing pass before the line's
// symbols: connectors between symbols of the line, task links down to symbols of later lines
// (and arriving from lines of the previous page), on the output of the pass (hDCTmp) at the
// positions of the last ReCalc (line_mid, Dev_X).
#include <cstdint>

namespace korvane {

struct AppState;

// The line's current-date position New_Cum_Pos in device x: the chart's current date moved
// back (offset_type 0) or forward (1) by the line's offset_days, else Cum_CurdPos; kept
// within the schedule area. Symbols and connectors right of it are "after the current date".
std::int32_t LineCurrentDatePos(AppState& app, int line);

// Every connector of the line, then (unless bHideTaskLinks is set) its task links 1 and 2.
// Needs the line group locked: otherwise "Program Error 03 - Contact Technical Support" and
// nothing is drawn.
void PlotConn(AppState& app, int line);

// The connectors of the line.
void DoRasterConns(AppState& app, int line);

// Task links 1 (DoVerticalConns) and 2 (DoVerticalConns2) of the line's symbols, with the
// links of that number that arrive from lines of the previous page.
void DoVerticalConns(AppState& app, int line);
void DoVerticalConns2(AppState& app, int line);

}  // namespace korvane
