// The title-block dialogs driven headless end to end: Specify Title, Column Headings,
// Frame/Background Options and Freeform Text Options, with the save flags and redraws of their
// menu commands, and the Page Numbers switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/menus.h"
#include "resources/command_ids.h"
#include "resources/title_dialogs.h"
#include "timescale/titl.h"
#include "timescale/titlframe.h"
#include "titles_fixture.h"

namespace korvane::titles_test {
namespace {

using platform::testing::DialogScript;
using platform::testing::FillRectOp;
using platform::testing::LineOp;
using platform::testing::RecordingContext;

// Tests queue a script, run the menu command and compare the format, the save flags and the
// redraws. The dialogs differ in what Cancel leaves behind, so many tests check the flags after
// Cancel as well.
class TitleDialogsTest : public TitlesTest {
  protected:
    DialogScript& Expect(const char* name) { return tp.dialogs->expect(name); }
    const platform::testing::TestDialogHost::Run& LastRun() const {
        return tp.dialogs->runs.back();
    }
    // True for exactly one redraw, of the whole window (no rectangle) and with erasing. The size
    // is tested first because the element is read afterwards. A second redraw makes it false, so
    // the list has to be cleared before it is used again.
    bool Redrawn() const {
        return tp.window.invalidated.size() == 1 && !tp.window.invalidated[0].rect &&
               tp.window.invalidated[0].erase;
    }
    bool NothingRedrawn() const { return tp.window.invalidated.empty(); }
};

TEST_F(TitleDialogsTest, TemplatesNameTheirControls) {
    const platform::DialogTemplate& title = TitleScreenTemplate();
    EXPECT_EQ(title.name, "TITLSCREEN");
    EXPECT_EQ(title.caption, "Specify Title ");
    EXPECT_EQ(title.find(1600)->limit, 99);
    EXPECT_EQ(title.find(1603)->text, "Left");
    EXPECT_EQ(title.find(1604)->text, "Center");
    EXPECT_EQ(title.find(1605)->text, "Right");
    EXPECT_EQ(title.find(110)->text, "Title Text (3 lines)");
    const platform::DialogTemplate& col = ColHeadTemplate();
    EXPECT_EQ(col.caption, "Column Headings");
    // The fields accept 60 characters, one more than the dialog stores.
    for (int id = 101; id <= 106; ++id) EXPECT_EQ(col.find(id)->limit, 60) << id;
    EXPECT_EQ(FrameTemplate().caption, "Frame/Background Options");
    EXPECT_EQ(FrameTemplate().find(103)->text, "Frame Corners");
    EXPECT_EQ(FreeTextTemplate().caption, "Freeform Text Options");
    EXPECT_EQ(FreeTextTemplate().find(100)->text, "Show Text on All Pages");
}

// Fields that were not typed in are written back as shown, so the first title survives OK. The
// alignment is the button number less 1603: Center is 1, and the clicked Left gives 0.
TEST_F(TitleDialogsTest, TitleDialogShowsChangesAndStoresTheLines) {
    app.format.Titl1 = "Old first";
    std::string first, second;
    int centre = 0;
    Expect("TITLSCREEN")
        .readText(1600, &first)
        .readText(1601, &second)
        .readChecked(1604, &centre)
        .type(1601, "New second")
        .type(1602, std::string(120, 'x'))
        .click(1603)
        .click(1);
    EXPECT_EQ(RunTitleDialog(app), 1);
    EXPECT_EQ(first, "Old first");
    EXPECT_EQ(second, "");
    EXPECT_EQ(centre, 1);
    EXPECT_EQ(app.format.Titl1, "Old first");
    EXPECT_EQ(app.format.Titl2, "New second");
    // The 120 typed characters are cut to the field's limit of 99.
    EXPECT_EQ(app.format.Titl3, std::string(99, 'x'));
    EXPECT_EQ(app.format.Titl_Just, 0);
    EXPECT_TRUE(app.stores.bNeedSave);
    EXPECT_TRUE(app.files.bNeedSaveTemplate);
    EXPECT_TRUE(Redrawn());
    EXPECT_TRUE(LastRun().problems.empty());
}

// The alignment button writes to the format when clicked (1605 - 1603 = 2), while the texts wait
// for OK.
TEST_F(TitleDialogsTest, CancellingKeepsTheTitlesButNotAnAlignmentClickedMeanwhile) {
    app.format.Titl1 = "Plan";
    Expect("TITLSCREEN").type(1600, "Other").click(1605).click(2);
    EXPECT_EQ(RunTitleDialog(app), 0);
    EXPECT_EQ(app.format.Titl1, "Plan");
    EXPECT_EQ(app.format.Titl_Just, 2);
    EXPECT_TRUE(app.stores.bNeedSave);  // the command marks the chart before the dialog
    EXPECT_FALSE(app.files.bNeedSaveTemplate);
    EXPECT_TRUE(NothingRedrawn());
}

// The repair of the value 7 happens even though the dialog is cancelled.
TEST_F(TitleDialogsTest, BrokenJustificationShowsAsLeftAndIsStoredSo) {
    app.format.Titl_Just = 7;
    int left = 0;
    Expect("TITLSCREEN").readChecked(1603, &left).click(2);
    RunTitleDialog(app);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(app.format.Titl_Just, 0);
}

TEST_F(TitleDialogsTest, ColumnHeadingDialogStoresSixLinesOfAtMost59Characters) {
    app.format.ColHead2B = "Kept";
    std::string kept;
    // Controls 101, 102, 104 and 106 belong to the headings 1A, 1B, 2B and 3B. Heading 2B is only
    // read, to show that an untouched field keeps its text.
    Expect("COLHEAD")
        .readText(104, &kept)
        .type(101, "Task")
        .type(102, std::string(70, 'y'))
        .type(106, "Notes")
        .click(1);
    EXPECT_EQ(RunColHeadDialog(app), 1);
    EXPECT_EQ(kept, "Kept");
    const ChartFormat& f = app.format;
    EXPECT_EQ(f.ColHead1A, "Task");
    // Seventy characters were typed; 59 are stored, although the field's limit is 60.
    EXPECT_EQ(f.ColHead1B, std::string(59, 'y'));
    EXPECT_EQ(f.ColHead2B, "Kept");
    EXPECT_EQ(f.ColHead3B, "Notes");
    EXPECT_TRUE(app.stores.bNeedSave);
    EXPECT_TRUE(app.files.bNeedSaveTemplate);
    EXPECT_TRUE(Redrawn());
}

// Cancel returns 0 and still sets the template flag, so that flag does not prove that a heading
// changed.
TEST_F(TitleDialogsTest, CancelledColumnHeadingsStayButTheFormatIsMarked) {
    Expect("COLHEAD").type(101, "Task").click(2);
    EXPECT_EQ(RunColHeadDialog(app), 0);
    EXPECT_EQ(app.format.ColHead1A, "");
    EXPECT_TRUE(app.files.bNeedSaveTemplate);
    EXPECT_TRUE(NothingRedrawn());
}

// A dialog that fails to open returns -1, not the 0 of Cancel, and the template flag stays clear.
TEST_F(TitleDialogsTest, DialogsThatCannotShowChangeNothingAfterwards) {
    Expect("COLHEAD").cannotShow();
    EXPECT_EQ(RunColHeadDialog(app), -1);
    EXPECT_FALSE(app.files.bNeedSaveTemplate);
    EXPECT_TRUE(NothingRedrawn());
}

// Each broken value is handled in its own way. Background 20 becomes 0, and frame colour -3
// becomes 13, the last of the 14 entries; both are written back to the format. Thickness 7 merely
// leaves its list without a selection.
TEST_F(TitleDialogsTest, FrameDialogCorrectsBrokenColoursAndShowsTheSettings) {
    ChartFormat& f = app.format;
    f.Background_Color = 20;
    f.Frame_Color = -3;
    f.Frame_Thickness = 7;
    f.bFrame_Rounded = 1;
    // The selections start at -2, which keeps an unread value apart from -1, the answer for no
    // selection.
    int background = -2, frame = -2, thickness = -2, rounded = 0;
    std::vector<std::string> colours;
    Expect("FRAME")
        .readSel(108, &background)
        .readSel(113, &frame)
        .readSel(105, &thickness)
        .readChecked(101, &rounded)
        .readList(113, &colours)
        .click(2);
    EXPECT_EQ(RunFrameDialog(app), 0);
    EXPECT_EQ(background, 0);
    EXPECT_EQ(frame, 13);
    EXPECT_EQ(thickness, -1);
    EXPECT_EQ(rounded, 1);
    EXPECT_EQ(colours.size(), 14u);
    EXPECT_EQ(f.Background_Color, 0);
    EXPECT_EQ(f.Frame_Color, 13);
    EXPECT_TRUE(app.files.bNeedSaveTemplate);  // after Cancel too
    EXPECT_TRUE(NothingRedrawn());
}

TEST_F(TitleDialogsTest, FrameDialogStoresTheSelections) {
    ChartFormat& f = app.format;
    // Set to a valid thickness so that OK, with that list untouched, can be seen to keep it.
    f.Frame_Thickness = 2;
    Expect("FRAME").select(108, 5).select(113, 2).click(101).click(1);
    EXPECT_EQ(RunFrameDialog(app), 1);
    EXPECT_EQ(f.Background_Color, 5);
    EXPECT_EQ(f.Frame_Color, 2);
    EXPECT_EQ(f.Frame_Thickness, 2);  // the list was not touched
    EXPECT_EQ(f.bFrame_Rounded, 1);
    EXPECT_TRUE(app.stores.bNeedSave);
    EXPECT_TRUE(app.files.bNeedSaveTemplate);
    EXPECT_TRUE(Redrawn());

    // Starts the second run with an empty redraw list.
    tp.window.invalidated.clear();
    // Under Cancel the thickness picked from the list is dropped, but the click on 102 has already
    // turned rounding off.
    Expect("FRAME").select(105, 0).click(102).click(2);
    RunFrameDialog(app);
    EXPECT_EQ(f.Frame_Thickness, 2);
    EXPECT_EQ(f.bFrame_Rounded, 0);  // the corner button acts at once
}

// The test host has single list items drawn into recording contexts: a colour swatch, a thickness
// sample and an item numbered -1, which must draw nothing.
TEST_F(TitleDialogsTest, FrameListsDrawSwatchesAndThicknesses) {
    RecordingContext swatch, line, none;
    Expect("FRAME")
        .drawItem(108, 2, &swatch)
        .drawItem(105, 3, &line)
        .drawItem(105, -1, &none, false, true)
        .click(2);
    RunFrameDialog(app);
    const std::vector<FillRectOp> fills = swatch.ops<FillRectOp>();
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].brush.color, (platform::Color{255, 0, 0}));
    EXPECT_EQ(fills[0].rect.top, 2 * 20 + 4);  // items are 20 high, the swatch 4 inside
    EXPECT_EQ(fills[0].rect.bottom, 3 * 20 - 4);
    const std::vector<LineOp> lines = line.ops<LineOp>();
    ASSERT_EQ(lines.size(), 1u);
    // The pen is one wider than the item number, so item 3 gives width 4.
    EXPECT_EQ(lines[0].pen, (platform::Pen{platform::PenStyle::Solid, 4, platform::kBlack}));
    // Item 3 covers 60 to 80, so its sample line lies at 70, halfway down.
    EXPECT_EQ(lines[0].from.y, 3 * 20 + 10);
    EXPECT_EQ(lines[0].from.y, lines[0].to.y);
    EXPECT_TRUE(none.all().empty());
}

