// The main menu resource and the About box.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/testing/test_dialogs.h"
#include "platform/testing/test_platform.h"
#include "resources/about_dialog.h"
#include "resources/main_menu.h"
#include "shell/about.h"
#include "shell/app_state.h"

namespace korvane {
namespace {

using platform::ControlKind;
using platform::MenuItem;

// Depth-first walk in menu order. A popup adds its children but not itself, and separators are
// skipped, so only items that can be chosen are collected. The result points into the given items
// and is valid only while they exist.
void collectCommands(const std::vector<MenuItem>& items, std::vector<const MenuItem*>& out) {
    for (const auto& item : items) {
        if (item.isPopup())
            collectCommands(item.children, out);
        else if (!item.separator)
            out.push_back(&item);
    }
}

// The returned pointers refer to the template's own items, so this relies on MainMenuTemplate
// giving access to an object that outlives the call.
std::vector<const MenuItem*> allCommands() {
    std::vector<const MenuItem*> out;
    collectCommands(MainMenuTemplate().popups, out);
    return out;
}

// Looks at one level only and compares the whole text, ampersand and leading blanks included. To
// reach a nested popup, call it again on the children of the one found, after checking for
// nullptr.
const MenuItem* findPopup(const std::vector<MenuItem>& items, const std::string& text) {
    for (const auto& item : items)
        if (item.isPopup() && item.text == text) return &item;
    return nullptr;
}

// The blanks are part of the text, so a lookup with findPopup must include them, as in " &Setup".
TEST(MainMenu, PopupTitlesKeepTheirLeadingBlanks) {
    const auto& menu = MainMenuTemplate();
    EXPECT_EQ(menu.name, "MainMenu");
    std::vector<std::string> titles;
    for (const auto& p : menu.popups) titles.push_back(p.text);
    EXPECT_EQ(titles, (std::vector<std::string>{"&File", " &Edit", " &Setup", " &Text", " &View",
                                                "&Help"}));
}

TEST(MainMenu, EveryCommandNumberIsUniqueAndNoneIsMissing) {
    std::set<int> ids;
    for (const MenuItem* item : allCommands()) {
        EXPECT_GT(item->id, 0) << item->text;
        // The insert reports false when the number is already in the set, which is how a duplicate
        // is noticed.
        EXPECT_TRUE(ids.insert(item->id).second) << "duplicate " << item->id;
    }
    // The fixed total catches an item that was dropped or added; it has to be changed together
    // with the menu.
    EXPECT_EQ(ids.size(), 84u);
    // The commands that come from the toolbox and the print job have no item.
    for (int id : {204, 309, 7003, 7004, 2222}) EXPECT_EQ(ids.count(id), 0u) << id;
}

// Texts are compared exactly, with trailing blanks, shortcut padding and doubled ampersands. In a
// menu text a single & marks the access key and && shows one ampersand.
TEST(MainMenu, SpotCheckOfNumbersAndTexts) {
    struct Case {
        int id;
        const char* text;
    };
    const Case cases[] = {
        {101, "&New"},
        {113, "&Template..."},
        {8119, "&Metafile..."},
        {116, "P&rinter Setup..."},
        {106, "E&xit"},
        {219, "Cut &Bitmap to Clipboard"},
        {8112, "Delete"},
        {220, "Cl&ear Vert. Connections"},
        {203, "&Paste Line "},
        {208, "Symbo&l/Task Dependency Mode"},
        {609, "Cu&rrent Date..."},
        {627, "Connectors - Date Sensitive"},
        {2005, "&Page n of n..."},
        {2009, "Symbol Date && Text Display..."},
        {307, "Legend &Entry..."},
        {5005, "Symbol &Mark..."},
        {7061, "&Free Form Text Options..."},
        {5007, "Substitute &Raster Screen Fonts"},
        {433, "&Fit in Window"},
        {436, "&Previous Page"},
        {440, "Hide ToolBox"},
        {442, "Redraw Screen     F9"},
        {3, "Help Index..."},
        {107, "A&bout Korvane.."},
    };
    // The lookups go through the model by command number, so the test does not depend on which
    // popup holds an item.
    platform::MenuModel model(MainMenuTemplate());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Stops before itemText is asked for a number the model does not have.
        ASSERT_TRUE(model.has(c.id));
        EXPECT_EQ(model.itemText(c.id), c.text);
    }
}

// The numbers run from 801 to 805 and then from 706 to 708, so a size cannot be worked out from
// its number with one offset. The order in the menu is checked along with the numbers.
TEST(MainMenu, SymbolSizeItemsInOrder) {
    const MenuItem* setup = findPopup(MainMenuTemplate().popups, " &Setup");
    ASSERT_NE(setup, nullptr);
    const MenuItem* sizes = findPopup(setup->children, "Symbol Size");
    ASSERT_NE(sizes, nullptr);
    std::vector<std::pair<int, std::string>> items;
    for (const auto& item : sizes->children) items.emplace_back(item.id, item.text);
    EXPECT_EQ(items, (std::vector<std::pair<int, std::string>>{{801, "0.5"},
                                                               {802, "0.75"},
                                                               {803, "1.0"},
                                                               {804, "1.25"},
                                                               {805, "1.50"},
                                                               {706, "1.75"},
                                                               {707, "2.00"},
                                                               {708, "2.25"}}));
}

TEST(MainMenu, FileMenuOrderWithItsSubmenusAndSeparator) {
    const MenuItem* file = findPopup(MainMenuTemplate().popups, "&File");
    ASSERT_NE(file, nullptr);
    std::vector<std::string> texts;
    // A separator is written as "-", so its place between the other items is compared too.
    for (const auto& item : file->children) texts.push_back(item.separator ? "-" : item.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"&New", "Open", "Save", "Save As", "Export",
                                               "&Import...", "&Print...", "P&rinter Setup...",
                                               "&Control Panel...", "-", "E&xit"}));
    const MenuItem* saveAs = findPopup(file->children, "Save As");
    ASSERT_NE(saveAs, nullptr);
    // Checked with ASSERT because the two lines below index the children directly.
    ASSERT_EQ(saveAs->children.size(), 2u);
    EXPECT_EQ(saveAs->children[0].id, 104);
    EXPECT_EQ(saveAs->children[1].id, 115);
}

