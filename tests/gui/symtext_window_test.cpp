// Joining symbols by clicks in the real window on the offscreen platform: a symbol clicked on
// the chart, a connector or task-link tool clicked in the toolbox, then a second symbol
// clicked: a connector to a later symbol of the line, a task link to a line on the next page,
// and no connector from a symbol to itself.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <memory>

#include "chart_view.h"
#include "main_window.h"
#include "shell/chart_access.h"
#include "shell/draw.h"
#include "shell/memory.h"
#include "shell/tools.h"
#include "shown_window.h"
#include "toolbox_window.h"

namespace korvane {
namespace {

using gui_testing::Settle;
using gui_testing::ShownWindow;

// Builds a small two-page chart with three symbols and joins them the way a user would. The
// constructor starts the window, makes room in the stores, adds the symbols and repaints. The
// helpers look up a line and slot, or a tool cell, turn it into a point and send mouse events
// there straight to the widget. Each test clicks a source symbol, then a tool, then a target, and
// reads the result from the source's link record. The pending join is held in the view state
// between clicks, so that order matters.
class SymTextWindowTest : public ::testing::Test {
  protected:
    SymTextWindowTest() {
        EXPECT_TRUE(shown.started);
        AppState& a = app();
        // Line numbers index the stores, so reaching line nextPageLine takes nextPageLine + 1
        // lines. With 20 lines per page, nextPageLine is 21 and both the memory and Num_Lines must
        // be at least 22.
        nextPageLine = a.format.Lines_Per_Page + 1;
        while (a.stores.Memory_Lines < nextPageLine + 1) EXPECT_EQ(GetMoreMemory(a), 1);
        if (a.stores.Num_Lines < nextPageLine + 1)
            a.stores.Num_Lines = static_cast<std::int16_t>(nextPageLine + 1);
        const std::int16_t year = a.calendar.StartDate.year;
        AddSymbol(3, DateRec{3, 1, year, 0});
        AddSymbol(3, DateRec{9, 1, year, 0});
        AddSymbol(nextPageLine, DateRec{6, 1, year, 0});
        a.format.DefaultSymDate_Disp = 3;
        a.format.DefaultSymText_Disp = 3;
        Repaint();
    }
    AppState& app() { return window->state(); }
    QWidget* chart() { return window->chartView()->clientArea(); }

    void AddSymbol(int line, DateRec date) {
        ChartStores& st = app().stores;
        EXPECT_EQ(GetMoreSymMemory(app()), 1);
        const std::int32_t s = ++st.LastSym;
        LineRec& rec = Line(st, line);
        ++rec.last_sym;
        SymbolSlot(st, line, rec.last_sym) = s;
        Sym(st, s).Sym_Type = 1;
        Sym(st, s).Sym_Date = date;
    }
    void Repaint() {
        RefreshWholeWindow(app());
        chart()->repaint();
        Settle();
    }

    void ChartMouse(QEvent::Type type, QPoint at) {
        const QPointF p(at);
        // Qt leaves the released button out of the held buttons, so a release reports none.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, p, chart()->mapToGlobal(p), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(chart(), &event);
    }
    // A click on the symbol in a slot of a line of the page shown.
    void ClickSymbol(int line, int slot) {
        const ChartStores& st = app().stores;
        // The point comes from the positions stored when the chart was last drawn, so the line
        // must be on the page shown.
        const QPoint at(SymLink(st, SymbolAt(st, line, slot)).Win_X, Line(st, line).line_top);
        ChartMouse(QEvent::MouseButtonPress, at);
        ChartMouse(QEvent::MouseButtonRelease, at);
        Settle();
    }
    // A click on a tool of the toolbox.
    void ClickTool(ToolArea area, int tool) {
        const platform::Rect r = ToolCellRect(ToolHit{area, tool});
        // Tool cells are measured from below the caption, while the event needs a point in the
        // whole widget.
        const QPointF p(QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2) +
                        QPoint(0, ToolboxWindow::kCaptionHeight));
        ToolboxWindow& box = *window->toolbox();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, p, box.mapToGlobal(p), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(&box, &event);
        }
        Settle();
    }
    void PageDown() {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(chart(), &key);
        Settle();
        Repaint();
    }
    const SymLinkRec& LinkIn(int line, int slot) {
        return SymLink(app().stores, SymbolAt(app().stores, line, slot));
    }
    std::vector<std::string> Messages() const { return shown.boxes.texts(); }

    ShownWindow shown;
    // Refers to the pointer that shown owns. It must stay declared after shown, since members are
    // initialised in that order.
    std::unique_ptr<KorvaneMainWindow>& window = shown.window;
    int nextPageLine = 0;
};

TEST_F(SymTextWindowTest, AConnectorToALaterSymbolButNotToItself) {
    ClickSymbol(3, 0);
    ClickTool(ToolArea::Connectors, 2);
    ASSERT_TRUE(app().view.bConnect);
    ClickSymbol(3, 0);  // itself
    // -1 means the symbol has no connector; the refused click must leave it so and also end the
    // pending join.
    EXPECT_EQ(LinkIn(3, 0).Conn1_To, -1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Connection Not Possible. "});
    EXPECT_FALSE(app().view.bConnect);

    Repaint();
    ClickSymbol(3, 0);
    ClickTool(ToolArea::Connectors, 2);
    ClickSymbol(3, 1);
    EXPECT_EQ(LinkIn(3, 0).Conn1_To, 1);
    EXPECT_EQ(LinkIn(3, 0).Conn1_Type, 2);
    // Still the one message from the refused attempt, so the valid connector raised none.
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(app().stores.bNeedSave);
}

TEST_F(SymTextWindowTest, ATaskLinkToALineOnTheNextPage) {
    ClickSymbol(3, 1);
    ClickTool(ToolArea::TaskLinks, 1);
    ASSERT_TRUE(app().view.tools.bVertConnecting);
    PageDown();
    // ClickSymbol on nextPageLine would miss its target if the page had not turned, so the test
    // stops here in that case.
    ASSERT_EQ(app().view.CUR_PAGE, 2);
    ClickSymbol(nextPageLine, 0);
    EXPECT_EQ(LinkIn(3, 1).Link1_Line, nextPageLine);
    // Link1_Sym is a slot on the target line, not an index into the symbol store: the target was
    // the third symbol added, yet the link names it 0.
    EXPECT_EQ(LinkIn(3, 1).Link1_Sym, 0);
    EXPECT_EQ(LinkIn(3, 1).Link1_Type, 1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(app().view.tools.bVertConnecting);
}

}  // namespace
}  // namespace korvane
