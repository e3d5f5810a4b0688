// The menu state and the dispatcher's own small commands, headless on the real menu: what
// GrayMenuItems enables, grays, renames and checks for each selection, cut buffer and page;
// the symbol sizes; the toggles with their check marks, changed flags and redraws; the title
// of the first command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/test_platform.h"
#include "resources/command_ids.h"
#include "resources/main_menu.h"
#include "shell/app_state.h"
#include "shell/graymenu.h"
#include "shell/helpcmd.h"
#include "shell/small_commands.h"

namespace korvane {
namespace {

// The test platform with the program's own menu in place of the empty one.
struct MenuPlatform {
    // Both members exist by the time the body runs, so the address of menu is valid even though
    // menu is declared after tp. The services keep a pointer into this same object, which means a
    // copied or moved MenuPlatform would still point at the menu of the old one.
    MenuPlatform() { tp.services.menu = &menu; }
    platform::testing::TestPlatform tp;
    platform::MenuModel menu{MainMenuTemplate()};
};

// Declaration order matters here: app is built from mp.tp.services, so mp has to be declared
// first, and its constructor has already put the real menu into the services by then. Each test
// gets a new fixture, so no menu state passes from one test to the next.
class MenusTest : public ::testing::Test {
  protected:
    MenusTest() {
        // A running session with an empty chart is the starting point. Num_Lines is the index of
        // the last line rather than a count: -1 means no line and 0 means one.
        app.view.bNewSession = 0;
        app.stores.Num_Lines = -1;
    }
    platform::MenuModel& menu() { return mp.menu; }
    bool Enabled(int id) { return menu().isEnabled(id); }
    // The window's list of invalidated areas grows until a test clears it, so a test that wants to
    // know about one command must clear the list just before that command.
    bool Redrawn() const { return !mp.tp.window.invalidated.empty(); }

    MenuPlatform mp;
    AppState app{mp.tp.services};
};

// ---- GrayMenuItems by selection kind ----

struct SelectionCase {
    // One selection and what the menu must look like for it. An id that stands in neither list is
    // simply not checked for that selection.
    const char* what;
    int flag;
    std::vector<int> enabled;
    std::vector<int> grayed;
    const char* deleteText;
};

TEST_F(MenusTest, EachSelectionKindEnablesWhatCanActOnIt) {
    // The cases run one after another on the same menu, so the order does some of the testing: Cut
    // is enabled for lines and must be gray again for the symbol that follows. GrayMenuItems
    // therefore has to set both states and cannot rely on a menu that starts out gray.
    const std::vector<SelectionCase> cases = {
        {"nothing",
         -1,
         {kCmdNew, kCmdPrint, kCmdViewFit, kCmdPageNumbers},
         {kCmdCut, kCmdCopy, kCmdDelete, kCmdClearVertConns, kCmdClearHorzConns, kCmdClearSymbols,
          kCmdTextStyle, kCmdDateOffset, kCmdIndivTextSize, kCmdSymbolText, kCmdGridLine,
          kCmdExportCsv, kCmdPasteLine, kCmdFreeTextOptions},
         "&Delete"},
        {"lines",
         1,
         {kCmdClearVertConns, kCmdDelete, kCmdCut, kCmdIndivTextSize, kCmdDateOffset, kCmdGridLine,
          kCmdCopy, kCmdClearHorzConns, kCmdClearSymbols},
         {kCmdTextStyle, kCmdSymbolText},
         "&Delete Selected Line(s)"},
        {"a symbol",
         2,
         {kCmdClearVertConns, kCmdDelete, kCmdDateOffset, kCmdSymbolText, kCmdIndivTextSize,
          kCmdClearHorzConns},
         {kCmdTextStyle, kCmdCut, kCmdCopy, kCmdClearSymbols, kCmdGridLine},
         "&Delete Selected Symbol(s)"},
        {"the legend",
         3,
         {kCmdDelete, kCmdCut, kCmdTextStyle},
         {kCmdCopy, kCmdClearVertConns, kCmdIndivTextSize, kCmdSymbolText},
         "&Delete Legend Entry"},
        {"a title", 4, {kCmdTextStyle}, {kCmdDelete, kCmdCut, kCmdCopy}, "&Delete"},
        {"a heading row below", 24, {kCmdTextStyle}, {kCmdDelete, kCmdCut}, "&Delete"},
        {"a heading row above", 15, {kCmdTextStyle}, {kCmdDelete}, "&Delete"},
        {"the column-heading band", 16, {}, {kCmdTextStyle, kCmdDelete}, "&Delete"},
        {"a text box",
         30,
         {kCmdDelete, kCmdCut, kCmdTextStyle},
         {kCmdCopy, kCmdFreeTextOptions},
         "&Delete Text Item"},
    };
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.what);
        app.view.Select_Flag = static_cast<std::int16_t>(c.flag);
        GrayMenuItems(app);
        for (int id : c.enabled) EXPECT_TRUE(Enabled(id)) << id;
        for (int id : c.grayed) EXPECT_FALSE(Enabled(id)) << id;
        // The Delete text is compared in every case because it must also go back: after "&Delete
        // Legend Entry" the title case expects the plain "&Delete" again.
        EXPECT_EQ(menu().itemText(kCmdDelete), c.deleteText);
    }
}

