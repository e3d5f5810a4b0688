#pragma once
// Date headings and vertical grid lines.
//
// The time scale is labelled by up to four heading rows (levels), each divided into cells of
// one calendar unit: years, quarters, months, weeks, days or hours, possibly several units
// per cell. A generator per unit (gridyear, gridqtr, gridmon, gridweek, gridday, gridhour)
// computes a row as values first: the cells that draw, each with its device x boundaries and
// its label. The same generators give the vertical grid lines across the task-line area, so
// that a grid line stands exactly where the matching heading boundary stands. Painting the
// values is a separate step (PaintHeadingRow, PaintGridLines); DoGrid runs the whole of it
// once per drawing pass, after the frame and before the task lines.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/drawing_context.h"

namespace korvane {

struct AppState;

// Units of HeadType.
inline constexpr int kHeadNone = 0;
inline constexpr int kHeadYearly = 1;
inline constexpr int kHeadQuarterly = 2;
inline constexpr int kHeadMonthly = 3;
inline constexpr int kHeadWeekly = 4;
inline constexpr int kHeadDaily = 5;
inline constexpr int kHeadHourly = 6;

// The fiscal-year format of the yearly rows ("FY1990, FY1991").
inline constexpr int kYearlyFiscalFormat = 5;
// The running-number format of the yearly rows ("1, 2, 3").
inline constexpr int kYearlyGenericFormat = 4;

// One cell of a row that draws. Boundaries and the label's centre are device x of the
// output; the label is empty where no label is written (the boundary line is drawn still).
struct HeadingCell {
    int left = 0;
    int right = 0;
    std::string label;
    int middle = 0;  // device x of the mean of the two logical boundaries
    friend bool operator==(const HeadingCell&, const HeadingCell&) = default;
};

// What a generator is asked for. In heading mode `measure` is the context that text is
// measured on, with the level's font selected; grid mode measures nothing.
struct GridRequest {
    int format = 1;  // HeadSubType
    bool grid = false;
    int freq = 1;  // units per cell: 0 counts as 1, a negative value as its absolute value
    int startVal = 1;
    int fyStartMon = 0;  // FYStartMon for this call
    platform::DrawingContext* measure = nullptr;
};

// One generated row: the cells that draw, left to right, and the limit message that was
// reached (its number in the message table, 0 for none). A row whose limit was reached has
// no cells, except a yearly row, which is drawn still.
struct GridRow {
    std::vector<HeadingCell> cells;
    int message = 0;
};

// The message numbers already shown in one drawing pass: every limit shows once per pass.
using ShownMessages = std::set<int>;

// The generators; each reads the span (StartDate, Cum_End), the calendar settings and the
// schedule area (GRAPH_LEFT, GRAPH_RT) from the state.
GridRow DoGridYear(AppState& app, const GridRequest& req);
GridRow DoGridYearGeneric(AppState& app, const GridRequest& req);
GridRow DoGridQtr(AppState& app, const GridRequest& req);
GridRow DoGridMon(AppState& app, const GridRequest& req);
GridRow DoGridWeek(AppState& app, const GridRequest& req);
GridRow DoGridDay(AppState& app, const GridRequest& req);
GridRow DoGridHour(AppState& app, const GridRequest& req);

// The generator of a unit (yearly format 4 goes to DoGridYearGeneric); an empty row for
// unit 0 and for any unit outside 1-6.
GridRow GenerateGridRow(AppState& app, int unit, const GridRequest& req);

// The top or bottom logical y of top row `row` (0-3): row 0 runs from MAJ_TOP to TopGridPos
// 0, row k from TopGridPos k-1 to TopGridPos k. GetLowerTopBot the same for the bottom rows
// from GRAPH_BOT and BotGridPos.
int GetUpperTopBot(const AppState& app, int row, bool top);
int GetLowerTopBot(const AppState& app, int row, bool top);

// Paints a heading row between two logical y: the labels centred in their cells (unless the
// level's text colour is the chart background) and a boundary line at each cell's left edge
// from the row's top to its bottom, with the font, text colour and pen already selected.
void PaintHeadingRow(AppState& app, platform::DrawingContext& dc, const GridRow& row, int unit,
                     int level, int rowTop, int rowBottom);

// Paints grid lines at the left boundary of every cell, from THRD_BOT + 1 to GRAPH_BOT - 1,
// with the pen already selected.
void PaintGridLines(AppState& app, platform::DrawingContext& dc, const GridRow& row);

// Draws one heading row of a level: generates it in heading mode (quarterly, monthly and
// weekly rows only when the chart spans at least 2 days), shows its limit message unless
// this pass showed it already, and paints it. The level's font and text colour must be
// selected. `shown` is null where no message may be shown (a highlight being removed).
void DoGridStep2(AppState& app, platform::DrawingContext& dc, int level, int rowTop, int rowBottom,
                 ShownMessages* shown);

// The date headings and vertical grid of one drawing pass: the grid lines of every kind that
// is switched on, then the top rows and the bottom rows with their separator lines.
// `refreshingLine` is the line repainted alone (-1: a full pass); the top rows are then
// drawn only for the page's first line and the bottom rows only for its last.
void DoGrid(AppState& app, platform::DrawingContext& dc, int refreshingLine = -1);

// Row numbers of HiliteDL: 1-4 the top rows, 21-24 the bottom rows.
inline constexpr int kFirstTopHeadingRow = 1;
inline constexpr int kFirstBottomHeadingRow = 21;

// Paints a heading row as selected (filled and framed in black from GRAPH_LEFT to GRAPH_RT)
// or restores it (the background colour in a black frame, the row's headings in the level's
// font and colour and, for a top row, its bottom line). Draws on the main window's screen
// context `dc` with its origin at the scroll position; nothing without a context or for a
// row that is not in use.
void HiliteDL(AppState& app, platform::DrawingContext* dc, int row, bool select);

}  // namespace korvane
