// DoGrid against a recording context: the heading rows at the top and at the bottom with
// their labels, boundary and separator lines; the vertical grid lines with their pens and in
// their order; labels in the background colour; a single line repainted; the metafile
// outputs; and the highlight of a heading row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/makeobjs.h"
#include "headings_fixture.h"

namespace korvane::headings_test {
namespace {

using platform::Point;
using platform::testing::LineOp;
using platform::testing::RecordingContext;
using platform::testing::RectOp;
using platform::testing::TextOp;

constexpr platform::Color kRed{255, 0, 0};
constexpr platform::Color kBlue{0, 0, 255};
const platform::Pen kThinFrame{platform::PenStyle::Solid, 1, platform::kBlack};

// Yearly and monthly rows (levels 0 and 1) over 1995: rows of 30 units at the top from 100 and
// at the bottom from GRAPH_BOT 800; the description column ends at 900.
class GridPassTest : public HeadingsTest {
  protected:
    GridPassTest() {
        ChartFormat& f = app.format;
        f.HeadType = {1, 3, 0, 0};
        f.HeadSubType = {1, 1, 0, 0};
        f.Date_Heading_Top = 1;
        f.Date_Heading_Bottom = 1;
        PageGeometry& g = app.geometry;
        g.COL1_RT = 900;
        g.MAJ_TOP = 100;
        g.numtop = 1;
        g.toptype = {0, 1, 0, 0};
        g.TopGridPos = {130, 160, 0, 0};
        g.THRD_BOT = 160;
        g.GRAPH_BOT = 800;
        g.BotGridPos = {830, 860, 0, 0};
        g.first_kvn = 0;
        g.last_kvn = 6;
        app.objects.hDateLabFont[0] = platform::Font{"Roman", 10};
        app.objects.hDateLabFont[1] = platform::Font{"Roman", 10};
        app.objects.hThinFramePen = kThinFrame;
        MakeScreenPens(app);
    }

    std::vector<TextOp> TextsBetween(int top, int bottom) const {
        std::vector<TextOp> out;
        for (const TextOp& t : dc.texts())
            if (t.pos.y >= top && t.pos.y < bottom) out.push_back(t);
        return out;
    }

    // Horizontal lines across the headings from COL1_RT to GRAPH_RT.
    std::vector<int> SeparatorRows() const {
        std::vector<int> ys;
        for (const LineOp& l : dc.ops<LineOp>())
            if (l.from.y == l.to.y && l.from.x == 900 && l.to.x == 4650) ys.push_back(l.from.y);
        return ys;
    }

    // Vertical lines with the pen, as x positions in the order drawn.
    std::vector<int> VerticalsWith(const platform::Pen& pen) const {
        std::vector<int> xs;
        for (const LineOp& l : dc.ops<LineOp>())
            if (l.from.x == l.to.x && l.pen == pen) xs.push_back(l.from.x);
        return xs;
    }

    RecordingContext dc;
};

TEST_F(GridPassTest, TopAndBottomRowsAtOnce) {
    DoGrid(app, dc);
    // Top row 0 (the year) from 100 to 130: text top 100 + 10 / 9 + (30 - 10) / 2.
    const std::vector<TextOp> yearTop = TextsBetween(100, 130);
    ASSERT_EQ(yearTop.size(), 1u);
    EXPECT_EQ(yearTop[0].text, "1995");
    EXPECT_EQ(yearTop[0].pos, (Point{2825 - 10, 111}));
    // Top row 1 (the months) from 130 to 160.
    const std::vector<TextOp> monthsTop = TextsBetween(130, 160);
    ASSERT_EQ(monthsTop.size(), 12u);
    EXPECT_EQ(monthsTop[0].text, "January");
    EXPECT_EQ(monthsTop[0].pos.y, 141);
    // At the bottom level 0 stands next to the task lines: 800 to 830, then 830 to 860.
    const std::vector<TextOp> yearBottom = TextsBetween(800, 830);
    ASSERT_EQ(yearBottom.size(), 1u);
    EXPECT_EQ(yearBottom[0].pos.y, 811);
    EXPECT_EQ(TextsBetween(830, 860).size(), 12u);
    EXPECT_EQ(dc.texts().size(), 26u);

    // A line under each row, and one along GRAPH_BOT.
    EXPECT_EQ(SeparatorRows(), (std::vector<int>{130, 160, 830, 860, 800}));
    // Boundary lines from the row's top to its bottom, with the thin frame pen.
    const std::vector<LineOp> lines = dc.ops<LineOp>();
    EXPECT_NE(std::find(lines.begin(), lines.end(), LineOp{{1000, 100}, {1000, 130}, kThinFrame}),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), LineOp{{1310, 830}, {1310, 860}, kThinFrame}),
              lines.end());
}

