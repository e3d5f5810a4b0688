// The grid-line and text style dialogs in the real window: each menu item opens its dialog,
// the user's choice and OK change the chart, and the chart view is drawn again.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <functional>
#include <memory>
#include <string>

#include "chart_view.h"
#include "event_loop.h"
#include "main_window.h"
#include "modal_watchdog.h"
#include "platform/testing/test_services.h"
#include "resources/command_ids.h"
#include "shell/chart_access.h"
#include "shell/columinf.h"
#include "shell/draw.h"
#include "shell/graymenu.h"
#include "shell/lock.h"
#include "shell/window_pos.h"
#include "shown_window.h"
#include "timescale/getxy.h"
#include "timescale/grafcalc.h"
#include "toolbox_window.h"

namespace korvane {
namespace {

using gui_testing::VisitNextModal;

using gui_testing::Settle;
using gui_testing::WaitFor;

// Clicks the check box or push button of the dialog that reads `text`.
void Click(QWidget* dialog, const QString& text) {
    // The whole label must match, and check boxes are searched before push buttons. click()
    // toggles a check box, so the outcome depends on its state when the dialog opens. A missing
    // control is recorded as a failure, but the caller carries on.
    for (auto* box : dialog->findChildren<QCheckBox*>())
        if (box->text() == text) return box->click();
    for (auto* button : dialog->findChildren<QPushButton*>())
        if (button->text() == text) return button->click();
    ADD_FAILURE() << "no control " << text.toStdString();
}

class StyleDialogsWindowTest : public ::testing::Test {
  protected:
    StyleDialogsWindowTest() {
        bool started = false;
        window = gui_testing::StartMainWindow(settings, started);
        EXPECT_TRUE(started);
        // Replaced after start-up, so the scripted boxes serve what the tests do from here on.
        window->services().messageBoxes = &boxes;
    }
    AppState& app() { return window->state(); }
    const QImage& Image() { return window->chartView()->backingImage(); }
    // Turns a logical position into a pixel of the backing image by taking off the scrolled
    // distance. With xChar 8 and nHscrollPos 3, the result lies 24 pixels left of what getx gives.
    int X(int logical) { return getx(app(), logical) - app().view.xChar * app().view.nHscrollPos; }
    int Y(int logical) { return gety(app(), logical) - app().view.yChar * app().view.nVscrollPos; }
    // Whether the rule under the first task line is drawn across the schedule.
    bool FirstRuleDrawn() {
        const PageGeometry& g = app().geometry;
        // The rule lies one task line height below THRD_BOT, where the task lines begin. One pixel
        // is sampled, halfway across the graph: edges at 400 and 1200 give x = 800. Whatever is
        // dark there counts as the rule, so a test must first see it absent.
        const int y = Y(static_cast<int>(g.THRD_BOT + TaskLineHeight(app())));
        const int x = (X(g.GRAPH_LEFT) + X(g.GRAPH_RT)) / 2;
        return Image().pixelColor(x, y).lightness() < 100;
    }
    // Chooses the menu item and lets `visit` drive the dialog it opens.
    // With KORVANE_DIALOG_SHOTS set to a directory, each dialog is saved there as a picture
    // named by its caption, as the user first sees it.
    void Choose(int id, std::function<void(QWidget*)> visit) {
        gui_testing::ModalWatchdog watchdog;
        // The visitor has to be in place before trigger(), because a modal dialog can keep control
        // inside that call until it is closed. The picture is taken before `visit` changes
        // anything.
        VisitNextModal([visit](QWidget* dialog) {
            const QString dir = qEnvironmentVariable("KORVANE_DIALOG_SHOTS");
            if (!dir.isEmpty()) dialog->grab().save(dir + "/" + dialog->windowTitle() + ".png");
            visit(dialog);
        });
        window->menuAction(id)->trigger();
        Settle();
    }

