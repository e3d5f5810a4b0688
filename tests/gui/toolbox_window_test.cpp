// The toolbox and its style dialogs in the real window: the dialogs open on the toolbox's
// commands with their owner-drawn lists, and OK changes the style the chart's symbols use.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <memory>

#include "chart_view.h"
#include "event_loop.h"
#include "main_window.h"
#include "modal_watchdog.h"
#include "platform/testing/test_services.h"
#include "resources/command_ids.h"
#include "resources/tool_style_dialogs.h"
#include "shell/chart_access.h"
#include "shell/draw.h"
#include "shell/tools.h"
#include "shell/window_pos.h"
#include "shown_window.h"
#include "toolbox_window.h"

namespace korvane {
namespace {

using gui_testing::Settle;
using gui_testing::VisitNextModal;
using gui_testing::WaitFor;

// Drives the toolbox by mouse points and menu commands, then checks the tool state, the styles in
// the chart format and the painted pixels. Dialogs are modal, so a visitor that fills in and
// closes the dialog is registered before the command or double click that opens it. Inside a
// visitor, controls are found by their object name, "control" followed by the id, which gives null
// if there is none. Clicks choose the current tool, and the style dialogs then edit the format
// entry of that tool.
QComboBox* Combo(QWidget* dialog, int id) {
    return dialog->findChild<QComboBox*>(QStringLiteral("control%1").arg(id));
}

// The text must match exactly, and only the first such button is clicked. Without a match the test
// is marked failed but carries on.
void Press(QWidget* dialog, const QString& text) {
    for (auto* button : dialog->findChildren<QPushButton*>())
        if (button->text() == text) return button->click();
    ADD_FAILURE() << "no button " << text.toStdString();
}

// Each test gets a fresh window on settings held in memory, so chosen tools and changed styles do
// not carry over from one test to the next.
class ToolboxWindowTest : public ::testing::Test {
  protected:
    ToolboxWindowTest() {
        bool started = false;
        window = gui_testing::StartMainWindow(settings, started);
        // An ASSERT_ macro returns from its function, which a constructor does not allow, so a
        // failed start is recorded with EXPECT_.
        EXPECT_TRUE(started);
    }
    AppState& app() { return window->state(); }
    ToolboxWindow& toolbox() { return *window->toolbox(); }

    // A mouse event at a client point of the toolbox (below its caption).
    void Mouse(QEvent::Type type, QPoint client, Qt::MouseButton button,
               Qt::KeyboardModifiers mods = Qt::NoModifier) {
        const QPointF p(client + QPoint(0, ToolboxWindow::kCaptionHeight));
        // A press or double click counts its own button as held; a release no longer does.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        QMouseEvent event(type, p, toolbox().mapToGlobal(p), button, held, mods);
        QApplication::sendEvent(&toolbox(), &event);
    }
    void Click(QPoint client) {
        Mouse(QEvent::MouseButtonPress, client, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, client, Qt::LeftButton);
        Settle();
    }
    // A double click as the window system delivers it: press, release, double click, release.
    void DoubleClick(QPoint client) {
        // Unlike Click, this does not settle afterwards; the caller does.
        Mouse(QEvent::MouseButtonPress, client, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, client, Qt::LeftButton);
        Mouse(QEvent::MouseButtonDblClick, client, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, client, Qt::LeftButton);
    }
    QColor ToolPixel(QPoint client) {
        // The repaint runs at once, so the image shows the current selection. The image has no
        // caption, so the client point is used without an offset.
        toolbox().repaint();
        return toolbox().toolImage().pixelColor(client);
    }
    // Sends the toolbox's command and lets `visit` drive the dialog it opens.
    void Send(int id, std::function<void(QWidget*)> visit) {
        gui_testing::ModalWatchdog watchdog;
        // With KORVANE_DIALOG_SHOTS set to a directory, each dialog is saved there as a picture
        // named by its caption.
        VisitNextModal([visit](QWidget* dialog) {
            const QString dir = qEnvironmentVariable("KORVANE_DIALOG_SHOTS");
            if (!dir.isEmpty()) dialog->grab().save(dir + "/" + dialog->windowTitle() + ".png");
            visit(dialog);
        });
        // The visitor above must already be in place here, as it is what closes the dialog this
        // command opens.
        window->onCommand(id);
        Settle();
    }

