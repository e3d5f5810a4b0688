// Clicking in the real window on the offscreen platform: mouse events at positions computed
// from the geometry select a line and a symbol and leave their highlights in the backing
// image, at 100 % and at Fit in Window, scrolled and not; a drag shows the guide line and the
// date window with the date under the pointer, and erases the line as the pointer moves on;
// Escape takes everything away again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <memory>

#include "chart_view.h"
#include "main_window.h"
#include "moving_window.h"
#include "platform/testing/test_services.h"
#include "shell/chart_access.h"
#include "shell/columinf.h"
#include "shell/draw.h"
#include "shell/lock.h"
#include "shell/memory.h"
#include "shell/view.h"
#include "shell/window_pos.h"
#include "shell/wndproc.h"
#include "shown_window.h"
#include "timescale/convert.h"
#include "timescale/grafcalc.h"
#include "toolbox_window.h"

namespace korvane {
namespace {

using gui_testing::IsDark;
using gui_testing::Settle;
using gui_testing::ShownWindow;

class ClickWindowTest : public ::testing::Test {
  protected:
    ClickWindowTest() {
        EXPECT_TRUE(shown.started);
        window->toolbox()->hide();  // out of the way of the clicks
        AppState& a = app();
        LockTaskData(a);
        PutColumnInfo(a, 1, 2, "Ab");  // the rest of its bar is blanks
        UnlockTaskData(a);
        // A symbol in the middle of line 3.
        ChartStores& st = a.stores;
        EXPECT_EQ(GetMoreSymMemory(a), 1);
        const std::int32_t s = ++st.LastSym;
        Line(st, 3).last_sym = 0;
        SymbolSlot(st, 3, 0) = s;
        Sym(st, s).Sym_Type = 1;
        Sym(st, s).Sym_Date = DateRec{6, 15, a.calendar.StartDate.year, 0};
        a.format.DefaultSymDate_Disp = 3;
        a.format.DefaultSymText_Disp = 3;
        Repaint();
    }
    AppState& app() { return window->state(); }
    ChartView& view() { return *window->chartView(); }
    QWidget* client() { return view().clientArea(); }
    const QImage& Image() { return view().backingImage(); }

