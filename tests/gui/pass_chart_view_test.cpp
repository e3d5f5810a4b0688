// The chart view with the drawing pass attached: the first paint draws the initial page into
// the backing image where the geometry puts it, the scroll bar moves it by whole character
// cells, and the right button switches to Fit in Window and back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <functional>
#include <memory>

#include "chart_view.h"
#include "event_loop.h"
#include "main_window.h"
#include "platform/testing/test_services.h"
#include "shell/view.h"
#include "shown_window.h"
#include "timescale/getxy.h"
#include "toolbox_window.h"

namespace korvane {
namespace {

using gui_testing::Settle;

using gui_testing::IsDark;
using gui_testing::ShownWindow;

// Holds a shown main window for each test and translates page coordinates into pixels of the
// client area. X and Y subtract the current scroll position, so their results change when the view
// scrolls or zooms, and a position needed later has to be taken before the step that moves it.
class ChartViewPassTest : public ::testing::Test {
  protected:
    ChartViewPassTest() { EXPECT_TRUE(started.started); }
    AppState& app() { return window->state(); }
    ChartView& view() { return *window->chartView(); }
    // Repaints the whole client area now.
    const QImage& Repainted() {
        // repaint() paints at once, unlike update(), and Settle() then runs before the image is
        // handed out. The reference is to the view's own image, so it is not a snapshot of an
        // earlier state.
        view().clientArea()->repaint();
        Settle();
        return view().backingImage();
    }
    // getx gives the place on the unscrolled page, and each horizontal scroll position hides one
    // cell of xChar pixels. With xChar 8 and nHscrollPos 2, a point at 100 is found at 84.
    int X(int logical) { return getx(app(), logical) - app().view.xChar * app().view.nHscrollPos; }
    int Y(int logical) { return gety(app(), logical) - app().view.yChar * app().view.nVscrollPos; }