TEST_F(GridPassTest, RowsShowOnlyWhereTheyAreSwitchedOn) {
    app.format.Date_Heading_Bottom = 0;
    DoGrid(app, dc);
    EXPECT_EQ(dc.texts().size(), 13u);
    EXPECT_EQ(SeparatorRows(), (std::vector<int>{130, 160}));

    dc.clear();
    app.format.Date_Heading_Top = 0;
    DoGrid(app, dc);
    EXPECT_TRUE(dc.texts().empty());
    EXPECT_TRUE(dc.ops<LineOp>().empty());
}

TEST_F(GridPassTest, LabelsInTheBackgroundColourAreLeftOut) {
    app.format.DateLab_Color[0] = 2;
    app.format.Background_Color = 2;
    DoGrid(app, dc);
    EXPECT_TRUE(TextsBetween(100, 130).empty());
    EXPECT_EQ(TextsBetween(130, 160).size(), 12u);
    // The boundary line of the year row is drawn still.
    const std::vector<LineOp> lines = dc.ops<LineOp>();
    EXPECT_NE(std::find(lines.begin(), lines.end(), LineOp{{1000, 100}, {1000, 130}, kThinFrame}),
              lines.end());
}

TEST_F(GridPassTest, LabelsTakeTheLevelsTextColour) {
    app.format.DateLab_Color[1] = 6;
    DoGrid(app, dc);
    EXPECT_EQ(TextsBetween(100, 130).at(0).color, platform::kBlack);  // 99: the chart's colour
    EXPECT_EQ(TextsBetween(130, 160).at(0).color, kBlue);
    EXPECT_EQ(TextsBetween(130, 160).at(0).bkMode, platform::BkMode::Transparent);
}

TEST_F(GridPassTest, DailyAndHourlyRowsCentreTheirTextWithDivisorSeven) {
    Span(D(1, 30, 1995), D(2, 3, 1995), 10);
    app.format.HeadType = {5, 6, 0, 0};
    app.format.Date_Heading_Bottom = 0;
    app.objects.hDateLabFont[0] = platform::Font{"Roman", 14};
    DoGrid(app, dc);
    // 100 + 14 / 7 + (30 - 14) / 2
    EXPECT_EQ(TextsBetween(100, 130).at(0).pos.y, 110);
}

TEST_F(GridPassTest, VerticalGridLinesInTheirOrderWithTheirPens) {
    app.format.Date_Heading_Top = 0;
    app.format.Date_Heading_Bottom = 0;
    ChartFormat& f = app.format;
    f.bVertMonthly = 1;
    f.VertMonthly_Line = 1;
    f.VertMonthly_Color = 2;
    f.bVertQuarterly = 1;
    f.VertQuarterly_Line = 0;
    f.VertQuarterly_Color = 6;
    f.VertQuarterly_Freq = 2;
    DoGrid(app, dc);
    const platform::Pen dottedRed{platform::PenStyle::Dot, 1, kRed};
    const platform::Pen solidBlue{platform::PenStyle::Solid, 1, kBlue};
    EXPECT_EQ(VerticalsWith(dottedRed), (std::vector<int>{1000, 1310, 1590, 1900, 2200, 2510, 2810,
                                                          3120, 3430, 3730, 4040, 4340}));
    // Quarterly lines come after the monthly ones, on every second quarter boundary.
    EXPECT_EQ(VerticalsWith(solidBlue), (std::vector<int>{1000, 2810}));
    const std::vector<LineOp> lines = dc.ops<LineOp>();
    EXPECT_EQ(lines.front().pen, dottedRed);
    EXPECT_EQ(lines.back().pen, solidBlue);
    // Across the task lines, just inside THRD_BOT and GRAPH_BOT.
    EXPECT_EQ(lines.front().from, (Point{1000, 161}));
    EXPECT_EQ(lines.front().to, (Point{1000, 799}));
}

TEST_F(GridPassTest, FiscalGridFollowsTheFiscalStartAndTheYearlyGridJanuary) {
    app.format.Date_Heading_Top = 0;
    app.format.Date_Heading_Bottom = 0;
    app.calendar.FYStartMon = 3;
    Span(D(1, 1, 1995), D(12, 31, 1996), 5);
    ChartFormat& f = app.format;
    f.bVertYearly = 1;
    f.VertYearly_Color = 2;
    f.bVertFYearly = 1;
    f.VertFYearly_Color = 6;
    DoGrid(app, dc);
    const platform::Pen red{platform::PenStyle::Solid, 1, kRed};
    const platform::Pen blue{platform::PenStyle::Solid, 1, kBlue};
    EXPECT_EQ(VerticalsWith(red), (std::vector<int>{1000, 1000 + 5 * 365}));
    EXPECT_EQ(VerticalsWith(blue), (std::vector<int>{1000, 1000 + 5 * 90, 1000 + 5 * 456}));
}

