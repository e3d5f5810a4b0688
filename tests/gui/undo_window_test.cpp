// Edit ▸ Undo and Redo in the real window: their keys take back and redo a command's change, a
// symbol added or moved by a drag, a date shift through its dialog and typed text (the edit
// field's own undo first, typed text a step of its own before the command that takes it over),
// and the items grey and ungrey with the history.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "chart_edit.h"
#include "chart_gestures.h"
#include "files/wrfile.h"
#include "modal_watchdog.h"
#include "resources/command_ids.h"
#include "shell/tools.h"
#include "user_steps.h"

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

class UndoGesturesTest : public gui_testing::ChartGesturesTest {
  protected:
    QAction* UndoItem() { return window->menuAction(kCmdUndo); }
    QAction* RedoItem() { return window->menuAction(kCmdRedo); }
    // The menu items' state, undo first.
    std::pair<bool, bool> Items() { return {UndoItem()->isEnabled(), RedoItem()->isEnabled()}; }

    // A click on a cell of the toolbox (the mode row or a tool), shown for the click and out
    // of the way of the chart's clicks again after it.
    void ToolboxClick(ToolArea area, int tool) {
        window->toolbox()->show();
        gui_testing::ClickTool(*window, area, tool);
        window->toolbox()->hide();
        Settle();
    }
    // Ctrl+Z, or Ctrl+Y with `redo`, in the active window: to the open edit field, else to
    // the chart.
    void UndoKey(bool redo = false) {
        QWidget* edit = window->editControl();
        QWidget* to = edit->isVisible() ? edit : client();
        gui_testing::BackToTheWindow(*window);
        to->setFocus();
        QTest::keyClick(to, redo ? Qt::Key_Y : Qt::Key_Z, Qt::ControlModifier);
        Settle();
        Repaint();
    }
    // The chart file the chart saves to now.
    std::string Saved() {
        const std::string path = scratch.filePath("now.kv3").toStdString();
        EXPECT_EQ(WriteChartFile(app(), path), 1);
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    QTemporaryDir scratch;
};

TEST_F(UndoGesturesTest, ASymbolAddedByADragIsTakenBackAndBroughtBack) {
    ToolboxClick(ToolArea::ModeRow, 0);  // add mode
    ToolboxClick(ToolArea::Symbols, 5);
    EXPECT_EQ(Items(), std::make_pair(false, false)) << "choosing tools changes no chart";
    const int y = LineY(1);
    const int to = ScheduleX(60);
    Drag({ScheduleX(30), y}, {to, y});
    ASSERT_EQ(Last(1), 0);
    ASSERT_EQ(SymAt(1, 0).Sym_Type, 5);
    EXPECT_EQ(Items(), std::make_pair(true, false));
    EXPECT_TRUE(app().stores.bNeedSave);

    UndoKey();
    EXPECT_EQ(Last(1), -1);
    EXPECT_EQ(Items(), std::make_pair(false, true));
    EXPECT_FALSE(app().stores.bNeedSave) << "back in the state last saved";

    UndoKey(true);
    ASSERT_EQ(Last(1), 0);
    EXPECT_EQ(SymAt(1, 0).Sym_Type, 5);
    EXPECT_EQ(DayOf(1, 0), DateAt(to));
    EXPECT_EQ(Items(), std::make_pair(true, false));
    EXPECT_TRUE(app().stores.bNeedSave);
}

TEST_F(UndoGesturesTest, AMoveByADragIsUndoneApartFromTheAdd) {
    const int y = LineY(2);
    const int added = ScheduleX(40);
    Drag({ScheduleX(20), y}, {added, y});
    ASSERT_EQ(Last(2), 0);
    ToolboxClick(ToolArea::ModeRow, 1);  // select and move
    const int moved = ScheduleX(70);
    Drag({SymX(2, 0), y}, {moved, y});
    ASSERT_EQ(DayOf(2, 0), DateAt(moved));

    UndoKey();
    ASSERT_EQ(Last(2), 0);
    EXPECT_EQ(DayOf(2, 0), DateAt(added));
    EXPECT_EQ(Items(), std::make_pair(true, true));
    UndoKey();
    EXPECT_EQ(Last(2), -1);
    UndoKey(true);
    UndoKey(true);
    ASSERT_EQ(Last(2), 0);
    EXPECT_EQ(DayOf(2, 0), DateAt(moved));
}

TEST_F(UndoGesturesTest, ADateShiftThroughItsDialogIsUndone) {
    gui_testing::ModalWatchdog watchdog;
    Drag({ScheduleX(20), LineY(0)}, {ScheduleX(30), LineY(0)});
    Drag({ScheduleX(20), LineY(3)}, {ScheduleX(55), LineY(3)});
    const std::string before = Saved();
    const DateRec first = DayOf(0, 0);
    gui_testing::VisitNextModal([](QWidget* dialog) {
        auto* days = dialog->findChild<QLineEdit*>(QStringLiteral("control1105"));
        auto* ok = dialog->findChild<QAbstractButton*>(QStringLiteral("control1"));
        ASSERT_NE(days, nullptr);
        ASSERT_NE(ok, nullptr);
        days->setText("9");
        ok->click();
    });
    window->menuAction(kCmdShiftAllDates)->trigger();
    Repaint();
    ASSERT_FALSE(DayOf(0, 0) == first) << "the shift moved the symbols";

    UndoKey();
    EXPECT_EQ(DayOf(0, 0), first);
    EXPECT_EQ(Saved(), before);
    UndoKey();
    UndoKey();
    EXPECT_EQ(Last(0), -1);
    EXPECT_EQ(Last(3), -1);
    EXPECT_EQ(Items(), std::make_pair(false, true));
}

TEST_F(UndoGesturesTest, ADrawingPassForAnotherDeviceIsNoStep) {
    Drag({ScheduleX(20), LineY(1)}, {ScheduleX(50), LineY(1)});
    UndoKey();
    ASSERT_EQ(Items(), std::make_pair(false, true));
    // The metafile's pass places the lines and symbols for its own page.
    window->menuAction(kCmdClipMetafile)->trigger();
    Repaint();
    EXPECT_EQ(Items(), std::make_pair(false, true));
}

TEST_F(UndoGesturesTest, EachEditIsOneStepUndoneAndRedoneInTurn) {
    std::vector<std::string> states{Saved()};
    const auto done = [&] {
        Repaint();
        states.push_back(Saved());
    };
    const int y = LineY(1);
    ToolboxClick(ToolArea::ModeRow, 0);
    Drag({ScheduleX(20), y}, {ScheduleX(45), y});  // a symbol added
    ASSERT_EQ(Last(1), 0);
    done();
    ToolboxClick(ToolArea::ModeRow, 1);
    Click({SymX(1, 0), y});
    ASSERT_EQ(app().view.Select_Flag, 2);
    ToolboxClick(ToolArea::Symbols, 9);  // restyled from the toolbox
    ASSERT_EQ(SymAt(1, 0).Sym_Type, 9);
    done();
    Click({SymX(1, 0), y});
    QTest::keyClick(client(), Qt::Key_Delete);  // deleted by its key
    ASSERT_EQ(Last(1), -1);
    done();
    Click(OnDescription(0));
    Mouse(QEvent::MouseButtonPress, OnDescription(1), Qt::LeftButton, Qt::ShiftModifier);
    Release(OnDescription(1));
    window->menuAction(kCmdCut)->trigger();  // two lines cut
    ASSERT_EQ(Desc(0), "Task 2");
    done();
    window->menuAction(kCmdPasteLine)->trigger();
    Click({ScheduleX(10), LineY(1)});  // and pasted after the line
    ASSERT_EQ(Desc(2), "Task 0");
    done();

    for (std::size_t i = states.size() - 1; i > 0; --i) {
        UndoKey();
        EXPECT_EQ(Saved(), states[i - 1]) << "undo back to state " << i - 1;
    }
    EXPECT_EQ(Items(), std::make_pair(false, true));
    for (std::size_t i = 1; i < states.size(); ++i) {
        UndoKey(true);
        EXPECT_EQ(Saved(), states[i]) << "redo to state " << i;
    }
    EXPECT_EQ(Items(), std::make_pair(true, false));
}

class UndoTypingTest : public UndoGesturesTest {
  protected:
    ChartEdit& Edit() { return *window->editControl(); }
    // Text mode, and a click on the description of `line`: its cell opens for typing.
    void OpenDescription(int line) {
        ToolboxClick(ToolArea::ModeRow, 2);
        Click(OnDescription(line));
        ASSERT_TRUE(Edit().isVisible());
    }
    // Typed at the end of the field's text.
    void Type(const QString& text) {
        QTest::keyClick(&Edit(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(&Edit(), text);
        Settle();
    }
};

TEST_F(UndoTypingTest, CtrlZInTheOpenFieldTakesBackTheTypingFirst) {
    Drag({ScheduleX(20), LineY(1)}, {ScheduleX(50), LineY(1)});
    ASSERT_EQ(Last(1), 0);
    OpenDescription(2);
    Type("Survey");
    EXPECT_EQ(Edit().toPlainText(), "Task 2Survey");

    UndoKey();
    EXPECT_TRUE(Edit().isVisible());
    EXPECT_EQ(Edit().toPlainText(), "Task 2");
    EXPECT_EQ(Last(1), 0) << "the chart is left as it was";
    UndoKey(true);
    EXPECT_EQ(Edit().toPlainText(), "Task 2Survey");
    UndoKey();

    // Nothing of its own left to take back: the key is the chart's.
    UndoKey();
    EXPECT_EQ(Last(1), -1);
    EXPECT_FALSE(Edit().isVisible());
    EXPECT_EQ(Desc(2), "Task 2");
}

TEST_F(UndoTypingTest, TypedTextIsAStepOfItsOwnBeforeTheCommandThatTakesItOver) {
    OpenDescription(2);
    Type(" survey");
    const std::int16_t guides = app().format.bShowGuides;
    window->menuAction(kCmdHideLineGuides)->trigger();
    Repaint();
    ASSERT_FALSE(Edit().isVisible());
    ASSERT_EQ(Desc(2), "Task 2 survey");
    ASSERT_NE(app().format.bShowGuides, guides);

    UndoKey();
    EXPECT_EQ(app().format.bShowGuides, guides);
    EXPECT_EQ(Desc(2), "Task 2 survey");
    UndoKey();
    EXPECT_EQ(Desc(2), "Task 2");
    EXPECT_EQ(Items(), std::make_pair(false, true));
    UndoKey(true);
    UndoKey(true);
    EXPECT_EQ(Desc(2), "Task 2 survey");
    EXPECT_NE(app().format.bShowGuides, guides);
}

TEST_F(UndoTypingTest, ANewTextBoxAndItsTextAreOneStepAndAnEmptyOneNone) {
    const PageGeometry& g = app().geometry;
    const QPoint spot(WinX(app(), g.GRAPH_LEFT + (g.GRAPH_RT - g.GRAPH_LEFT) / 3), LineY(3));
    const std::int16_t before = app().stores.nWindows;
    ToolboxClick(ToolArea::ModeRow, 2);
    Click(spot);  // a new box, left empty: the next mode takes it over
    ASSERT_TRUE(Edit().isVisible());
    ToolboxClick(ToolArea::ModeRow, 1);
    EXPECT_EQ(app().stores.nWindows, before);
    EXPECT_EQ(Items(), std::make_pair(false, false));
    EXPECT_FALSE(app().stores.bNeedSave);

    ToolboxClick(ToolArea::ModeRow, 2);
    Click(spot);
    Type("Milestone");
    ToolboxClick(ToolArea::ModeRow, 1);
    ASSERT_EQ(app().stores.nWindows, before + 1);
    UndoKey();
    EXPECT_EQ(app().stores.nWindows, before);
    EXPECT_EQ(Items(), std::make_pair(false, true));
    UndoKey(true);
    ASSERT_EQ(app().stores.nWindows, before + 1);
    const TextRec& rec = app().stores.TextData[static_cast<std::size_t>(before + 1)];
    EXPECT_EQ(std::string(&app().stores.CharData[static_cast<std::size_t>(rec.Char_Pos)],
                          static_cast<std::size_t>(rec.Char_Len)),
              "Milestone");
}

TEST_F(UndoTypingTest, TextStoredByEnterIsAStep) {
    // Enter twice: the tall line's cell grows to two lines, then the text is stored and the
    // next line's cell opens.
    const auto enterToNextLine = [&] {
        for (int i = 0; i < 2; ++i) QTest::keyClick(&Edit(), Qt::Key_Return);
        Settle();
    };
    OpenDescription(0);
    Type(" plan");
    enterToNextLine();
    ASSERT_EQ(Desc(0), "Task 0 plan");
    Type(" build");
    enterToNextLine();
    ASSERT_EQ(Desc(1), "Task 1 build");

    UndoKey();  // the field of line 2 is open and has nothing of its own to take back
    EXPECT_EQ(Desc(1), "Task 1");
    EXPECT_EQ(Desc(0), "Task 0 plan");
    UndoKey();
    EXPECT_EQ(Desc(0), "Task 0");
}

}  // namespace
}  // namespace korvane
