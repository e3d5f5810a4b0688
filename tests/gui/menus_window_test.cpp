// The menu items the dispatcher carries itself, clicked in the real window: a symbol size,
// the View toggles, the page items, Redraw, the manual and Control Panel, and the title that
// the first command sets. Then every item of the menu, once with a chart open and once with
// none: each dialog it opens is dismissed, and the window is still there and working after it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "chart_view.h"
#include "event_loop.h"
#include "main_window.h"
#include "platform/testing/test_services.h"
#include "resources/command_ids.h"
#include "resources/main_menu.h"
#include "shell/select_kinds.h"
#include "tests/no_saver.h"
#include "toolbox_window.h"

namespace korvane {
namespace {

using gui_testing::Settle;
using gui_testing::WaitFor;

// The window shown maximized with the chart the command line names (none: an empty one),
// the manual, the launcher and the message boxes in test backends.
class MenusWindow : public ::testing::Test {
  protected:
    bool Open(const std::string& home, const std::string& commandLine) {
        MainWindowSetup setup;
        setup.settings = &settings;
        setup.home = home;
        setup.helpFile = "/nonexistent-help/index.html";
        setup.commandLine = commandLine;
        window = std::make_unique<KorvaneMainWindow>(setup);
        window->showMaximized();
        const bool started = WaitFor([&] { return window->toolbox()->isVisible(); });
        Settle();
        window->services().messageBoxes = &boxes;
        window->services().help = &help;
        window->services().launcher = &launcher;
        return started;
    }

    platform::testing::MemorySettings settings;
    platform::testing::TestMessageBoxes boxes;
    platform::testing::TestHelpViewer help;
    platform::testing::TestLauncher launcher;
    std::unique_ptr<KorvaneMainWindow> window;
};

class MenusWindowTest : public MenusWindow {
  protected:
    MenusWindowTest() { EXPECT_TRUE(Open("/nonexistent-home", "")); }
    void Click(int id) {
        QAction* action = window->menuAction(id);
        ASSERT_NE(action, nullptr) << id;
        ASSERT_TRUE(action->isEnabled()) << id;
        action->trigger();
        Settle();
    }
    bool Checked(int id) const { return window->menuAction(id)->isChecked(); }
    QString Text(int id) const { return window->menuAction(id)->text(); }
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

// ---- Every item of the menu ----

// The menu's command numbers in menu order.
void MenuIds(const std::vector<platform::MenuItem>& items, std::vector<int>& ids) {
    for (const platform::MenuItem& item : items) {
        if (item.isPopup())
            MenuIds(item.children, ids);
        else if (!item.separator)
            ids.push_back(item.id);
    }
}

// The window with an example chart copied into a directory of its own (so that Save writes
// there), or with none; every modal dialog that comes up is cancelled at once, as a user
// closing it would.
class EveryItemTest : public MenusWindow {
  protected:
    void Start(bool withChart) {
        std::string chart;
        if (withChart) {
            const QString examples = QStringLiteral(KORVANE_SOURCE_DIR "/examples/");
            for (const char* name : {"multi-page.kv3", "DEFAULT.KTP"})
                ASSERT_TRUE(QFile::copy(examples + name, dir.filePath(name)));
            chart = dir.filePath("multi-page.kv3").toStdString();
        }
        ASSERT_TRUE(Open(dir.path().toStdString(), chart));
        window->setChartSaver(std::make_unique<test_support::NoSaver>());
        QObject::connect(&dismiss, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                dismissed.push_back(dialog->windowTitle().toStdString());
                dialog->reject();
            }
        });
        dismiss.start(10);
    }

    // A line selected, as a click on its description would leave it, so that the Edit items
    // that act on lines have something to act on.
    void SelectFirstLine() {
        AppState& app = window->state();
        if (app.stores.Num_Lines < 0) return;
        ViewState& v = app.view;
        v.Select_Flag = select_kind::kLine;
        v.Select_LineNo = 0;
        v.NumSelectedLines = 0;
        v.sel.SelectedLines[0] = 0;
        app.pass.windowHooks.GrayMenuItems(app);
    }

    // Chooses the item as a user would when it is enabled; a grey item's number is sent all
    // the same, which must be harmless. Afterwards the window is there, held by nothing,
    // paints, and a cheap command still works.
    void Activate(int id) {
        SCOPED_TRACE("command " + std::to_string(id));
        QAction* action = window->menuAction(id);
        ASSERT_NE(action, nullptr);
        // Every question is answered No (an OK box ignores the answer).
        boxes.answers.assign(8, platform::IDNO);
        if (action->isEnabled())
            action->trigger();
        else
            window->onCommand(id);
        Settle();
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->state().view.bChildWindow);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_FALSE(window->chartView()->grab().isNull());
        window->onCommand(kCmdSymSize125);
        EXPECT_EQ(window->state().format.Sym_Size, 1.25);
        EXPECT_TRUE(window->menuAction(kCmdSymSize125)->isChecked());
    }

    // Every item, New and Exit last: New empties the chart, Exit closes the window (the
    // questions are not asked: nothing is unsaved then) and the program that ran it goes on.
    void ActivateEveryItem() {
        std::vector<int> ids;
        MenuIds(MainMenuTemplate().popups, ids);
        std::erase(ids, kCmdNew);
        std::erase(ids, kCmdExit);
        ids.push_back(kCmdNew);
        for (const int id : ids) {
            SelectFirstLine();
            Activate(id);
        }
        // The dialogs came up as real modal dialogs over the window.
        EXPECT_GE(dismissed.size(), 30u);
        AppState& app = window->state();
        app.stores.bNeedSave = false;
        app.files.bNeedSaveTemplate = false;
        window->menuAction(kCmdExit)->trigger();
        EXPECT_TRUE(WaitFor([&] { return !window->isVisible(); }));
        window->onCommand(kCmdRedraw);
        Settle();
    }

    QTemporaryDir dir;
    QTimer dismiss;
    std::vector<std::string> dismissed;  // the captions of the dialogs cancelled
};

TEST_F(EveryItemTest, EveryItemWithAChartOpenLeavesTheWindowWorking) {
    Start(true);
    ASSERT_GT(window->state().stores.Num_Lines, 0);
    ActivateEveryItem();
}

TEST_F(EveryItemTest, EveryItemWithNoChartLeavesTheWindowWorking) {
    Start(false);
    ActivateEveryItem();
}

}  // namespace
}  // namespace korvane
