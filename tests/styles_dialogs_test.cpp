// The text style dialogs driven headless end to end: the style of the selected element, the
// default styles of the chart and of each kind of text, and the individual styles of the
// selected lines and symbols; their face and size lists from the printer catalogue, the
// colour samples, the menu commands' flags and redraws, and individual styles through a
// chart file and the drawing pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/font.h"
#include "files/readfil.h"
#include "files/wrfile.h"
#include "files_fixture.h"
#include "pass_fixture.h"
#include "platform/menus.h"
#include "platform/testing/test_dialogs.h"
#include "resources/command_ids.h"
#include "resources/main_menu.h"
#include "resources/style_dialogs.h"
#include "scratch_dir.h"
#include "shell/select_kinds.h"
#include "timescale/fdlg.h"
#include "timescale/sizeset.h"

namespace korvane::pass_test {
namespace {

using platform::testing::DialogScript;
using platform::testing::FillRectOp;

// Shared base of the dialog tests. A test queues a script with Expect, runs the command that opens
// the dialog, then inspects the format, the records and the recorded redraws. In the scripts 1601
// is the face list, 1602 the size list, 1609 the colour list, 1604 bold, 1603 italic and 1611
// underline; 1605 accepts and 1606 cancels. Style codes add 1 for bold and 2 for italic.
class StyleDialogsTest : public PassTest {
  protected:
    // Returns the script itself so that steps can be chained or added in a loop. It must be called
    // before the command, since the dialog runs inside the command.
    DialogScript& Expect(const char* name) { return tp.dialogs->expect(name); }
    const platform::testing::TestDialogHost::Run& LastRun() const {
        return tp.dialogs->runs.back();
    }
    // Demands exactly one invalidation, without a rectangle and with erasing. Invalidations pile
    // up over a test, so after a second redraw this is false unless the list was cleared in
    // between.
    bool WholeWindowRedrawn() const {
        return tp.window.invalidated.size() == 1 && !tp.window.invalidated[0].rect &&
               tp.window.invalidated[0].erase;
    }
    // The index of a face in the printer catalogue, as the face list shows it.
    int FaceIndex(const std::string& face) const {
        const FontCatalogue& cat = app.objects.fonts_prt;
        // nfaces is the index of the last face, not a count, hence the inclusive bound here and
        // the + 1 in PrinterFaces.
        for (int i = 0; i <= cat.nfaces; ++i)
            if (cat.Faces[static_cast<std::size_t>(i)] == face) return i;
        // ADD_FAILURE marks the test as failed but lets it go on, so the caller still needs a
        // value; -1 is also what a list without a selection reports.
        ADD_FAILURE() << face;
        return -1;
    }
    std::vector<std::string> PrinterFaces() const {
        const FontCatalogue& cat = app.objects.fonts_prt;
        return {cat.Faces.begin(), cat.Faces.begin() + cat.nfaces + 1};
    }
    static int IndexOf(const std::vector<std::string>& list, const std::string& item) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i] == item) return static_cast<int>(i);
        return -1;
    }
    // Hands out a reference, so tests can set a line's style through it as well as read it.
    LineRec& L(int line) { return Line(app.stores, line); }
};

// The absent controls matter as much as the captions: the two default dialogs offer no reset
// button 111, the chart default has no size list and the symbol dialog has no colour list. Code
// shared between the dialogs has to cope with each of these gaps.
TEST_F(StyleDialogsTest, TemplatesNameTheirControls) {
    EXPECT_EQ(FontSetTemplate().caption, "Set Type Style and Size");
    EXPECT_EQ(FontSetTemplate().find(111)->text, "Reset to");
    EXPECT_EQ(DefTextTemplate().caption, "Set Default Type Style and Size");
    EXPECT_EQ(DefTextTemplate().find(111), nullptr);
    EXPECT_EQ(DefText2Template().caption, "Set Default Chart Type Style and Size");
    EXPECT_EQ(DefText2Template().find(1602), nullptr);
    EXPECT_EQ(SizeSetTemplate().caption, "Set Individual Text Size");
    EXPECT_EQ(SizeSetTemplate().find(1608)->text, "Reset to Default");
    EXPECT_EQ(SizeSet2Template().caption, "Set Individual Symbol Text Size");
    EXPECT_EQ(SizeSet2Template().find(1609), nullptr);
    for (const platform::DialogTemplate* t : {&FontSetTemplate(), &SizeSetTemplate()}) {
        EXPECT_EQ(t->find(1604)->text, "Bold");
        EXPECT_EQ(t->find(1603)->text, "Italic");
        EXPECT_EQ(t->find(1611)->text, "Underline");
    }
}

