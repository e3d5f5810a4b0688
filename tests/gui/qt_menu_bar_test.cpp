/*
 * Builds a menu bar from a small template and checks the two-way link between its QActions and the
 * menu model. A change to the model must show in the action of that number, while triggering an
 * action only passes its number to the callback, and the callback decides whether the model
 * changes. The fixture holds the Qt bar, the model and the object joining them separately, so the
 * last can be destroyed alone.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <memory>
#include <vector>

#include "platform/qt/qt_menu_bar.h"

namespace korvane::platform::qt {
namespace {

MenuTemplate SampleMenu() {
    MenuItem open{0, "Open", false, {MenuItem{102, "&Chart..."}, MenuItem{113, "&Template..."}}};
    MenuItem file{0,
                  "&File",
                  false,
                  {MenuItem{101, "&New"}, open, MenuItem{0, "", true}, MenuItem{106, "E&xit"}}};
    MenuItem setup{0,
                   " &Setup",
                   false,
                   {MenuItem{2009, "Symbol Date && Text Display..."},
                    MenuItem{610, "Page &Numbers"}, MenuItem{439, "Hide Task Links"}}};
    return MenuTemplate{"MainMenu", {file, setup}};
}

class MenuBarTest : public ::testing::Test {
  protected:
    // Members are built in the order of their declaration, so bar, model, commands and
    // toggleOnCommand exist before the menu that uses them, and the menu is destroyed first.
    MenuBarTest()
        : model(SampleMenu()), menu(std::make_unique<QtMenuBar>(&bar, model, [this](int id) {
              commands.push_back(id);
              if (toggleOnCommand) model.checkItem(id, !model.isChecked(id));
          })) {}

    QMenuBar bar;
    MenuModel model;
    std::vector<int> commands;
    bool toggleOnCommand = false;
    std::unique_ptr<QtMenuBar> menu;
};

TEST_F(MenuBarTest, BuildsThePopupsAndItemsOfTheTemplate) {
    const QList<QAction*> top = bar.actions();
    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(top[0]->text(), "&File");
    EXPECT_EQ(top[1]->text(), " &Setup");
    const QList<QAction*> file = top[0]->menu()->actions();
    ASSERT_EQ(file.size(), 4);
    EXPECT_EQ(file[0], menu->action(101));
    ASSERT_NE(file[1]->menu(), nullptr);
    EXPECT_EQ(file[1]->menu()->actions().value(1), menu->action(113));
    EXPECT_TRUE(file[2]->isSeparator());
    EXPECT_EQ(menu->action(2009)->text(), "Symbol Date && Text Display...");
    EXPECT_FALSE(menu->action(610)->isCheckable());
    EXPECT_EQ(menu->action(999), nullptr);
}

TEST_F(MenuBarTest, ActionsFollowTheModel) {
    model.enableItem(101, false);
    model.setItemText(439, "&Show Task Links");
    model.checkItem(610, true);
    EXPECT_FALSE(menu->action(101)->isEnabled());
    EXPECT_EQ(menu->action(439)->text(), "&Show Task Links");
    // An action is checkable only while its item is checked: 610 was not at the start, and is not
    // again once the mark is removed.
    EXPECT_TRUE(menu->action(610)->isCheckable());
    EXPECT_TRUE(menu->action(610)->isChecked());

    model.enableItem(101, true);
    model.checkItem(610, false);
    EXPECT_TRUE(menu->action(101)->isEnabled());
    EXPECT_FALSE(menu->action(610)->isChecked());
    EXPECT_FALSE(menu->action(610)->isCheckable());
}

TEST_F(MenuBarTest, ChoosingAnItemSendsItsNumberAndTheCheckMarkStaysTheModels) {
    menu->action(102)->trigger();
    menu->action(106)->trigger();
    EXPECT_EQ(commands, (std::vector<int>{102, 106}));

    // A checked item whose command the program drops stays checked.
    model.checkItem(610, true);
    // Qt flips a checkable action's own mark when it is triggered; the callback leaves the model
    // alone here, so the bar has to put the mark back.
    menu->action(610)->trigger();
    EXPECT_TRUE(menu->action(610)->isChecked());

    // One the program toggles follows the program.
    toggleOnCommand = true;
    menu->action(610)->trigger();
    EXPECT_FALSE(model.isChecked(610));
    EXPECT_FALSE(menu->action(610)->isChecked());
    EXPECT_EQ(commands, (std::vector<int>{102, 106, 610, 610}));
}

TEST_F(MenuBarTest, TheModelOutlivesTheMenuBar) {
    // The pointer is used after the reset, so the actions must not be destroyed with the
    // QtMenuBar. The item stays enabled and sends nothing, as neither direction is connected any
    // more.
    QAction* item = menu->action(101);
    menu.reset();
    model.enableItem(101, false);  // no listener left to reach the destroyed bar
    item->trigger();
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(commands.empty());
}

}  // namespace
}  // namespace korvane::platform::qt
