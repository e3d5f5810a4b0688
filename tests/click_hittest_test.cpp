// Hit testing over the geometry of a painted chart: the line nearest the pointer, the symbol
// nearest it on that line with the tolerance of the zoom and the tool mode, and the symbols a
// click must not select.
#include "click_fixture.h"

namespace korvane::click_test {
namespace {

class HitTest : public ClickTest {
  protected:
    HitTest() {
        AddSymbol(1, Day(3, 2));          // slot 0
        AddSymbol(1, Day(3, 2));          // slot 1, the same date
        AddSymbol(1, Day(6, 1));          // slot 2
        AddSymbol(3, Day(12, 31, 2025));  // before the start
        AddSymbol(5, Day(9, 1));
        Show();
    }

    struct Result {
        int found;
        int flag;
        int line;
        int slot;
        friend bool operator==(const Result&, const Result&) = default;
    };
    Result Symbol(int x, int y) {
        LockTaskData(app);
        const int found = GetSymbol(app, x, y, 0);
        UnlockTaskData(app);
        return {found, View().Select_Flag, View().Select_LineNo, View().Select_KvnNo};
    }
    Result LineAt(int y) {
        LockTaskData(app);
        const int found = GetLine(app, y, 0);
        UnlockTaskData(app);
        return {found, View().Select_Flag, View().Select_LineNo, View().Select_KvnNo};
    }
};

TEST_F(HitTest, TheLineNearestThePointer) {
    const int gap = LineY(3) - LineY(2);
    ASSERT_GT(gap, 2);
    const PageGeometry& g = app.geometry;
    struct Case {
        const char* what;
        int y;
        Result expected;
    } cases[] = {
        {"on the line", LineY(2), {1, 1, 2, -1}},
        {"halfway goes to the upper line", LineY(2) + gap / 2, {1, 1, 2, -1}},
        {"past halfway", LineY(2) + gap / 2 + 1, {1, 1, 3, -1}},
        {"the first line from the top of the area", WY(g.THRD_BOT), {1, 1, 0, -1}},
        {"above the line area", WY(g.THRD_BOT) - 1, {0, -1, -1, -1}},
        {"below the line area", WY(g.GRAPH_BOT) + 1, {0, -1, -1, -1}},
    };
    for (const Case& c : cases) EXPECT_EQ(LineAt(c.y), c.expected) << c.what;
}

TEST_F(HitTest, TheSymbolNearestThePointerWithinTheTolerance) {
    // The limit is inclusive: tol selects and tol + 1 does not, though the line stays in
    // Select_LineNo.
    const int tol = getx(app, 50);  // 100 %, add mode
    const int y = LineY(1);
    struct Case {
        const char* what;
        int x;
        int y;
        Result expected;
    } cases[] = {
        {"two symbols at one date: the first slot", SymX(1, 0), y, {1, 2, 1, 0}},
        {"at the tolerance", SymX(1, 2) + tol, y, {1, 2, 1, 2}},
        {"past the tolerance: the line stays", SymX(1, 2) + tol + 1, y, {0, -1, 1, -1}},
        {"dated before the start", SymX(3, 0), LineY(3), {0, -1, 3, -1}},
        {"a line without symbols", SymX(1, 0), LineY(4), {0, -1, 4, -1}},
        {"no line", SymX(1, 0), WY(app.geometry.THRD_BOT) - 2, {0, -1, -1, -1}},
    };
    for (const Case& c : cases) EXPECT_EQ(Symbol(c.x, c.y), c.expected) << c.what;
}

TEST_F(HitTest, ToleranceFollowsZoomAndToolMode) {
    struct Case {
        int zoom;
        int mode;
        int logical;  // -1: the caller's
    } cases[] = {{0, 0, 150},  {50, 0, 150}, {75, 0, 150},  {100, 0, 50}, {200, 0, 25},
                 {400, 0, 25}, {150, 0, -1}, {200, 1, 300}, {50, 1, 300}};
    for (const Case& c : cases) {
        app.view.Mag_Factor = static_cast<std::int16_t>(c.zoom);
        app.view.tools.Selected_Tool_Mode = static_cast<std::int16_t>(c.mode);
        // The caller's 77 comes back unscaled, while the listed distances pass through getx.
        EXPECT_EQ(SymbolTolerance(app, 77), c.logical < 0 ? 77 : getx(app, c.logical))
            << c.zoom << " % in mode " << c.mode;
    }
}

TEST_F(HitTest, AtTwoHundredAndFiftyPercentTheToleranceIsOnThePaintedChart) {
    for (int zoom : {200, 50}) {
        app.view.Mag_Factor = static_cast<std::int16_t>(zoom);
        Show();
        const int tol = getx(app, zoom == 200 ? 25 : 150);
        EXPECT_EQ(Symbol(SymX(5, 0) - tol, LineY(5)).found, 1) << zoom;
        EXPECT_EQ(Symbol(SymX(5, 0) - tol - 1, LineY(5)).found, 0) << zoom;
    }
}

TEST_F(HitTest, ASymbolScrolledOutOfTheWindowIsNotSelected) {
    app.view.Mag_Factor = 200;
    Show();
    // Scroll until the symbol stands just left of the window's edge.
    const int devX = SymLink(app.stores, SymbolAt(app.stores, 5, 0)).Dev_X;
    // The division drops the remainder and the extra step passes the edge: 205 / 8 + 1 is 26, and
    // 26 steps of 8 move 208, leaving the symbol at -3.
    app.view.nHscrollPos = static_cast<std::int16_t>(devX / app.view.xChar + 1);
    app.device.scroll_max_x = 1000;
    Show();
    app.view.tools.Selected_Tool_Mode = 1;  // the widest tolerance
    // The symbol must be outside the window yet within reach of x 0, so that distance cannot
    // explain the empty result.
    ASSERT_LT(SymX(5, 0), 0);
    ASSERT_LE(-SymX(5, 0), getx(app, 300));
    EXPECT_EQ(Symbol(0, LineY(5)), (Result{0, -1, 5, -1}));
}

}  // namespace
}  // namespace korvane::click_test
