// Page layout of a drawing pass: the areas of the start-up page, the corrections of bad
// settings, the bottom of the task area, pagination, the title block and the heading rows.
#include <gtest/gtest.h>

#include <vector>

#include "geometry_fixture.h"
#include "timescale/grafcalc.h"

namespace korvane::geometry_test {
namespace {

using LayoutTest = GeometryTest;

// The expected positions fit a page 10000 units wide and high, with fractions cut off. Half an
// inch of 11 is 454, the 3-inch description ends at 3.5 / 11 = 3181, and the bottom is 8 / 8.5 =
// 9411.
TEST_F(LayoutTest, StartUpPageHasHalfInchMarginsAndTheKnownAreas) {
    EXPECT_EQ(LayoutPage(app), 1);
    const PageGeometry& g = app.geometry;
    EXPECT_EQ(g.CHART_LEFT, 454);
    EXPECT_EQ(g.OPTCOL1_LEFT, 454);
    // An optional column of width 0 collapses: its left and right edges fall together, and its
    // neighbour starts at the same position.
    EXPECT_EQ(g.OPTCOL1_RT, 454);
    EXPECT_EQ(g.COL1_LEFT, 454);
    EXPECT_EQ(g.COL1_RT, 3181);
    EXPECT_EQ(g.GRAPH_LEFT, 3181);
    EXPECT_EQ(g.GRAPH_RT, 9545);
    EXPECT_EQ(g.OPTCOL2_LEFT, 9545);
    EXPECT_EQ(g.CHART_RT, 9545);
    EXPECT_EQ(g.OPTCOL2_RT, 9545);
    EXPECT_EQ(g.GRAPH_BOT, 9411);
    // The raw margin is the centred one without the half-inch minimum: (8.5 - 8) / 2 = 0.25 inch,
    // which is 294 units.
    EXPECT_EQ(RawTopMargin(app), 294);
    EXPECT_EQ(app.calendar.Cum_End, 366);  // 2000 is a leap year
    EXPECT_EQ(app.device.Sym_SizeT, 10);
}

TEST_F(LayoutTest, OptionalColumnsSitOutsideDescriptionAndSchedule) {
    app.format.OptCol1_Width = 1.0f;
    app.format.OptCol2_Width = 1.5f;
    LayoutPage(app);
    const PageGeometry& g = app.geometry;
    EXPECT_EQ(g.CHART_LEFT, 454);
    EXPECT_EQ(g.OPTCOL1_RT, 1363);
    EXPECT_EQ(g.COL1_LEFT, 1363);
    EXPECT_EQ(g.GRAPH_LEFT, 4090);
    // The right edge of the schedule is 10.5 - 1.5 = 9 inches, 9 / 11 = 8181. Subtracting the cut
    // widths instead, 9545 - 1363, would give 8182, so edges should be worked out in inches and
    // converted last.
    EXPECT_EQ(g.GRAPH_RT, 8181);
    EXPECT_EQ(g.OPTCOL2_LEFT, 8181);
    EXPECT_EQ(g.CHART_RT, 9545);
}

TEST_F(LayoutTest, ChartSizeOutsideTenthToWholePaperBecomesThePaperSize) {
    struct Case {
        double chartWidth, chartHeight;
        double keptWidth, keptHeight;
        int chartLeft, graphBot;
    };
    for (Case c : std::vector<Case>{
             {0.5, 8.0, 11.0, 8.0, 454, 9411},   // too narrow: the whole paper, 0.5" margin
             {12.0, 8.0, 11.0, 8.0, 454, 9411},  // wider than the paper
             {2.0, 8.0, 2.0, 8.0, 4090, 9411},   // kept: 4.5" margins
             {10.5, 0.5, 10.5, 8.5, 454, 9411},  // too low
             {10.5, 4.5, 10.5, 4.5, 454, 7647},  // kept: 2" top and bottom margins
         }) {
        // Both sizes are set anew for each row because LayoutPage writes its corrections back into
        // app.format. The limits are a tenth of the paper, 1.1 by 0.85 inches, and the whole
        // paper.
        app.format.Chart_Horz = c.chartWidth;
        app.format.Chart_Vert = c.chartHeight;
        LayoutPage(app);
        EXPECT_EQ(app.format.Chart_Horz, c.keptWidth) << c.chartWidth;
        EXPECT_EQ(app.format.Chart_Vert, c.keptHeight) << c.chartHeight;
        EXPECT_EQ(app.geometry.CHART_LEFT, c.chartLeft) << c.chartWidth;
        // With a 4.5-inch chart the margins are (8.5 - 4.5) / 2 = 2 inches, and the bottom falls
        // at 6.5 / 8.5 = 7647.
        EXPECT_EQ(app.geometry.GRAPH_BOT, c.graphBot) << c.chartHeight;
    }
}

TEST_F(LayoutTest, MissingPaperSizeIsReplacedAndAMissingHeightIsReported) {
    app.format.xuser_inch = 0.0;
    EXPECT_EQ(LayoutPage(app), 1);
    EXPECT_EQ(app.format.xuser_inch, 11.0);
    EXPECT_EQ(app.geometry.GRAPH_RT, 9545);

    app.format.yuser_inch = 0.0;
    // Returns 0 although the height is replaced and the areas are laid out as usual; a missing
    // width, in contrast, is replaced without being reported.
    EXPECT_EQ(LayoutPage(app), 0);
    EXPECT_EQ(app.format.yuser_inch, 8.5);
    EXPECT_EQ(app.geometry.GRAPH_BOT, 9411);

    app.format.xuser_inch = -4.0;
    // Back to 1, because the height corrected by the previous call is still stored.
    EXPECT_EQ(LayoutPage(app), 1);
    EXPECT_EQ(app.format.xuser_inch, 11.0);
}

TEST_F(LayoutTest, BottomOfTaskAreaLeavesRoomForTheLegendWithinLimits) {
    struct Case {
        double paperHeight, chartHeight, legend;
        int graphBot;
    };
    // The legend is taken off above the bottom margin: (8 - 2) / 8.5 = 7058. The other rows would
    // give (8 - 7.9) / 8.5 = 117 and 29.5 / 30 = 9833, which lie outside 1000 to 9750.
    for (Case c : std::vector<Case>{
             {8.5, 8.0, 2.0, 7058},    // legend band above the bottom margin
             {8.5, 8.0, 7.9, 1000},    // raised to 1000
             {30.0, 30.0, 0.0, 9750},  // lowered to 9750
         }) {
        app.format.yuser_inch = c.paperHeight;
        app.format.Chart_Vert = c.chartHeight;
        app.format.Legend_Ht = c.legend;
        LayoutPage(app);
        EXPECT_EQ(app.geometry.GRAPH_BOT, c.graphBot) << c.legend << " " << c.paperHeight;
    }
}

TEST_F(LayoutTest, DayCountIsAtLeastOneDay) {
    app.calendar.EndDate = D(1, 10, 2000);
    LayoutPage(app);
    // Both end dates count, so 1 to 10 January makes 10 days and not 9.
    EXPECT_EQ(app.calendar.Cum_End, 10);

    app.calendar.EndDate = D(1, 1, 2000);  // the start date itself
    LayoutPage(app);
    EXPECT_EQ(app.calendar.Cum_End, 1);

    app.calendar.EndDate = D(6, 1, 1999);  // before the start
    LayoutPage(app);
    EXPECT_EQ(app.calendar.Cum_End, 1);

    app.calendar.StartDate = D(13, 1, 2000);  // an invalid start
    LayoutPage(app);
    EXPECT_EQ(app.calendar.Cum_End, 1);
}

TEST_F(LayoutTest, PaginationChoosesThePageLinesAndFallsBackToTheFirstPage) {
    struct Case {
        int numLines, perPage, page;
        int first, last, pages;
    };
    for (Case c : std::vector<Case>{
             {6, 7, 1, 0, 6, 1},
             {7, 7, 1, 0, 6, 2},
             {7, 7, 2, 7, 7, 2},
             {7, 7, 3, 0, 6, 2},  // beyond the last page: page 1's lines
             {13, 7, 2, 7, 13, 2},
             {3, 7, 1, 0, 3, 1},   // fewer lines than a page
             {20, 7, 0, 0, 6, 3},  // page 0: page 1's lines
             {2, 7, 999, 0, 2, 1},
         }) {
        // numLines is the index of the last line, while MakeLines takes a count. Index 7 therefore
        // means 8 lines, which need a second page of 7 for the single line left over.
        MakeLines(c.numLines + 1);
        app.format.Lines_Per_Page = static_cast<std::int16_t>(c.perPage);
        app.view.CUR_PAGE = static_cast<std::int16_t>(c.page);
        Paginate(app);
        EXPECT_EQ(app.geometry.first_kvn, c.first) << c.numLines << "/" << c.page;
        EXPECT_EQ(app.geometry.last_kvn, c.last) << c.numLines << "/" << c.page;
        EXPECT_EQ(PageCount(app), c.pages) << c.numLines;
    }
}

TEST_F(LayoutTest, NoLinesPerPageGivesAnEmptyPageAndOnePage) {
    app.format.Lines_Per_Page = 0;
    Paginate(app);
    // A last line before the first makes a loop over the page run zero times. The page count still
    // has to be 1, with no division by the zero setting.
    EXPECT_LT(app.geometry.last_kvn, app.geometry.first_kvn);
    EXPECT_EQ(PageCount(app), 1);
}

TEST_F(LayoutTest, TitleBlockHoldsTheFilledTitlesAndTheTallerLabel) {
    LayoutPage(app);
    FakeHeights h;
    // Title 3 has a height of 99 but no text, so counting it by mistake would change the results
    // below.
    h.title = {0, 40, 30, 99};
    h.pageNumber = 20;
    h.curDate = 25;

    app.format.bPageNo = 0;
    app.format.bCurDate = 0;
    CalcTitleArea(app, h);
    EXPECT_EQ(app.geometry.MAJ_TOP, 500);  // nothing to hold

    app.format.Titl1 = "Plan";
    app.format.Titl2 = "Phase 1";  // Titl3 stays empty
    app.format.bPageNo = 1;
    app.format.bCurDate = 1;
    // 40 + 30 + two gaps of gety(50) = 4, plus the current-date label 25: 103 pixels.
    CalcTitleArea(app, h);
    // Only the taller of the two labels counts, as they share a row: 25 for the date, not 25 + 20.
    // The block starts from 500, and a pixel is about 12.2 units here, so the 5 pixels fewer below
    // take away 61.
    EXPECT_EQ(app.geometry.MAJ_TOP, 1761);

    app.format.bCurDate = 0;  // the page number decides: 98 pixels
    CalcTitleArea(app, h);
    EXPECT_EQ(app.geometry.MAJ_TOP, 1700);
}

TEST_F(LayoutTest, TitleBlockOnMetafilesHasNoGaps) {
    LayoutPage(app);
    FakeHeights h;
    h.title = {0, 40, 30, 0};
    h.curDate = 25;
    app.format.Titl1 = "Plan";
    app.format.Titl2 = "Phase 1";
    for (std::int16_t kind : {kOutMetafile, kOutClipboard}) {
        app.device.hdctyp = kind;
        CalcTitleArea(app, h);
        // 40 + 30 + 25 = 95 pixels: the titles and the label follow each other directly, without
        // the gaps of 4.
        EXPECT_EQ(app.geometry.MAJ_TOP, 1663) << kind;  // 95 pixels
    }
}

TEST_F(LayoutTest, HeadingsNeverStartAboveTheCentredChart) {
    app.format.Chart_Vert = 4.0;
    LayoutPage(app);
    FakeHeights h;
    h.curDate = 25;
    CalcTitleArea(app, h);
    // The centred chart begins (8.5 - 4) / 2 = 2.25 inches down, 2.25 / 8.5 = 2647 units. The
    // label alone would end far higher, and the lower of the two positions wins.
    EXPECT_EQ(app.geometry.MAJ_TOP, 2647);
}

// Sets the top and bottom of the area by hand instead of running the page layout and title steps.
// With the identity mapping, the text heights below add directly to the positions.
class HeadingRowsTest : public GeometryTest {
  protected:
    HeadingRowsTest() {
        IdentityMapping();
        app.geometry.MAJ_TOP = 1000;
        app.geometry.GRAPH_BOT = 9000;
        heights.heading = {200, 240, 160, 300};
        heights.column = {0, 100, 120, 150};
    }
    FakeHeights heights;
};

TEST_F(HeadingRowsTest, TopRowsAreOneAndAHalfTextHeightsEach) {
    // Start-up levels: yearly, quarterly, monthly, none.
    CalcGrid(app, heights);
    const PageGeometry& g = app.geometry;
    // numtop is the index of the last row, not the number of rows: 2 stands for three rows, and -1
    // for none.
    EXPECT_EQ(g.numtop, 2);
    EXPECT_EQ(g.toptype[0], 0);
    EXPECT_EQ(g.toptype[1], 1);
    EXPECT_EQ(g.toptype[2], 2);
    EXPECT_EQ(g.TopGridPos[0], 1300);
    // Each position is the bottom edge of its row: 1000 + 1.5 * 200 = 1300, + 1.5 * 240 = 1660, +
    // 1.5 * 160 = 1900.
    EXPECT_EQ(g.TopGridPos[1], 1660);
    EXPECT_EQ(g.TopGridPos[2], 1900);
    EXPECT_EQ(g.TopGridPos[3], 0);
    EXPECT_EQ(g.THRD_BOT, 1900);
    EXPECT_EQ(g.GRAPH_BOT, 9000);
    EXPECT_EQ(g.BotGridPos[0], 9100);
    EXPECT_EQ(g.BotGridPos[3], 9100);
    EXPECT_EQ(g.LEG_TOP, 9100);
}

TEST_F(HeadingRowsTest, LevelsWithoutFormatAreSkipped) {
    app.format.HeadType = {0, 3, 0, 5};
    CalcGrid(app, heights);
    const PageGeometry& g = app.geometry;
    EXPECT_EQ(g.numtop, 1);
    // The rows are packed without holes, and toptype tells which level each one shows. Here row 0
    // is level 1, ending at 1000 + 360, and row 1 is level 3, ending at 1360 + 450.
    EXPECT_EQ(g.toptype[0], 1);
    EXPECT_EQ(g.toptype[1], 3);
    EXPECT_EQ(g.TopGridPos[0], 1360);
    EXPECT_EQ(g.TopGridPos[1], 1810);
    EXPECT_EQ(g.THRD_BOT, 1810);
}

TEST_F(HeadingRowsTest, BottomRowsRaiseTheBottomOfTheTaskArea) {
    app.format.Date_Heading_Top = 0;
    app.format.Date_Heading_Bottom = 1;
    CalcGrid(app, heights);
    const PageGeometry& g = app.geometry;
    EXPECT_EQ(g.GRAPH_BOT, 8400);  // 9000 less 200 + 240 + 160
    // The task area gives up one text height per row, but the rows are spaced by one and a half,
    // counted from the new bottom: 8400 + 300, + 360, + 240. The legend starts 100 below the last.
    EXPECT_EQ(g.BotGridPos[0], 8700);
    EXPECT_EQ(g.BotGridPos[1], 9060);
    EXPECT_EQ(g.BotGridPos[2], 9300);
    EXPECT_EQ(g.BotGridPos[3], 9100);  // unused: the bottom before the rows + 100
    EXPECT_EQ(g.LEG_TOP, 9400);
    EXPECT_EQ(g.TopGridPos[0], 1300);  // the rows are laid out at the top all the same
    EXPECT_EQ(g.THRD_BOT, 1000);       // but the task area starts at MAJ_TOP
}

TEST_F(HeadingRowsTest, BothPlacesUseTheSameRows) {
    app.format.Date_Heading_Bottom = 1;
    CalcGrid(app, heights);
    EXPECT_EQ(app.geometry.THRD_BOT, 1900);
    EXPECT_EQ(app.geometry.GRAPH_BOT, 8400);
    EXPECT_EQ(app.geometry.LEG_TOP, 9400);
}

TEST_F(HeadingRowsTest, ColumnHeadingBandOnlyWithoutTopRows) {
    app.format.ColHead1A = "Task";
    app.format.ColHead1B = "Name";  // two lines: 200
    app.format.ColHead2A = "Who";   // one line: 120
    app.format.ColHead3B = "x";     // second line only still counts: 300

    CalcGrid(app, heights);
    EXPECT_EQ(app.geometry.THRD_BOT, 1900);  // top rows: no band

    app.format.Date_Heading_Top = 0;
    CalcGrid(app, heights);
    // The tallest column sets the band: 2 * 100 for the first, 120 for the second, 2 * 150 for the
    // third, so 1000 + 300. Without the third column the first decides with 200.
    EXPECT_EQ(app.geometry.THRD_BOT, 1300);

    app.format.ColHead3B.clear();
    CalcGrid(app, heights);
    EXPECT_EQ(app.geometry.THRD_BOT, 1200);

    app.format.ColHead1A.clear();
    app.format.ColHead1B.clear();
    app.format.ColHead2A.clear();
    CalcGrid(app, heights);
    EXPECT_EQ(app.geometry.THRD_BOT, 1000);  // no heading text: no band
}

TEST_F(HeadingRowsTest, NoLevelsInUseLeaveTheTaskAreaAtTheTitleBlock) {
    app.format.HeadType = {0, 0, 0, 0};
    app.format.Date_Heading_Bottom = 1;
    CalcGrid(app, heights);
    // Bottom headings are switched on, but with no level in use there is no row to place, so the
    // bottom stays at 9000 and the legend follows 100 below it.
    EXPECT_EQ(app.geometry.numtop, -1);
    EXPECT_EQ(app.geometry.THRD_BOT, 1000);
    EXPECT_EQ(app.geometry.GRAPH_BOT, 9000);
    EXPECT_EQ(app.geometry.LEG_TOP, 9100);
}

}  // namespace
}  // namespace korvane::geometry_test
