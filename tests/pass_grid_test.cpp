// The lines a pass draws across the task area: the current-date line and the horizontal grid
// with its per-line overrides and guides.
#include <gtest/gtest.h>

#include "pass_fixture.h"
#include "timescale/date.h"
#include "timescale/grafcalc.h"

namespace korvane::pass_test {
namespace {

// ---- current-date line ----

class CurdLineTest : public PassTest {
  protected:
    // The x of every stroke of the current-date line, in drawing order.
    std::vector<int> Strokes() const {
        std::vector<int> xs;
        const PageGeometry& g = app.geometry;
        // A stroke counts only with the current-date pen and if it runs vertically over the whole
        // height of the task area, so other lines are not mistaken for it.
        for (const LineOp& op : dc.ops<LineOp>())
            if (op.pen == *app.objects.hCurdLinePen && op.from.x == op.to.x &&
                op.from.y == Y(g.THRD_BOT) && op.to.y == Y(g.GRAPH_BOT))
                xs.push_back(op.from.x);
        return xs;
    }
    // The date becomes a cumulative day number, then the logical x of that day's end, then a
    // device x that can be compared with recorded strokes.
    int DayEnd(DateRec d) { return X(DayEndLogicalX(app, CalcCum(app.calendar, d))); }
};

struct CurdDateCase {
    const char* what;
    DateRec date;
    bool drawn;
};

class CurdDateTest : public CurdLineTest, public ::testing::WithParamInterface<CurdDateCase> {};

TEST_P(CurdDateTest, LineStandsOnlyStrictlyInsideTheSchedule) {
    const CurdDateCase c = GetParam();
    app.calendar.CurDate = c.date;
    Pass();
    if (c.drawn) {
        EXPECT_EQ(Strokes(), (std::vector<int>{DayEnd(c.date)})) << c.what;
    } else {
        EXPECT_TRUE(Strokes().empty()) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dates, CurdDateTest,
    ::testing::Values(CurdDateCase{"inside the span", {6, 15, 2026, 0}, true},
                      CurdDateCase{"the day after the start", {1, 2, 2026, 0}, true},
                      CurdDateCase{"the start date: the left edge", {1, 1, 2026, 0}, false},
                      CurdDateCase{"before the start: the left edge", {12, 1, 2025, 0}, false},
                      CurdDateCase{"after the end", {1, 15, 2027, 0}, false}));

TEST_F(CurdLineTest, BeforeTheStartThePositionIsTheLeftEdge) {
    app.calendar.CurDate = DateRec{3, 1, 2025, 0};
    Pass();
    // Cum_CurdPos is already in device units, while GRAPH_LEFT is logical and has to go through X
    // first.
    EXPECT_EQ(app.geometry.Cum_CurdPos, X(app.geometry.GRAPH_LEFT));
}

struct ThicknessCase {
    int pattern;
    int thickness;
    std::vector<int> offsets;  // strokes beside the first, in drawing order
};

class CurdThicknessTest : public CurdLineTest,
                          public ::testing::WithParamInterface<ThicknessCase> {};

TEST_P(CurdThicknessTest, DottedAndDashedLinesGetTheirThicknessFromExtraStrokes) {
    const ThicknessCase c = GetParam();
    app.format.CurdLine_Pattern = static_cast<std::int16_t>(c.pattern);
    app.format.CurdLine_Thickness = static_cast<std::int16_t>(c.thickness);
    Pass();
    const int x = app.geometry.Cum_CurdPos;
    std::vector<int> expected;
    for (int off : c.offsets) expected.push_back(x + off);
    EXPECT_EQ(Strokes(), expected);
}

// Extra strokes alternate right and left of the first: thickness 3 gives x, x + 1, x - 1.
// Thickness 9 gives the same five strokes as 5, so the spread stops at two units each side.
// Pattern 0 with thickness 3 stays one stroke, because a solid line takes its thickness from the
// pen.
INSTANTIATE_TEST_SUITE_P(Thicknesses, CurdThicknessTest,
                         ::testing::Values(ThicknessCase{1, 1, {0}}, ThicknessCase{1, 2, {0, 1}},
                                           ThicknessCase{2, 3, {0, 1, -1}},
                                           ThicknessCase{1, 5, {0, 1, -1, 2, -2}},
                                           ThicknessCase{1, 9, {0, 1, -1, 2, -2}},
                                           ThicknessCase{0, 3, {0}}));

TEST_F(CurdLineTest, SolidLineIsOneStrokeOfItsPensWidth) {
    app.format.CurdLine_Pattern = 0;
    app.format.CurdLine_Thickness = 4;
    Pass();
    ASSERT_EQ(Strokes().size(), 1u);
    EXPECT_EQ(app.objects.hCurdLinePen->style, platform::PenStyle::Solid);
    EXPECT_GT(app.objects.hCurdLinePen->width, 1);
}

TEST_F(CurdLineTest, HiddenOrThinLineIsNotDrawn) {
    app.format.bShowCurDateLine = 0;
    Pass();
    EXPECT_TRUE(Strokes().empty());
    // With the line switched on again, only the thickness of 0 can keep the second pass from
    // drawing it.
    app.format.bShowCurDateLine = 1;
    app.format.CurdLine_Thickness = 0;
    Pass();
    EXPECT_TRUE(Strokes().empty());
}

// ---- horizontal grid ----

class HorzGridTest : public PassTest {
  protected:
    HorzGridTest() {
        app.format.bHorzGraph = 1;
        app.format.bHorzDesc = 1;
    }
    // The device y of the rule under row k (1-based), accumulated as the pass does.
    int RowY(int k) const {
        // The step is added k times instead of multiplied, because the rounding of the double may
        // differ between the two and the cast to int could then land one logical unit away. With k
        // = 0 the result is the top of the task area.
        double y = app.geometry.THRD_BOT;
        const double yinc = TaskLineHeight(app);
        for (int i = 0; i < k; ++i) y += yinc;
        return Y(static_cast<int>(y));
    }
    // Only lines with exactly these end points are returned, so an empty result can also mean that
    // a rule of another length was drawn.
    std::vector<LineOp> Rule(int left, int right, int k) const {
        return LinesBetween({X(left), RowY(k)}, {X(right), RowY(k)});
    }
    platform::Pen PenOf(int type, int colour) const { return *GetPen(app, type, colour); }
};

TEST_F(HorzGridTest, ChartSettingsRuleEveryRowButTheLast) {
    Pass();
    const PageGeometry& g = app.geometry;
    for (int k = 1; k <= 6; ++k) {
        const std::vector<LineOp> graph = Rule(g.GRAPH_LEFT, g.GRAPH_RT, k);
        ASSERT_EQ(graph.size(), 1u) << "row " << k;
        EXPECT_EQ(graph[0].pen, PenOf(0, kBlackIndex));
        EXPECT_EQ(Rule(g.COL1_LEFT, g.COL1_RT, k).size(), 1u) << "row " << k;
    }
    // The seventh rule would lie on the frame.
    EXPECT_TRUE(Rule(g.GRAPH_LEFT, g.GRAPH_RT, 7).empty());
}

TEST_F(HorzGridTest, ChartWithTheGridOffDrawsNoRule) {
    app.format.bHorzGraph = 0;
    app.format.bHorzDesc = 0;
    Pass();
    const PageGeometry& g = app.geometry;
    for (int k = 1; k <= 6; ++k) {
        EXPECT_TRUE(Rule(g.GRAPH_LEFT, g.GRAPH_RT, k).empty());
        EXPECT_TRUE(Rule(g.COL1_LEFT, g.COL1_RT, k).empty());
    }
}

TEST_F(HorzGridTest, LinesOverrideTheChartsParts) {
    app.format.OptCol1_Width = 1.0f;
    // Dotted in colour 2 is what a line falls back to without a valid setting of its own; rows 1
    // and 4 check for it.
    app.format.HorzGrid_Type = kLineDotted;
    app.format.HorzGrid_Color = 2;
    LockTaskData(app);
    // Line indexes start at 0 and rows at 1, so the settings of line k show in the rule under row
    // k + 1.
    Line(app.stores, 1).LineGrid_Graph = 0;  // off under row 2
    Line(app.stores, 2).LineGrid_Type = kLineDashed;
    Line(app.stores, 2).LineGrid_Color = 4;
    Line(app.stores, 3).LineGrid_Type = 9;    // outside 0-4: the chart's type
    Line(app.stores, 3).LineGrid_Color = 20;  // outside 0-13: the chart's colour
    Line(app.stores, 4).LineGrid_Desc = 0;
    Line(app.stores, 5).LineGrid_OptCol1 = 1;  // on although the chart has it off
    UnlockTaskData(app);
    Pass();
    const PageGeometry& g = app.geometry;
    EXPECT_EQ(Rule(g.GRAPH_LEFT, g.GRAPH_RT, 1).at(0).pen, PenOf(kLineDotted, 2));
    EXPECT_TRUE(Rule(g.GRAPH_LEFT, g.GRAPH_RT, 2).empty());
    EXPECT_EQ(Rule(g.COL1_LEFT, g.COL1_RT, 2).size(), 1u);
    EXPECT_EQ(Rule(g.GRAPH_LEFT, g.GRAPH_RT, 3).at(0).pen, PenOf(kLineDashed, 4));
    // A line's type and colour apply to the description part of its rule as well as the schedule
    // part.
    EXPECT_EQ(Rule(g.COL1_LEFT, g.COL1_RT, 3).at(0).pen, PenOf(kLineDashed, 4));
    EXPECT_EQ(Rule(g.GRAPH_LEFT, g.GRAPH_RT, 4).at(0).pen, PenOf(kLineDotted, 2));
    EXPECT_TRUE(Rule(g.COL1_LEFT, g.COL1_RT, 5).empty());
    EXPECT_EQ(Rule(g.GRAPH_LEFT, g.GRAPH_RT, 5).size(), 1u);
    EXPECT_EQ(Rule(g.OPTCOL1_LEFT, g.OPTCOL1_RT, 6).size(), 1u);
    for (int k : {1, 2, 3, 4, 5}) EXPECT_TRUE(Rule(g.OPTCOL1_LEFT, g.OPTCOL1_RT, k).empty());
}

TEST_F(HorzGridTest, RowsBeyondTheLastLineFollowTheChart) {
    LockTaskData(app);
    Line(app.stores, 4).LineGrid_Graph = 0;
    Line(app.stores, 3).LineGrid_Graph = 0;
    UnlockTaskData(app);
    app.stores.Num_Lines = 3;  // line 4's record is no task line
    Pass();
    const PageGeometry& g = app.geometry;
    EXPECT_TRUE(Rule(g.GRAPH_LEFT, g.GRAPH_RT, 4).empty());
    EXPECT_EQ(Rule(g.GRAPH_LEFT, g.GRAPH_RT, 5).size(), 1u);
}

TEST_F(HorzGridTest, GuidesCrossEveryColumnOnTheScreen) {
    // With the chart's own grid off, a rule that is found can only be a guide.
    app.format.bHorzGraph = 0;
    app.format.bHorzDesc = 0;
    app.format.bShowGuides = 1;
    app.format.OptCol1_Width = 1.0f;
    app.format.OptCol2_Width = 1.0f;
    Pass();
    const PageGeometry& g = app.geometry;
    for (int k = 1; k <= 6; ++k) {
        // A guide is one stroke from the left edge of the first optional column to the right edge
        // of the second, not one piece per column as with the grid.
        const std::vector<LineOp> guide = Rule(g.OPTCOL1_LEFT, g.OPTCOL2_RT, k);
        ASSERT_EQ(guide.size(), 1u) << "row " << k;
        EXPECT_EQ(guide[0].pen, PenOf(kLineDotted, 1));  // light grey
    }
    // On a light grey background the guides are black.
    app.format.Background_Color = 1;
    // Colour 1 is now both the background and the usual guide colour, so guides left in it would
    // not be visible.
    Pass();
    EXPECT_EQ(Rule(g.OPTCOL1_LEFT, g.OPTCOL2_RT, 1).at(0).pen, PenOf(kLineDotted, kBlackIndex));
}

}  // namespace
}  // namespace korvane::pass_test
