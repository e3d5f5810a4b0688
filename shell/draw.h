#pragma once
// The named repaint regions: after an edit, the code that changed the chart invalidates only
// the part of the window the change can affect, and the next paint redraws it. Rectangles are
// window positions (device units minus the scroll offsets), kept in invalrect and invalidated
// with erasing. Every region also empties the multiple-selection list of lines.
#include "platform/geometry.h"

namespace korvane {

struct AppState;

// The whole client area.
void RefreshScreen(AppState& app);
// The task-line area of the schedule: from 100 units left of COL1_RT to 100 right of
// CHART_RT, from THRD_BOT to GRAPH_BOT.
void RefreshSchedArea(AppState& app);
// The whole task-line area: from CHART_LEFT to 100 units right of CHART_RT.
void RefreshGraphArea(AppState& app);
// The legend: from 100 units left of CHART_LEFT to 100 right of CHART_RT, from GRAPH_BOT to
// 100 below LEG_BOT.
void RefreshLegend(AppState& app);

// The band of the selected line (Select_LineNo) across the chart; the same band from 100
// units left of COL1_RT (the line's symbols, connectors and task links, not its texts); the
// same band within the column `column` of the open cell (1 the description, 2 and 3 the
// optional columns; any other value: the whole band). Each sets bRefreshingLine, and does
// nothing when the current page starts before the first line.
void RefreshLine(AppState& app);
void RefreshSchedLine(AppState& app);
void RefreshCol(AppState& app, int column);

// The band of the selected line into invalrect, without invalidating it (first recomputing
// the page's line positions). False when there is no band (the page starts before the first
// line, or the selected line does not exist).
bool GetInvalRect(AppState& app);
// The same band limited to a column, as RefreshCol uses it.
bool GetColInvalRect(AppState& app, int column);

// The whole client area, keeping the selection lists: for a redraw of everything that is not
// an edit (another page, a zoom, the redraw key).
void RefreshWholeWindow(AppState& app);

}  // namespace korvane