TEST_F(StyleDialogsTest, ElementDialogListsThePrinterFacesAndStoresTheChosenStyle) {
    ChartFormat& f = app.format;
    app.view.Select_Flag = 4;  // title line 1
    // Starting with bold set lets the test see the box preset, and clicking italic alone must then
    // give 1 + 2 = 3.
    f.Titl1_BoldItal = 1;
    std::vector<std::string> faces, romanSizes, helvSizes;
    // The starting values differ from the expected ones, so a read step that did not run would
    // show up as a failure.
    int face = -1, size = -1, colour = 0, bold = 0, italic = 1;
    // The order of the steps counts: the size list is read once for the face shown at first and
    // again after Helv is selected, because choosing a face refills it.
    Expect("FONTSET")
        .readList(1601, &faces)
        .readSel(1601, &face)
        .readList(1602, &romanSizes)
        .readSel(1602, &size)
        .readSel(1609, &colour)
        .readChecked(1604, &bold)
        .readChecked(1603, &italic)
        .select(1601, FaceIndex("Helv"))
        .readList(1602, &helvSizes)
        .select(1602, 1)
        .click(1603)
        .click(1611)
        .select(1609, 4)
        .click(1605);
    EXPECT_EQ(RunFontSetCommand(app), 1);
    EXPECT_EQ(faces, PrinterFaces());
    EXPECT_EQ(face, FaceIndex("Roman"));
    EXPECT_EQ(romanSizes.size(), kStandardSizes.size());
    EXPECT_EQ(romanSizes.at(static_cast<std::size_t>(size)), "24");
    EXPECT_EQ(colour, -1);  // 99, the chart's text colour, is no palette entry
    EXPECT_EQ(bold, 1);
    EXPECT_EQ(italic, 0);
    // Helv offers just three sizes, so item 1 of the refilled list is 10, the size stored below.
    // The same item number would mean another size under a face with the standard list.
    EXPECT_EQ(helvSizes, (std::vector<std::string>{"8", "10", "12"}));
    EXPECT_EQ(f.Titl1_Font, "Helv");
    EXPECT_EQ(f.Titl1_Size, 10);
    EXPECT_EQ(f.Titl1_BoldItal, 3);
    EXPECT_EQ(f.Titl1_Under, 1);
    EXPECT_EQ(f.Titl1_Color, 4);
    // The style belongs to the chart and to the template made from its format, so accepting marks
    // both as unsaved.
    EXPECT_TRUE(app.stores.bNeedSave);
    EXPECT_TRUE(app.files.bNeedSaveTemplate);
    EXPECT_TRUE(WholeWindowRedrawn());
    EXPECT_TRUE(LastRun().problems.empty());
}

// Accepting without a selected face or size must keep both stored values. Otherwise a chart using
// a face that the printer lacks would lose it as soon as someone changed only the italic box.
TEST_F(StyleDialogsTest, FaceTheCatalogueLacksShowsNoSelectionAndIsStillDrawn) {
    ChartFormat& f = app.format;
    f.Titl2 = "Quarterly plan";
    f.Titl2_Font = "Tms Rmn";  // a screen face the printer does not list
    app.view.Select_Flag = 5;
    int face = 0;
    std::vector<std::string> sizes{"x"};
    Expect("FONTSET").readSel(1601, &face).readList(1602, &sizes).click(1603).click(1605);
    EXPECT_EQ(RunFontSetCommand(app), 1);
    EXPECT_EQ(face, -1);
    EXPECT_TRUE(sizes.empty());
    EXPECT_EQ(f.Titl2_Font, "Tms Rmn");
    EXPECT_EQ(f.Titl2_Size, 18);
    EXPECT_EQ(f.Titl2_BoldItal, 2);  // italic only

    // The drawing pass records its text output, which shows that the stored face name reaches the
    // font unchanged instead of being replaced by one from the catalogue.
    Pass();
    const std::vector<TextOp> title = TextsEqual("Quarterly plan");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].font.face, "Tms Rmn");
    EXPECT_TRUE(title[0].font.italic);
}

// One element to reset: the selection number that picks it, and a description that appears only in
// failure messages.
struct ResetCase {
    const char* what;
    int selectFlag;
};

class ElementResetTest : public StyleDialogsTest,
                         public ::testing::WithParamInterface<ResetCase> {};