// The Cut text is sticky while the Delete text is not. Selecting lines (flag 1) turns "&Cut" into
// "&Cut Line", and the later legend selection (flag 3) leaves it that way although Delete has
// already changed to its legend wording. Making Cut follow the selection in the same way as Delete
// would break this test.
TEST_F(MenusTest, CutKeepsItsLineTextOnceLinesWereSelected) {
    GrayMenuItems(app);
    EXPECT_EQ(menu().itemText(kCmdCut), "&Cut");
    app.view.Select_Flag = 1;
    GrayMenuItems(app);
    app.view.Select_Flag = 3;
    GrayMenuItems(app);
    EXPECT_EQ(menu().itemText(kCmdCut), "&Cut Line");
    EXPECT_TRUE(Enabled(kCmdCut));
    EXPECT_EQ(menu().itemText(kCmdDelete), "&Delete Legend Entry");
}

TEST_F(MenusTest, PasteLineAndExportFollowTheCutBufferAndTheChart) {
    GrayMenuItems(app);
    EXPECT_FALSE(Enabled(kCmdPasteLine));
    EXPECT_FALSE(Enabled(kCmdExportCsv));
    // Paste Line depends on the cut buffer flag and Export on the chart, so both conditions are
    // raised together here and the export condition is taken apart below.
    app.view.bCutLine = true;
    app.files.bNamedFile = true;
    GrayMenuItems(app);
    EXPECT_TRUE(Enabled(kCmdPasteLine));
    EXPECT_TRUE(Enabled(kCmdExportCsv));
    app.files.bNamedFile = false;
    // With the file name gone again, the single line (last index 0) has to enable Export by
    // itself. Either a named file or at least one line is enough.
    app.stores.Num_Lines = 0;
    GrayMenuItems(app);
    EXPECT_TRUE(Enabled(kCmdExportCsv));
}

TEST_F(MenusTest, FreeTextOptionsNeedAHighlightedTextBox) {
    app.view.Select_Flag = 30;
    // Box 0 is a valid highlighted box, so a test for "non-zero" would be wrong here. The text box
    // case of the selection table has the same flag 30 without setting this index and expects the
    // item gray.
    app.view.HilitedWindow = 0;
    GrayMenuItems(app);
    EXPECT_TRUE(Enabled(kCmdFreeTextOptions));
    // HilitedWindow still holds 0, which shows that a highlighted box without the text box
    // selection does not enable the item. Both conditions are needed.
    app.view.Select_Flag = 3;
    GrayMenuItems(app);
    EXPECT_FALSE(Enabled(kCmdFreeTextOptions));
}

