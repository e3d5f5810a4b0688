// The named repaint regions: each invalidates exactly its rectangle, in window positions.
#include <gtest/gtest.h>

#include "pass_fixture.h"
#include "shell/draw.h"

namespace korvane::pass_test {
namespace {

class RegionsTest : public PassTest {
  protected:
    // The scroll position is set before Pass() so that the stored line tops already include it,
    // and the list is cleared afterwards so that only the region call under test is counted.
    RegionsTest() {
        app.view.nHscrollPos = 2;
        app.view.nVscrollPos = 3;
        Pass();  // lays out the page and its scrolled line positions
        tp.window.invalidated.clear();
        // Anything but -1 serves here: Invalidated() expects the region call to have put -1 back.
        app.view.NumSelectedLines = 4;
    }
    static constexpr int kSx = 16;  // 2 cells of 8 pixels
    static constexpr int kSy = 48;  // 3 cells of 16 pixels
    int WX(int logical) const { return X(logical) - kSx; }
    int WY(int logical) const { return Y(logical) - kSy; }

    // The one rectangle the last region invalidated, with erasing.
    Rect Invalidated() const {
        // ASSERT macros need a void function, so the empty case is left by hand before back() is
        // called.
        EXPECT_EQ(tp.window.invalidated.size(), 1u);
        if (tp.window.invalidated.empty()) return {};
        const auto& inv = tp.window.invalidated.back();
        EXPECT_TRUE(inv.erase);
        EXPECT_TRUE(inv.rect.has_value());
        EXPECT_EQ(app.view.NumSelectedLines, -1);
        return inv.rect.value_or(Rect{});
    }
    // The band of the selected line: top and bottom.
    std::pair<int, int> Band(int line, int divisor) const {
        // Works out the band from the page geometry: one strip above the line's top to one strip
        // below it, a strip being the task area's height divided by divisor. With an area of 600
        // pixels, divisor 12 and a line top of 300, the strip is 50 and the band runs from 250 to
        // 350. line_top is already a window position, so only the area's top goes through WY().
        const PageGeometry& g = app.geometry;
        const int strip = Y(g.GRAPH_BOT - g.THRD_BOT) / divisor;
        const int areaTop = WY(g.THRD_BOT);
        const int top = line == app.geometry.first_kvn
                            ? areaTop
                            : std::max(Line(app.stores, line).line_top - strip, areaTop);
        // The bottom is measured from the final top, so a band cut off at the area's top keeps its
        // full height of two strips.
        return {top, top + 2 * strip};
    }
};

TEST_F(RegionsTest, AreaRegions) {
    const PageGeometry& g = app.geometry;
    RefreshSchedArea(app);
    EXPECT_EQ(Invalidated(),
              (Rect{WX(g.COL1_RT - 100), WY(g.THRD_BOT), WX(g.CHART_RT + 100), WY(g.GRAPH_BOT)}));
    EXPECT_EQ(app.pass.invalrect, Invalidated());

    tp.window.invalidated.clear();
    RefreshGraphArea(app);
    EXPECT_EQ(Invalidated(),
              (Rect{WX(g.CHART_LEFT), WY(g.THRD_BOT), WX(g.CHART_RT + 100), WY(g.GRAPH_BOT)}));

    tp.window.invalidated.clear();
    app.geometry.LEG_BOT = 9700;
    RefreshLegend(app);
    EXPECT_EQ(Invalidated(),
              (Rect{WX(g.CHART_LEFT - 100), WY(g.GRAPH_BOT), WX(g.CHART_RT + 100), WY(9800)}));
}

TEST_F(RegionsTest, WholeScreen) {
    // Set beforehand to show that a whole repaint cancels a pending single-line one.
    app.pass.bRefreshingLine = true;
    RefreshScreen(app);
    ASSERT_EQ(tp.window.invalidated.size(), 1u);
    EXPECT_FALSE(tp.window.invalidated[0].rect.has_value());
    EXPECT_TRUE(tp.window.invalidated[0].erase);
    EXPECT_EQ(app.view.NumSelectedLines, -1);
    EXPECT_FALSE(app.pass.bRefreshingLine);
}

TEST_F(RegionsTest, LineBandAcrossTheChartCentredOnTheLine) {
    const PageGeometry& g = app.geometry;
    app.view.Select_LineNo = 3;
    RefreshLine(app);
    const auto [top, bottom] = Band(3, 12);  // 7 lines per page: 2/12 of the task area
    EXPECT_EQ(Invalidated(), (Rect{WX(g.CHART_LEFT - 100), top, WX(g.CHART_RT + 500), bottom}));
    EXPECT_TRUE(app.pass.bRefreshingLine);
    const int mid = Line(app.stores, 3).line_top;
    EXPECT_EQ(mid - top, bottom - mid);
}

TEST_F(RegionsTest, FirstLinesBandStartsAtTheTopOfTheTaskArea) {
    app.view.Select_LineNo = 0;
    GetInvalRect(app);
    EXPECT_EQ(app.pass.invalrect.top, WY(app.geometry.THRD_BOT));
    EXPECT_TRUE(tp.window.invalidated.empty());  // computed only
}

TEST_F(RegionsTest, SchedLineAndColumnBands) {
    const PageGeometry& g = app.geometry;
    app.view.Select_LineNo = 2;
    const auto [top, bottom] = Band(2, 12);
    RefreshSchedLine(app);
    EXPECT_EQ(Invalidated(), (Rect{WX(g.COL1_RT - 100), top, WX(g.CHART_RT + 500), bottom}));

    struct ColumnCase {
        int column;
        int left;
        int right;
    };
    // The optional columns get a width and the page is laid out again before their edges are used.
    // g is a reference, so the table below reads the new edges.
    app.format.OptCol1_Width = 1.0f;
    app.format.OptCol2_Width = 1.0f;
    Pass();
    for (const ColumnCase& c :
         {ColumnCase{1, g.CHART_LEFT, g.COL1_RT}, ColumnCase{2, g.OPTCOL1_LEFT, g.OPTCOL1_RT},
          ColumnCase{3, g.OPTCOL2_LEFT, g.OPTCOL2_RT},
          ColumnCase{0, g.CHART_LEFT - 100, g.CHART_RT + 500}}) {
        tp.window.invalidated.clear();
        RefreshCol(app, c.column);
        const auto [t, b] = Band(2, 12);
        EXPECT_EQ(Invalidated(), (Rect{WX(c.left), t, WX(c.right), b})) << "column " << c.column;
    }
}

TEST_F(RegionsTest, BandHeightFollowsTheLinesPerPage) {
    ChartStores& st = app.stores;
    st.TaskData.resize(60);
    st.SymPtr.resize(60 * kSlotsPerLine, -1);
    st.Memory_Lines = st.Num_Lines = 59;
    app.view.Select_LineNo = 4;
    // 10, 15 and 20 lines divide the area by that same number, 40 is held to 20, and 9 falls back
    // to 12. In an area of 600 pixels, 15 lines give strips of 40 and a band of 80, while 40 lines
    // give strips of 30 and a band of 60.
    for (auto [perPage, divisor] : {std::pair{15, 15}, std::pair{10, 10}, std::pair{20, 20},
                                    std::pair{40, 20}, std::pair{9, 12}}) {
        app.format.Lines_Per_Page = static_cast<std::int16_t>(perPage);
        Pass();
        tp.window.invalidated.clear();
        RefreshLine(app);
        const auto [top, bottom] = Band(4, divisor);
        const Rect r = Invalidated();
        EXPECT_EQ(r.top, top) << perPage << " lines per page";
        EXPECT_EQ(r.bottom, bottom) << perPage << " lines per page";
    }
}

TEST_F(RegionsTest, BandOfAPageBeforeTheFirstLineIsNothing) {
    app.view.CUR_PAGE = 0;
    app.view.Select_LineNo = 1;
    RefreshLine(app);
    RefreshSchedLine(app);
    RefreshCol(app, 1);
    EXPECT_TRUE(tp.window.invalidated.empty());
    // Nor a line that does not exist.
    app.view.CUR_PAGE = 1;
    app.view.Select_LineNo = 500;
    RefreshLine(app);
    EXPECT_TRUE(tp.window.invalidated.empty());
}

TEST_F(RegionsTest, OneLinesRepaintDrawsThatLine) {
    SetDescription(3, "Line three");
    SetDescription(5, "Line five");
    Pass();
    app.view.Select_LineNo = 3;
    RefreshLine(app);
    // RefreshLine() leaves its rectangle in invalrect, which serves here as the update area of the
    // paint.
    Paint(app.pass.invalrect);
    EXPECT_EQ(TextsContaining("Line three").size(), 1u);
    EXPECT_FALSE(app.pass.bRefreshingLine);  // cleared after the paint
}

}  // namespace
}  // namespace korvane::pass_test