TEST_F(TitleDialogsTest, SampleItemsWithoutANumberOrOutsideThePalette) {
    RecordingContext dc2;
    DrawSampleItem(app, dc2, platform::Rect{0, 0, 100, 20}, -1, false, 4);
    EXPECT_TRUE(dc2.all().empty());
    // Number 40 is outside the palette and falls back to white. The last argument is the inset: 4
    // turns a 100 by 20 item into a swatch from (4, 4) to (96, 16). The call with -1 drew nothing,
    // so the first recorded fill belongs to this one.
    DrawSampleItem(app, dc2, platform::Rect{0, 0, 100, 20}, 40, false, 4);
    EXPECT_EQ(dc2.ops<FillRectOp>().at(0).brush.color, platform::kWhite);
    EXPECT_EQ(dc2.ops<FillRectOp>().at(0).rect, (platform::Rect{4, 4, 96, 16}));
}

// One free-form text box on page 1 of a chart shown at page 3.
class FreeTextDialogTest : public TitleDialogsTest {
  protected:
    FreeTextDialogTest() {
        TextRec box;
        // -1 means that the box is shown on all pages.
        box.Show_Page = -1;
        box.Draw_Border = 0;
        box.Back_Color = 3;
        app.stores.TextData.push_back(box);
        // The highest box index, not a count: 0 with one box, -1 with none.
        app.stores.nWindows = 0;
        app.view.HilitedWindow = 0;
        app.view.CUR_PAGE = 3;
    }
    const TextRec& Box() const { return app.stores.TextData.at(0); }
};

