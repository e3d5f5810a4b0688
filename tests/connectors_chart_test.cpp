// A line's connectors and task links drawn by PlotConn: every connector style and task-link
// style on a chart, connectors that are not drawn, connectors cut at the edges of the task
// area, date-sensitive connectors split at the line's current date, task links to a line on
// the next page and from a line of the previous page, hidden task links and the lock check.
#include <gtest/gtest.h>

#include <vector>

#include "drawing/connector_geometry.h"
#include "drawing/plotconn.h"
#include "drawing/showconn.h"
#include "symbols_fixture.h"
#include "timescale/getxy.h"

namespace korvane::symbols_test {
namespace {

class PlotConnTest : public ChartDrawingTest {
  protected:
    void Connect(int line, int from, int to, int style, int which = 1) {
        SymLinkRec& link = LinkIn(line, from);
        (which == 1 ? link.Conn1_To : link.Conn2_To) = static_cast<std::int16_t>(to);
        (which == 1 ? link.Conn1_Type : link.Conn2_Type) = static_cast<std::int16_t>(style);
    }

    void LinkTo(int line, int slot, int toLine, int toSlot, int style, int which = 1) {
        SymLinkRec& link = LinkIn(line, slot);
        (which == 1 ? link.Link1_Line : link.Link2_Line) = static_cast<std::int16_t>(toLine);
        (which == 1 ? link.Link1_Sym : link.Link2_Sym) = static_cast<std::int16_t>(toSlot);
        (which == 1 ? link.Link1_Type : link.Link2_Type) = static_cast<std::int16_t>(style);
    }

    std::vector<Prim> Plot(int line) {
        rc.clear();
        PlotConn(app, line);
        return Prims(rc);
    }

    int DevX(int line, int slot) { return LinkIn(line, slot).Dev_X; }
    int Mid(int line) const { return Line(app.stores, line).line_mid; }

    // ShowConn of a style on the chart between two device x at a line's row.
    std::vector<Prim> Connector(int style, int line, int x1, int x2, int endMode = kEndsBoth) {
        RecordingContext other;
        ConnectorSpan span;
        span.scalex = app.device.scalex;
        span.scaley = app.device.scaley;
        span.x1 = x1;
        span.y = Mid(line);
        span.x2 = x2;
        span.h = 10.0 * app.device.scaley * app.format.Sym_Size;
        span.endMode = endMode;
        span.curDatePos = LineCurrentDatePos(app, line);
        ShowConn(app, other, ToolConnectorLook(app.format, style), span);
        return Prims(other);
    }

    std::vector<Prim> Link(int style, int x1, int y1, int x2, int y2) {
        RecordingContext other;
        ShowVconn(app, other, x1, y1, x2, y2, false, app.format.Tool_Vconn_LinePatt[style],
                  app.format.Tool_Vconn_Color[style]);
        return Prims(other);
    }