    // Declared before the two references below, because they are bound to its members and members
    // are initialised in the order of declaration.
    ShownWindow started;
    std::unique_ptr<KorvaneMainWindow>& window = started.window;
    platform::testing::TestMessageBoxes& boxes = started.boxes;
};

TEST_F(ChartViewPassTest, FirstPaintDrawsTheInitialPage) {
    const QImage& image = Repainted();
    const PageGeometry& g = app().geometry;
    // Halfway down between THRD_BOT and GRAPH_BOT, a height at which only the vertical lines are
    // expected to be dark at the places tested.
    const int middle = (Y(g.THRD_BOT) + Y(g.GRAPH_BOT)) / 2;
    EXPECT_TRUE(IsDark(image, X(g.CHART_LEFT), middle));  // the frame
    EXPECT_TRUE(IsDark(image, X(g.GRAPH_LEFT), middle));  // the column separator
    // The same column is tested twice: dark on the horizontal line at THRD_BOT, and not dark at
    // middle. The second check keeps an image that is dark all over from passing.
    EXPECT_TRUE(IsDark(image, (X(g.CHART_LEFT) + X(g.GRAPH_LEFT)) / 2, Y(g.THRD_BOT)));
    EXPECT_FALSE(IsDark(image, (X(g.CHART_LEFT) + X(g.GRAPH_LEFT)) / 2, middle));
    EXPECT_TRUE(boxes.shown.empty());

    // With KORVANE_INITIAL_PAGE set to a path, the window is also saved there as a picture;
    // otherwise this step is skipped.
    const QString path = qEnvironmentVariable("KORVANE_INITIAL_PAGE");
    if (!path.isEmpty()) {
        EXPECT_TRUE(window->grab().save(path));
    }
}

TEST_F(ChartViewPassTest, ScrollBarMovesThePictureByWholeCells) {
    Repainted();
    const PageGeometry& g = app().geometry;
    // Kept from before the scrolling, since Y would already include the new scroll position
    // afterwards.
    const int separatorTop = Y(g.THRD_BOT);
    QScrollBar* bar = view().verticalScrollBar();
    // With no scroll range the step below would have nowhere to go, and the test would say nothing
    // about moving the picture.
    ASSERT_GT(app().device.scroll_max_y, 0);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    Settle();
    EXPECT_EQ(app().view.nVscrollPos, 1);
    EXPECT_EQ(bar->value(), 1);
    const QImage& image = view().backingImage();
    const int x = (X(g.CHART_LEFT) + X(g.GRAPH_LEFT)) / 2;
    // One step moves the picture up by yChar pixels, so the line is expected that much higher, and
    // the spot just below its old place must be clear.
    EXPECT_TRUE(IsDark(image, x, separatorTop - app().view.yChar));
    EXPECT_FALSE(IsDark(image, x, separatorTop + 3));

    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    Settle();
    EXPECT_EQ(app().view.nVscrollPos, 0);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(IsDark(view().backingImage(), x, separatorTop));
}

TEST_F(ChartViewPassTest, WheelScrollsThreeCellsANotch) {
    Repainted();
    QWidget* client = view().clientArea();
    const QPointF at(200, 200);
    // An angle delta of 120 is one notch, and a negative one scrolls down, so this single notch
    // takes the position from 0 to 3.
    QWheelEvent down(at, client->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(client, &down);
    EXPECT_EQ(app().view.nVscrollPos, 3);
    EXPECT_EQ(view().verticalScrollBar()->value(), 3);
    // Two notches up ask for six cells with only three to go back, so the position has to stop at
    // 0 and not become -3.
    QWheelEvent up(at, client->mapToGlobal(at), QPoint(), QPoint(0, 240), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(client, &up);
    EXPECT_EQ(app().view.nVscrollPos, 0);
    EXPECT_EQ(view().verticalScrollBar()->value(), 0);
}

TEST_F(ChartViewPassTest, RightButtonFitsThePageInTheWindowAndBack) {
    Repainted();
    QWidget* client = view().clientArea();
    const QPointF at(200, 200);
    QMouseEvent press(QEvent::MouseButtonPress, at, client->mapToGlobal(at), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(client, &press);
    // A Mag_Factor of 0 stands for Fit in Window; the other values seen here, 50 and 100, are
    // percentages.
    EXPECT_EQ(app().view.Mag_Factor, 0);
    EXPECT_TRUE(window->menuModel().isChecked(kCmdViewFit));
    const QImage& image = Repainted();
    const PageGeometry& g = app().geometry;
    // The right and bottom edges of the page must both fall inside the client area, otherwise part
    // of it would still need scrolling.
    EXPECT_LT(X(g.CHART_RT), client->width());
    EXPECT_LT(Y(g.GRAPH_BOT), client->height());
    EXPECT_TRUE(IsDark(image, X(g.CHART_RT) - 1, (Y(g.THRD_BOT) + Y(g.GRAPH_BOT)) / 2));

    // A new event object is sent for the second press, which has to take the view back to 100
    // percent.
    QMouseEvent again(QEvent::MouseButtonPress, at, client->mapToGlobal(at), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(client, &again);
    EXPECT_EQ(app().view.Mag_Factor, 100);
    EXPECT_TRUE(window->menuModel().isChecked(kCmdViewActual));
}

TEST_F(ChartViewPassTest, ViewMenuZoomItemsScaleThePage) {
    Repainted();
    const int frameRight = X(app().geometry.CHART_RT);
    window->onCommand(kCmdView50);
    EXPECT_EQ(app().view.Mag_Factor, 50);
    EXPECT_TRUE(window->menuModel().isChecked(kCmdView50));
    EXPECT_FALSE(window->menuModel().isChecked(kCmdViewActual));
    Repainted();
    // The expected pixel is worked out in integers, cutting off the fraction: a logical 1000 would
    // give 48000 / 909 = 52. It equals X only while nHscrollPos is 0, because X takes the scrolled
    // cells off.
    EXPECT_EQ(X(app().geometry.CHART_RT), app().geometry.CHART_RT * 48 / 909);
    EXPECT_LT(X(app().geometry.CHART_RT), frameRight);
}

// What the window shows, from the window system's own pixels (not painted again).
QImage OnScreen(QWidget& widget) {
    // grabWindow reads from the top-level window, so the widget's corner is first mapped into that
    // window. The fixed RGB32 format lets the result be compared pixel by pixel with other images.
    QScreen* screen = widget.screen();
    const QPoint at = widget.mapTo(widget.window(), QPoint(0, 0));
    return screen
        ->grabWindow(widget.window()->winId(), at.x(), at.y(), widget.width(), widget.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

TEST_F(ChartViewPassTest, ScrollingMovesOnlyTheChartAndTheToolboxKeepsItsPlace) {
    // At 200 percent the page is larger, which gives the vertical bar the range that the three
    // clicks need; the assertion below makes sure of it.
    window->onCommand(kCmdView200);
    Repainted();
    ToolboxWindow& toolbox = *window->toolbox();
    const QPoint place = toolbox.pos();
    QWidget& client = *view().clientArea();
    QScrollBar* bar = view().verticalScrollBar();
    ASSERT_GT(app().device.scroll_max_y, 3);
    // Three clicks on the down arrow, three on the up arrow.
    for (const QPointF arrow :
         {QPointF(bar->width() / 2.0, bar->height() - 4.0), QPointF(bar->width() / 2.0, 4.0)}) {
        // The two arrow points lie 4 pixels inside the bar's bottom and top ends, so the clicks
        // land on the arrow buttons and not on the groove or the slider.
        for (int click = 0; click < 3; ++click) {
            // The release must follow each press, or the bar would go on repeating the step by
            // itself. On release buttons() no longer contains the left button, as in a real click.
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QMouseEvent event(type, arrow, bar->mapToGlobal(arrow), Qt::LeftButton,
                                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                  Qt::NoModifier);
                QApplication::sendEvent(bar, &event);
            }
            Settle();
        }
        // The first point, near the bottom, has a y above 4 and must lead to position 3; the
        // second, at exactly 4, must lead back to 0.
        EXPECT_EQ(app().view.nVscrollPos, arrow.y() > 4.0 ? 3 : 0);
    }
    EXPECT_EQ(app().view.nVscrollPos, 0);
    EXPECT_EQ(toolbox.pos(), place);
    EXPECT_EQ(QPoint(app().view.ToolX, app().view.ToolY), place);

    // The window shows the toolbox where it stands, and outside it the chart's picture and
    // nothing else.
    const QImage shown = OnScreen(client);
    // This copy is painted afresh, while shown holds what was on the screen, so chart pixels
    // dragged over the toolbox by the scrolling would make the two differ.
    const QImage toolboxPainted = toolbox.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(shown.copy(toolbox.geometry()) == toolboxPainted);
    const QImage& chart = view().backingImage();
    const QRect toolboxArea = toolbox.geometry();
    // Stray pixels are counted and checked once, so a bad scroll gives one failure with a number
    // instead of one for each pixel.
    int stray = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (!toolboxArea.contains(x, y) && shown.pixel(x, y) != chart.pixel(x, y)) ++stray;
    EXPECT_EQ(stray, 0);
}

}  // namespace
}  // namespace korvane