TEST_F(FreeTextDialogTest, OkStoresBorderColourAndPage) {
    // Each start value differs from the expected one, so a read that never happened would fail the
    // checks.
    int allPages = 0, border = 1, colour = -2;
    Expect("FREETEXT")
        .readChecked(100, &allPages)
        .readChecked(106, &border)
        .readSel(104, &colour)
        .click(100)
        .click(106)
        .select(104, 5)
        .click(1);
    EXPECT_EQ(RunFreeTextDialog(app), 1);
    EXPECT_EQ(allPages, 1);
    EXPECT_EQ(border, 0);
    EXPECT_EQ(colour, 3);
    // Clearing the all pages button replaces -1 with the current page, 3.
    EXPECT_EQ(Box().Show_Page, 3);  // tied to the current page
    EXPECT_EQ(Box().Draw_Border, 1);
    EXPECT_EQ(Box().Back_Color, 5);
    EXPECT_TRUE(app.stores.bNeedSave);
    // The dialog command gives the text lock back when it was not held before.
    EXPECT_FALSE(app.stores.bTextDataLocked);
    EXPECT_TRUE(Redrawn());
}

// The box is tied to page 2 while page 3 is shown, so a Cancel that wrongly stored the page would
// be noticed.
TEST_F(FreeTextDialogTest, CancelLeavesTheBoxAsItWas) {
    app.stores.TextData[0].Show_Page = 2;
    app.stores.TextData[0].Draw_Border = 1;
    Expect("FREETEXT").click(100).click(106).select(104, 9).click(2);
    EXPECT_EQ(RunFreeTextDialog(app), 0);
    EXPECT_EQ(Box().Show_Page, 2);
    EXPECT_EQ(Box().Draw_Border, 1);
    EXPECT_EQ(Box().Back_Color, 3);
    EXPECT_FALSE(app.stores.bNeedSave);
    EXPECT_TRUE(NothingRedrawn());
}