TEST(AboutBox, TemplateShowsIconNameTwoEmptyLinesAndRevision) {
    const auto& t = AboutDialogTemplate();
    EXPECT_EQ(t.name, "ABOUTBOX");
    // The count must hold before the controls are read by position: the icon at 0, four static
    // texts at 1 to 4 and the button at 5.
    ASSERT_EQ(t.controls.size(), 6u);
    EXPECT_EQ(t.controls[0].kind, ControlKind::Icon);
    std::vector<std::string> lines;
    for (std::size_t i = 1; i < 5; ++i) {
        EXPECT_EQ(t.controls[i].kind, ControlKind::Static);
        lines.push_back(t.controls[i].text);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Korvane 3.0", "", "", "Rev 11/13"}));
    EXPECT_EQ(t.controls[5].kind, ControlKind::PushButton);
    EXPECT_EQ(t.controls[5].text, "OK");
}

TEST(AboutBox, OkEndsIt) {
    platform::testing::TestPlatform platform;
    AppState app{platform.services};
    // The script is queued first because the dialog runs to its end inside RunAboutBox; the click
    // on OK is what makes the call return.
    platform.dialogs->expect("ABOUTBOX").click(about_dialog::kOk);
    EXPECT_EQ(RunAboutBox(app), 1);
    ASSERT_EQ(platform.dialogs->runs.size(), 1u);
    // Shows that the scripted click ended the dialog and that the script met no trouble on the
    // way.
    EXPECT_TRUE(platform.dialogs->runs[0].closedByScript);
    EXPECT_TRUE(platform.dialogs->runs[0].problems.empty());
}

}  // namespace
}  // namespace korvane