    // A left click at a window position of the chart view, as the user makes it.
    void ClickAt(QPoint at) {
        QWidget* client = window->chartView()->clientArea();
        const QPointF p(at);
        // Qt reports the buttons still down after an event, so the release carries none. sendEvent
        // delivers both directly, and Settle() then lets the work they queued finish.
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held =
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QMouseEvent event(type, p, client->mapToGlobal(p), Qt::LeftButton, held,
                              Qt::NoModifier);
            QApplication::sendEvent(client, &event);
        }
        Settle();
    }

    // The window uses `settings` and `boxes` by pointer. It is declared last so that it is
    // destroyed first, while both still exist.
    platform::testing::MemorySettings settings;
    platform::testing::TestMessageBoxes boxes;
    std::unique_ptr<KorvaneMainWindow> window;
};

TEST_F(StyleDialogsWindowTest, HorizontalGridDialogDrawsTheRulesItSwitchesOn) {
    // Switching the rules off and repainting gives a picture without the rule. This also makes the
    // click on "Graph area" a switch-on.
    app().format.bHorzGraph = 0;
    window->chartView()->clientArea()->repaint();
    Settle();
    ASSERT_FALSE(FirstRuleDrawn());
    QString caption;
    Choose(kCmdHorzGrid, [&](QWidget* dialog) {
        caption = dialog->windowTitle();
        Click(dialog, "Graph area");
        Click(dialog, "OK");
    });
    EXPECT_EQ(caption, "Horizontal Grid Options");
    EXPECT_EQ(app().format.bHorzGraph, 1);
    EXPECT_TRUE(app().files.bNeedSaveTemplate);
    // The redraw may come through the event loop, so the picture is polled instead of read once.
    EXPECT_TRUE(WaitFor([&] { return FirstRuleDrawn(); }));
}

TEST_F(StyleDialogsWindowTest, LineGridDialogChangesTheSelectedLineAlone) {
    // With the general rules off, a rule seen at the end can come only from the line's own
    // setting.
    app().format.bHorzGraph = 0;
    // Flag 1 selects a task line, and Select_LineNo counts from 0. A disabled QAction ignores
    // trigger(), so the menu must be brought up to date before Choose().
    app().view.Select_Flag = 1;
    app().view.Select_LineNo = 0;
    GrayMenuItems(app());  // as the click that selects the line does
    Choose(kCmdGridLine, [&](QWidget* dialog) {
        Click(dialog, "Graph area");
        Click(dialog, "OK");
    });
    EXPECT_EQ(Line(app().stores, 0).LineGrid_Graph, 1);
    // The neighbour keeps -1, the value of a line whose own setting wasn't touched. The change
    // marks the chart as unsaved, whereas the general grid options mark the template.
    EXPECT_EQ(Line(app().stores, 1).LineGrid_Graph, -1);
    EXPECT_TRUE(app().stores.bNeedSave);
    EXPECT_TRUE(WaitFor([&] { return FirstRuleDrawn(); }));
}

TEST_F(StyleDialogsWindowTest, VerticalGridAndTextStyleDialogsStoreTheirChoices) {
    Choose(kCmdVertGrid, [](QWidget* dialog) {
        Click(dialog, "Monthly");
        Click(dialog, "OK");
    });
    EXPECT_EQ(app().format.bVertMonthly, 1);

    Choose(kCmdDefaultDescText, [](QWidget* dialog) {
        Click(dialog, "Italic");
        Click(dialog, "OK");
    });
    // Italic is stored as 2 and bold as 1, both for the default text here and for a single line
    // below.
    EXPECT_EQ(app().format.Desc_BoldItal, 2);

    app().view.Select_Flag = 1;
    app().view.Select_LineNo = 2;
    GrayMenuItems(app());
    Choose(kCmdIndivTextSize, [](QWidget* dialog) {
        Click(dialog, "Bold");
        Click(dialog, "OK");
    });
    EXPECT_EQ(Line(app().stores, 2).EachDesc_BoldItal, 1);
}

TEST_F(StyleDialogsWindowTest, ElementDialogTakesTheFaceChosenFromThePrinterFaces) {
    app().format.Titl1 = "Plan";
    app().view.Select_Flag = 4;
    GrayMenuItems(app());
    std::string chosen;
    int faces = 0;
    Choose(kCmdTextStyle, [&](QWidget* dialog) {
        const auto lists = dialog->findChildren<QListWidget*>();
        // A failed ASSERT in here returns from the visitor only, before OK is clicked.
        ASSERT_EQ(lists.size(), 2);
        // The dialog has two lists, and the face list is known by its length: one row more than
        // the printer has faces. If the first list doesn't fit, the second is taken, and the count
        // is checked again after the dialog.
        QListWidget* faceList =
            lists[0]->count() == app().objects.fonts_prt.nfaces + 1 ? lists[0] : lists[1];
        faces = faceList->count();
        // Row 1 is picked below, so at least two rows must exist.
        ASSERT_GE(faces, 2);
        faceList->setCurrentRow(1);
        chosen = faceList->item(1)->text().toStdString();
        Click(dialog, "OK");
    });
    EXPECT_EQ(faces, app().objects.fonts_prt.nfaces + 1);
    EXPECT_EQ(app().format.Titl1_Font, chosen);
    EXPECT_TRUE(app().files.bNeedSaveTemplate);
}

TEST_F(StyleDialogsWindowTest, ClickedElementsAreWhatTheDialogsChange) {
    AppState& a = app();
    window->toolbox()->hide();  // out of the way of the clicks
    a.format.Titl1 = "Plan";
    LockTaskData(a);
    PutColumnInfo(a, 1, 2, "Build");
    UnlockTaskData(a);
    // The clicks below are aimed by the page geometry, so the new title and description are laid
    // out and drawn first.
    RefreshWholeWindow(a);
    window->chartView()->clientArea()->repaint();
    Settle();
    const PageGeometry& g = a.geometry;
    const int middleX = WinX(a, (g.GRAPH_LEFT + g.GRAPH_RT) / 2);

    // The selection is left to the click here; the earlier tests set the flags by hand.
    ClickAt({middleX, g.Titl1_Ypos - 2});
    ASSERT_EQ(a.view.Select_Flag, 4);  // title line 1
    const std::string before = a.format.Titl1_Font;
    std::string chosen;
    Choose(kCmdTextStyle, [&](QWidget* dialog) {
        for (QListWidget* list : dialog->findChildren<QListWidget*>()) {
            if (list->count() != a.objects.fonts_prt.nfaces + 1) continue;
            // Takes the first face that differs from the current one, so the later comparison
            // proves a real change. If row 0 holds the current face, row 1 is chosen; if no face
            // differs, `chosen` stays empty and the test stops after the dialog.
            for (int i = 0; i < list->count() && chosen.empty(); ++i) {
                if (list->item(i)->text().toStdString() == before) continue;
                list->setCurrentRow(i);
                chosen = list->item(i)->text().toStdString();
            }
        }
        Click(dialog, "OK");
    });
    ASSERT_FALSE(chosen.empty());
    EXPECT_EQ(a.format.Titl1_Font, chosen);

    // The column offset is logical and goes through WinX, while line_top is used directly as a
    // window position.
    ClickAt({WinX(a, g.COL1_LEFT + 120), Line(a.stores, 2).line_top});
    ASSERT_EQ(a.view.Select_Flag, 1);
    ASSERT_EQ(a.view.Select_LineNo, 2);
    Choose(kCmdIndivTextSize, [](QWidget* dialog) {
        Click(dialog, "Bold");
        Click(dialog, "OK");
    });
    EXPECT_EQ(Line(a.stores, 2).EachDesc_BoldItal, 1);
    // No second click: the line must still be selected after the text dialog closes.
    Choose(kCmdGridLine, [](QWidget* dialog) {
        Click(dialog, "Graph area");
        Click(dialog, "OK");
    });
    EXPECT_EQ(Line(a.stores, 2).LineGrid_Graph, 1);
    EXPECT_EQ(Line(a.stores, 1).LineGrid_Graph, -1);
}

}  // namespace
}  // namespace korvane
