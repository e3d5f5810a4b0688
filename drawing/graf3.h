#pragma once
// The parts of a drawing pass drawn across the task lines: the current-date line, the
// horizontal grid with the line guides, and the free-text boxes.
namespace korvane {

struct AppState;

// The vertical current-date line at Cum_CurdPos from the top to the bottom of the task area,
// when bShowCurDateLine is set, CurdLine_Thickness is above 0 and the position lies strictly
// inside the schedule area. Dotted and dashed lines get their thickness from extra strokes
// beside the first (x + 1, x - 1, x + 2, x - 2 for thicknesses above 1, 2, 3, 4).
void DrawCurdLine(AppState& app);

// The horizontal rules under every row of the page (not under the last), in the chart's
// horizontal-grid settings or a line's own overrides, over the parts switched on (schedule,
// description, optional columns); on the screen with bShowGuides a dotted guide across all
// columns too. Needs the line group locked: otherwise "Program Error 03 - Contact Technical
// Support".
void DrawHorzGrid(AppState& app);

// Every free-text box of the page except the one being edited: filled, bordered and written
// line by line in its own font. A box the text no longer fits, or every box when the
// magnification changed since the previous call, is refitted to its text plus 3 device units
// and its stored corner follows.
void DrawFreeText(AppState& app);

}  // namespace korvane