    void Repaint() {
        RefreshWholeWindow(app());
        client()->repaint();
        Settle();
    }

    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers mods = Qt::NoModifier) {
        const QPointF p(at);
        QMouseEvent event(type, p, client()->mapToGlobal(p), button, held, mods);
        QApplication::sendEvent(client(), &event);
    }
    void Press(QPoint at) { Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
    void Release(QPoint at) { Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }
    void MoveHeld(QPoint at) { Mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
    void Click(QPoint at) {
        Press(at);
        Release(at);
        Settle();
    }

    int LineY(int line) { return Line(app().stores, line).line_top; }
    int SymX() { return SymLink(app().stores, SymbolAt(app().stores, 3, 0)).Win_X; }
    int WX(int logical) { return WinX(app(), logical); }
    int WY(int logical) { return WinY(app(), logical); }
    QPoint OnDescription(int line) {
        const PageGeometry& g = app().geometry;
        return {WX(g.COL1_LEFT + 120), LineY(line)};
    }

    // Dark pixels in the band of rows around y between two x positions, in percent.
    int DarkIn(int y, int from, int to) {
        int dark = 0;
        int all = 0;
        for (int row = y - 4; row <= y + 4; ++row)
            for (int x = from; x < to; ++x, ++all) dark += IsDark(Image(), x, row) ? 1 : 0;
        return all == 0 ? 0 : 100 * dark / all;
    }

    ShownWindow shown;
    std::unique_ptr<KorvaneMainWindow>& window = shown.window;
};

// Each zoom and scroll: a click on a description selects the line and lights its bar, a
// click on the symbol selects it and draws its box, a click on an empty place takes both
// away.
TEST_F(ClickWindowTest, ClicksSelectAndHighlightAtEveryZoomAndScroll) {
    struct Case {
        const char* what;
        int zoom;
        int vscroll;
    } cases[] = {{"100 %", 100, 0}, {"100 % scrolled", 100, 3}, {"fit in window", 0, 0}};
    for (const Case& c : cases) {
        app().view.Mag_Factor = static_cast<std::int16_t>(c.zoom);
        app().view.nVscrollPos = static_cast<std::int16_t>(c.vscroll);
        Repaint();
        ASSERT_EQ(app().view.nVscrollPos, c.vscroll) << c.what;

        // The bar: the text padded to ten characters; its blanks right of the text.
        const QPoint desc = OnDescription(2);
        const int barLeft = WX(app().geometry.COL1_LEFT + 50) + 25;
        const int barRight = barLeft + 20;
        Click(desc);
        EXPECT_EQ(app().view.Select_Flag, 1) << c.what;
        EXPECT_EQ(app().view.Select_LineNo, 2) << c.what;
        // The bar is black, with the text in white.
        EXPECT_GT(DarkIn(desc.y(), barLeft, barRight), 90) << c.what;

        Click({SymX(), LineY(3)});
        EXPECT_EQ(app().view.Select_Flag, 2) << c.what;
        EXPECT_EQ(app().view.Select_KvnNo, 0) << c.what;
        EXPECT_LT(DarkIn(desc.y(), barLeft, barRight), 10) << c.what;  // the bar is gone
        const platform::Rect box = app().view.sel.Sym_Sel;
        const int scrollY = ScrollY(app());
        const int boxTop = box.top - scrollY;
        EXPECT_TRUE(IsDark(Image(), (box.left + box.right) / 2 - ScrollX(app()), boxTop)) << c.what;

        const PageGeometry& g = app().geometry;
        Click({WX(g.GRAPH_LEFT + (g.GRAPH_RT - g.GRAPH_LEFT) / 10), LineY(5)});
        EXPECT_EQ(app().view.Select_Flag, -1) << c.what;
        EXPECT_FALSE(IsDark(Image(), (box.left + box.right) / 2 - ScrollX(app()), boxTop))
            << c.what;
    }
    // Highlighting a line makes its description fonts with the line group locked: no
    // program error comes up on the way.
    for (const platform::MessageBoxRequest& m : shown.boxes.shown) ADD_FAILURE() << m.text;
}

TEST_F(ClickWindowTest, ADragShowsTheGuideLineAndTheDateWindowAndEscapeEndsIt) {
    const PageGeometry& g = app().geometry;
    const int from = WX(g.GRAPH_LEFT + (g.GRAPH_RT - g.GRAPH_LEFT) / 10);
    const int y = LineY(4);
    const int probeY = (WY(g.THRD_BOT) + LineY(0)) / 2;  // between the area's top and line 0
    Press({from, y});
    for (int i = 1; i <= 10; ++i) MoveHeld({from + 20 * i, y});
    Settle();
    const int at = from + 200;
    EXPECT_TRUE(app().view.bMoving);
    EXPECT_TRUE(IsDark(Image(), at, probeY));
    EXPECT_FALSE(IsDark(Image(), at - 20, probeY));  // the line before was erased
    MovingWindow* dates = window->movingWindow();
    ASSERT_TRUE(dates->isVisible());
    const WorkDate under = PointerToDate(app(), at);
    EXPECT_TRUE(
        dates->secondLine().startsWith(QString::fromStdString(DateToString(under, app().intl))));
    EXPECT_EQ(dates->firstLine().toStdString(), MovingWindowText(app()).first);

    MoveHeld({at + 30, y});
    Settle();
    EXPECT_FALSE(IsDark(Image(), at, probeY));
    EXPECT_TRUE(IsDark(Image(), at + 30, probeY));

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(client(), &escape);
    Settle();
    EXPECT_FALSE(dates->isVisible());
    EXPECT_FALSE(app().view.bMoving || app().view.bChildWindow || app().view.bAddSym);
    EXPECT_FALSE(IsDark(Image(), at + 30, probeY));  // redrawn without the guide line
    Release({at + 30, y});
    Settle();
    EXPECT_EQ(Line(app().stores, 4).last_sym, -1);  // nothing was added
    EXPECT_FALSE(app().stores.bNeedSave);
}

TEST_F(ClickWindowTest, WhatChangedDuringADragIsDrawnAfterTheRelease) {
    const PageGeometry& g = app().geometry;
    const int from = WX(g.GRAPH_LEFT + (g.GRAPH_RT - g.GRAPH_LEFT) / 10);
    const int y = LineY(4);
    const QPoint desc = OnDescription(5);
    const int left = WX(g.COL1_LEFT + 50);
    const int right = WX(g.COL1_RT - 50);
    ASSERT_EQ(DarkIn(desc.y(), left, right), 0);
    Press({from, y});
    for (int i = 1; i <= 10; ++i) MoveHeld({from + 10 * i, y});
    LockTaskData(app());
    PutColumnInfo(app(), 1, 5, "WWWWWWWWWWWWWWWW");
    UnlockTaskData(app());
    RefreshWholeWindow(app());
    Settle();
    EXPECT_EQ(DarkIn(desc.y(), left, right), 0);  // the drag holds the window
    Release({from + 100, y});
    Settle();
    EXPECT_GT(DarkIn(desc.y(), left, right), 0);
}

TEST_F(ClickWindowTest, AnExposedPartShowsTheHighlightStill) {
    Click(OnDescription(2));
    const QPoint desc = OnDescription(2);
    // The blanks that pad "Ab" to ten characters, right of its letters.
    const int barLeft = WX(app().geometry.COL1_LEFT + 50) + 25;
    const int barRight = barLeft + 20;
    ASSERT_GT(DarkIn(desc.y(), barLeft, barRight), 90);
    // A repaint that nothing asked the chart for (a child window moved away) keeps it.
    client()->repaint();
    Settle();
    EXPECT_EQ(app().view.Select_Flag, 1);
    EXPECT_GT(DarkIn(desc.y(), barLeft, barRight), 90);
}

}  // namespace
}  // namespace korvane
