#pragma once
// The page layout of one drawing pass, in the order the pass runs it: the page's lines, the
// chart size and margins, the day count, the column areas and the bottom of the task area
// (LayoutPage); the title block (CalcTitleArea); the date-heading rows and the column-heading
// band (CalcGrid); the task lines and their symbols (ReCalc); the current-date line
// (CurrentDatePosition). Also the conversions between dates and horizontal positions that
// hit testing, editing and drawing share.
//
// Symbol hours: a symbol's hour moves it within its day only when the chart has hourly detail
// (Time_Breakdown 1); without hourly detail every symbol stands in the middle of its day,
// whatever hour it keeps. ReCalc and GetXPos both follow this rule.
#include <cstdint>

#include "timescale/date_types.h"

namespace korvane {

struct AppState;

// Heights of the text "AAAA" in the fonts of the page furniture, in device units of the
// output being drawn on (on metafile output: of its measuring context). The drawing pass
// implements it with the fonts it made.
class TextHeightSource {
  public:
    virtual ~TextHeightSource() = default;
    virtual int titleHeight(int line) = 0;  // title line 1-3
    virtual int pageNumberHeight() = 0;
    virtual int curDateHeight() = 0;                  // the current-date label
    virtual int headingHeight(int level) = 0;         // date-heading level 0-3
    virtual int columnHeadingHeight(int column) = 0;  // column heading 1-3
};

// Steps 1-7 of the layout: Sym_SizeT, the page's lines, the chart-size corrections, the
// margins, Cum_End, the horizontal areas and GRAPH_BOT. Out-of-range settings are corrected
// in place (a paper width or height that is not above 0 becomes 11 or 8.5 inches, a chart
// size outside 0.1 to 1 times the paper size becomes the paper size). Returns 1, or 0 when
// the paper height had to be replaced (the pass reports that and goes on).
int LayoutPage(AppState& app);

// first_kvn and last_kvn of the current page; a page that no longer exists (or a page number
// below 1) shows the first page's lines. With fewer than one line per page the page is empty
// (last_kvn below first_kvn).
void Paginate(AppState& app);

// Num_Lines / Lines_Per_Page + 1; 1 when Lines_Per_Page is not above 0.
int PageCount(const AppState& app);

// The top edge of the centred chart: trunc((paper height - chart height) * 0.5 / paper
// height * 10000).
std::int16_t RawTopMargin(const AppState& app);

// MAJ_TOP from the heights of the title lines and of the page-number and current-date labels,
// and never above RawTopMargin.
void CalcTitleArea(AppState& app, TextHeightSource& heights);

// The date-heading rows (toptype, numtop, TopGridPos, BotGridPos), THRD_BOT with the
// column-heading band, GRAPH_BOT raised for bottom rows, and LEG_TOP.
void CalcGrid(AppState& app, TextHeightSource& heights);

// The height of one task line in logical units: (GRAPH_BOT - THRD_BOT - 300 * scaley) /
// Lines_Per_Page, or 100 when Lines_Per_Page is below 1.
double TaskLineHeight(const AppState& app);

// Places the lines first..last (cut to the lines the store holds) and their symbols: each
// line's line_top and line_mid, each symbol's Win_X and Dev_X; yinckeep = the line height.
void ReCalc(AppState& app, int first, int last);

// Logical x of a date and hour on the time scale; sets TstXpos. Before the start: GRAPH_LEFT;
// after the end: GRAPH_RT; else the middle of its day, moved by the hour with hourly detail.
// The date goes through CalcCum, which may correct its day and cum.
std::int32_t SymbolLogicalX(AppState& app, DateRec& date, int hour);

// Device x of the symbol in the slot of the line, or -1 when the line has no symbol there.
std::int32_t GetXPos(AppState& app, int line, int slot);

// Logical x of the right-hand end of day n: GRAPH_LEFT + n * (GRAPH_RT - GRAPH_LEFT) /
// Cum_End in integer arithmetic (no test of n).
std::int32_t DayEndLogicalX(const AppState& app, std::int32_t dayNumber);

// Cum_CurdPos (and TstXpos) for CurDate: the end of the current day, or GRAPH_LEFT for a
// current date on or before the start. Returns 1, or 0 when Cum_End was below 1 (the line
// then stands at the left edge and the pass reports it).
int CurrentDatePosition(AppState& app);

// The date and hour under a window x (the pointer) in the schedule area. Without hourly
// detail the hour is 12. A pointer left of the start gives StartDate, right of the end
// EndDate, both at hour 12.
WorkDate PointerToDate(AppState& app, int pointerX);

}  // namespace korvane
