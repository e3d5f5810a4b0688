// Edit ▸ Undo and Redo in the real window: their keys take back and redo a command's change,
// and the items grey and ungrey with the history.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

#include "chart_view.h"
#include "resources/command_ids.h"
#include "shown_window.h"

namespace korvane {
namespace {

using gui_testing::Settle;

TEST(UndoWindowTest, CtrlZTakesBackACommandAndCtrlYRedoesIt) {
    gui_testing::ShownWindow shown;
    ASSERT_TRUE(shown.started);
    KorvaneMainWindow& window = *shown.window;
    AppState& app = window.state();
    QAction* undo = window.menuAction(kCmdUndo);
    QAction* redo = window.menuAction(kCmdRedo);
    ASSERT_NE(undo, nullptr);
    ASSERT_NE(redo, nullptr);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());

    const std::int16_t start = app.format.bPageNo;
    window.menuAction(kCmdPageNumbers)->trigger();
    const std::int16_t toggled = app.format.bPageNo;
    ASSERT_NE(toggled, start);
    EXPECT_TRUE(undo->isEnabled());

    QWidget* view = window.chartView()->clientArea();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(app.format.bPageNo, start);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(redo->isEnabled());

    QTest::keyClick(view, Qt::Key_Y, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(app.format.bPageNo, toggled);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    Settle();
    EXPECT_EQ(app.format.bPageNo, toggled);
    EXPECT_FALSE(redo->isEnabled());
}

}  // namespace
}  // namespace korvane
