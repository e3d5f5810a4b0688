// The date dialogs from the real window's menu: "&Schedule Details...", "Cu&rrent Date...",
// "&Date Offset..." and "Shift All Dates..." open their dialogs, and OK changes the chart and
// repaints it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

#include "chart_view.h"
#include "event_loop.h"
#include "main_window.h"
#include "modal_watchdog.h"
#include "platform/testing/test_dialogs.h"
#include "platform/testing/test_services.h"
#include "resources/command_ids.h"
#include "shell/chart_access.h"
#include "shell/graymenu.h"
#include "shell/window_pos.h"
#include "shown_window.h"
#include "timescale/getxy.h"
#include "toolbox_window.h"

namespace korvane {
namespace {

using gui_testing::Settle;
using gui_testing::VisitNextModal;
using gui_testing::WaitFor;

// Controls are found by object name, "control" followed by the id, so id 1402 looks for
// "control1402". A missing field is recorded as a failure with its id, but ASSERT_NE leaves only
// this helper, and the caller goes on with its next step.
void Type(QWidget* dialog, int id, const QString& text) {
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("control%1").arg(id));
    ASSERT_NE(edit, nullptr) << id;
    edit->setText(text);
}

// click() runs the button's handlers before it returns. On a checkable control it flips the
// present state, so the outcome depends on how the dialog was filled in when it opened.
void Click(QWidget* dialog, int id) {
    auto* button = dialog->findChild<QAbstractButton*>(QStringLiteral("control%1").arg(id));
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

class DateCommandsTest : public ::testing::Test {
  protected:
    DateCommandsTest() {
        bool started = false;
        window = gui_testing::StartMainWindow(settings, started);
        EXPECT_TRUE(started);
        window->services().messageBoxes = &boxes;
    }
    AppState& app() { return window->state(); }
    // repaint() paints at once instead of queueing a paint, and Settle() then lets pending events
    // run, so the backing image shows the present state.
    const QImage& Repainted() {
        window->chartView()->clientArea()->repaint();
        Settle();
        return window->chartView()->backingImage();
    }
    // Dark pixels of the current-date line's column within the task lines.
    int DarkOnCurrentDateLine() {
        const QImage& image = window->chartView()->backingImage();
        const AppState& a = app();
        // Chart positions do not include scrolling, which is counted in character cells. With
        // xChar 8 and a scroll position of 5, a line at 200 is read from image column 160.
        const int x = a.geometry.Cum_CurdPos - a.view.xChar * a.view.nHscrollPos;
        const int top = gety(a, a.geometry.THRD_BOT) - a.view.yChar * a.view.nVscrollPos;
        const int bottom = gety(a, a.geometry.GRAPH_BOT) - a.view.yChar * a.view.nVscrollPos;
        int dark = 0;
        // Two pixels are left out at each end to keep neighbouring borders out of the count, and
        // the rows are held within the image. With top 40 and bottom 100, rows 42 to 97 are read.
        for (int y = std::max(0, top + 2); y < std::min(image.height(), bottom - 2); ++y)
            if (image.pixelColor(x, y).lightness() < 100) ++dark;
        return dark;
    }

    // The window is declared after the settings and the message boxes, so it is destroyed first,
    // while both still exist.
    platform::testing::MemorySettings settings;
    platform::testing::TestMessageBoxes boxes;
    std::unique_ptr<KorvaneMainWindow> window;
};

TEST_F(DateCommandsTest, CurrentDateDialogHidesTheLineAndTheChartIsRepainted) {
    gui_testing::ModalWatchdog watchdog;
    Repainted();
    // The line has to be visible to begin with, or finding no dark pixels later would prove
    // nothing.
    ASSERT_GT(DarkOnCurrentDateLine(), 0);
    // The visitor is set up before the command, because the trigger returns only after the dialog
    // has been answered.
    VisitNextModal([](QWidget* dialog) {
        Click(dialog, 110);   // "Display Line"
        Click(dialog, 2101);  // OK
    });
    window->menuAction(kCmdCurrentDate)->trigger();
    EXPECT_EQ(app().format.bShowCurDateLine, 0);
    EXPECT_TRUE(app().files.bNeedSaveTemplate);
    EXPECT_TRUE(app().stores.bNeedSave);
    // The repaint comes by itself.
    EXPECT_TRUE(WaitFor([&] { return DarkOnCurrentDateLine() == 0; }));
}

TEST_F(DateCommandsTest, DoubleClickOnTheCurrentDateLabelOpensItsDialog) {
    gui_testing::ModalWatchdog watchdog;
    Repainted();
    const PageGeometry& g = app().geometry;
    QWidget* client = window->chartView()->clientArea();
    const QPointF at(g.Curd_left + 3, (g.Titl3_Ypos + WinY(app(), g.MAJ_TOP)) / 2);
    // sendEvent delivers before it returns and does not take ownership, so the event can live on
    // the stack. `held` is the button state after the event: left for a press, none for a release.
    auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
        QMouseEvent event(type, at, client->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(client, &event);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    Settle();
    // A single click only selects the label; 9 is the selection value for it.
    EXPECT_EQ(app().view.Select_Flag, 9);

    QString caption;
    VisitNextModal([&caption](QWidget* dialog) {
        caption = dialog->windowTitle();
        Click(dialog, 110);   // "Display Line"
        Click(dialog, 2101);  // OK
    });
    // In a double click the second press arrives as MouseButtonDblClick, so the full order is
    // press, release, double click, release.
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    EXPECT_EQ(caption, "Current Date Options");
    EXPECT_EQ(app().format.bShowCurDateLine, 0);
    EXPECT_TRUE(WaitFor([&] { return DarkOnCurrentDateLine() == 0; }));
}

TEST_F(DateCommandsTest, ScheduleDetailsSetTheSpanInTheRealDialog) {
    gui_testing::ModalWatchdog watchdog;
    // 31 December 1996 in the user's date order.
    const QString end[] = {"12/31/96", "31/12/96", "96/12/31"};
    // The date order is used as an index, so it is clamped to the three spellings above.
    const QString last = end[std::clamp(app().intl.DateFmt, 0, 2)];
    VisitNextModal([last](QWidget* dialog) {
        Type(dialog, 1402, "1/1/95");
        Type(dialog, 1403, last);
        Click(dialog, 1);
    });
    window->menuAction(kCmdScheduleDetails)->trigger();
    const Calendar& cal = app().calendar;
    EXPECT_EQ(cal.StartDate.year, 1995);
    EXPECT_EQ(cal.EndDate.year, 1996);
    // Both end days count: 365 days of 1995 and 366 of the leap year 1996 make 731.
    EXPECT_EQ(cal.Cum_End, 731);
    EXPECT_TRUE(app().files.bNeedSaveTemplate);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(DateCommandsTest, OffsetAndShiftOpenFromTheEditMenu) {
    platform::testing::TestDialogHost dialogs;
    window->services().dialogs = &dialogs;
    app().view.Select_Flag = 1;  // the line is selected, which enables Date Offset
    app().view.Select_LineNo = 1;
    // The selection was written straight into the state, so the menu has to be brought up to date
    // by hand. A disabled action ignores trigger().
    GrayMenuItems(app());
    dialogs.expect("OFFSET").type(1105, "4").click(1106).click(1);
    window->menuAction(kCmdDateOffset)->trigger();
    EXPECT_EQ(Line(app().stores, 1).offset_type, 0);
    EXPECT_EQ(Line(app().stores, 1).offset_days, 4);

    dialogs.expect("SHIFT").type(1105, "3").click(1);
    window->menuAction(kCmdShiftAllDates)->trigger();
    // Both commands ran on the same dialog host, so the shift is the second recorded run, at index
    // 1.
    ASSERT_EQ(dialogs.runs.size(), 2u);
    EXPECT_EQ(dialogs.runs[1].name, "SHIFT");
    EXPECT_EQ(dialogs.runs[1].result, 1);
    EXPECT_TRUE(app().stores.bNeedSave);
}

}  // namespace
}  // namespace korvane