    platform::testing::MemorySettings settings;
    std::unique_ptr<KorvaneMainWindow> window;
};

TEST_F(ToolboxWindowTest, SymbolDialogChangesTheStyleOnOk) {
    // The dialog edits the style of the selected tool, so the result is looked for in entry 5 of
    // Tool_Sym_Type.
    app().view.tools.SelectedSymbol = 5;
    Send(kCmdSymbolStyle, [](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Symbol Options");
        QComboBox* type = Combo(dialog, symsel_dialog::kType);
        // A failed ASSERT_ in a visitor leaves only the lambda, not the test around it.
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->count(), symsel_dialog::kTypes);
        // The row number is itself the stored type: row 30 is expected back as 30.
        type->setCurrentIndex(30);
        Press(dialog, "OK");
    });
    EXPECT_EQ(app().format.Tool_Sym_Type[5], 30);
    EXPECT_TRUE(app().files.bNeedSaveTemplate);
    EXPECT_FALSE(app().view.bChildWindow);
}

TEST_F(ToolboxWindowTest, ConnectorDialogsOpenWithTheirLists) {
    app().view.tools.SelectedConn = 1;
    Send(kCmdConnectorStyle, [](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Connector Options");
        ASSERT_NE(Combo(dialog, connsel_dialog::kType), nullptr);
        Combo(dialog, connsel_dialog::kLinePattern)->setCurrentIndex(2);
        Press(dialog, "OK");
    });
    EXPECT_EQ(app().format.Tool_Conn_LinePatt[1], 2);
    Send(kCmdTaskLinkStyle, [](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Vertical Connector Options");
        Combo(dialog, connsel_dialog::kLineColour)->setCurrentIndex(4);
        Press(dialog, "Cancel");
    });
    // Cancel must drop the picked row 4. No task-link tool was chosen in this test, so the entry
    // to look at is 0, which keeps its 13.
    EXPECT_EQ(app().format.Tool_Vconn_Color[0], 13);
}

TEST_F(ToolboxWindowTest, ClicksPickTheModeAndTheToolsWithTheirCursors) {
    struct Case {
        QPoint at;
        int mode;
        platform::CursorShape cursor;
    };
    // Mode 0 comes last, so its click has to switch back from mode 2 instead of finding the mode
    // already set.
    for (const Case& c : {Case{{40, 12}, 1, platform::CursorShape::Arrow},
                          Case{{70, 12}, 2, platform::CursorShape::IBeam},
                          Case{{5, 12}, 0, platform::CursorShape::Cross}}) {
        Click(c.at);
        EXPECT_EQ(app().view.tools.Selected_Tool_Mode, c.mode);
        EXPECT_EQ(app().view.CurCursor, c.cursor);
        // The current mode's cell is black.
        const platform::Rect cell = ToolCellRect({ToolArea::ModeRow, c.mode});
        EXPECT_EQ(ToolPixel(QPoint(cell.left + 2, 2)), QColor(Qt::black));
    }
    // The grey samples below are taken up and to the left of these clicks but in the same cells:
    // the click at (45, 70) is checked at (41, 65), nearer the corner and off the sample drawing.
    Click({45, 70});
    EXPECT_EQ(app().view.tools.SelectedSymbol, 10);
    Click({50, 130});
    EXPECT_EQ(app().view.tools.SelectedConn, 6);
    Click({65, 220});
    EXPECT_EQ(app().view.tools.SelectedVConn, 3);
    // The current tools' cells are light grey behind their samples.
    EXPECT_EQ(ToolPixel({41, 65}), QColor(192, 192, 192));
    EXPECT_EQ(ToolPixel({41, 125}), QColor(192, 192, 192));
    EXPECT_EQ(ToolPixel({61, 205}), QColor(192, 192, 192));
}

TEST_F(ToolboxWindowTest, DoubleClickedSymbolStyleRedrawsTheChartsSymbolsInTheNewShape) {
    AppState& a = app();
    ChartStores& st = a.stores;
    const std::int32_t s = ++st.LastSym;
    Line(st, 2).last_sym = 0;
    SymbolSlot(st, 2, 0) = s;
    Sym(st, s).Sym_Type = 7;
    Sym(st, s).Sym_Date = DateRec{6, 15, a.calendar.StartDate.year, 0};
    RefreshScreen(a);
    Settle();
    // A deep copy, so that later painting cannot alter the picture kept for comparison.
    const QImage before = window->chartView()->backingImage().copy();
    gui_testing::ModalWatchdog watchdog;
    // Send is not used here because the double click itself has to open the dialog.
    VisitNextModal([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Symbol Options");
        Combo(dialog, symsel_dialog::kType)->setCurrentIndex(25);
        Press(dialog, "OK");
    });
    const platform::Rect cell = ToolCellRect({ToolArea::Symbols, 7});
    DoubleClick(QPoint(cell.left + 10, cell.top + 10));
    Settle();
    EXPECT_EQ(a.view.tools.SelectedSymbol, 7);
    EXPECT_EQ(a.format.Tool_Sym_Type[7], 25);
    // The redraw may arrive through the event loop after the dialog has closed, so the picture is
    // polled until it differs.
    EXPECT_TRUE(WaitFor([&] { return window->chartView()->backingImage() != before; }));
}

// The symbol tool picked in the toolbox is the one a drag along a line in add mode adds.
TEST_F(ToolboxWindowTest, APickedSymbolToolIsWhatADragAlongALineAdds) {
    int addedStyle = -1;
    int addedLine = -1;
    // Stands in for the real adding step: it notes the tool and line in force at the moment of the
    // call and adds nothing to the chart. A value still at -1 would mean it was never called.
    app().input.AddNewSymbol = [&](AppState& a, int, int) {
        addedStyle = a.view.tools.SelectedSymbol;
        addedLine = a.view.Select_LineNo;
        return 1;
    };
    Click({65, 50});  // symbol tool 7
    ASSERT_EQ(app().view.tools.SelectedSymbol, 7);
    // No mode cell is clicked in this test, so this checks that the window starts in add mode,
    // which the drag depends on.
    ASSERT_EQ(app().view.tools.Selected_Tool_Mode, 0);
    const PageGeometry& g = app().geometry;
    QWidget* chart = window->chartView()->clientArea();
    const auto mouse = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        const QPointF p(at);
        // In Qt a move is caused by no button, though the left one is still reported as held.
        QMouseEvent event(type, p, chart->mapToGlobal(p),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                          Qt::NoModifier);
        QApplication::sendEvent(chart, &event);
    };
    // Starts a tenth of the way into the graph: edges at 1000 and 6000 would give 1500, which WinX
    // turns into a window position.
    const int from = WinX(app(), g.GRAPH_LEFT + (g.GRAPH_RT - g.GRAPH_LEFT) / 10);
    const int y = Line(app().stores, 3).line_top;
    mouse(QEvent::MouseButtonPress, {from, y}, Qt::LeftButton);
    // Ten steps of 15 pixels end at from + 150, exactly where the button is released.
    for (int i = 1; i <= 10; ++i) mouse(QEvent::MouseMove, {from + 15 * i, y}, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, {from + 150, y}, Qt::NoButton);
    Settle();
    EXPECT_EQ(addedStyle, 7);
    EXPECT_EQ(addedLine, 3);
}

TEST_F(ToolboxWindowTest, HideAndShowToolbox) {
    QAction* item = window->menuAction(kCmdToolbox);
    ASSERT_NE(item, nullptr);
    item->trigger();
    Settle();
    EXPECT_FALSE(toolbox().isVisible());
    EXPECT_FALSE(app().view.bToolboxShown);
    // The item's text names what the next trigger will do, so it reads "Show" while the toolbox is
    // hidden.
    EXPECT_EQ(item->text(), "Show Toolbox");
    item->trigger();
    Settle();
    EXPECT_TRUE(toolbox().isVisible());
    EXPECT_EQ(item->text(), "Hide Toolbox");
}

TEST_F(ToolboxWindowTest, Screenshot) {
    const QString path = qEnvironmentVariable("KORVANE_SCREENSHOT");
    // Runs only on request. The picture format follows from the path's extension.
    if (path.isEmpty()) GTEST_SKIP() << "set KORVANE_SCREENSHOT to a .png path";
    toolbox().repaint();
    EXPECT_TRUE(toolbox().grab().save(path));
}

}  // namespace
}  // namespace korvane