// Picks another face and size before pressing reset, so reset must override choices made earlier
// in the same dialog. The face goes from Script over Arial to Courier, while the size returns to
// the stored 22 instead of keeping the picked item.
TEST_P(ElementResetTest, ResetTakesTheChartsDefaultStyleAndKeepsTheSize) {
    ChartFormat& f = app.format;
    f.Default_Font = "Courier";
    f.GlobalText_BoldItal = 3;
    f.GlobalText_Color = 6;
    f.GlobalText_Underline = 1;
    app.view.Select_Flag = static_cast<std::int16_t>(GetParam().selectFlag);
    // The fields are pointers into the chart's format, so the checks after the command read the
    // new values through them. The result is dereferenced at once, so each number in the case list
    // must name an element that has style fields.
    const StyleFields s = *ElementStyleFields(f, GetParam().selectFlag);
    *s.face = "Script";
    *s.size = 22;
    Expect("FONTSET").select(1601, FaceIndex("Arial")).select(1602, 0).click(111).click(1605);
    EXPECT_EQ(RunFontSetCommand(app), 1);
    EXPECT_EQ(*s.face, "Courier") << GetParam().what;
    EXPECT_EQ(*s.style, 3);
    EXPECT_EQ(*s.colour, 6);
    EXPECT_EQ(*s.under, 1);
    EXPECT_EQ(*s.size, 22);
}

// Covers titles, two date-heading levels, a column heading and a label, since each keeps its style
// in different fields. The selection numbers of the date-heading levels are not in sequence: level
// 2 is 22 and level 4 is 15.
INSTANTIATE_TEST_SUITE_P(Elements, ElementResetTest,
                         ::testing::Values(ResetCase{"title line 1", 4},
                                           ResetCase{"date-heading level 2 (bottom)", 22},
                                           ResetCase{"date-heading level 4", 15},
                                           ResetCase{"column heading 3", 14},
                                           ResetCase{"current-date label", 9}));

// A text box keeps its style in its own record, not in the format. Its reset also differs from
// that of the other elements: it takes the size from the free-text default too, here 14, where
// they keep their own.
TEST_F(StyleDialogsTest, TextBoxTakesTheStyleOrTheFreeTextDefaultOnReset) {
    ChartFormat& f = app.format;
    const int box = AddItem({"Note"}, 1000, 1000, 1500, 1100);
    app.view.Select_Flag = select_kind::kTextBox;
    // The selection kind alone does not say which box is meant; HilitedWindow carries its index.
    app.view.HilitedWindow = static_cast<std::int16_t>(box);
    std::string shown;
    int face = -1;
    Expect("FONTSET")
        .readSel(1601, &face)
        .select(1601, FaceIndex("Modern"))
        .select(1602, 3)
        .click(1604)
        .select(1609, 2)
        .click(1605);
    EXPECT_EQ(RunFontSetCommand(app), 1);
    // Held by reference, so the same name shows the record again after the second dialog below.
    const TextRec& rec = app.stores.TextData[static_cast<std::size_t>(box)];
    EXPECT_EQ(face, FaceIndex("Roman"));
    EXPECT_EQ(FaceNameOf(rec), "Modern");
    EXPECT_EQ(rec.Font_Size, kStandardSizes[3]);
    EXPECT_EQ(rec.Font_BoldItal, 1);
    EXPECT_EQ(rec.Text_Color, 2);
    EXPECT_TRUE(WholeWindowRedrawn());

    f.FreeText_Font = "Script";
    f.FreeText_Size = 14;
    f.FreeText_BoldItal = 2;
    f.FreeText_Underline = 1;
    f.FreeText_Color = 5;
    Expect("FONTSET").click(111).click(1605);
    EXPECT_EQ(RunFontSetCommand(app), 1);
    EXPECT_EQ(FaceNameOf(rec), "Script");
    EXPECT_EQ((std::vector<int>{rec.Font_Size, rec.Font_BoldItal, rec.Font_Under, rec.Text_Color}),
              (std::vector<int>{14, 2, 1, 5}));
}

