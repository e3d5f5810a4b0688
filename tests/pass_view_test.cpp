// The view functions of the main window: zoom items and their check marks, the right button
// and F11 toggles, the redraw key, paging, scrolling in character cells, and the paint
// handler around the pass.
#include <gtest/gtest.h>

#include "pass_fixture.h"
#include "resources/main_menu.h"
#include "shell/view.h"

namespace korvane::pass_test {
namespace {

using platform::ScrollBar;

// Attaches the main menu and counts the calls of two window hooks, so a test can tell which zoom
// item is checked and how often typed text was taken over.
class ViewTest : public PassTest {
  protected:
    ViewTest() {
        tp.services.menu = &menu;
        app.pass.windowHooks.PickUpText = [this](AppState&) { ++pickUps; };
        app.pass.windowHooks.DeHiliteStuff = [this](AppState&) { ++dehilites; };
    }
    // Returns the one checked zoom item, 0 if none is checked and -1 if several are. Relies on the
    // zoom ids from kCmdViewActual to kCmdView400 being consecutive: with 430 and 435 both
    // checked, the loop stores 430, then turns it into -1.
    int Checked() const {
        int checked = 0;
        for (int id = kCmdViewActual; id <= kCmdView400; ++id)
            if (menu.isChecked(id)) checked = checked == 0 ? id : -1;
        return checked;
    }
    // An invalidation without a rectangle stands for the whole window; only the latest one is
    // looked at.
    bool RedrewWholeWindow() const {
        return !tp.window.invalidated.empty() && !tp.window.invalidated.back().rect.has_value();
    }
    platform::MenuModel menu{MainMenuTemplate()};
    int pickUps = 0;
    int dehilites = 0;
};

struct ZoomItemCase {
    int item;
    // Percentage, with 0 meaning fit in window.
    int mag;
};

class ZoomItemTest : public ViewTest, public ::testing::WithParamInterface<ZoomItemCase> {};

TEST_P(ZoomItemTest, ZoomItemSetsTheFactorMovesTheCheckMarkAndRedraws) {
    const ZoomItemCase c = GetParam();
    app.view.nHscrollPos = 7;
    app.view.nVscrollPos = 9;
    // A stale mark to be removed: if it stayed, Checked() would return -1 for the items other than
    // 435.
    menu.checkItem(kCmdView400, true);
    EXPECT_EQ(ViewCommand(app, c.item), 1);
    EXPECT_EQ(app.view.Mag_Factor, c.mag);
    EXPECT_EQ(Checked(), c.item);
    EXPECT_EQ(app.view.nHscrollPos, 0);
    EXPECT_EQ(app.view.nVscrollPos, 0);
    EXPECT_TRUE(RedrewWholeWindow());
    EXPECT_EQ(pickUps, 1);
}

INSTANTIATE_TEST_SUITE_P(Items, ZoomItemTest,
                         ::testing::Values(ZoomItemCase{430, 100}, ZoomItemCase{431, 75},
                                           ZoomItemCase{432, 50}, ZoomItemCase{433, 0},
                                           ZoomItemCase{434, 200}, ZoomItemCase{435, 400}));

TEST_F(ViewTest, OtherCommandIsNoZoomItem) {
    // 436 is the first number after the zoom items. It must return 0 and leave the zoom, the
    // window and the typed text alone.
    EXPECT_EQ(ViewCommand(app, 436), 0);
    EXPECT_EQ(app.view.Mag_Factor, 100);
    EXPECT_TRUE(tp.window.invalidated.empty());
    EXPECT_EQ(pickUps, 0);
}

TEST_F(ViewTest, RightButtonAlternatesBetweenFitInWindowAndActual) {
    // From a factor other than 0 the first click goes to fit in window; the next goes to 100, not
    // back to 200.
    app.view.Mag_Factor = 200;
    OnRightButtonDown(app);
    EXPECT_EQ(app.view.Mag_Factor, 0);
    EXPECT_EQ(Checked(), kCmdViewFit);
    OnRightButtonDown(app);
    EXPECT_EQ(app.view.Mag_Factor, 100);
    EXPECT_EQ(Checked(), kCmdViewActual);
    OnRightButtonDown(app);
    EXPECT_EQ(app.view.Mag_Factor, 0);
}

TEST_F(ViewTest, F11AlternatesLikeTheRightButton) {
    OnFitActualKey(app);
    EXPECT_EQ(app.view.Mag_Factor, 0);
    EXPECT_EQ(Checked(), kCmdViewFit);
    OnFitActualKey(app);
    EXPECT_EQ(app.view.Mag_Factor, 100);
    EXPECT_EQ(Checked(), kCmdViewActual);
    EXPECT_EQ(pickUps, 2);
    EXPECT_TRUE(RedrewWholeWindow());
}

TEST_F(ViewTest, F9RedrawsEverythingAndKeepsTheSelection) {
    // Unlike RefreshScreen(), which sets NumSelectedLines to -1, this redraw keeps the 2.
    app.view.NumSelectedLines = 2;
    app.pass.bRefreshingLine = true;
    OnRedrawKey(app);
    EXPECT_TRUE(RedrewWholeWindow());
    EXPECT_EQ(pickUps, 1);
    EXPECT_FALSE(app.pass.bRefreshingLine);
    EXPECT_EQ(app.view.NumSelectedLines, 2);
}

TEST_F(ViewTest, PagingStopsAtTheFirstAndTheLastPage) {
    ChartStores& st = app.stores;
    // Both arrays grow together: SymPtr holds kSlotsPerLine entries for each line. Num_Lines is
    // the last index, not the count, so 14 lines give 13.
    st.TaskData.resize(14);
    st.SymPtr.resize(14 * kSlotsPerLine, -1);
    st.Memory_Lines = st.Num_Lines = 13;  // 13 / 7 + 1 = 2 pages
    EXPECT_FALSE(OnPageUp(app));
    EXPECT_EQ(app.view.CUR_PAGE, 1);
    EXPECT_TRUE(tp.window.invalidated.empty());

    app.view.nHscrollPos = 3;
    app.view.nVscrollPos = 4;
    // The scroll bars' own positions are set apart from the view's, to show that a page change
    // returns both to 0.
    tp.window.hPos = tp.window.vPos = 9;
    EXPECT_TRUE(OnPageDown(app));
    EXPECT_EQ(app.view.CUR_PAGE, 2);
    EXPECT_EQ(app.view.nHscrollPos, 0);
    EXPECT_EQ(app.view.nVscrollPos, 0);
    EXPECT_EQ(tp.window.hPos, 0);
    EXPECT_EQ(tp.window.vPos, 0);
    EXPECT_TRUE(RedrewWholeWindow());

    tp.window.invalidated.clear();
    EXPECT_FALSE(OnPageDown(app));
    EXPECT_EQ(app.view.CUR_PAGE, 2);
    EXPECT_TRUE(tp.window.invalidated.empty());
    EXPECT_TRUE(OnPageUp(app));
    EXPECT_EQ(app.view.CUR_PAGE, 1);
    // The two refused calls count as well.
    EXPECT_EQ(pickUps, 4);  // typed text is taken over by every key
}

// ---- scrolling ----

struct ScrollCase {
    const char* what;
    ScrollRequest request;
    // Read for ThumbPosition; the case with Other passes 25 and stays where it is.
    int thumb;
    int start;
    int expectedPos;
};

class ScrollTest : public ViewTest, public ::testing::WithParamInterface<ScrollCase> {};

// A window 300 pixels high with 16-pixel cells and a maximum of 33 rows.
TEST_P(ScrollTest, VerticalScrollMovesByWholeCellsWithinTheRange) {
    const ScrollCase c = GetParam();
    tp.window.client = {1000, 300};
    app.device.scroll_max_y = 33;
    app.view.nVscrollPos = static_cast<std::int16_t>(c.start);
    tp.window.vPos = c.start;
    // Page down from 18 asks for 18 + 18 = 36 cells, is cut to 33, and so moves 15 cells: the
    // content goes up and the move is -240 pixels. The expected move is built from the cut
    // position, because shifting by the requested distance would leave the picture out of step
    // with nVscrollPos.
    const ScrollMove move = OnScroll(app, ScrollBar::Vertical, c.request, c.thumb);
    EXPECT_EQ(app.view.nVscrollPos, c.expectedPos) << c.what;
    EXPECT_EQ(move, (ScrollMove{0, -(c.expectedPos - c.start) * 16})) << c.what;
    EXPECT_EQ(tp.window.vPos, c.expectedPos) << c.what;
    // These hold for requests that move nothing too, such as line up at the top.
    EXPECT_TRUE(app.pass.bScrolling);
    EXPECT_EQ(pickUps, 1);
    EXPECT_EQ(dehilites, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ScrollTest,
    ::testing::Values(
        ScrollCase{"line down", ScrollRequest::LineDown, 0, 0, 1},
        ScrollCase{"line up", ScrollRequest::LineUp, 0, 5, 4},
        ScrollCase{"line up at the top", ScrollRequest::LineUp, 0, 0, 0},
        ScrollCase{"page down: 300 / 16 = 18 cells", ScrollRequest::PageDown, 0, 0, 18},
        ScrollCase{"page down stops at the maximum", ScrollRequest::PageDown, 0, 18, 33},
        ScrollCase{"page up", ScrollRequest::PageUp, 0, 30, 12},
        ScrollCase{"page up stops at the top", ScrollRequest::PageUp, 0, 5, 0},
        ScrollCase{"thumb", ScrollRequest::ThumbPosition, 20, 3, 20},
        ScrollCase{"thumb beyond the range", ScrollRequest::ThumbPosition, 90, 3, 33},
        ScrollCase{"top", ScrollRequest::Top, 0, 12, 0},
        ScrollCase{"bottom", ScrollRequest::Bottom, 0, 12, 33},
        ScrollCase{"thumb tracking", ScrollRequest::Other, 25, 12, 12}));

TEST_F(ViewTest, HorizontalScrollUsesTheCellWidth) {
    app.device.scroll_max_x = 100;
    const ScrollMove move = OnScroll(app, ScrollBar::Horizontal, ScrollRequest::PageDown, 0);
    EXPECT_EQ(app.view.nHscrollPos, 100);  // 1000 / 8 = 125 cells, cut to the maximum
    // 100 cells of 8 pixels: the move follows the cut position, not the 125 cells asked for.
    EXPECT_EQ(move, (ScrollMove{-800, 0}));
    EXPECT_EQ(tp.window.hPos, 100);
}

TEST_F(ViewTest, FitInWindowDoesNotScroll) {
    // A fitted page has nothing to scroll to, so a leftover position of 4 is reset to 0 although
    // the range would allow 5.
    app.view.Mag_Factor = 0;
    app.view.nVscrollPos = 4;
    app.device.scroll_max_y = 700;
    const ScrollMove move = OnScroll(app, ScrollBar::Vertical, ScrollRequest::LineDown, 0);
    EXPECT_EQ(move, ScrollMove{});
    EXPECT_EQ(app.view.nVscrollPos, 0);
}

TEST_F(ViewTest, ScrollWhileAChildOperationHoldsTheWindowMovesNothing) {
    // The position stays as it is, but the typed text is still taken over.
    app.view.bChildWindow = true;
    app.device.scroll_max_y = 33;
    const ScrollMove move = OnScroll(app, ScrollBar::Vertical, ScrollRequest::LineDown, 0);
    EXPECT_EQ(move, ScrollMove{});
    EXPECT_EQ(app.view.nVscrollPos, 0);
    EXPECT_EQ(pickUps, 1);
}

TEST_F(ViewTest, StepOfARequest) {
    // The first four numbers are position, maximum, window size and cell size. 10 / 16 would give
    // 0 cells, so a page is at least 1. The step itself is not cut to the range: page up from 0
    // gives -1, and 300 exceeds the maximum of 50. OnScroll() brings the position back into range.
    // Bottom is the way left to go, 50 - 10 = 40.
    EXPECT_EQ(ScrollStep(ScrollRequest::PageDown, 0, 50, 10, 16, 0), 1);  // at least one cell
    EXPECT_EQ(ScrollStep(ScrollRequest::PageUp, 0, 50, 10, 16, 0), -1);
    EXPECT_EQ(ScrollStep(ScrollRequest::PageDown, 0, 50, 300, 0, 0), 300);  // no cell size
    EXPECT_EQ(ScrollStep(ScrollRequest::Bottom, 10, 50, 300, 16, 0), 40);
}

TEST_F(ViewTest, ScrolledPaintDrawsTheScrolledPage) {
    Paint();
    app.device.scroll_max_y = 33;
    const ScrollMove move = OnScroll(app, ScrollBar::Vertical, ScrollRequest::LineDown, 0);
    ASSERT_EQ(move, (ScrollMove{0, -16}));
    // The window paints the strip the move uncovered.
    ASSERT_TRUE(Paint(Rect{0, 684, 1000, 700}));
    // One row down is 16 pixels, so the origin moves by that much, while the clip limits drawing
    // to the 16-pixel strip at the bottom.
    EXPECT_EQ(dc.windowOrigin(), (Point{0, 16}));
    EXPECT_FALSE(app.pass.bScrolling);
}

// ---- paint handler ----

TEST_F(ViewTest, PaintDrawsReleasesTheObjectsAndClearsTheModes) {
    app.view.bPasteLine = true;
    app.view.bAddSym = app.view.bConnect = app.view.bDescSel = true;
    app.view.bDatePos = app.view.bPmaker = app.view.bUserAbort = true;
    app.view.CurCursor = platform::CursorShape::Cross;
    int raised = 0;
    int grayed = 0;
    app.pass.windowHooks.RaiseToolbox = [&](AppState&) { ++raised; };
    app.pass.windowHooks.GrayMenuItems = [&](AppState&) { ++grayed; };
    ASSERT_TRUE(Paint(Rect{0, 0, 500, 300}));
    EXPECT_FALSE(dc.all().empty());
    // The context belongs to the paint only, so no pointer to it may remain afterwards.
    EXPECT_EQ(app.device.hDCTmp, nullptr);
    EXPECT_FALSE(app.objects.hThickFramePen.has_value());  // the pass's objects are released
    // The modes a paint ends go; a gesture the user armed stays for the next press.
    EXPECT_FALSE(app.view.bDatePos || app.view.bPmaker || app.view.bUserAbort);
    EXPECT_TRUE(app.view.bPasteLine && app.view.bAddSym && app.view.bConnect);
    EXPECT_TRUE(app.view.bDescSel);
    EXPECT_EQ(tp.cursors.shape, platform::CursorShape::Cross);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(grayed, 1);
    EXPECT_EQ(app.view.RedrawType, 0);
    EXPECT_EQ(dc.clipRect(), (Rect{0, 0, 500, 300}));
    // Everything drawn lies in the paint's clip.
    for (const TextOp& t : dc.texts()) {
        ASSERT_TRUE(t.clip.has_value());
        EXPECT_GE(t.clip->left, 0);
        EXPECT_LE(t.clip->bottom, 300);
    }
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace korvane::pass_test
