/*
 * Draws the vertical grid lines and the date-heading rows of a page. Both take the same path: a
 * GridRequest goes to GenerateGridRow, whose GridRow of cells is painted by PaintGridLines or
 * PaintHeadingRow. DoGrid runs a whole pass, grid lines first and then the rows, with one
 * ShownMessages set so that a message appears once per pass. HiliteDL repaints a single row
 * outside such a pass. All of it reads the row positions, numtop and toptype from app.geometry, so
 * the layout in CalcGrid has to be done before.
 */
#include "timescale/grid.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "drawing/font.h"
#include "drawing/graphst.h"
#include "drawing/makeobjs.h"
#include "drawing/text_heights.h"
#include "resources/message_table.h"
#include "shell/app_state.h"
#include "shell/okmessag.h"
#include "timescale/getxy.h"
#include "timescale/gridcell.h"

namespace korvane {

namespace {

constexpr int kPageBottom = 10000;  // logical y of the paper's bottom edge
// Compared with Cum_End: a span of 1 leaves the shorter units out, a span of 2 lets them in.
constexpr std::int32_t kMinSpanForShortUnits = 2;

// One kind of vertical grid line and the generator call that places it.
struct VerticalGridKind {
    std::int16_t on;
    std::int16_t freq;
    std::int16_t line;
    std::int16_t colour;
    // Selects the generator in GenerateGridRow; a kHead value, as in HeadType of the heading rows.
    int unit;
    // Goes into GridRequest.format, the same field that HeadSubType fills for the heading rows.
    int format;
    bool needsTwoDays;
    // Counted from the fiscal start, as the heading rows of the unit are; the calendar yearly
    // lines alone take the year from January.
    bool fromFiscalStart;
};

// Hourly, daily, weekly, monthly, quarterly, yearly, fiscal yearly: the order they are drawn.
std::array<VerticalGridKind, 7> VerticalGridKinds(const ChartFormat& f) {
    // The order matters where kinds share a position: the yearly line is drawn after the daily one
    // and so lies on top. kHeadYearly appears twice, and only the format and the fiscal flag tell
    // the two apart.
    return {{
        {f.bVertHourly, f.VertHourly_Freq, f.VertHourly_Line, f.VertHourly_Color, kHeadHourly, 1,
         false, false},
        {f.bVertDaily, f.VertDaily_Freq, f.VertDaily_Line, f.VertDaily_Color, kHeadDaily, 1, true,
         false},
        {f.bVertWeekly, f.VertWeekly_Freq, f.VertWeekly_Line, f.VertWeekly_Color, kHeadWeekly, 2,
         true, false},
        {f.bVertMonthly, f.VertMonthly_Freq, f.VertMonthly_Line, f.VertMonthly_Color, kHeadMonthly,
         1, true, false},
        {f.bVertQuarterly, f.VertQuarterly_Freq, f.VertQuarterly_Line, f.VertQuarterly_Color,
         kHeadQuarterly, 1, true, true},
        {f.bVertYearly, f.VertYearly_Freq, f.VertYearly_Line, f.VertYearly_Color, kHeadYearly, 1,
         false, false},
        {f.bVertFYearly, f.VertFYearly_Freq, f.VertFYearly_Line, f.VertFYearly_Color, kHeadYearly,
         kYearlyFiscalFormat, false, true},
    }};
}

bool SpansTwoDays(const AppState& app) {
    return app.calendar.Cum_End >= kMinSpanForShortUnits;
}

void ShowOnce(AppState& app, ShownMessages* shown, int message) {
    // Message 0 means there is nothing to report; a null set keeps the call silent.
    if (message == 0 || shown == nullptr) return;
    // insert reports false in second when the number is already in the set, that is, when the
    // message was shown earlier in this pass.
    if (!shown->insert(message).second) return;
    ShowMessage(app, message, kPlainMessage);
}

void DrawVerticalGrid(AppState& app, platform::DrawingContext& dc, ShownMessages& shown) {
    for (const VerticalGridKind& kind : VerticalGridKinds(app.format)) {
        if (kind.on == 0) continue;
        if (kind.needsTwoDays && !SpansTwoDays(app)) continue;
        // measure stays unset, because grid lines paint no labels.
        GridRequest req;
        req.format = kind.format;
        req.grid = true;
        req.freq = kind.freq;
        req.startVal = 1;
        req.fyStartMon = kind.fromFiscalStart ? app.calendar.FYStartMon : 0;
        const GridRow row = GenerateGridRow(app, kind.unit, req);
        ShowOnce(app, &shown, row.message);
        // PaintGridLines draws with whatever pen is selected, so each kind's pen goes in just
        // before it. The last one stays selected on return.
        SelectObj(dc, GetPen(app, kind.line, kind.colour));
        PaintGridLines(app, dc, row);
    }
}

void HorizontalLine(AppState& app, platform::DrawingContext& dc, int y) {
    const int deviceY = gety(app, y);
    // Takes a logical y and uses the current pen. LayoutPage gives COL1_RT and GRAPH_LEFT the same
    // value, so the line spans exactly the schedule area.
    dc.moveTo(platform::Point{getx(app, app.geometry.COL1_RT), deviceY});
    dc.lineTo(platform::Point{getx(app, app.geometry.GRAPH_RT), deviceY});
}

// Selects the level's font and text colour (transparent text), on the measuring context too.
void SelectLevelText(AppState& app, platform::DrawingContext& dc, int level) {
    const auto k = static_cast<std::size_t>(level);
    SelectTextFont(app, dc, app.objects.hDateLabFont[k]);
    KvnSetTxtColor(app, dc, app.format.DateLab_Color[k]);
    platform::DrawingContext& measure = TextMeasuringContext(app, dc);
    if (&measure != &dc) KvnSetTxtColor(app, measure, app.format.DateLab_Color[k]);
}

// Draws the rows at the top (top = true) or at the bottom, each followed by its bottom line.
void DrawRows(AppState& app, platform::DrawingContext& dc, bool top, ShownMessages& shown) {
    const PageGeometry& g = app.geometry;
    // numtop is the last row's index, so the test includes it, and -1 draws nothing.
    for (int row = 0; row <= g.numtop && row < kHeadingRows; ++row) {
        const int level = g.toptype[static_cast<std::size_t>(row)];
        if (level < 0 || level >= kHeadingLevels) continue;
        const int rowTop = top ? GetUpperTopBot(app, row, true) : GetLowerTopBot(app, row, true);
        const int rowBottom =
            top ? GetUpperTopBot(app, row, false) : GetLowerTopBot(app, row, false);
        SelectLevelText(app, dc, level);
        DoGridStep2(app, dc, level, rowTop, rowBottom, &shown);
        // Drawn even when DoGridStep2 leaves the row empty on a short span, since CalcGrid has
        // reserved the row's space all the same.
        HorizontalLine(app, dc, rowBottom);
    }
}

// Rows that leave no room for the task lines, or run off the paper at the bottom.
bool HeadingsDoNotFit(const AppState& app) {
    const PageGeometry& g = app.geometry;
    if (g.numtop < 0) return false;
    const auto last = static_cast<std::size_t>(std::min(g.numtop, std::int16_t{kHeadingRows - 1}));
    const ChartFormat& f = app.format;
    // y grows downwards. Top rows that end at or below GRAPH_BOT leave nothing for the task lines,
    // while bottom rows may end exactly on the paper's edge at 10000.
    if (f.Date_Heading_Top && g.TopGridPos[last] >= g.GRAPH_BOT) return true;
    return f.Date_Heading_Bottom && g.BotGridPos[last] > kPageBottom;
}

}  // namespace

GridRow GenerateGridRow(AppState& app, int unit, const GridRequest& req) {
    switch (unit) {
        case kHeadYearly:
            return DoGridYear(app, req);
        case kHeadQuarterly:
            return DoGridQtr(app, req);
        case kHeadMonthly:
            return DoGridMon(app, req);
        case kHeadWeekly:
            return DoGridWeek(app, req);
        case kHeadDaily:
            return DoGridDay(app, req);
        case kHeadHourly:
            return DoGridHour(app, req);
        default:
            // A unit without a generator gives a default row instead of failing.
            return GridRow{};
    }
}

int GetUpperTopBot(const AppState& app, int row, bool top) {
    const PageGeometry& g = app.geometry;
    row = std::clamp(row, 0, kHeadingRows - 1);
    if (!top) return g.TopGridPos[static_cast<std::size_t>(row)];
    // Rows are stacked without gaps, so a row's top is the bottom of the one before and row 0
    // starts at MAJ_TOP. With MAJ_TOP 1000 and bottoms at 1300 and 1600, row 1 runs from 1300 to
    // 1600.
    return row == 0 ? g.MAJ_TOP : g.TopGridPos[static_cast<std::size_t>(row - 1)];
}

int GetLowerTopBot(const AppState& app, int row, bool top) {
    const PageGeometry& g = app.geometry;
    row = std::clamp(row, 0, kHeadingRows - 1);
    if (!top) return g.BotGridPos[static_cast<std::size_t>(row)];
    // The same stacking below the task area; GRAPH_BOT here is the value CalcGrid has already
    // raised to make room.
    return row == 0 ? g.GRAPH_BOT : g.BotGridPos[static_cast<std::size_t>(row - 1)];
}

void PaintHeadingRow(AppState& app, platform::DrawingContext& dc, const GridRow& row, int unit,
                     int level, int rowTop, int rowBottom) {
    platform::DrawingContext& measure = TextMeasuringContext(app, dc);
    // Only the row edges are logical and need converting; the cells' left and middle are already
    // device positions and go to the context as they are.
    const int top = gety(app, rowTop);
    const int bottom = gety(app, rowBottom);
    const int textHeight = measure.textMetrics().height;
    const int divisor = (unit == kHeadDaily || unit == kHeadHourly) ? 7 : 9;
    // Centres the text and then moves it down by a fraction of its height. From 100 to 130 with a
    // text height of 18 and divisor 9 this is 100 + 2 + 6, so 108.
    const int textY = top + textHeight / divisor + (bottom - top - textHeight) / 2;
    // Text in the colour of the background would only hide what lies under it.
    const int colour =
        app.format
            .DateLab_Color[static_cast<std::size_t>(std::clamp(level, 0, kHeadingLevels - 1))];
    const bool labels = TextColorIndex(app, colour) != BackgroundColorIndex(app);
    for (const HeadingCell& cell : row.cells) {
        if (labels && !cell.label.empty()) {
            GraphString(dc, cell.label, cell.middle, textY, measure.textExtent(cell.label).cx, 1);
        }
        // Every cell gets its left border, with or without a label; the right end of the last cell
        // gets none here.
        dc.moveTo(platform::Point{cell.left, top});
        dc.lineTo(platform::Point{cell.left, bottom});
    }
}

void PaintGridLines(AppState& app, platform::DrawingContext& dc, const GridRow& row) {
    // One logical unit inside each edge of the task area. At 96/1176 a unit is less than a pixel,
    // so an end can still fall on the same pixel as the edge.
    const int top = gety(app, app.geometry.THRD_BOT + 1);
    const int bottom = gety(app, app.geometry.GRAPH_BOT - 1);
    for (const HeadingCell& cell : row.cells) {
        dc.moveTo(platform::Point{cell.left, top});
        dc.lineTo(platform::Point{cell.left, bottom});
    }
}

void DoGridStep2(AppState& app, platform::DrawingContext& dc, int level, int rowTop, int rowBottom,
                 ShownMessages* shown) {
    if (level < 0 || level >= kHeadingLevels) return;
    const ChartFormat& f = app.format;
    const auto k = static_cast<std::size_t>(level);
    const int unit = f.HeadType[k];
    // Daily headings are not in this list: unlike the daily grid lines, they are drawn on a
    // one-day span too.
    const bool shortUnit = unit == kHeadQuarterly || unit == kHeadMonthly || unit == kHeadWeekly;
    if (shortUnit && !SpansTwoDays(app)) return;
    GridRequest req;
    req.format = f.HeadSubType[k];
    req.freq = f.HeadFreq[k];
    req.startVal = f.StartVal[k];
    req.fyStartMon = app.calendar.FYStartMon;
    // Labels are measured on this context, so the caller must have selected the level's font and
    // colour beforehand, as DrawRows and HiliteDL do.
    req.measure = &TextMeasuringContext(app, dc);
    const GridRow row = GenerateGridRow(app, unit, req);
    ShowOnce(app, shown, row.message);
    PaintHeadingRow(app, dc, row, unit, level, rowTop, rowBottom);
}

void DoGrid(AppState& app, platform::DrawingContext& dc, int refreshingLine) {
    // Lives for one pass only, so the next pass can show the same message again.
    ShownMessages shown;
    DrawVerticalGrid(app, dc, shown);
    // Replaces the pen left over from the last grid kind; otherwise the heading borders would take
    // that kind's style and colour.
    SelectObj(dc, app.objects.hThinFramePen);

    const ChartFormat& f = app.format;
    const PageGeometry& g = app.geometry;
    // A negative refreshingLine means the whole page. When one line is refreshed, the top rows are
    // redrawn only with the page's first line and the bottom rows only with its last.
    const bool fullPass = refreshingLine < 0;
    if (f.Date_Heading_Top && (fullPass || refreshingLine == g.first_kvn))
        DrawRows(app, dc, true, shown);
    if (f.Date_Heading_Bottom && (fullPass || refreshingLine == g.last_kvn)) {
        DrawRows(app, dc, false, shown);
        // DrawRows draws only the line under each row, so the upper border of the first bottom row
        // is added here.
        HorizontalLine(app, dc, g.GRAPH_BOT);
    }
    if (fullPass && HeadingsDoNotFit(app)) ShowOnce(app, &shown, kMsgHeadingsMightNotShow);
}

void HiliteDL(AppState& app, platform::DrawingContext* dc, int row, bool select) {
    if (dc == nullptr) return;
    const bool top = row >= kFirstTopHeadingRow && row < kFirstTopHeadingRow + kHeadingRows;
    const bool bottom =
        row >= kFirstBottomHeadingRow && row < kFirstBottomHeadingRow + kHeadingRows;
    if (!top && !bottom) return;
    // Two separate ranges of row numbers stand for the top and the bottom rows. The range tests
    // above keep index within 0 to kHeadingRows - 1, so it can index toptype.
    const int index = row - (top ? kFirstTopHeadingRow : kFirstBottomHeadingRow);
    const PageGeometry& g = app.geometry;
    // The number is in range, but the layout has no such row at present.
    if (index > g.numtop) return;
    const int level = g.toptype[static_cast<std::size_t>(index)];
    if (level < 0 || level >= kHeadingLevels) return;

    const int rowTop = top ? GetUpperTopBot(app, index, true) : GetLowerTopBot(app, index, true);
    const int rowBottom =
        top ? GetUpperTopBot(app, index, false) : GetLowerTopBot(app, index, false);
    // getx and gety give page positions, so the origin is moved by the scroll to bring them to the
    // right place in the window.
    dc->setWindowOrigin(platform::Point{app.view.xChar * app.view.nHscrollPos,
                                        app.view.yChar * app.view.nVscrollPos});
    const platform::Rect area{getx(app, g.GRAPH_LEFT), gety(app, rowTop), getx(app, g.GRAPH_RT),
                              gety(app, rowBottom)};
    dc->selectPen(app.objects.hBlackPenD);
    if (select) {
        dc->selectBrush(app.objects.hBlackBrushD);
        dc->rectangle(area);
        return;
    }
    dc->selectBrush(platform::Brush{platform::BrushStyle::Solid,
                                    PaletteColor(app.format, BackgroundColorIndex(app))});
    // Filling with the background colour removes the highlight but also the headings, which is why
    // they are drawn again below.
    dc->rectangle(area);

    // The row's headings again, in a font made for the screen for the moment.
    const auto k = static_cast<std::size_t>(level);
    const ChartFormat& f = app.format;
    const FontHandle font = DoFont(app, f.DateLab_Font[k], f.DateLab_BoldItal[k], f.DateLab_Size[k],
                                   f.DateLab_Under[k]);
    SelectObj(*dc, font);
    KvnSetTxtColor(app, *dc, f.DateLab_Color[k]);
    // The null set keeps messages silent, so removing a highlight brings up no message box.
    DoGridStep2(app, *dc, level, rowTop, rowBottom, nullptr);
    // The filled rectangle covered the line under the row, so a top row gets it back.
    if (top) HorizontalLine(app, *dc, rowBottom);
}

}  // namespace korvane