// Goes through the selections for which the command does little or nothing. The result is 1 when
// the dialog was accepted, even if no style changed, and 0 when it was cancelled or never opened.
TEST_F(StyleDialogsTest, ElementCommandByKindOfSelection) {
    app.view.Select_Flag = -1;
    EXPECT_EQ(RunFontSetCommand(app), 0);
    EXPECT_TRUE(tp.dialogs->runs.empty());  // nothing selected: no dialog

    // A copy of the whole format, so a change to any of its fields would be noticed, not just one
    // to the legend's styles.
    const ChartFormat before = app.format;
    app.view.Select_Flag = 3;  // the legend: the dialog changes none of its styles
    Expect("FONTSET").select(1601, FaceIndex("Arial")).click(1605);
    EXPECT_EQ(RunFontSetCommand(app), 1);
    EXPECT_EQ(app.format, before);
    ASSERT_EQ(tp.window.invalidated.size(), 1u);
    EXPECT_TRUE(tp.window.invalidated[0].rect.has_value());  // the legend area only

    // Emptied because the legend's redraw is still in the list and would hide whether the next
    // command adds one.
    tp.window.invalidated.clear();
    app.view.Select_Flag = 1;  // lines: nothing changes and nothing is redrawn
    Expect("FONTSET").click(1605);
    EXPECT_EQ(RunFontSetCommand(app), 1);
    EXPECT_EQ(app.format, before);
    EXPECT_TRUE(tp.window.invalidated.empty());

    // Cleared by hand so that the checks below speak for the cancelled dialog alone.
    app.stores.bNeedSave = false;
    app.files.bNeedSaveTemplate = false;
    app.view.Select_Flag = 8;
    // Arial is selected before the cancel, which shows that choices wait in the dialog and reach
    // the format only when it is accepted.
    Expect("FONTSET").select(1601, FaceIndex("Arial")).click(1606);
    EXPECT_EQ(RunFontSetCommand(app), 0);
    EXPECT_EQ(app.format.Pnum_Font, "Roman");
    EXPECT_FALSE(app.stores.bNeedSave);
    EXPECT_FALSE(app.files.bNeedSaveTemplate);
}

// The chosen face spreads to each kind of text and to existing text boxes, but bold and colour go
// only into the GlobalText fields. Sizes and the styles of the separate kinds must survive.
TEST_F(StyleDialogsTest, ChartDefaultGivesEveryKindOfTextItsFaceAlone) {
    ChartFormat& f = app.format;
    const int box = AddItem({"Note"}, 1000, 1000, 1500, 1100);
    const ChartFormat before = f;
    int face = -1;
    Expect("DEFTEXT2")
        .readSel(1601, &face)
        .select(1601, FaceIndex("Modern"))
        .click(1604)
        .select(1609, 2)
        .click(1605);
    EXPECT_TRUE(RunDefaultTextCommand(app, kCmdDefaultChartText));
    EXPECT_EQ(face, FaceIndex("Roman"));
    // A step or a fill aimed at a control that the dialog lacks would be listed among the
    // problems.
    EXPECT_TRUE(LastRun().problems.empty());  // no size list to fill
    // The expected format is the earlier one with just the intended fields changed, so comparing
    // whole formats also catches writes to other fields. A new font field that should follow the
    // chart default has to be added to this list.
    ChartFormat expected = before;
    for (std::string* s :
         {&expected.Default_Font, &expected.GlobalText_Font, &expected.Titl1_Font,
          &expected.Titl2_Font, &expected.Titl3_Font, &expected.Desc_Font, &expected.Pnum_Font,
          &expected.Curd_Font, &expected.FreeText_Font, &expected.SymText_Font,
          &expected.SymDate_Font, &expected.SymMark_Font, &expected.Leg_Font,
          &expected.ColHead1_Font, &expected.ColHead2_Font, &expected.ColHead3_Font})
        *s = "Modern";
    expected.DateLab_Font.fill("Modern");
    expected.GlobalText_BoldItal = 1;
    expected.GlobalText_Color = 2;
    EXPECT_EQ(f, expected);
    EXPECT_EQ(FaceNameOf(app.stores.TextData[static_cast<std::size_t>(box)]), "Modern");
    EXPECT_TRUE(app.stores.bNeedSave);
    EXPECT_TRUE(app.files.bNeedSaveTemplate);
    EXPECT_TRUE(WholeWindowRedrawn());
}

// Names the fields of one kind of text by member pointers, so the same case can be applied to the
// live format and to the expected copy. The field names follow no common pattern, so each case
// spells out all five.
struct KindCase {
    int command;
    std::string ChartFormat::*face;
    std::int16_t ChartFormat::*style;
    std::int16_t ChartFormat::*size;
    std::int16_t ChartFormat::*under;
    std::int16_t ChartFormat::*colour;
};

class DefaultKindTest : public StyleDialogsTest, public ::testing::WithParamInterface<KindCase> {};