// numLines goes into Num_Lines and so is the index of the last line: 20 stands for 21 lines. The
// three flags are the expected states of Next Page, Previous Page and Go To Page.
struct PageCase {
    int numLines, perPage, page;
    bool next, previous, goTo;
};

// The page count is the number of lines divided by the lines per page, rounded up, and at least
// one. Last index 20 with 7 per page is 21 lines, so 3 pages; last index 7 is 8 lines, so 2 pages.
// Next needs a later page, Previous an earlier one, and Go To more than one page in all. The case
// with 0 per page guards against a division by zero.
TEST_F(MenusTest, PageItemsFollowThePageCount) {
    const std::vector<PageCase> cases = {
        {6, 7, 1, false, false, false},   // one page
        {-1, 7, 1, false, false, false},  // no lines: still one page
        {20, 7, 2, true, true, true},     // page 2 of 3
        {20, 7, 3, false, true, true},    // the last page
        {7, 7, 1, true, false, true},     // one line past a page makes two
        {50, 0, 1, false, false, false},  // no lines per page: one page
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.numLines << " lines, " << c.perPage << " per page");
        app.stores.Num_Lines = static_cast<std::int16_t>(c.numLines);
        app.format.Lines_Per_Page = static_cast<std::int16_t>(c.perPage);
        app.view.CUR_PAGE = static_cast<std::int16_t>(c.page);
        GrayMenuItems(app);
        EXPECT_EQ(Enabled(kCmdNextPage), c.next);
        EXPECT_EQ(Enabled(kCmdPreviousPage), c.previous);
        EXPECT_EQ(Enabled(kCmdGoToPage), c.goTo);
    }
}

TEST_F(MenusTest, ChecksAndTextsFollowTheFlagsAfterATemplateRead) {
    // The flags are written directly, with no command run, so GrayMenuItems alone must bring the
    // check marks and texts into line with them.
    app.format.bPageNo = 1;
    app.format.bSymDateSens = 1;
    app.format.bShowGuides = 1;
    app.view.bHideTaskLinks = 1;
    app.view.bHideBorder = true;
    GrayMenuItems(app);
    EXPECT_TRUE(menu().isChecked(kCmdPageNumbers));
    EXPECT_TRUE(menu().isChecked(kCmdSymDateSensitive));
    EXPECT_FALSE(menu().isChecked(kCmdConnDateSensitive));
    // The item texts name what the command would do next, not the present state. The guides flag
    // also has the opposite sense of the other two: 1 means shown and gives "Hide", while a set
    // task link or border flag means hidden and gives "Show".
    EXPECT_EQ(menu().itemText(kCmdHideLineGuides), "&Hide Line Guides");
    EXPECT_EQ(menu().itemText(kCmdHideTaskLinks), "&Show Task Links");
    EXPECT_EQ(menu().itemText(kCmdHideBorder), "&Show Border");
}

// ---- Symbol size ----

TEST_F(MenusTest, EachSymbolSizeItemSetsItsSizeAndItsCheckMark) {
    for (const SymSizeItem& item : kSymSizeItems) {
        SCOPED_TRACE(item.id);
        // The template flag and the redraw list are reset for each size, otherwise the first item
        // would make the checks of all the later ones pass.
        app.files.bNeedSaveTemplate = false;
        mp.tp.window.invalidated.clear();
        ASSERT_TRUE(SmallCommand(app, item.id));
        EXPECT_EQ(app.format.Sym_Size, item.size);
        EXPECT_TRUE(app.files.bNeedSaveTemplate);
        // The symbol size belongs to the template, so choosing one must not mark the chart itself
        // as changed.
        EXPECT_FALSE(app.stores.bNeedSave);
        EXPECT_TRUE(Redrawn());
        // Going through the whole list for each chosen size proves that exactly one item is
        // checked, and so that the mark of the size chosen before was removed.
        for (const SymSizeItem& other : kSymSizeItems)
            EXPECT_EQ(menu().isChecked(other.id), other.id == item.id) << other.id;
    }
}

