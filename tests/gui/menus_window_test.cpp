// The menu items the dispatcher carries itself, clicked in the real window: a symbol size,
// the View toggles, the page items, Redraw, the manual and Control Panel, and the title that
// the first command sets.
#include <gtest/gtest.h>

#include <QAction>
#include <memory>
#include <string>

#include "event_loop.h"
#include "main_window.h"
#include "platform/testing/test_services.h"
#include "resources/command_ids.h"
#include "toolbox_window.h"

namespace korvane {
namespace {

using gui_testing::Settle;
using gui_testing::WaitFor;

class MenusWindowTest : public ::testing::Test {
  protected:
    MenusWindowTest() {
        MainWindowSetup setup;
        setup.settings = &settings;
        setup.home = "/nonexistent-home";
        setup.helpFile = "/nonexistent-help/index.html";
        window = std::make_unique<KorvaneMainWindow>(setup);
        window->showMaximized();
        EXPECT_TRUE(WaitFor([&] { return window->toolbox()->isVisible(); }));
        Settle();
        window->services().messageBoxes = &boxes;
        window->services().help = &help;
        window->services().launcher = &launcher;
    }
    void Click(int id) {
        QAction* action = window->menuAction(id);
        ASSERT_NE(action, nullptr) << id;
        ASSERT_TRUE(action->isEnabled()) << id;
        action->trigger();
        Settle();
    }
    bool Checked(int id) const { return window->menuAction(id)->isChecked(); }
    QString Text(int id) const { return window->menuAction(id)->text(); }

    platform::testing::MemorySettings settings;
    platform::testing::TestMessageBoxes boxes;
    platform::testing::TestHelpViewer help;
    platform::testing::TestLauncher launcher;
    std::unique_ptr<KorvaneMainWindow> window;
};

TEST_F(MenusWindowTest, SymbolSizeAndTogglesFollowTheClicks) {
    Click(kCmdSymSize150);
    EXPECT_EQ(window->state().format.Sym_Size, 1.5);
    EXPECT_TRUE(Checked(kCmdSymSize150));
    EXPECT_FALSE(Checked(kCmdSymSize100));
    EXPECT_TRUE(window->state().files.bNeedSaveTemplate);

    Click(kCmdHideLineGuides);
    EXPECT_EQ(window->state().format.bShowGuides, 1);
    EXPECT_TRUE(WaitFor([&] { return Text(kCmdHideLineGuides) == "&Hide Line Guides"; }));
    Click(kCmdHideBorder);
    EXPECT_TRUE(WaitFor([&] { return Text(kCmdHideBorder) == "&Show Border"; }));
    Click(kCmdSymDateSensitive);
    EXPECT_TRUE(Checked(kCmdSymDateSensitive));
    Click(kCmdRedraw);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MenusWindowTest, PageItemsAreGreyOnOnePageAndTurnPagesOnMore) {
    EXPECT_TRUE(WaitFor([&] { return !window->menuAction(kCmdNextPage)->isEnabled(); }));
    EXPECT_FALSE(window->menuAction(kCmdPreviousPage)->isEnabled());
    AppState& app = window->state();
    app.stores.Num_Lines = static_cast<std::int16_t>(2 * app.format.Lines_Per_Page + 1);
    Click(kCmdRedraw);
    EXPECT_TRUE(WaitFor([&] { return window->menuAction(kCmdNextPage)->isEnabled(); }));
    Click(kCmdNextPage);
    EXPECT_EQ(app.view.CUR_PAGE, 2);
    EXPECT_TRUE(WaitFor([&] { return window->menuAction(kCmdPreviousPage)->isEnabled(); }));
    Click(kCmdPreviousPage);
    EXPECT_EQ(app.view.CUR_PAGE, 1);
}

TEST_F(MenusWindowTest, HelpItemsAndControlPanelGoThroughTheServices) {
    Click(kCmdHelpIndex);
    Click(kCmdUsingHelp);
    ASSERT_EQ(help.opened.size(), 2u);
    EXPECT_EQ(help.opened[0], window->state().env.HelpPath);
    EXPECT_TRUE(help.opened[1].ends_with("/using.html"));
    Click(kCmdControlPanel);
    EXPECT_EQ(launcher.started.size(), 1u);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(MenusWindowTest, TheFirstCommandSetsTheTitleEvenWithoutAnAction) {
    window->setWindowTitle("Korvane");
    window->state().view.bNewSession = 1;
    window->onCommand(9999);
    EXPECT_EQ(window->windowTitle().trimmed(), "Korvane (untitled)");
    EXPECT_EQ(window->state().view.bNewSession, 0);
}

}  // namespace
}  // namespace korvane
