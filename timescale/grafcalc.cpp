/*
 * Turns the chart's settings and calendar into page positions: areas, heading rows and line height
 * go into app.geometry in logical units, lines and symbols into their records in device units.
 * Each step builds on the last: CalcTitleArea sets MAJ_TOP, CalcGrid stacks the heading rows from
 * it to get THRD_BOT, and ReCalc spreads the lines between THRD_BOT and GRAPH_BOT. CalcGrid lowers
 * the value of GRAPH_BOT in place, so LayoutPage has to set it afresh before CalcGrid runs again.
 * The date conversions rely on Cum_End and the schedule edges from LayoutPage, and on the device
 * mapping being set.
 */
#include "timescale/grafcalc.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "timescale/date.h"
#include "timescale/getxy.h"

namespace korvane {

namespace {

// The same 11 x 8.5 as the fallbacks in SetMapping100 and FitPageInWindow; if they differed,
// layout and mapping would assume different paper.
constexpr double kDefaultPaperWidth = 11.0;
constexpr double kDefaultPaperHeight = 8.5;

// Truncation toward zero into a 16-bit page value; NaN gives 0 and values beyond 16 bits the
// nearest limit, so bad settings give odd positions but never undefined ones.
std::int16_t ToLogical(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 32767.0) return std::numeric_limits<std::int16_t>::max();
    if (v <= -32768.0) return std::numeric_limits<std::int16_t>::min();
    return static_cast<std::int16_t>(v);
}

std::int16_t ToInt16(std::int64_t v) {
    // Saturates, so 40000 becomes 32767 rather than wrapping to a negative position.
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

std::int32_t Clamp32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int32_t ToInt32(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

bool IsOutputMetafile(const OutputDevice& dev) {
    return dev.hdctyp == kOutMetafile || dev.hdctyp == kOutClipboard;
}

std::int32_t SpanDays(const AppState& app) {
    // At least 1, because the position formulas divide by it.
    return std::max<std::int32_t>(1, app.calendar.Cum_End);
}

std::int32_t ScheduleWidth(const AppState& app) {
    // Zero or negative when the columns take up the whole page; code that divides by it must allow
    // for zero.
    return app.geometry.GRAPH_RT - app.geometry.GRAPH_LEFT;
}

// The chart size must lie within 0.1 to 1 times the paper size (NaN is outside).
void CorrectChartSize(double& chart, double paper) {
    if (!(chart <= paper && chart >= 0.1 * paper)) chart = paper;
}

// The symbol number in the slot of the line, or -1 when the slot or its records do not exist.
std::int32_t SymbolInSlot(const AppState& app, int line, int slot) {
    if (!ValidSlot(app.stores, line, slot)) return -1;
    const std::int32_t s = SymbolAt(app.stores, line, slot);
    return ValidSymbol(app.stores, s) ? s : -1;
}

bool ScreenOutput(const AppState& app) {
    return app.device.hdctyp == kOutScreen;
}

void PlaceSymbols(AppState& app, int line) {
    // The caller must pass a valid line. last_sym is the index of the last slot, not a count, so
    // -1 places nothing.
    const int lastSym = Line(app.stores, line).last_sym;
    const std::int32_t scrollX = ScreenOutput(app) ? app.view.xChar * app.view.nHscrollPos : 0;
    for (int slot = 0; slot <= std::min(lastSym, kSlotsPerLine - 1); ++slot) {
        const std::int32_t s = SymbolInSlot(app, line, slot);
        if (s < 0) continue;
        SymRec& sym = Sym(app.stores, s);
        const std::int32_t devX = getx(app, SymbolLogicalX(app, sym.Sym_Date, sym.Sym_Hour));
        SymLinkRec& link = SymLink(app.stores, s);
        link.Dev_X = ToInt16(devX);
        // The scroll is subtracted before the cut to 16 bits: with devX 40000 and scrollX 39000,
        // Win_X is a correct 1000 although Dev_X stops at 32767.
        link.Win_X = ToInt16(std::int64_t{devX} - scrollX);
    }
}

void ClearHeadingRows(PageGeometry& g) {
    // numtop is the index of the last row, so -1 means no heading rows.
    g.numtop = -1;
    for (int level = 0; level < kHeadingRows; ++level) {
        g.TopGridPos[level] = 0;
        g.BotGridPos[level] = ToInt16(std::int64_t{g.GRAPH_BOT} + 100);
    }
}

// A heading row is one and a half text heights tall.
std::int16_t RowBottom(std::int32_t top, std::int32_t h) {
    return ToLogical(static_cast<double>(top) + h + 0.5 * h);
}

// The tallest column heading (doubled for a second line), in device units; 0 when no column
// heading has text.
int ColumnHeadingBand(const AppState& app, TextHeightSource& heights) {
    const ChartFormat& f = app.format;
    const std::string* lines[3][2] = {
        {&f.ColHead1A, &f.ColHead1B}, {&f.ColHead2A, &f.ColHead2B}, {&f.ColHead3A, &f.ColHead3B}};
    int band = 0;
    for (int col = 1; col <= 3; ++col) {
        const std::string& a = *lines[col - 1][0];
        const std::string& b = *lines[col - 1][1];
        if (a.empty() && b.empty()) continue;
        int h = heights.columnHeadingHeight(col);
        // A second line doubles the height even when the first line is empty, because the text
        // keeps its place on line two.
        if (!b.empty()) h *= 2;
        band = std::max(band, h);
    }
    return band;
}

}  // namespace

void Paginate(AppState& app) {
    PageGeometry& g = app.geometry;
    const std::int32_t perPage = app.format.Lines_Per_Page;
    const std::int32_t numLines = app.stores.Num_Lines;
    std::int32_t first = (std::int32_t{app.view.CUR_PAGE} - 1) * perPage;
    std::int32_t last = std::min(first + perPage - 1, numLines);
    if (first > numLines || first < 0) {
        first = 0;
        last = std::min(perPage - 1, numLines);
    }
    g.first_kvn = ToInt16(first);
    g.last_kvn = ToInt16(last);
}

int PageCount(const AppState& app) {
    const int perPage = app.format.Lines_Per_Page;
    if (perPage <= 0) return 1;
    return std::max(0, static_cast<int>(app.stores.Num_Lines)) / perPage + 1;
}

int LayoutPage(AppState& app) {
    ChartFormat& f = app.format;
    PageGeometry& g = app.geometry;
    int status = 1;

    // Stored as tenths, so a Sym_Size of 1.25 becomes 12; getyfac and getxfac divide the 10 out
    // again.
    app.device.Sym_SizeT = ToLogical(f.Sym_Size * 10.0);
    // Written as a negated comparison so that NaN is replaced as well.
    if (!(f.xuser_inch > 0.0)) f.xuser_inch = kDefaultPaperWidth;
    if (!(f.yuser_inch > 0.0)) {
        f.yuser_inch = kDefaultPaperHeight;
        status = 0;
    }

    Paginate(app);

    // Has to follow the paper corrections above, since the chart size is checked against the paper
    // size.
    CorrectChartSize(f.Chart_Horz, f.xuser_inch);
    CorrectChartSize(f.Chart_Vert, f.yuser_inch);

    // Centres the chart but keeps at least half an inch: a chart 10 inches wide on 11-inch paper
    // gets 0.5, one 8 inches wide gets 1.5, and one as wide as the paper still 0.5.
    const double topMargin = std::max(0.5, (f.yuser_inch - f.Chart_Vert) / 2.0);
    const double leftMargin = std::max(0.5, (f.xuser_inch - f.Chart_Horz) / 2.0);

    Calendar& cal = app.calendar;
    cal.Cum_End = CalcCum(cal, cal.EndDate);
    const std::int32_t startNumber = CalcCum(cal, cal.StartDate);
    // An end on or before the start is moved to the day after the start number, so the span never
    // drops below 1.
    if (startNumber >= cal.Cum_End) cal.Cum_End = std::max(1, startNumber + 1);

    const double u = 10000.0 / f.xuser_inch;
    // Neighbouring areas share one stored edge, so truncation cannot open a gap between columns.
    // On 11-inch paper u is 909.09, and a margin of 0.5 puts CHART_LEFT at 454 and CHART_RT at
    // 9545.
    g.CHART_LEFT = g.OPTCOL1_LEFT = ToLogical(leftMargin * u);
    g.OPTCOL1_RT = g.COL1_LEFT = ToLogical(f.OptCol1_Width * u + g.CHART_LEFT);
    g.COL1_RT = g.GRAPH_LEFT = ToLogical(g.COL1_LEFT + f.Col1_Width * u);
    g.CHART_RT = g.OPTCOL2_RT = ToLogical(10000.0 - leftMargin * u);
    g.GRAPH_RT = g.OPTCOL2_LEFT = ToLogical(g.CHART_RT - f.OptCol2_Width * u);

    // The top margin is kept at the bottom too. On 8.5-inch paper with a legend of 1 inch and a
    // margin of 0.5 this is 7.0 * 10000 / 8.5, so 8235.
    const double bottom = (f.yuser_inch - f.Legend_Ht - topMargin) * 10000.0 / f.yuser_inch;
    g.GRAPH_BOT = std::clamp<std::int16_t>(ToLogical(bottom), 1000, 9750);
    return status;
}

std::int16_t RawTopMargin(const AppState& app) {
    const ChartFormat& f = app.format;
    // Unlike the margin in LayoutPage this has no half-inch minimum: a chart as high as the paper
    // gives 0. LayoutPage must have corrected yuser_inch first, as it is the divisor.
    return ToLogical((f.yuser_inch - f.Chart_Vert) * 0.5 / f.yuser_inch * 10000.0);
}

void CalcTitleArea(AppState& app, TextHeightSource& heights) {
    const ChartFormat& f = app.format;
    const bool metafile = IsOutputMetafile(app.device);
    std::int64_t h = 0;
    const std::string* titles[3] = {&f.Titl1, &f.Titl2, &f.Titl3};
    for (int line = 1; line <= 3; ++line) {
        if (titles[line - 1]->empty()) continue;
        h += heights.titleHeight(line);
        // Each title that has text also adds a gap of 50 logical units, except on metafile output.
        if (!metafile) h += gety(app, 50);
    }
    const int pageNo = f.bPageNo ? heights.pageNumberHeight() : 0;
    const int curDate = f.bCurDate ? heights.curDateHeight() : 0;
    // The page number and the current date share one row, so only the taller counts.
    h += std::max({0, pageNo, curDate});

    PageGeometry& g = app.geometry;
    // The sum is in device units and is converted back before the fixed 500 is added. With
    // 96/1176, titles of 20 and 16 with gaps of 4 and a label of 12 make 56, which is 686 logical
    // units, so MAJ_TOP is 1186.
    g.MAJ_TOP = ToInt16(std::int64_t{getinvy(app, Clamp32(h))} + 500);
    g.MAJ_TOP = std::max(g.MAJ_TOP, RawTopMargin(app));
}

void CalcGrid(AppState& app, TextHeightSource& heights) {
    const ChartFormat& f = app.format;
    PageGeometry& g = app.geometry;

    // THRD_BOT equal to MAJ_TOP also serves as the sign, tested at the end, that no top rows
    // pushed it down.
    g.THRD_BOT = g.MAJ_TOP;
    ClearHeadingRows(g);
    std::int32_t rowHeight[kHeadingRows] = {};
    for (int level = 0; level < kHeadingRows; ++level) {
        if (f.HeadType[level] == 0) continue;
        ++g.numtop;
        // Levels switched off leave no empty row: rows are numbered without gaps, and toptype
        // leads from a row back to its heading level. rowHeight is indexed by row too.
        g.toptype[g.numtop] = static_cast<std::int16_t>(level);
        rowHeight[g.numtop] = getinvy(app, heights.headingHeight(level));
    }

    std::int32_t y = g.MAJ_TOP;
    for (int row = 0; row <= g.numtop; ++row) {
        g.TopGridPos[row] = RowBottom(y, rowHeight[row]);
        y = g.TopGridPos[row];
    }
    if (f.Date_Heading_Top) g.THRD_BOT = ToInt16(y);

    if (f.Date_Heading_Bottom && g.numtop >= 0) {
        std::int64_t sum = 0;
        for (int row = 0; row <= g.numtop; ++row) sum += rowHeight[row];
        // GRAPH_BOT rises by the plain text heights, while RowBottom makes each row half as tall
        // again. From 8000 with two heights of 200 it becomes 7600, the rows end at 7900 and 8200,
        // and LEG_TOP is 8300.
        g.GRAPH_BOT = ToInt16(g.GRAPH_BOT - sum);
        y = g.GRAPH_BOT;
        for (int row = 0; row <= g.numtop; ++row) {
            g.BotGridPos[row] = RowBottom(y, rowHeight[row]);
            y = g.BotGridPos[row];
        }
        g.LEG_TOP = ToInt16(std::int64_t{y} + 100);
    } else {
        g.LEG_TOP = ToInt16(std::int64_t{g.GRAPH_BOT} + 100);
    }

    // Column headings need a band of their own only when no date rows stand above the task lines;
    // otherwise the date rows provide the space.
    if (g.THRD_BOT == g.MAJ_TOP) {
        const int band = ColumnHeadingBand(app, heights);
        if (band > 0) g.THRD_BOT = ToInt16(std::int64_t{g.THRD_BOT} + getinvy(app, band));
    }
}

double TaskLineHeight(const AppState& app) {
    const int perPage = app.format.Lines_Per_Page;
    if (perPage < 1) return 100.0;
    const PageGeometry& g = app.geometry;
    // Kept as a fraction: from 1235 to 8235 with scaley 0.0816 and 20 lines per page it is 6975.52
    // / 20, so 348.776.
    return (g.GRAPH_BOT - g.THRD_BOT - 300.0 * app.device.scaley) / perPage;
}

void ReCalc(AppState& app, int first, int last) {
    const double d = TaskLineHeight(app);
    app.geometry.yinckeep = static_cast<float>(d);
    first = std::max(first, 0);
    last = std::min(last, static_cast<int>(app.stores.Num_Lines));
    const std::int32_t scrollY = ScreenOutput(app) ? app.view.yChar * app.view.nVscrollPos : 0;
    // The first line placed stands half a line below THRD_BOT whatever its number, so first has to
    // be the page's first line; a range starting in mid-page would move to the top.
    double y = app.geometry.THRD_BOT + 0.5 * d;
    for (int line = first; line <= last && ValidLine(app.stores, line); ++line) {
        const std::int32_t pageY = gety(app, ToInt32(y));
        LineRec& rec = Line(app.stores, line);
        rec.line_mid = ToInt16(pageY);
        // The same middle as line_mid less the scroll, not the line's upper edge.
        rec.line_top = ToInt16(std::int64_t{pageY} - scrollY);
        PlaceSymbols(app, line);
        // Adding the untruncated height keeps rounding errors from building up down the page.
        y += d;
    }
}

std::int32_t SymbolLogicalX(AppState& app, DateRec& date, int hour) {
    PageGeometry& g = app.geometry;
    std::int32_t n = CalcCum(app.calendar, date);
    if (n < 0) {
        g.TstXpos = 0;
        return g.GRAPH_LEFT;
    }
    // Day number 0 is treated as the first day.
    if (n == 0) n = 1;
    const std::int32_t days = SpanDays(app);
    double t = days;  // after the end: the right edge
    if (n <= days) {
        // Day n covers n - 1 to n, so its middle is n - 0.5 and hour 12 adds nothing. Across 6000
        // units and 30 days, day 3 at hour 18 gives 2.75 * 6000 / 30, so TstXpos 550.
        t = n - 0.5;
        if (app.calendar.Time_Breakdown == 1) t += (hour - 12) / 24.0;
    }
    g.TstXpos = ToInt32(ScheduleWidth(app) * t / days);
    return ToInt32(static_cast<double>(g.GRAPH_LEFT) + g.TstXpos);
}

std::int32_t GetXPos(AppState& app, int line, int slot) {
    const std::int32_t s = SymbolInSlot(app, line, slot);
    // SymbolInSlot goes first so that Line is read only for a slot that passed ValidSlot. A symbol
    // number left beyond last_sym does not count as a symbol.
    if (s < 0 || slot > Line(app.stores, line).last_sym) return -1;
    SymRec& sym = Sym(app.stores, s);
    return getx(app, SymbolLogicalX(app, sym.Sym_Date, sym.Sym_Hour));
}

std::int32_t DayEndLogicalX(const AppState& app, std::int32_t dayNumber) {
    // Day 3 of 30 across 6000 units ends at 600, while a symbol at its middle stands at 500.
    const std::int64_t offset = std::int64_t{dayNumber} * ScheduleWidth(app) / SpanDays(app);
    return Clamp32(app.geometry.GRAPH_LEFT + offset);
}

int CurrentDatePosition(AppState& app) {
    PageGeometry& g = app.geometry;
    const std::int32_t n = CalcCum(app.calendar, app.calendar.CurDate);
    // Reads Cum_End itself, because SpanDays would hide a missing span behind its minimum of 1.
    const bool spanKnown = app.calendar.Cum_End >= 1;
    std::int32_t x = g.GRAPH_LEFT;
    g.TstXpos = 0;
    if (spanKnown && n > 0) {
        x = DayEndLogicalX(app, n);
        g.TstXpos = Clamp32(std::int64_t{x} - g.GRAPH_LEFT);
    }
    g.Cum_CurdPos = getx(app, x);
    return spanKnown ? 1 : 0;
}

WorkDate PointerToDate(AppState& app, int pointerX) {
    const PageGeometry& g = app.geometry;
    // The pointer is relative to the window, so the scroll is added to get a page position, and
    // GRAPH_LEFT is taken off to count from the start of the schedule.
    const std::int64_t p = std::int64_t{getinvx(app, pointerX)} +
                           getinvx(app, app.view.xChar * app.view.nHscrollPos) - g.GRAPH_LEFT;
    std::int32_t width = ScheduleWidth(app);
    // Only avoids a division by zero when the columns leave no schedule area.
    if (width == 0) width = 100;
    // p * Cum_End * 24 passes 32 bits for long spans (9000 days across 10000 units).
    const std::int64_t hours = p * SpanDays(app) * 24 / width;
    WorkDate rDate;
    rDate.hour = 12;
    ReverDate3(app.calendar, Clamp32(hours), rDate);
    // ReverDate3 fills in rDate, so the hour is put back to the middle of the day when there is no
    // hourly detail.
    if (app.calendar.Time_Breakdown != 1) rDate.hour = 12;
    return rDate;
}

}  // namespace korvane
