#pragma once
// The page furniture above the schedule: the three title lines, the page-number label at the
// left and the current-date label at the right of the row below them, and the headings of
// the three text columns just above the task lines. The drawing pass calls these after the
// date headings and the legend, with the fonts and objects of the pass; the highlight
// operations draw a title line or a column heading straight onto the main window's screen.
//
// Text is measured in its own font, on the pass's reference context on the metafile outputs
// (drawing/text_heights.h). Positions are device units of the page before scrolling.
#include <string>

#include "platform/drawing_context.h"

namespace korvane {

struct AppState;

// Modes of PutColHead and the highlight operations.
inline constexpr int kDrawNormal = 0;
inline constexpr int kDrawHighlighted = 1;
inline constexpr int kColHeadHighlighted = 2;

// The number of pages of the page-number label: the task lines (Num_Lines + 1) over the lines
// per page, rounded up, at least 1.
int LabelPageCount(const AppState& app);

// "Page 2 of 5" with the chart's own words (Page_Word, Of_Word).
std::string PageNumberText(const AppState& app, int page, int pages);

// The current-date label: CurDate in the user's order and separator with the full year; for a
// chart without a current date (a negative month), today's date as mm/dd/yy.
std::string CurDateText(const AppState& app);

// The page-number label, left-aligned at CHART_LEFT on the row above MAJ_TOP. Sets Titl3_Ypos
// and lowers CUR_PAGE to the page count (and raises a page below 1 to 1).
void PutPageNo(AppState& app, platform::DrawingContext& dc);

// The current-date label, right-aligned 200 units left of CHART_RT on the same row. Sets
// Curd_left and Curd_top (window positions) and raises Titl3_Ypos when the label is taller.
void PutCurDate(AppState& app, platform::DrawingContext& dc);

// The three title lines, from the bottom up above Titl3_Ypos, aligned together by Titl_Just;
// an empty line takes no room. Sets Titl2_Ypos and Titl1_Ypos. A Titl_Just below -1 is stored
// as 0; -1 and values above 2 are drawn left-aligned, as the title dialog shows them.
void PutTitle(AppState& app, platform::DrawingContext& dc);

// Column heading 1 (the description column), 2 (optional column 1) or 3 (optional column 2):
// its two lines centred over the column, just above THRD_BOT. Mode 2 draws white on black,
// modes 0 and 1 the heading's colour on the chart background (only text and background
// colours are set; the background mode is left as it is). Nothing for a column of width 0
// or less, or a heading whose first line is empty.
void PutColHead(AppState& app, platform::DrawingContext& dc, int mode, int heading);

// A title line (1-3) drawn on the main window's screen context, scrolled: mode 1 white on
// black, mode 0 in its colour on the chart background, in its font made for the moment. It
// stands where the pass drew it. Nothing without a context or for an empty line.
void HiliteTitl(AppState& app, platform::DrawingContext* dc, int line, int mode);
inline void HiliteTitl1(AppState& app, platform::DrawingContext* dc, int mode) {
    HiliteTitl(app, dc, 1, mode);
}
inline void HiliteTitl2(AppState& app, platform::DrawingContext* dc, int mode) {
    HiliteTitl(app, dc, 2, mode);
}
inline void HiliteTitl3(AppState& app, platform::DrawingContext* dc, int mode) {
    HiliteTitl(app, dc, 3, mode);
}

// The page-number label (while bPageNo is set) and the current-date label (while bCurDate is
// set) drawn again on the main window's screen context, scrolled, where the pass drew them:
// mode 1 white on black, mode 0 in their colours on the chart background, in their fonts made
// for the moment. Nothing without a context.
void HilitePnum(AppState& app, platform::DrawingContext* dc, int mode);
void HiliteCurd(AppState& app, platform::DrawingContext* dc, int mode);

// A column heading (1-3) drawn on the main window's screen context, scrolled, in the given
// PutColHead mode, with its font made for the moment. Nothing without a context.
void HiliteColHead(AppState& app, platform::DrawingContext* dc, int heading, int mode);
inline void HiliteCol1Head(AppState& app, platform::DrawingContext* dc, int mode) {
    HiliteColHead(app, dc, 1, mode);
}
inline void HiliteCol2Head(AppState& app, platform::DrawingContext* dc, int mode) {
    HiliteColHead(app, dc, 2, mode);
}
inline void HiliteCol3Head(AppState& app, platform::DrawingContext* dc, int mode) {
    HiliteColHead(app, dc, 3, mode);
}

}  // namespace korvane
