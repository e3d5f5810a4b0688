// Editing in the real window on the offscreen platform: symbols added by a drag along a line
// at the date under the pointer, moved to another date, added connected to the symbol the
// drag starts on; lines cut and pasted at a click; the close question after the change.
#include <gtest/gtest.h>

#include "chart_gestures.h"
#include "resources/command_ids.h"
#include "shell/memory.h"
#include "shell/toolmode.h"

namespace korvane {
namespace {

using EditingWindowTest = gui_testing::ChartGesturesTest;

TEST_F(EditingWindowTest, ADragAlongALineAddsASymbolAtTheDateUnderThePointer) {
    const int y = LineY(1);
    Click({ScheduleX(30), y});  // a press and release without moving adds nothing
    EXPECT_EQ(Last(1), -1);
    EXPECT_FALSE(app().stores.bNeedSave);

    app().view.tools.SelectedSymbol = 3;
    const int to = ScheduleX(60);
    Drag({ScheduleX(30), y}, {to, y});
    ASSERT_EQ(Last(1), 0);
    EXPECT_EQ(DayOf(1, 0), DateAt(to));
    EXPECT_EQ(SymAt(1, 0).Sym_Type, 3);
    EXPECT_TRUE(app().stores.bNeedSave);

    // The change is what the close question asks about: Cancel keeps the window.
    boxes.queueAnswer(platform::IDCANCEL);
    window->close();
    gui_testing::Settle();
    EXPECT_TRUE(window->isVisible());
    ASSERT_FALSE(boxes.shown.empty());
}

TEST_F(EditingWindowTest, ASymbolIsMovedByADragAndADragFromItAddsAConnectedOne) {
    const int y = LineY(2);
    Drag({ScheduleX(20), y}, {ScheduleX(40), y});
    ASSERT_EQ(Last(2), 0);

    // Select mode: the symbol goes to the date of the release.
    app().view.tools.Selected_Tool_Mode = 1;
    ApplyToolMode(app());
    const int moveTo = ScheduleX(50);
    Drag({SymX(2, 0), y}, {moveTo, y});
    ASSERT_EQ(Last(2), 0);
    EXPECT_EQ(DayOf(2, 0), DateAt(moveTo));

    // Add mode with a connector tool: a drag from the symbol adds one connected to it.
    app().view.tools.Selected_Tool_Mode = 0;
    ApplyToolMode(app());
    app().view.tools.SelectedConn = 2;
    const int addAt = ScheduleX(80);
    Drag({SymX(2, 0), y}, {addAt, y});
    ASSERT_EQ(Last(2), 1);
    EXPECT_EQ(DayOf(2, 1), DateAt(addAt));
    const SymLinkRec& first = SymLink(app().stores, SymbolAt(app().stores, 2, 0));
    EXPECT_EQ(first.Conn1_To, 1);
    EXPECT_EQ(first.Conn1_Type, 2);
}

TEST_F(EditingWindowTest, ClicksJoinTwoSymbolsByAConnectorAndByATaskLink) {
    Drag({ScheduleX(20), LineY(1)}, {ScheduleX(30), LineY(1)});
    Drag({ScheduleX(20), LineY(1)}, {ScheduleX(60), LineY(1)});
    Drag({ScheduleX(20), LineY(3)}, {ScheduleX(70), LineY(3)});
    ASSERT_EQ(Last(1), 1);
    ASSERT_EQ(Last(3), 0);
    app().view.tools.Selected_Tool_Mode = 1;
    ApplyToolMode(app());
    struct Case {
        bool link;
        int line, slot;
    };
    for (const Case c : {Case{false, 1, 1}, Case{true, 3, 0}}) {
        Click({SymX(1, 0), LineY(1)});  // the first symbol, then the tool: command 309
        ASSERT_EQ(app().view.Select_Flag, 2);
        EXPECT_TRUE(boxes.shown.empty()) << "selecting it";
        app().view.tools.bVertConnecting = c.link;
        window->onCommand(kCmdConnectFromSymbol);
        Click({SymX(c.line, c.slot), LineY(c.line)});
        Repaint();
        EXPECT_TRUE(boxes.shown.empty()) << c.link;
    }
    const SymLinkRec& first = SymLink(app().stores, SymbolAt(app().stores, 1, 0));
    EXPECT_EQ(first.Conn1_To, 1);
    EXPECT_EQ(first.Link1_Line, 3);
    EXPECT_EQ(first.Link1_Sym, 0);
}

TEST_F(EditingWindowTest, TwoLinesCutAndPastedAtAnotherLine) {
    Click(OnDescription(0));
    Mouse(QEvent::MouseButtonPress, OnDescription(1), Qt::LeftButton, Qt::ShiftModifier);
    Release(OnDescription(1));
    gui_testing::Settle();
    ASSERT_EQ(app().view.NumSelectedLines, 1);
    window->onCommand(kCmdCut);
    Repaint();
    EXPECT_EQ(Desc(0), "Task 2");
    EXPECT_EQ(Desc(1), "Task 3");
    window->onCommand(kCmdPasteLine);
    ASSERT_TRUE(app().view.bPasteLine);
    Click({ScheduleX(10), LineY(1)});  // after line 1
    Repaint();
    EXPECT_EQ(Desc(0), "Task 2");
    EXPECT_EQ(Desc(1), "Task 3");
    EXPECT_EQ(Desc(2), "Task 0");
    EXPECT_EQ(Desc(3), "Task 1");
    EXPECT_TRUE(app().stores.bNeedSave);
}

}  // namespace
}  // namespace korvane