TEST_F(MenusTest, ASizeOffTheListChecksNoItem) {
    // Running a size command first puts a check mark on the menu. Without it the test could pass
    // on a menu where nothing had ever been checked, and would not show that GrayMenuItems removes
    // an old mark.
    SmallCommand(app, kCmdSymSize125);
    app.format.Sym_Size = 1.1;  // as a template may set it
    GrayMenuItems(app);
    for (const SymSizeItem& item : kSymSizeItems) EXPECT_FALSE(menu().isChecked(item.id));
}

// ---- The toggles ----

struct ToggleCase {
    int id;
    // A plain function pointer is enough because the lambdas capture nothing. Returning a 16-bit
    // number lets flags stored as numbers and the border flag, which is converted from bool, be
    // compared in the same way.
    std::int16_t (*flag)(const AppState&);
    bool checks;  // the command itself moves the check mark of its item
    // What the command must mark as changed: chart is compared with stores.bNeedSave and format
    // with files.bNeedSaveTemplate. The line guides flag is kept in app.format and still expects
    // neither.
    bool chart, format;
    bool redraws;
};

TEST_F(MenusTest, EachToggleFlipsItsFlagAndMarksWhatItChanged) {
    const std::vector<ToggleCase> cases = {
        {kCmdSymDateSensitive, [](const AppState& a) { return a.format.bSymDateSens; }, true, false,
         true, true},
        {kCmdConnDateSensitive, [](const AppState& a) { return a.format.bConnDateSens; }, true,
         false, true, true},
        {kCmdHideTaskLinks, [](const AppState& a) { return a.view.bHideTaskLinks; }, false, false,
         false, true},
        {kCmdHideLineGuides, [](const AppState& a) { return a.format.bShowGuides; }, false, false,
         false, true},
        {kCmdHideBorder,
         [](const AppState& a) { return static_cast<std::int16_t>(a.view.bHideBorder); }, false,
         false, false, true},
    };
    for (const ToggleCase& c : cases) {
        SCOPED_TRACE(c.id);
        // The first run must turn the flag on and the second off again, which relies on each flag
        // being 0 in a new AppState and leaves it at 0 afterwards.
        for (std::int16_t want : {1, 0}) {
            // Both changed flags start clear in each pass, so that a mark left by an earlier
            // toggle is not taken for one set by this command.
            app.stores.bNeedSave = false;
            app.files.bNeedSaveTemplate = false;
            mp.tp.window.invalidated.clear();
            ASSERT_TRUE(SmallCommand(app, c.id));
            EXPECT_EQ(c.flag(app), want);
            if (c.checks) {
                EXPECT_EQ(menu().isChecked(c.id), want != 0);
            }
            EXPECT_EQ(app.stores.bNeedSave, c.chart);
            EXPECT_EQ(app.files.bNeedSaveTemplate, c.format);
            EXPECT_EQ(Redrawn(), c.redraws);
        }
    }
}

TEST_F(MenusTest, RedrawAndThePageItemsChangeNothingButTheView) {
    // Last index 20 at 7 lines per page gives three pages, so there is a page 2 to move to and a
    // page 1 to come back to.
    app.stores.Num_Lines = 20;
    app.format.Lines_Per_Page = 7;
    ASSERT_TRUE(SmallCommand(app, kCmdNextPage));
    EXPECT_EQ(app.view.CUR_PAGE, 2);
    ASSERT_TRUE(SmallCommand(app, kCmdPreviousPage));
    EXPECT_EQ(app.view.CUR_PAGE, 1);
    mp.tp.window.invalidated.clear();
    ASSERT_TRUE(SmallCommand(app, kCmdRedraw));
    EXPECT_TRUE(Redrawn());
    // The two changed flags were not cleared after the page commands, so these checks cover Next,
    // Previous and Redraw together.
    EXPECT_FALSE(app.stores.bNeedSave);
    EXPECT_FALSE(app.files.bNeedSaveTemplate);
    // A false result tells the caller that the id was not handled here and has to be dispatched
    // elsewhere.
    EXPECT_FALSE(SmallCommand(app, kCmdAbout));  // not one of the small commands
}