    static std::vector<Prim> Join(std::vector<Prim> a, const std::vector<Prim>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
};

TEST_F(PlotConnTest, EveryConnectorStyleJoinsItsSymbols) {
    // Line 0: eleven symbols three days apart, style k from slot k to slot k + 1.
    for (int k = 0; k <= kConnectorTools; ++k) AddSymbol(0, Jan(1 + 3 * k), 0);
    for (int k = 0; k < kConnectorTools; ++k) Connect(0, k, k + 1, k);
    Relayout();
    std::vector<Prim> expected;
    for (int k = 0; k < kConnectorTools; ++k) {
        expected = Join(expected, Connector(k, 0, DevX(0, k), DevX(0, k + 1)));
    }
    const std::vector<Prim> drawn = Plot(0);
    EXPECT_FALSE(drawn.empty());
    EXPECT_EQ(drawn, expected);
}

TEST_F(PlotConnTest, EveryTaskLinkStyleRunsToItsTarget) {
    for (int k = 0; k < kTaskLinkTools; ++k) {
        AddSymbol(1, Jan(2 + 5 * k), 0);
        AddSymbol(4, Jan(4 + 5 * k), 0);
        LinkTo(1, k, 4, k, k);
    }
    Relayout();
    std::vector<Prim> expected;
    for (int k = 0; k < kTaskLinkTools; ++k) {
        expected = Join(expected, Link(k, DevX(1, k), Mid(1), DevX(4, k), Mid(4)));
    }
    EXPECT_EQ(Plot(1), expected);
    EXPECT_TRUE(Plot(4).empty());  // nothing starts there
}

TEST_F(PlotConnTest, SecondConnectorsAndLinksAreDrawnAfterTheFirst) {
    AddSymbol(1, Jan(5), 0);
    AddSymbol(1, Jan(10), 0);
    AddSymbol(1, Jan(15), 0);
    AddSymbol(2, Jan(20), 0);
    Connect(1, 0, 1, 1, 1);
    Connect(1, 0, 2, 7, 2);
    LinkTo(1, 0, 2, 0, 3, 2);
    Relayout();
    const std::vector<Prim> expected =
        Join(Join(Connector(1, 1, DevX(1, 0), DevX(1, 1)), Connector(7, 1, DevX(1, 0), DevX(1, 2))),
             Link(3, DevX(1, 0), Mid(1), DevX(2, 0), Mid(2)));
    EXPECT_EQ(Plot(1), expected);
}

TEST_F(PlotConnTest, ConnectorsBackwardsOrWithoutLengthAreNotDrawn) {
    AddSymbol(1, Jan(5), 0);
    AddSymbol(1, Jan(5), 0);  // the same date: the same x
    AddSymbol(1, Jan(10), 0);
    Connect(1, 2, 0, 1);      // a target before its own slot
    Connect(1, 0, 1, 1);      // ends with the same x
    Connect(1, 1, 5, 1, 2);   // a target beyond the line's last symbol
    Connect(1, 1, 2, 10, 2);  // no such style
    Relayout();
    EXPECT_TRUE(Plot(1).empty());
}

TEST_F(PlotConnTest, ConnectorsPastTheEdgesAreCutInsideTheTaskArea) {
    app.format.Tool_Conn_Type[2] = 2;  // a bracket above
    AddSymbol(1, Jan(20), 0);
    AddSymbol(1, DateRec{2, 1, 2000, 0}, 0);  // after the end: on the right edge
    Connect(1, 0, 1, 2);
    AddSymbol(2, DateRec{12, 1, 1999, 0}, 0);  // before the start: on the left edge
    AddSymbol(2, Jan(10), 0);
    Connect(2, 0, 1, 2);
    Relayout();
    const PageGeometry& g = app.geometry;

    // Cut 30 units inside the right edge; the bracket has no right tick there.
    const int right = getx(app, g.GRAPH_RT - 30);
    EXPECT_EQ(Plot(1), Connector(2, 1, DevX(1, 0), right, kEndsOpenRight));
    EXPECT_EQ(Plot(1).size(), 2u);
    // Cut 30 units inside the left edge, with both ticks.
    const int left = getx(app, g.COL1_RT + 30);
    EXPECT_EQ(Plot(2), Connector(2, 2, left, DevX(2, 1)));
    EXPECT_EQ(Plot(2).size(), 3u);
}

TEST_F(PlotConnTest, ConnectorsEntirelyOutsideTheTaskAreaAreNotDrawn) {
    AddSymbol(1, DateRec{11, 1, 1999, 0}, 0);
    AddSymbol(1, DateRec{12, 1, 1999, 0}, 0);
    AddSymbol(1, DateRec{2, 1, 2000, 0}, 0);
    AddSymbol(1, DateRec{3, 1, 2000, 0}, 0);
    Connect(1, 0, 1, 1);
    Connect(1, 2, 3, 1);
    Relayout();
    // Both ends sit on the same edge: no length, and both outside.
    EXPECT_TRUE(Plot(1).empty());
    LinkIn(1, 0).Dev_X = static_cast<std::int16_t>(getx(app, app.geometry.COL1_RT) - 40);
    EXPECT_TRUE(Plot(1).empty());
    LinkIn(1, 3).Dev_X = static_cast<std::int16_t>(getx(app, app.geometry.GRAPH_RT) + 40);
    EXPECT_TRUE(Plot(1).empty());
}

TEST_F(PlotConnTest, DateSensitiveConnectorsSplitAtTheLinesCurrentDate) {
    app.format.bConnDateSens = 1;
    app.format.Tool_Conn_Type[1] = 1;  // a bar
    app.format.Tool_Conn_Type[7] = 7;  // a line along the symbol row
    AddSymbol(1, Jan(5), 0);
    AddSymbol(1, Jan(25), 0);
    Connect(1, 0, 1, 1);
    AddSymbol(2, Jan(5), 0);
    AddSymbol(2, Jan(25), 0);
    Connect(2, 0, 1, 7);
    Relayout();
    const int today = app.geometry.Cum_CurdPos;

    const std::vector<Prim> bar = Plot(1);
    ASSERT_EQ(bar.size(), 2u);
    EXPECT_EQ(bar[0].points,
              (std::vector<Point>{{DevX(1, 0), Mid(1) - 100}, {today, Mid(1) + 100}}));
    EXPECT_EQ(bar[0].brush, ColorBrush(app.format.Tool_Conn_FillColor[1]));
    EXPECT_EQ(bar[1].points,
              (std::vector<Point>{{today, Mid(1) - 100}, {DevX(1, 1), Mid(1) + 100}}));
    EXPECT_EQ(bar[1].brush, *app.objects.hWhiteBrushG);

    const std::vector<Prim> line = Plot(2);
    ASSERT_EQ(line.size(), 2u);
    EXPECT_EQ(line[0].pen.style, PenStyle::Solid);
    EXPECT_EQ(line[0].points, (std::vector<Point>{{DevX(2, 0), Mid(2)}, {today, Mid(2)}}));
    EXPECT_EQ(line[1].pen.style, PenStyle::Dot);
    EXPECT_EQ(line[1].points, (std::vector<Point>{{today, Mid(2)}, {DevX(2, 1), Mid(2)}}));

    // Five days later for line 1: the split follows its own current date.
    Line(app.stores, 1).offset_type = 1;
    Line(app.stores, 1).offset_days = 5;
    const std::vector<Prim> shifted = Plot(1);
    ASSERT_EQ(shifted.size(), 2u);
    EXPECT_EQ(shifted[0].points[1].x, DayEndLogicalX(app, 16 + 5));
}

TEST_F(PlotConnTest, ALinkToALineOnTheNextPageEndsAtTheBottomAtItsDate) {
    AddSymbol(5, Jan(8), 0);
    AddSymbol(9, Jan(22), 0);  // page 2
    LinkTo(5, 0, 9, 0, 2);
    Relayout();
    const int bottom = gety(app, app.geometry.GRAPH_BOT);
    const int targetX = GetXPos(app, 9, 0);
    EXPECT_EQ(Plot(5), Link(2, DevX(5, 0), Mid(5), targetX, bottom));
    EXPECT_EQ(Plot(5).back().points[1], (Point{targetX, bottom}));
}

TEST_F(PlotConnTest, ALinkFromThePreviousPageStartsAtTheTopOfTheTaskArea) {
    AddSymbol(3, Jan(8), 0);  // page 1
    AddSymbol(9, Jan(22), 0);
    LinkTo(3, 0, 9, 0, 1);
    app.view.CUR_PAGE = 2;
    Relayout();
    ASSERT_EQ(app.geometry.first_kvn, 7);
    const std::vector<Prim> drawn = Plot(9);
    const int x = DevX(9, 0);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].points,
              (std::vector<Point>{{x, gety(app, app.geometry.THRD_BOT)}, {x, Mid(9)}}));
    EXPECT_EQ(drawn[0].pen, DottedPen(app.format.Tool_Vconn_Color[1]));
}

TEST_F(PlotConnTest, LinksToEarlierLinesOrMissingSymbolsAreNotDrawn) {
    AddSymbol(2, Jan(8), 0);
    AddSymbol(2, Jan(9), 0);
    AddSymbol(3, Jan(10), 0);
    LinkTo(2, 0, 1, 0, 0);      // an earlier line
    LinkTo(2, 1, 3, 4, 0);      // beyond the target line's last symbol
    LinkTo(2, 0, 20, 0, 0, 2);  // beyond the chart
    Relayout();
    EXPECT_TRUE(Plot(2).empty());
}

TEST_F(PlotConnTest, ASourceWithoutPositionStartsAboveItsTarget) {
    AddSymbol(2, Jan(8), 0);
    AddSymbol(3, Jan(20), 0);
    LinkTo(2, 0, 3, 0, 0);
    Relayout();
    LinkIn(2, 0).Dev_X = -1;
    EXPECT_EQ(Plot(2), Link(0, DevX(3, 0), Mid(2), DevX(3, 0), Mid(3)));
}

TEST_F(PlotConnTest, HiddenTaskLinksLeaveTheConnectors) {
    AddSymbol(2, Jan(8), 0);
    AddSymbol(2, Jan(12), 0);
    AddSymbol(3, Jan(20), 0);
    Connect(2, 0, 1, 1);
    LinkTo(2, 0, 3, 0, 0);
    Relayout();
    const std::vector<Prim> connector = Connector(1, 2, DevX(2, 0), DevX(2, 1));
    EXPECT_GT(Plot(2).size(), connector.size());
    app.view.bHideTaskLinks = 1;
    EXPECT_EQ(Plot(2), connector);
}

TEST_F(PlotConnTest, AnUnlockedTaskStoreDrawsNothing) {
    AddSymbol(2, Jan(8), 0);
    AddSymbol(2, Jan(12), 0);
    Connect(2, 0, 1, 1);
    Relayout();
    UnlockTaskData(app);
    EXPECT_TRUE(Plot(2).empty());
    EXPECT_EQ(ShownTexts(),
              std::vector<std::string>{"Program Error 03 - Contact Technical Support"});
}

}  // namespace
}  // namespace korvane::symbols_test