// The quarterly grid and the quarter heading row come from one generator, counted from the
// fiscal start: each grid line stands on a boundary of the row's cells.
TEST_F(GridPassTest, QuarterlyGridLinesStandOnTheQuarterCellsForEveryFiscalStart) {
    Span(D(1, 1, 1995), D(12, 31, 1996), 5);
    ChartFormat& f = app.format;
    f.HeadType = {2, 3, 0, 0};
    f.Date_Heading_Bottom = 0;
    f.bVertQuarterly = 1;
    f.VertQuarterly_Color = 6;
    const platform::Pen blue{platform::PenStyle::Solid, 1, kBlue};
    for (int fiscalStart : {0, 1, 2, 5, 9, 11}) {
        SCOPED_TRACE("FYStartMon " + std::to_string(fiscalStart));
        app.calendar.FYStartMon = static_cast<std::int16_t>(fiscalStart);
        dc.clear();
        DoGrid(app, dc);
        std::vector<int> cells;  // the boundaries drawn in the quarter row
        for (const LineOp& l : dc.ops<LineOp>())
            if (l.pen == kThinFrame && l.from.x == l.to.x && l.from.y == 100 && l.to.y == 130)
                cells.push_back(l.from.x);
        const std::vector<int> grid = VerticalsWith(blue);
        ASSERT_GE(grid.size(), 8u);
        EXPECT_EQ(grid, cells);
    }
}

TEST_F(GridPassTest, ShortUnitsNeedASpanOfTwoDays) {
    Span(D(1, 1, 1995), D(1, 1, 1995), 240);
    app.format.Date_Heading_Top = 0;
    app.format.Date_Heading_Bottom = 0;
    app.format.bVertDaily = 1;
    app.format.bVertHourly = 1;
    app.format.VertHourly_Freq = 6;
    DoGrid(app, dc);
    // Only the hourly lines: hours 1, 7, 13, 19.
    std::vector<int> xs;
    for (const LineOp& l : dc.ops<LineOp>()) xs.push_back(l.from.x);
    EXPECT_EQ(xs, (std::vector<int>{1010, 1070, 1130, 1190}));
}

TEST_F(GridPassTest, ARepaintedLineDrawsTheTopRowsOnlyForTheFirstLineAndTheBottomRowsForTheLast) {
    DoGrid(app, dc, 3);
    EXPECT_TRUE(dc.texts().empty());
    DoGrid(app, dc, 0);
    EXPECT_EQ(dc.texts().size(), 13u);
    EXPECT_EQ(TextsBetween(800, 860).size(), 0u);
    dc.clear();
    DoGrid(app, dc, 6);
    EXPECT_EQ(TextsBetween(800, 860).size(), 13u);
    EXPECT_EQ(TextsBetween(100, 160).size(), 0u);
}

TEST_F(GridPassTest, MetafileOutputMeasuresOnTheReferenceContext) {
    RecordingContext reference;
    app.device.hdctyp = kOutMetafile;
    app.device.hDCdum = &reference;
    app.objects.hDateLabFont[1] = platform::Font{"Roman", 20};
    app.format.Date_Heading_Bottom = 0;
    DoGrid(app, dc);
    // The level's font went to both contexts; the reference measured the labels.
    EXPECT_EQ(reference.font(), *app.objects.hDateLabFont[1]);
    EXPECT_EQ(TextsBetween(130, 160).at(0).font, *app.objects.hDateLabFont[1]);
    EXPECT_TRUE(reference.texts().empty());
}

class HiliteRowTest : public GridPassTest {};

TEST_F(HiliteRowTest, SelectingFillsTheRowInBlack) {
    app.view.nVscrollPos = 2;  // 16 pixels a row
    HiliteDL(app, &dc, kFirstTopHeadingRow + 1, true);
    const std::vector<RectOp> rects = dc.ops<RectOp>();
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].rect, (platform::Rect{1000, 130 - 32, 4650, 160 - 32}));
    EXPECT_EQ(rects[0].brush.color, platform::kBlack);
    EXPECT_EQ(rects[0].pen.color, platform::kBlack);
    EXPECT_TRUE(dc.texts().empty());
}

TEST_F(HiliteRowTest, DeselectingRestoresTheRowWithItsBottomLine) {
    HiliteDL(app, &dc, kFirstTopHeadingRow + 1, false);
    const std::vector<RectOp> rects = dc.ops<RectOp>();
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].brush.color, platform::kWhite);
    EXPECT_EQ(rects[0].pen.color, platform::kBlack);
    EXPECT_EQ(dc.texts().size(), 12u);
    EXPECT_EQ(SeparatorRows(), (std::vector<int>{160}));

    // A bottom row gets no bottom line.
    dc.clear();
    HiliteDL(app, &dc, kFirstBottomHeadingRow, false);
    EXPECT_EQ(dc.texts().size(), 1u);
    EXPECT_TRUE(SeparatorRows().empty());
}

TEST_F(HiliteRowTest, RowsNotInUseAndAMissingContextDrawNothing) {
    HiliteDL(app, &dc, kFirstTopHeadingRow + 2, true);
    HiliteDL(app, &dc, kFirstBottomHeadingRow + 3, false);
    HiliteDL(app, &dc, 7, true);
    HiliteDL(app, nullptr, kFirstTopHeadingRow, true);
    EXPECT_TRUE(dc.all().empty());
}

}  // namespace
}  // namespace korvane::headings_test