TEST_F(MenusTest, TheFirstCommandSetsTheTitleOnce) {
    // The fixture switches the new session flag off, so it has to be set again for this test.
    app.view.bNewSession = 1;
    app.view.bToolboxShown = false;
    BeginSessionByCommand(app);
    EXPECT_EQ(mp.tp.window.title(), "Korvane (untitled) ");
    EXPECT_EQ(app.view.bNewSession, 0);
    EXPECT_TRUE(app.view.bToolboxShown);
    // A different title makes a second write visible: with bNewSession already 0, the second call
    // must leave "later" alone.
    mp.tp.window.setTitle("later");
    BeginSessionByCommand(app);
    EXPECT_EQ(mp.tp.window.title(), "later");
}

// ---- The manual and Control Panel ----

TEST_F(MenusTest, TheManualOpensAtItsPagesOrTellsItIsMissing) {
    platform::testing::TestPlatform& tp = mp.tp;
    app.env.HelpPath = "/opt/korvane/share/help/index.html";
    HelpIndexCommand(app);
    UsingHelpCommand(app);
    // HelpPath names the index page, and the using page is found by replacing the file name in
    // that path, so both pages must lie in the same folder.
    EXPECT_EQ(tp.help.opened, (std::vector<std::string>{"/opt/korvane/share/help/index.html",
                                                        "/opt/korvane/share/help/using.html"}));
    EXPECT_TRUE(tp.messageBoxes.shown.empty());

    tp.help.available = false;
    HelpIndexCommand(app);
    app.env.HelpPath.clear();
    UsingHelpCommand(app);
    // Each failing command reports for itself, hence two boxes for two commands.
    ASSERT_EQ(tp.messageBoxes.shown.size(), 2u);
    for (const auto& box : tp.messageBoxes.shown) {
        EXPECT_EQ(box.text, "Unable to locate help file.  Possible installation problem.");
        EXPECT_EQ(box.icon, platform::MbIcon::None);
    }
}

TEST_F(MenusTest, ControlPanelStartsOnlyADesktopSettingsProgram) {
    platform::testing::TestLauncher& launcher = mp.tp.launcher;
    ControlPanelCommand(app);  // the first one is found
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].program, kDesktopSettingsPrograms[0]);
    EXPECT_TRUE(launcher.started[0].args.empty());
    EXPECT_TRUE(mp.tp.messageBoxes.shown.empty());

    launcher.started.clear();
    // A result of 2 makes the command go on to the next program in the list. The single message
    // comes after the whole list has failed, not once for each program.
    launcher.result = 2;  // none is found: each is tried once, then a message
    ControlPanelCommand(app);
    ASSERT_EQ(launcher.started.size(), kDesktopSettingsPrograms.size());
    for (std::size_t i = 0; i < kDesktopSettingsPrograms.size(); ++i)
        EXPECT_EQ(launcher.started[i].program, kDesktopSettingsPrograms[i]);
    EXPECT_EQ(mp.tp.messageBoxes.shown.size(), 1u);

    launcher.started.clear();
    // A result of 1 ends the search at the first program, so a single start is recorded. The boxes
    // were not cleared in between, so the count of 2 is the earlier message plus one new one.
    launcher.result = 1;  // found but failed to start: no other is tried
    ControlPanelCommand(app);
    EXPECT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(mp.tp.messageBoxes.shown.size(), 2u);
}

}  // namespace
}  // namespace korvane
