// Chart symbols drawn by PlotSym: one symbol of every toolbox style at its place on its line,
// symbols around the chart's span, hours within the day, the hollow state after the line's
// current date (with the line's date offset), the screen's task-area check, the highlight
// modes and the lock check.
#include <gtest/gtest.h>

#include <vector>

#include "drawing/plotconn.h"
#include "drawing/plotsym.h"
#include "drawing/showsym.h"
#include "symbols_fixture.h"
#include "timescale/getxy.h"

namespace korvane::symbols_test {
namespace {

class PlotSymTest : public ChartDrawingTest {
  protected:
    PlotSymTest() { HideLabels(); }

    std::vector<Prim> Plot(int line, int slot, int mode = kPlotSymNormal) {
        rc.clear();
        PlotSym(app, line, slot, mode);
        return Prims(rc);
    }

    // What ShowSym draws for the style at the logical centre.
    std::vector<Prim> Shape(int style, std::int32_t X, std::int32_t Y, bool after = false) {
        RecordingContext other;
        ShowSym(app, other, X, Y, after, ToolSymbolLook(app.format, style));
        return Prims(other);
    }

    // The logical x of a date's symbol (middle of its day; the hour with hourly detail).
    std::int32_t LogicalX(DateRec date, int hour = 12) { return SymbolLogicalX(app, date, hour); }

    std::int32_t Y(int line) const { return Line(app.stores, line).line_mid; }