// Runs the same script for each kind. Item 2 of Helv's sizes 8, 10 and 12 gives 12, and bold with
// italic gives 3. Comparing whole formats shows that no other kind was touched.
TEST_P(DefaultKindTest, EachKindChangesOnlyItsOwnStyle) {
    const KindCase c = GetParam();
    ChartFormat& f = app.format;
    const ChartFormat before = f;
    Expect("DEFTEXT")
        .select(1601, FaceIndex("Helv"))
        .select(1602, 2)
        .click(1604)
        .click(1603)
        .click(1611)
        .select(1609, 9)
        .click(1605);
    EXPECT_TRUE(RunDefaultTextCommand(app, c.command));
    ChartFormat expected = before;
    expected.*c.face = "Helv";
    expected.*c.size = 12;
    expected.*c.style = 3;
    expected.*c.under = 1;
    expected.*c.colour = 9;
    EXPECT_EQ(f, expected) << c.command;
    EXPECT_TRUE(app.files.bNeedSaveTemplate);
}

// A further kind of default text needs its own case here, with its members in the order of
// KindCase: face, style, size, underline, colour.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DefaultKindTest,
    ::testing::Values(KindCase{kCmdDefaultDescText, &ChartFormat::Desc_Font,
                               &ChartFormat::Desc_BoldItal, &ChartFormat::Desc_Size,
                               &ChartFormat::Desc_Under, &ChartFormat::GlobDesc_Color},
                      KindCase{kCmdDefaultLegendText, &ChartFormat::Leg_Font,
                               &ChartFormat::Leg_BoldItal, &ChartFormat::Leg_Size,
                               &ChartFormat::Leg_Under, &ChartFormat::LegText_Color},
                      KindCase{kCmdDefaultSymText, &ChartFormat::SymText_Font,
                               &ChartFormat::SymText_BoldItal, &ChartFormat::SymText_Size,
                               &ChartFormat::SymText_Under, &ChartFormat::GlobSymText_Color},
                      KindCase{kCmdDefaultSymMarkText, &ChartFormat::SymMark_Font,
                               &ChartFormat::SymMark_BoldItal, &ChartFormat::SymMark_Size,
                               &ChartFormat::SymMark_Under, &ChartFormat::GlobSymMark_Color},
                      KindCase{kCmdDefaultFreeText, &ChartFormat::FreeText_Font,
                               &ChartFormat::FreeText_BoldItal, &ChartFormat::FreeText_Size,
                               &ChartFormat::FreeText_Underline, &ChartFormat::FreeText_Color}));

// The result says whether the command was known, not whether the dialog was accepted, so a
// cancelled dialog still returns true. Unlike a cancelled element dialog, it also leaves the
// template marked as unsaved.
TEST_F(StyleDialogsTest, DefaultCancelKeepsTheStyleButMarksTheFormat) {
    const ChartFormat before = app.format;
    Expect("DEFTEXT").select(1601, FaceIndex("Helv")).click(1604).click(1606);
    EXPECT_TRUE(RunDefaultTextCommand(app, kCmdDefaultLegendText));
    EXPECT_FALSE(RunDefaultTextCommand(app, kCmdDefaultSymText + 1));  // no such kind
    EXPECT_EQ(app.format, before);
    EXPECT_FALSE(app.stores.bNeedSave);
    EXPECT_TRUE(app.files.bNeedSaveTemplate);
    EXPECT_TRUE(tp.window.invalidated.empty());
    // The unknown command must be turned away before a dialog opens, so the only run is that of
    // the legend.
    EXPECT_EQ(tp.dialogs->runs.size(), 1u);
}

TEST_F(StyleDialogsTest, ColourListItemsAreSwatchesOfTheirPaletteColour) {
    RecordingContext swatch, none;
    app.view.Select_Flag = 4;
    // Asks the dialog to paint two items of the colour list, each into its own recording: palette
    // entry 3, and -1, the item number that stands for no entry and must paint nothing.
    Expect("FONTSET").drawItem(1609, 3, &swatch).drawItem(1609, -1, &none, false, true).click(1606);
    RunFontSetCommand(app);
    const std::vector<FillRectOp> fills = swatch.ops<FillRectOp>();
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].brush.color, PaletteColor(app.format, 3));
    // The swatch is inset by 4 at the top and bottom of its row. Row 3 spans 3 to 4 item heights,
    // so the fill runs from 3 heights + 4 to 4 heights - 4.
    EXPECT_EQ(fills[0].rect.top, 3 * fontset_dialog::kColourItemHeight + 4);
    EXPECT_EQ(fills[0].rect.bottom, 4 * fontset_dialog::kColourItemHeight - 4);
    EXPECT_TRUE(none.all().empty());
}

