#pragma once
// The page background, the chart frame, the page border guide and the separator lines
// between the chart's columns, drawn on the output of the pass (hDCTmp) at the page areas of
// the current layout.
namespace korvane {

struct AppState;

// Background of the page, the chart frame (rounded when bFrame_Rounded is set; its corner
// size Frame_Angle is computed here), the column separators (DrawFrame2), on the screen the
// page border guide unless bHideBorder, and the line along the top of the task area when the
// first date-heading level is in use.
void DrawFrame(AppState& app);

// The vertical separators between description, optional columns and schedule, with their
// stretch along the top of the task area when there are heading rows.
void DrawFrame2(AppState& app);

}  // namespace korvane