    // The first point of the first primitive: where a triangle pointing down starts.
    static Point First(const std::vector<Prim>& prims) {
        return prims.empty() ? Point{-1, -1} : prims.front().points.front();
    }
};

TEST_F(PlotSymTest, EveryToolboxStyleIsDrawnAtItsDateOnItsLine) {
    // Styles 0-15 on lines 0-3, four a line, a week apart.
    for (int style = 0; style < kSymbolTools; ++style) {
        AddSymbol(style / 4, Jan(2 + 7 * (style % 4)), style);
    }
    Relayout();
    for (int style = 0; style < kSymbolTools; ++style) {
        const int line = style / 4;
        const int slot = style % 4;
        SCOPED_TRACE(::testing::Message() << "style " << style);
        const std::vector<Prim> drawn = Plot(line, slot);
        EXPECT_FALSE(drawn.empty());
        EXPECT_EQ(drawn, Shape(style, LogicalX(Jan(2 + 7 * slot)), Y(line)));
    }
}

TEST_F(PlotSymTest, SymbolsOutsideTheSpanAreLeftOutOrStandAtTheEdges) {
    app.format.Tool_Sym_Type[0] = 0;  // a triangle pointing down: its first point is (-100, -100)
    const int before = AddSymbol(1, DateRec{12, 31, 1999, 0}, 0);
    const int first = AddSymbol(1, Jan(1), 0);
    const int second = AddSymbol(1, Jan(2), 0);
    const int dayAfter = AddSymbol(1, DateRec{2, 1, 2000, 0}, 0);
    const int twoDaysAfter = AddSymbol(1, DateRec{2, 2, 2000, 0}, 0);
    Relayout();
    const PageGeometry& g = app.geometry;

    EXPECT_TRUE(Plot(1, before).empty());
    EXPECT_TRUE(Plot(1, twoDaysAfter).empty());

    // The first day (day number 0) is drawn like day 1: in the middle of the first day.
    const int dayWidth = (g.GRAPH_RT - g.GRAPH_LEFT) / 31;
    EXPECT_EQ(First(Plot(1, first)).x + 100, g.GRAPH_LEFT + (g.GRAPH_RT - g.GRAPH_LEFT) / 62);
    EXPECT_NEAR(First(Plot(1, second)).x - First(Plot(1, first)).x, dayWidth, 1);
    // One day after the end: at the right edge.
    EXPECT_EQ(First(Plot(1, dayAfter)), (Point{g.GRAPH_RT - 100, Y(1) - 100}));
}

TEST_F(PlotSymTest, HourEighteenStandsAQuarterDayRightOfNoon) {
    const int noon = AddSymbol(1, Jan(10), 0, 12);
    const int evening = AddSymbol(1, Jan(10), 0, 18);
    Relayout();
    const double quarterDay = (app.geometry.GRAPH_RT - app.geometry.GRAPH_LEFT) / 31.0 / 4.0;
    EXPECT_NEAR(First(Plot(1, evening)).x - First(Plot(1, noon)).x, quarterDay, 1.0);
}

TEST_F(PlotSymTest, SymbolsAfterTheLinesCurrentDateAreHollowWhenDateSensitive) {
    app.format.bSymDateSens = 1;
    const int early = AddSymbol(3, Jan(10), 1);
    const int late = AddSymbol(3, Jan(20), 1);
    Relayout();
    const Brush fill = ColorBrush(app.format.Tool_Sym_FillColor[1]);
    const Brush hollow = *app.objects.hBackgroundBrushG;
    EXPECT_EQ(Plot(3, early).front().brush, fill);
    EXPECT_EQ(Plot(3, late).front().brush, hollow);

    // Five days later for this line: the current date is 21 January, so the 20th is not late.
    Line(app.stores, 3).offset_type = 1;
    Line(app.stores, 3).offset_days = 5;
    EXPECT_EQ(Plot(3, late).front().brush, fill);
    // Ten days earlier: the current date is 6 January, so the 10th is late.
    Line(app.stores, 3).offset_type = 0;
    Line(app.stores, 3).offset_days = 10;
    EXPECT_EQ(Plot(3, early).front().brush, hollow);
}

TEST_F(PlotSymTest, TheLinesCurrentDateStaysInsideTheSchedule) {
    const PageGeometry& g = app.geometry;
    EXPECT_EQ(LineCurrentDatePos(app, 0), g.Cum_CurdPos);
    Line(app.stores, 0).offset_type = 0;
    Line(app.stores, 0).offset_days = 100;
    EXPECT_EQ(LineCurrentDatePos(app, 0), g.GRAPH_LEFT);
    Line(app.stores, 0).offset_type = 1;
    EXPECT_EQ(LineCurrentDatePos(app, 0), g.GRAPH_RT);
    Line(app.stores, 0).offset_days = 5;
    EXPECT_EQ(LineCurrentDatePos(app, 0), DayEndLogicalX(app, 16 + 5));
}

TEST_F(PlotSymTest, OnTheScreenSymbolsOutsideTheTaskAreaAreSkipped) {
    const int slot = AddSymbol(1, Jan(15), 0);
    Relayout();
    EXPECT_FALSE(Plot(1, slot).empty());
    // Scrolled so far that the symbol's window x lies left of the task area.
    LinkIn(1, slot).Win_X = static_cast<std::int16_t>(app.geometry.GRAPH_LEFT - 3);
    EXPECT_TRUE(Plot(1, slot).empty());
    LinkIn(1, slot).Win_X = static_cast<std::int16_t>(app.geometry.GRAPH_RT + 4);
    EXPECT_TRUE(Plot(1, slot).empty());
    // Printers draw it whatever its window x.
    app.device.hdctyp = kOutPrinter;
    EXPECT_FALSE(Plot(1, slot).empty());
}

TEST_F(PlotSymTest, HighlightModesDrawTheLabelsButNotTheShape) {
    app.format.DefaultSymDate_Disp = 2;
    const int slot = AddSymbol(1, Jan(15), 0);
    Relayout();
    EXPECT_TRUE(Plot(1, slot, kPlotSymHighlight).empty());
    EXPECT_EQ(rc.texts().size(), 1u);
    EXPECT_TRUE(Plot(1, slot, kPlotSymDehighlight).empty());
    EXPECT_EQ(rc.texts().size(), 1u);
}

TEST_F(PlotSymTest, AnUnknownStyleDrawsNoShape) {
    const int slot = AddSymbol(1, Jan(15), 16);
    Relayout();
    EXPECT_TRUE(Plot(1, slot).empty());
    SymIn(1, slot).Sym_Type = -1;
    EXPECT_TRUE(Plot(1, slot).empty());
}

TEST_F(PlotSymTest, AnUnlockedTaskStoreDrawsNothing) {
    const int slot = AddSymbol(1, Jan(15), 0);
    Relayout();
    UnlockTaskData(app);
    EXPECT_TRUE(Plot(1, slot).empty());
    EXPECT_EQ(ShownTexts(),
              std::vector<std::string>{"Program Error 03 - Contact Technical Support"});
}

TEST_F(PlotSymTest, SlotsWithoutASymbolDrawNothing) {
    EXPECT_TRUE(Plot(1, 0).empty());
    EXPECT_TRUE(Plot(1, 300).empty());
    EXPECT_TRUE(Plot(-1, 0).empty());
    EXPECT_TRUE(Plot(9999, 0).empty());
    EXPECT_TRUE(tp.messageBoxes.shown.empty());
}

}  // namespace
}  // namespace korvane::symbols_test