// Only box 0 exists, so number 9 falls back to it and the border change is stored there.
TEST_F(FreeTextDialogTest, ABoxNumberOutsideTheItemsMeansTheFirstBox) {
    app.view.HilitedWindow = 9;
    Expect("FREETEXT").click(106).click(1);
    RunFreeTextDialog(app);
    EXPECT_EQ(Box().Draw_Border, 1);
}

// OK still returns 1, but no box is written to or created.
TEST_F(FreeTextDialogTest, WithoutBoxesNothingIsWritten) {
    app.stores.TextData.clear();
    app.stores.nWindows = -1;
    app.view.HilitedWindow = -1;
    Expect("FREETEXT").click(106).click(1);
    EXPECT_EQ(RunFreeTextDialog(app), 1);
    EXPECT_TRUE(app.stores.TextData.empty());
}

// A lock already held on entry must survive, or the caller would go on working with unlocked data.
TEST_F(FreeTextDialogTest, ALockTheCallerHoldsStays) {
    app.stores.bTextDataLocked = true;
    Expect("FREETEXT").click(1);
    RunFreeTextDialog(app);
    EXPECT_TRUE(app.stores.bTextDataLocked);
}

TEST_F(TitleDialogsTest, PageNumbersSwitchFlipsTheFlagAndItsCheckMark) {
    platform::MenuModel menu{platform::MenuTemplate{
        "MainMenu", {platform::MenuItem{0, "Setup", false, {{kCmdPageNumbers, "Page &Numbers"}}}}}};
    // The flag starts at 1, so the item is checked by hand to agree with it before the first
    // toggle.
    menu.checkItem(kCmdPageNumbers, true);
    // The services keep just a pointer, so the menu must exist for as long as the toggles run.
    tp.services.menu = &menu;
    TogglePageNumbers(app);
    EXPECT_EQ(app.format.bPageNo, 0);
    EXPECT_FALSE(menu.isChecked(kCmdPageNumbers));
    EXPECT_TRUE(app.stores.bNeedSave);
    EXPECT_TRUE(app.files.bNeedSaveTemplate);
    // Checked after the first toggle only, as the list is not cleared and Redrawn accepts a single
    // entry.
    EXPECT_TRUE(Redrawn());
    TogglePageNumbers(app);
    EXPECT_EQ(app.format.bPageNo, 1);
    EXPECT_TRUE(menu.isChecked(kCmdPageNumbers));
}

}  // namespace
}  // namespace korvane::titles_test