// ---- individual styles ----

TEST_F(StyleDialogsTest, LineDialogShowsTheDescriptionFaceAndWritesEverySelectedLine) {
    app.format.Desc_Size = 16;
    // Only the line in Select_LineNo fills the dialog, so this colour must show up although the
    // other selected lines do not have it.
    L(2).EachDesc_Color = 7;
    app.view.Select_Flag = select_kind::kLine;
    app.view.Select_LineNo = 2;
    // The index of the last selected entry, not a count: 2 goes with the three lines listed below.
    app.view.NumSelectedLines = 2;
    app.view.sel.SelectedLines = {2, 4, 6};
    std::string label;
    std::vector<std::string> sizes;
    int size = -1, colour = -1;
    Expect("SIZESET")
        .readText(1607, &label)
        .readList(1602, &sizes)
        .readSel(1602, &size)
        .readSel(1609, &colour)
        .click(1604)
        .click(1611)
        .select(1602, 0)
        .select(1609, 5)
        .click(1605);
    EXPECT_EQ(RunSizeSetCommand(app), 1);
    EXPECT_EQ(label, "Roman");
    EXPECT_EQ(sizes.size(), kStandardSizes.size());
    EXPECT_EQ(sizes.at(static_cast<std::size_t>(size)), "16");  // size 0: the default's
    EXPECT_EQ(colour, 7);
    for (int line : {2, 4, 6}) {
        EXPECT_EQ((std::vector<int>{L(line).EachDesc_BoldItal, L(line).EachDesc_Size,
                                    L(line).EachDesc_Under, L(line).EachDesc_Color}),
                  (std::vector<int>{1, kStandardSizes[0], 1, 5}))
            << line;
    }
    EXPECT_EQ(L(3).EachDesc_Size, 0);
    EXPECT_TRUE(app.stores.bNeedSave);
    EXPECT_TRUE(app.files.bNeedSaveTemplate);
    EXPECT_TRUE(WholeWindowRedrawn());  // a list of lines: the chart
}

// An individual style with neither bold nor italic is stored as -1, not 0; the other codes are 1
// for bold, 2 for italic and 3 for both.
TEST_F(StyleDialogsTest, StyleCodesOfTheIndividualDialogs) {
    app.view.Select_Flag = select_kind::kLine;
    app.view.Select_LineNo = 1;
    struct Case {
        std::vector<int> clicks;
        int style;
    };
    for (const Case& c : {Case{{}, -1}, Case{{1603}, 2}, Case{{1603, 1604}, 3}, Case{{1604}, 1}}) {
        // Each round starts from the same stored style, since the boxes would otherwise open with
        // what the round before had saved.
        L(1).EachDesc_BoldItal = 0;
        DialogScript& s = Expect("SIZESET");
        for (int id : c.clicks) s.click(id);
        s.click(1605);
        EXPECT_EQ(RunSizeSetCommand(app), 1);
        EXPECT_EQ(L(1).EachDesc_BoldItal, c.style) << c.clicks.size();
    }
    // A colour list left alone keeps the line's colour; one line redraws its band.
    EXPECT_EQ(L(1).EachDesc_Color, -1);
    ASSERT_FALSE(tp.window.invalidated.empty());
    // Each of the four rounds may add a redraw, so the last one is examined.
    EXPECT_TRUE(tp.window.invalidated.back().rect.has_value());
}

