// The legend in the real window: an entry added through the Legend Entry Edit dialog, the
// layout changed through Legend Options, both from the Setup menu, the legend painted in the
// chart view, and a selected entry removed with Delete.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <functional>
#include <memory>
#include <string>

#include "chart_view.h"
#include "main_window.h"
#include "modal_watchdog.h"
#include "platform/testing/test_services.h"
#include "resources/command_ids.h"
#include "shell/draw.h"
#include "toolbox_window.h"

namespace korvane {
namespace {

using gui_testing::VisitNextModal;
using platform::testing::MemorySettings;
using platform::testing::TestMessageBoxes;

// The condition is tested before the first round of events and once more after the loop, so one
// that comes true in the last round still counts. It can run many times and must bear being
// repeated.
bool WaitFor(const std::function<bool()>& done) {
    QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Finds a dialog's control by its object name, so id 2300 is looked up as "control2300". The
// result is null when no child has that name or when it is not a W.
template <class W>
W* Control(QWidget* dialog, int id) {
    return dialog->findChild<W*>(QStringLiteral("control%1").arg(id));
}

class LegendWindowTest : public ::testing::Test {
  protected:
    LegendWindowTest() {
        MainWindowSetup setup;
        setup.settings = &settings;
        setup.home = "/nonexistent-home";
        window = std::make_unique<KorvaneMainWindow>(setup);
        window->showMaximized();
        EXPECT_TRUE(WaitFor([&] { return window->chartView()->isVisible(); }));
        window->services().messageBoxes = &boxes;
        app().format.Legend_Ht = 1.0;
    }

    AppState& app() { return window->state(); }
    QWidget* client() { return window->chartView()->clientArea(); }

    // The event goes straight to the client area and is handled before sendEvent returns, so it
    // can live on the caller's stack. The rounds afterwards deliver what the handler posted, such
    // as repaints.
    void Send(QEvent& event) {
        QApplication::sendEvent(client(), &event);
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
    void Click(QPoint at) {
        const QPointF p(at);
        QMouseEvent press(QEvent::MouseButtonPress, p, client()->mapToGlobal(p), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        Send(press);
        // The held buttons describe the state after the event: the left button in the press, none
        // in the release.
        QMouseEvent release(QEvent::MouseButtonRelease, p, client()->mapToGlobal(p), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        Send(release);
    }
    void Key(int key) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        Send(down);
    }

    // Declared before the window, which holds pointers to both: members are destroyed in reverse
    // order, so the window goes first.
    MemorySettings settings;
    TestMessageBoxes boxes;
    std::unique_ptr<KorvaneMainWindow> window;
};

TEST_F(LegendWindowTest, AnEntryIsAddedLaidOutPaintedAndDeleted) {
    gui_testing::ModalWatchdog watchdog;
    bool sawLists = false;
    // The visitor has to be in place before the menu item is triggered, because the results are
    // checked as soon as the trigger returns.
    VisitNextModal([&](QWidget* dialog) {
        Control<QLineEdit>(dialog, 2300)->setText("Design review");
        Control<QCheckBox>(dialog, 2304)->click();
        auto* styles = Control<QComboBox>(dialog, 2301);
        // Only noted here and checked after the trigger, so a wrong count does not keep the
        // visitor from pressing the button below.
        sawLists = styles != nullptr && styles->count() == 16 &&
                   Control<QComboBox>(dialog, 2302)->count() == 10;
        if (styles != nullptr) styles->setCurrentIndex(6);
        Control<QPushButton>(dialog, 1)->click();
    });
    window->menuAction(kCmdLegendEntry)->trigger();
    EXPECT_TRUE(sawLists);
    const ChartFormat& f = app().format;
    // LegEnts is the index of the last entry, not a count: 0 means one entry and -1 none.
    ASSERT_EQ(app().view.LegEnts, 0);
    EXPECT_EQ(f.EachLeg_Text[0], "Design review");
    EXPECT_EQ(f.bLegSym1[0], 1);
    EXPECT_EQ(f.EachLeg_SymType1[0], 6);
    EXPECT_TRUE(app().stores.bNeedSave);
    // The repaint of the legend area draws the entry and keeps where its text stands.
    EXPECT_TRUE(WaitFor([&] { return f.EachLeg_Plotx[0] > 0; }));

    VisitNextModal([&](QWidget* dialog) {
        Control<QLineEdit>(dialog, 102)->setText("2");
        Control<QCheckBox>(dialog, 101)->click();
        Control<QPushButton>(dialog, 1)->click();
    });
    // The layout belongs to the format, so this change marks the template as unsaved, while the
    // new entry marked the chart.
    window->menuAction(kCmdLegendOptions)->trigger();
    EXPECT_EQ(f.LegAccross, 2);
    EXPECT_EQ(f.LegOrient, 0);
    EXPECT_TRUE(app().files.bNeedSaveTemplate);

    // The same selection state that a click on an entry leaves: flag 3 and the entry's index.
    app().view.Select_Flag = 3;
    app().view.Select_LegNo = 0;
    window->onCommand(kCmdDelete);
    EXPECT_EQ(app().view.LegEnts, -1);
    EXPECT_EQ(app().view.Select_Flag, -1);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(LegendWindowTest, AClickSelectsTheEntryUnderThePointerAndDeleteRemovesIt) {
    window->toolbox()->hide();  // out of the way of the clicks
    ChartFormat& f = app().format;
    app().view.LegEnts = 2;
    const char* texts[] = {"Start", "Review", "Finish"};
    for (std::size_t j = 0; j < 3; ++j) {
        f.EachLeg_Text[j] = texts[j];
        f.bLegSym1[j] = 1;
    }
    // Only the middle entry gets a nonzero symbol type, so the 0 found in slot 1 after the
    // deletion shows that the type moved up together with the text.
    f.EachLeg_SymType1[1] = 4;
    RefreshWholeWindow(app());
    client()->repaint();
    // The click below is aimed at positions that painting stores, so it has to wait for them.
    ASSERT_TRUE(WaitFor([&] { return f.EachLeg_Plotx[2] > 0; }));

    // On the middle entry's text.
    Click(QPoint(f.EachLeg_Plotx[1] + 4, f.EachLeg_Ploty[1] + 4));
    EXPECT_EQ(app().view.Select_Flag, 3);
    EXPECT_EQ(app().view.Select_LegNo, 1);
    // Shown white on black: the text's box is dark now.
    const QImage& image = window->chartView()->backingImage();
    EXPECT_EQ(image.pixel(f.EachLeg_Plotx[1] + 1, f.EachLeg_Ploty[1] + 1), qRgb(0, 0, 0));

    Key(Qt::Key_Delete);
    // Last index 2 becomes 1: "Finish" moves from slot 2 to slot 1 and "Start" stays in slot 0.
    EXPECT_EQ(app().view.LegEnts, 1);
    EXPECT_EQ(f.EachLeg_Text[1], "Finish");
    EXPECT_EQ(f.EachLeg_SymType1[1], 0);
    EXPECT_EQ(app().view.Select_Flag, -1);
    EXPECT_TRUE(app().stores.bNeedSave);
    EXPECT_TRUE(boxes.shown.empty()) << (boxes.shown.empty() ? "" : boxes.shown[0].text);
}

}  // namespace
}  // namespace korvane
