/*
 * Checks that a menu model finds items by command number, even inside a submenu, and reports each
 * change to its listener.
 */
#include <gtest/gtest.h>

#include "platform/menus.h"

using korvane::platform::MenuItem;
using korvane::platform::MenuModel;
using korvane::platform::MenuTemplate;

TEST(MenuModel, ChangesStateByCommandNumberAndIgnoresUnknownNumbers) {
    MenuTemplate t{"M", {MenuItem{0, "&File", false, {MenuItem{101, "&New"}, MenuItem{0, "", true}}}}};
    MenuModel m(t);
    std::vector<int> changed;
    m.setListener([&](int id) { changed.push_back(id); });
    m.enableItem(101, false);
    m.checkItem(101, true);
    m.setItemText(101, "&Renew");
    m.enableItem(999, false);
    EXPECT_FALSE(m.isEnabled(101));
    EXPECT_TRUE(m.isChecked(101));
    EXPECT_EQ(m.itemText(101), "&Renew");
    EXPECT_FALSE(m.has(999));
    // Three changes to item 101 give three calls; the unknown 999 gives none.
    EXPECT_EQ(changed, (std::vector<int>{101, 101, 101}));
}