TEST_F(StyleDialogsTest, SymbolDialogWritesEverySelectedSymbol) {
    ChartStores& st = app.stores;
    SymRec sym;
    sym.Sym_Date = DateRec{6, 15, 2026, 0};
    sym.Sym_Type = 0;
    for (int line : {0, 1}) files_test::AppendSymbol(app, line, sym, SymLinkRec{}, "Review");
    files_test::AppendSymbol(app, 1, sym, SymLinkRec{}, "Other");
    app.view.Select_Flag = select_kind::kSymbol;
    app.view.Select_LineNo = 0;
    app.view.Select_KvnNo = 0;
    app.view.NumSelectedSymbols = 1;
    app.view.sel.SelectedSymbolsLine = {0, 1};
    app.view.sel.SelectedSymbols = {0, 0};
    // The symbols still have size 0, so the dialog has to preselect the size of the symbol text
    // default.
    app.format.SymText_Size = 10;
    int size = -1;
    std::vector<std::string> sizes;
    Expect("SIZESET2")
        .readList(1602, &sizes)
        .readSel(1602, &size)
        .click(1603)
        .select(1602, 10)
        .click(1605);
    EXPECT_EQ(RunSizeSetCommand(app), 1);
    EXPECT_EQ(sizes.at(static_cast<std::size_t>(size)), "10");
    for (int line : {0, 1}) {
        const SymRec& s = Sym(st, SymbolAt(st, line, 0));
        EXPECT_EQ((std::vector<int>{s.Sym_BoldItal, s.Text_Size, s.Sym_Under}),
                  (std::vector<int>{2, kStandardSizes[10], 0}))
            << line;
    }
    EXPECT_EQ(Sym(st, SymbolAt(st, 1, 1)).Text_Size, 0);
    EXPECT_TRUE(LastRun().problems.empty());  // no colour list in this dialog
}

// The dialog tries the description face first and then the chart's default face. If the catalogue
// has neither, the size list stays empty and accepting stores the default description size.
TEST_F(StyleDialogsTest, FaceOutsideTheCatalogueFallsBackToTheDefaultFace) {
    app.view.Select_Flag = select_kind::kLine;
    app.view.Select_LineNo = 0;
    app.format.Desc_Font = "Tms Rmn";
    app.format.Default_Font = "Helv";
    std::string label;
    std::vector<std::string> sizes;
    Expect("SIZESET").readText(1607, &label).readList(1602, &sizes).click(1606);
    // Setting this after the script is still in time, as the dialog opens only when the command
    // runs.
    app.format.Desc_Size = 12;
    EXPECT_EQ(RunSizeSetCommand(app), 0);
    EXPECT_EQ(label, "Helv");
    EXPECT_EQ(sizes, (std::vector<std::string>{"8", "10", "12"}));

    app.format.Default_Font = "Nowhere";
    // With an empty list there is no item 0 to select, so the 12 stored below cannot come from the
    // list.
    Expect("SIZESET").readText(1607, &label).readList(1602, &sizes).select(1602, 0).click(1605);
    EXPECT_EQ(RunSizeSetCommand(app), 1);
    EXPECT_TRUE(sizes.empty());
    EXPECT_EQ(L(0).EachDesc_Size, 12);  // the default description size as it stood
}

// The template is marked as unsaved even though no dialog opens, while the chart itself is not
// marked.
TEST_F(StyleDialogsTest, IndividualCommandWithoutLineOrSymbolOnlyMarksTheFormat) {
    app.view.Select_Flag = 3;
    EXPECT_EQ(RunSizeSetCommand(app), 0);
    EXPECT_TRUE(tp.dialogs->runs.empty());
    EXPECT_TRUE(app.files.bNeedSaveTemplate);
    EXPECT_FALSE(app.stores.bNeedSave);
}

// Sets one style of each sort through its dialog, takes the chart through a file and draws it.
// "Build" and "Launch" keep their defaults, so a style that spread to its neighbours would be
// seen.
TEST_F(StyleDialogsTest, IndividualStylesSurviveTheChartFileAndAreDrawn) {
    SetDescription(0, "Design");
    SetDescription(1, "Build");
    SymRec sym;
    sym.Sym_Date = DateRec{6, 15, 2026, 0};
    sym.Sym_Type = 0;
    files_test::AppendSymbol(app, 0, sym, SymLinkRec{}, "Review");
    files_test::AppendSymbol(app, 1, sym, SymLinkRec{}, "Launch");
    const int box = AddItem({"Note"}, 1000, 1000, 1500, 1100);

    app.view.Select_Flag = select_kind::kLine;
    app.view.Select_LineNo = 0;
    Expect("SIZESET").click(1604).click(1611).select(1602, 12).click(1605);
    ASSERT_EQ(RunSizeSetCommand(app), 1);
    app.view.Select_Flag = select_kind::kSymbol;
    app.view.Select_KvnNo = 0;
    Expect("SIZESET2").click(1603).select(1602, 11).click(1605);
    ASSERT_EQ(RunSizeSetCommand(app), 1);
    app.view.Select_Flag = select_kind::kTextBox;
    app.view.HilitedWindow = static_cast<std::int16_t>(box);
    Expect("FONTSET").select(1601, FaceIndex("Arial")).select(1602, 13).click(1604).click(1605);
    ASSERT_EQ(RunFontSetCommand(app), 1);

    test_support::ScratchDir dir("korvane-styles");
    const std::string path = dir.File("STYLES.KV3");
    ASSERT_EQ(WriteChartFile(app, path), 1);
    // Set up afresh before reading, so that the styles checked below have to come from the file.
    initvars(app);
    ASSERT_EQ(ReadChartFile(app, path, false), 1);
    ChartStores& st = app.stores;
    EXPECT_EQ((std::vector<int>{L(0).EachDesc_BoldItal, L(0).EachDesc_Size, L(0).EachDesc_Under}),
              (std::vector<int>{1, kStandardSizes[12], 1}));
    // Looked up after the read, because a reference taken earlier need not survive the stores
    // being filled again.
    const SymRec& review = Sym(st, SymbolAt(st, 0, 0));
    EXPECT_EQ((std::vector<int>{review.Sym_BoldItal, review.Text_Size}),
              (std::vector<int>{2, kStandardSizes[11]}));
    const TextRec& note = st.TextData.at(static_cast<std::size_t>(box));
    EXPECT_EQ(FaceNameOf(note), "Arial");
    EXPECT_EQ((std::vector<int>{note.Font_BoldItal, note.Font_Size}),
              (std::vector<int>{1, kStandardSizes[13]}));

    Pass();
    // Expects the text to be drawn exactly once. EXPECT does not stop the test, so a text that was
    // not drawn yields a plain font instead of an access to an empty list.
    const auto fontOf = [this](const std::string& text) {
        const std::vector<TextOp> ops = TextsContaining(text);
        EXPECT_EQ(ops.size(), 1u) << text;
        return ops.empty() ? platform::Font{} : ops[0].font;
    };
    const platform::Font design = fontOf("Design");
    const platform::Font build = fontOf("Build");
    EXPECT_EQ(design.weight, platform::kFontWeightBold);
    EXPECT_TRUE(design.underline);
    EXPECT_EQ(build.weight, platform::kFontWeightNormal);
    EXPECT_TRUE(fontOf("Review").italic);
    EXPECT_FALSE(fontOf("Launch").italic);
    const platform::Font noteFont = fontOf("Note");
    EXPECT_EQ(noteFont.face, "Arial");
    EXPECT_EQ(noteFont.weight, platform::kFontWeightBold);
}

// Reset writes -1 into all four fields, which makes the line follow the description default again;
// the values set at the start differ from that default so that a leftover would show.
TEST_F(StyleDialogsTest, ResetIndividualStyleDrawsTheDescriptionDefaultAgain) {
    SetDescription(3, "Test");
    L(3).EachDesc_BoldItal = 3;
    L(3).EachDesc_Size = 28;
    L(3).EachDesc_Under = 1;
    L(3).EachDesc_Color = 4;
    app.view.Select_Flag = select_kind::kLine;
    app.view.Select_LineNo = 3;
    Expect("SIZESET").click(1608).click(1605);
    ASSERT_EQ(RunSizeSetCommand(app), 1);
    EXPECT_EQ((std::vector<int>{L(3).EachDesc_BoldItal, L(3).EachDesc_Size, L(3).EachDesc_Under,
                                L(3).EachDesc_Color}),
              (std::vector<int>{-1, -1, -1, -1}));
    Pass();
    const std::vector<TextOp> ops = TextsContaining("Test");
    ASSERT_EQ(ops.size(), 1u);
    // Compares the whole font with the one made for descriptions, so face, size, weight and
    // underline are covered at once.
    EXPECT_EQ(ops[0].font, *app.objects.hDescFont);
}

TEST_F(StyleDialogsTest, RasterFontsSwitchTogglesItsCheckMarkAndRedraws) {
    // The check mark is kept in the menu model, so the model needs the main menu's commands before
    // the switch is used.
    tp.menu = platform::MenuModel(MainMenuTemplate());
    ToggleRasterFonts(app);
    EXPECT_EQ(app.format.bRasterGDI, 1);
    EXPECT_TRUE(tp.menu.isChecked(kCmdRasterScreenFonts));
    ToggleRasterFonts(app);
    EXPECT_EQ(app.format.bRasterGDI, 0);
    EXPECT_FALSE(tp.menu.isChecked(kCmdRasterScreenFonts));
    // One redraw for each switch, off as well as on; the list is not cleared in between.
    EXPECT_EQ(tp.window.invalidated.size(), 2u);
}

}  // namespace
}  // namespace korvane::pass_test
