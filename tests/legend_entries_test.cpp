// The legend entries as the user works on them, headless: finding the entry nearest a point,
// selecting and highlighting it, removing it, adding one through Legend Entry Edit (also the
// sixteenth, which is refused), the entry dialog's lists and samples, and Legend Options.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/legedit.h"
#include "drawing/legend.h"
#include "drawing/plotleg.h"
#include "drawing/showconn.h"
#include "drawing/showsym.h"
#include "platform/testing/test_dialogs.h"
#include "resources/legend_dialogs.h"
#include "symbols_fixture.h"

namespace korvane::symbols_test {
namespace {

using platform::testing::DialogScript;
using platform::testing::TextOp;

class LegendEntriesTest : public ChartDrawingTest {
  protected:
    LegendEntriesTest() {
        app.format.Legend_Ht = 1.0;
        Relayout();
        // Takes the place of the window's menu update and counts the calls, so a test can tell
        // whether a changed selection reached the menus.
        app.pass.windowHooks.GrayMenuItems = [this](AppState&) { ++grayed; };
    }

    // Entries with the text "Entry j" at window positions `at`.
    void MakeEntries(const std::vector<Point>& at) {
        app.view.LegEnts = static_cast<std::int16_t>(at.size() - 1);
        for (std::size_t j = 0; j < at.size(); ++j) {
            app.format.EachLeg_Text[j] = "Entry " + std::to_string(j);
            app.format.EachLeg_Plotx[j] = static_cast<std::int16_t>(at[j].x);
            app.format.EachLeg_Ploty[j] = static_cast<std::int16_t>(at[j].y);
        }
    }

    // Prepares the answers for the next dialog of this name. The steps run in the order they are
    // chained, so a read placed before a type or click sees what the dialog opened with. Button 1
    // accepts and button 2 cancels.
    DialogScript& Expect(const char* name) { return tp.dialogs->expect(name); }
    // Needs at least one dialog to have run, since back() on an empty list is undefined.
    const platform::testing::TestDialogHost::Run& LastRun() const {
        return tp.dialogs->runs.back();
    }
    // The legend area was invalidated: x from CHART_LEFT - 100, y from GRAPH_BOT.
    bool LegendRepainted() const {
        for (const auto& inv : tp.window.invalidated) {
            // Only an invalidation with a rectangle counts; one without is passed over. The right
            // and bottom edges are not compared.
            if (inv.rect && inv.rect->left == app.geometry.CHART_LEFT - 100 &&
                inv.rect->top == app.geometry.GRAPH_BOT)
                return true;
        }
        return false;
    }

    int grayed = 0;
};

// Four entries in two columns (x 100 and 300) of two rows (y 50 and 80).
const std::vector<Point> kGrid = {{100, 50}, {100, 80}, {300, 50}, {300, 80}};

struct FindCase {
    Point at;
    int entry;
};

// The column is settled by x alone before y is looked at. For (190, 79) the distances across are
// 90 and 110, so column 100 wins, and then 29 against 1 picks row 80, entry 1. For (200, 60) both
// columns are 100 away, the first is taken, and row 50 is nearer, entry 0.
TEST_F(LegendEntriesTest, FindLegEntTakesTheNearestColumnThenTheNearestRowFirstWinning) {
    MakeEntries(kGrid);
    const FindCase cases[] = {
        {{190, 79}, 1},    {{1000, 0}, 2},
        {{-500, 5000}, 1}, {{200, 60}, 0},  // equally near both columns: the first
        {{300, 65}, 2},                     // equally near both rows: the first
    };
    for (const FindCase& c : cases) EXPECT_EQ(FindLegEnt(app, c.at.x, c.at.y), c.entry) << c.at.x;

    MakeEntries({{100, 50}});
    // Distance has no limit: a lone entry is found from anywhere. Only an empty legend gives -1.
    EXPECT_EQ(FindLegEnt(app, 9000, 9000), 0);
    app.view.LegEnts = -1;
    EXPECT_EQ(FindLegEnt(app, 100, 50), -1);
}

TEST_F(LegendEntriesTest, AClickSelectsAndHighlightsTheNearestEntry) {
    MakeEntries(kGrid);
    app.format.EachLegLine2_Text[3] = "second";
    SelLeg(app, rc, 290, 90, MouseKind::Press);
    // The two values are equal by chance. Select_Flag 3 says that a legend entry is selected, as
    // it does when AddLegSym selects entry 0; Select_LegNo is the index of that entry.
    EXPECT_EQ(app.view.Select_Flag, 3);
    EXPECT_EQ(app.view.Select_LegNo, 3);
    EXPECT_EQ(grayed, 1);
    const std::vector<TextOp> texts = rc.texts();
    // Only the chosen entry is drawn again, one text for each of its two lines.
    ASSERT_EQ(texts.size(), 2u);
    // Two lines about the entry's position: up half a line, then a line and a pixel lower.
    EXPECT_EQ(texts[0].text, "Entry 3");
    EXPECT_EQ(texts[0].pos, Point(300, 80 - 9));
    EXPECT_EQ(texts[1].pos, Point(300, 80 - 9 + 19));
    for (const TextOp& t : texts) {
        EXPECT_EQ(t.color, kWhite);
        EXPECT_EQ(t.bkColor, kBlack);
        EXPECT_EQ(t.bkMode, platform::BkMode::Opaque);
        EXPECT_EQ(t.font, *app.objects.hLegendFont);
    }
    // A single press selects without opening the entry dialog.
    EXPECT_TRUE(tp.dialogs->runs.empty());
}

TEST_F(LegendEntriesTest, HighlightOffDrawsBlackOnWhiteAndNothingForAMissingEntry) {
    MakeEntries(kGrid);
    app.view.Select_LegNo = -1;  // taken as the first entry
    UnlockTaskData(app);         // as between gestures: the highlight takes the lock itself
    HiliteLegend(app, rc, 0);
    EXPECT_TRUE(ShownTexts().empty());
    // The lock is free again afterwards, so the highlight gives back what it took.
    EXPECT_FALSE(app.stores.bTaskLocked);
    ASSERT_EQ(rc.texts().size(), 1u);
    EXPECT_EQ(rc.texts()[0].text, "Entry 0");
    // An entry with one line is drawn exactly at its kept position; the shift by half a line is
    // for entries with two.
    EXPECT_EQ(rc.texts()[0].pos, Point(100, 50));
    EXPECT_EQ(rc.texts()[0].color, kBlack);
    EXPECT_EQ(rc.texts()[0].bkColor, kWhite);
    // The corrected number is stored, not just used for this drawing.
    EXPECT_EQ(app.view.Select_LegNo, 0);

    rc.clear();
    // The last index is 3, so 4 is one past the end: unlike -1 it is not turned into the first
    // entry, and nothing is drawn.
    app.view.Select_LegNo = 4;
    HiliteLegend(app, rc, 1);
    EXPECT_TRUE(rc.texts().empty());
}

// Without entries there is no index to select, so the selection stays at -1 and the menus are not
// updated.
TEST_F(LegendEntriesTest, AClickWithoutEntriesSelectsNothing) {
    SelLeg(app, rc, 100, 50, MouseKind::Press);
    EXPECT_EQ(app.view.Select_Flag, -1);
    EXPECT_TRUE(rc.texts().empty());
    EXPECT_EQ(grayed, 0);
}

TEST_F(LegendEntriesTest, ADoubleClickEditsTheEntryUnderThePointer) {
    MakeEntries(kGrid);
    app.format.EachLegLine2_Text[2] = "old second";
    std::string first, second;
    Expect("LEGEDIT").readText(2300, &first).readText(2307, &second).type(2300, "Renamed").click(1);
    // (310, 40) is nearest to column 300 and row 50, entry 2. Both reads come before the typing,
    // so they return the old texts.
    SelLeg(app, rc, 310, 40, MouseKind::DoubleClick);
    EXPECT_EQ(first, "Entry 2");
    EXPECT_EQ(second, "old second");
    // CHG_FLAG 1 marks the change of an existing entry; after adding one it is 0.
    EXPECT_EQ(app.view.CHG_FLAG, 1);
    EXPECT_EQ(app.format.EachLeg_Text[2], "Renamed");
    EXPECT_TRUE(app.stores.bNeedSave);
    EXPECT_TRUE(app.files.bNeedSaveTemplate);
    EXPECT_EQ(app.view.LegEnts, 3);
    EXPECT_TRUE(LegendRepainted());
    // The changed entry reaches the screen through the invalidated area, not by a highlight drawn
    // here.
    EXPECT_TRUE(rc.texts().empty());
}

// An entry is spread over parallel arrays, and removal has to shift every one of them by the same
// place. Each field gets values that differ from entry to entry, so an array left behind shows up:
// entry 2 carries 3, 7, 9, the flags 0, 1, 1, and 13 and 23, all of which must arrive at index 1.
TEST_F(LegendEntriesTest, RemovingTheMiddleOfThreeKeepsEachEntrysFieldsTogether) {
    MakeEntries({{100, 50}, {300, 50}, {500, 50}});
    ChartFormat& f = app.format;
    for (std::size_t j = 0; j < 3; ++j) {
        const auto v = static_cast<std::int16_t>(j + 1);
        f.EachLegLine2_Text[j] = "second " + std::to_string(j);
        f.EachLeg_SymType1[j] = v;
        f.EachLeg_SymType2[j] = static_cast<std::int16_t>(v + 4);
        f.EachLeg_ConnType[j] = static_cast<std::int16_t>(v + 6);
        f.bLegSym1[j] = static_cast<std::int16_t>(j % 2);
        f.bLegSym2[j] = static_cast<std::int16_t>((j + 1) % 2);
        f.bLegConn[j] = static_cast<std::int16_t>(j == 2);
        f.EachLeg_Mark[j] = static_cast<std::int16_t>(v + 10);
        f.EachLeg_Type[j] = static_cast<std::int16_t>(v + 20);
    }
    app.view.Select_Flag = 3;
    app.view.Select_LegNo = 1;
    CutLegendSelection(app);

    EXPECT_EQ(app.view.LegEnts, 1);
    EXPECT_EQ(f.EachLeg_Text[0], "Entry 0");
    EXPECT_EQ(f.EachLeg_Text[1], "Entry 2");
    EXPECT_EQ(f.EachLegLine2_Text[1], "second 2");
    EXPECT_EQ(std::tie(f.EachLeg_SymType1[1], f.EachLeg_SymType2[1], f.EachLeg_ConnType[1]),
              std::make_tuple(3, 7, 9));
    EXPECT_EQ(std::tie(f.bLegSym1[1], f.bLegSym2[1], f.bLegConn[1]), std::make_tuple(0, 1, 1));
    EXPECT_EQ(std::tie(f.EachLeg_Mark[1], f.EachLeg_Type[1]), std::make_tuple(13, 23));
    // The vacated last place.
    EXPECT_EQ(f.EachLeg_Text[2], "");
    EXPECT_EQ(f.EachLeg_Mark[2], 0);

    // Index 1 now belongs to another entry, so the selection is dropped instead of passing on to
    // it.
    EXPECT_EQ(app.view.Select_LegNo, -1);
    EXPECT_EQ(app.view.Select_Flag, -1);
    EXPECT_TRUE(app.stores.bNeedSave);
    EXPECT_TRUE(app.files.bNeedSaveTemplate);  // the legend is saved with the template
    EXPECT_TRUE(LegendRepainted());
    EXPECT_EQ(grayed, 1);
}

TEST_F(LegendEntriesTest, RemovingNothingOrAnEntryPastTheLastChangesNoEntry) {
    CutLegendSelection(app);
    EXPECT_EQ(app.view.LegEnts, -1);
    EXPECT_FALSE(app.files.bNeedSaveTemplate);
    MakeEntries(kGrid);
    // One index before the first entry and one past the last: both must leave the count and the
    // texts alone.
    for (const std::int16_t selected : {-1, 4}) {
        app.view.Select_LegNo = selected;
        CutLegEnt(app);
        EXPECT_EQ(app.view.LegEnts, 3);
        EXPECT_EQ(app.format.EachLeg_Text[0], "Entry 0");
    }
}

TEST_F(LegendEntriesTest, AddingAnEntryThroughTheDialog) {
    ChartFormat& f = app.format;
    std::string first;
    int sym1 = -1, conn = -1;
    std::vector<std::string> symbols, connectors;
    // The reads come first and show a blank entry. Box 2305 is clicked twice, so it ends
    // unchecked, while 2304 and 2306 end checked. Item 15 is the last of the 16 symbols.
    Expect("LEGEDIT")
        .readText(2300, &first)
        .readList(2301, &symbols)
        .readList(2302, &connectors)
        .readChecked(2304, &sym1)
        .readChecked(2305, &conn)
        .type(2300, "Milestone " + std::string(60, 'm'))
        .type(2307, "reached")
        .click(2304)
        .click(2305)
        .click(2305)
        .click(2306)
        .select(2301, 7)
        .select(2302, 4)
        .select(2303, 15)
        .click(1);
    // The result is 1 when the dialog is accepted, 0 when it is cancelled and -1 when it cannot be
    // shown.
    EXPECT_EQ(AddLegSym(app), 1);
    EXPECT_EQ(first, "");
    EXPECT_EQ(symbols.size(), 16u);
    EXPECT_EQ(connectors.size(), 10u);
    EXPECT_EQ(std::tie(sym1, conn), std::make_tuple(0, 0));

    EXPECT_EQ(app.view.LegEnts, 0);
    EXPECT_EQ(app.view.Select_LegNo, 0);
    EXPECT_EQ(app.view.Select_Flag, 3);
    EXPECT_EQ(app.view.CHG_FLAG, 0);
    // The typed text has 70 characters; 49 are kept, "Milestone " and 39 of the m's.
    EXPECT_EQ(f.EachLeg_Text[0], ("Milestone " + std::string(60, 'm')).substr(0, 49));
    EXPECT_EQ(f.EachLegLine2_Text[0], "reached");
    EXPECT_EQ(std::tie(f.bLegSym1[0], f.bLegConn[0], f.bLegSym2[0]), std::make_tuple(1, 0, 1));
    // The connector style 4 is stored although its box is off, so the style and the switch are
    // independent.
    EXPECT_EQ(std::tie(f.EachLeg_SymType1[0], f.EachLeg_ConnType[0], f.EachLeg_SymType2[0]),
              std::make_tuple(7, 4, 15));
    EXPECT_TRUE(app.stores.bNeedSave);
    EXPECT_TRUE(app.files.bNeedSaveTemplate);
    EXPECT_TRUE(LegendRepainted());
    EXPECT_EQ(grayed, 1);
    EXPECT_TRUE(LastRun().problems.empty());
}

TEST_F(LegendEntriesTest, CancellingANewEntryOrADialogThatCannotShowKeepsTheCount) {
    MakeEntries(kGrid);
    Expect("LEGEDIT").type(2300, "dropped").click(2);
    EXPECT_EQ(AddLegSym(app), 0);
    EXPECT_EQ(app.view.LegEnts, 3);
    Expect("LEGEDIT").cannotShow();
    EXPECT_EQ(AddLegSym(app), -1);
    EXPECT_EQ(app.view.LegEnts, 3);
    EXPECT_TRUE(app.stores.bNeedSave);
    // Unlike bNeedSave, the template flag stays off when no entry was added, and the legend is not
    // repainted.
    EXPECT_FALSE(app.files.bNeedSaveTemplate);
    EXPECT_EQ(app.view.Select_Flag, 3);
    EXPECT_FALSE(LegendRepainted());
}

TEST_F(LegendEntriesTest, CancellingAnEditKeepsTheEntryAndTheCount) {
    MakeEntries(kGrid);
    app.view.Select_LegNo = 1;
    // RunLegEdit is called directly here, so the test itself has to mark this as the change of an
    // existing entry.
    app.view.CHG_FLAG = 1;
    Expect("LEGEDIT").type(2300, "changed").click(2304).click(2);
    EXPECT_EQ(RunLegEdit(app), 0);
    EXPECT_EQ(app.view.LegEnts, 3);
    // Neither the typed text nor the clicked box reaches the entry, because the changes stay in
    // the dialog until it is accepted.
    EXPECT_EQ(app.format.EachLeg_Text[1], "Entry 1");
    EXPECT_EQ(app.format.bLegSym1[1], 0);
}

TEST_F(LegendEntriesTest, TheSixteenthEntryIsRefused) {
    // Fifteen entries have the indexes 0 to 14, so the table is full. The positions are all alike
    // because nothing here looks at them.
    MakeEntries(std::vector<Point>(15, Point{100, 50}));
    // Cleared first, so that the check at the end proves the refused call sets it.
    app.stores.bNeedSave = false;
    AddLegSym(app);
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{"Maximum # of legend entries is 15"});
    EXPECT_EQ(tp.messageBoxes.shown.at(0).icon, platform::MbIcon::Stop);
    EXPECT_EQ(app.view.LegEnts, 14);
    // The limit is checked before the dialog opens, so the user types nothing that would be lost.
    EXPECT_TRUE(tp.dialogs->runs.empty());
    EXPECT_TRUE(app.stores.bNeedSave);
    EXPECT_EQ(app.view.Select_Flag, 3);
}

TEST_F(LegendEntriesTest, EntryDialogShowsTheEntryAndTakesOutOfRangeStylesAsTheFirst) {
    MakeEntries(kGrid);
    ChartFormat& f = app.format;
    // With 16 symbols the valid indexes are 0 to 15: 40 lies above and -3 below, and both show as
    // item 0. Connector 6 is in range and stays.
    f.EachLeg_SymType1[2] = 40;
    f.EachLeg_ConnType[2] = 6;
    f.EachLeg_SymType2[2] = -3;
    f.bLegConn[2] = 1;
    app.view.Select_LegNo = 2;
    app.view.CHG_FLAG = 1;
    int s1 = -1, c = -1, s2 = -1, connChecked = -1, sym2Checked = -1;
    Expect("LEGEDIT")
        .readSel(2301, &s1)
        .readSel(2302, &c)
        .readSel(2303, &s2)
        .readChecked(2305, &connChecked)
        .readChecked(2306, &sym2Checked)
        .click(1);
    EXPECT_EQ(RunLegEdit(app), 1);
    EXPECT_EQ(std::tie(s1, c, s2), std::make_tuple(0, 6, 0));
    EXPECT_EQ(std::tie(connChecked, sym2Checked), std::make_tuple(1, 0));
    // Accepting writes back what the lists show, so the out-of-range styles are replaced in the
    // entry too.
    EXPECT_EQ(std::tie(f.EachLeg_SymType1[2], f.EachLeg_ConnType[2], f.EachLeg_SymType2[2]),
              std::make_tuple(0, 6, 0));

    // An entry number outside the table edits the first entry.
    app.view.Select_LegNo = 22;
    std::string text;
    Expect("LEGEDIT").readText(2300, &text).click(2);
    RunLegEdit(app);
    EXPECT_EQ(text, "Entry 0");
    // The corrected index is stored even though the dialog was cancelled.
    EXPECT_EQ(app.view.Select_LegNo, 0);
}

TEST_F(LegendEntriesTest, EntryDialogListsPaintStyleSamples) {
    MakeEntries(kGrid);
    app.view.Select_LegNo = 0;
    RecordingContext symbol, connector;
    Expect("LEGEDIT").drawItem(2303, 5, &symbol).drawItem(2302, 3, &connector).click(2);
    RunLegEdit(app);
    EXPECT_EQ(app.device.bDialog, 0);

    // Items are 30 pixels high (symbol item 5 from 150, connector item 3 from 90) and, at two
    // pixels per dialog unit, 136 wide; the sample keeps 4 pixels from every edge, a
    // connector's bar is centred on the item.
    app.device.bDialog = 1;
    RecordingContext expected;
    // The centre of the item: 136 / 2 = 68 across and 150 + 15 = 165 down.
    ShowSym(app, expected, 68, 165, false, ToolSymbolLook(app.format, 5));
    EXPECT_EQ(Prims(symbol), Prims(expected));
    expected.clear();
    ConnectorSpan span;
    span.sample = true;
    // The ends lie evenly about the middle of the item, 9 from the left and 136 - 127 = 9 from the
    // right. Its middle line is 90 + 15 = 105.
    span.x1 = 9;
    span.x2 = 127;
    span.y = 105 - 6;
    span.h = 0.4;
    ShowConn(app, expected, ToolConnectorLook(app.format, 3), span);
    EXPECT_EQ(Prims(connector), Prims(expected));
    // Two empty records would also be equal, so this makes sure that a connector was really drawn.
    EXPECT_FALSE(Prims(connector).empty());
}

TEST_F(LegendEntriesTest, TemplatesNameTheirControls) {
    const platform::DialogTemplate& edit = LegEditTemplate();
    EXPECT_EQ(edit.caption, "Legend Entry Edit");
    EXPECT_EQ(edit.find(2304)->text, "Symbol 1");
    EXPECT_EQ(edit.find(2305)->text, "Connector");
    EXPECT_EQ(edit.find(2306)->text, "Symbol 2");
    EXPECT_EQ(edit.find(2300)->limit, 49);
    EXPECT_EQ(edit.find(2307)->limit, 49);
    // The style lists must be owner-drawn, or their items would not be handed over for painting
    // samples.
    for (int id : {2301, 2302, 2303})
        EXPECT_NE(edit.find(id)->style & platform::control_style::kOwnerDraw, 0u) << id;
    const platform::DialogTemplate& opts = LegOptsTemplate();
    EXPECT_EQ(opts.caption, "Legend Options");
    EXPECT_EQ(opts.find(101)->text, "Legend Frame");
    // Two characters are enough for 10, the largest number of entries per row.
    EXPECT_EQ(opts.find(102)->limit, 2);
}

struct PerRowCase {
    const char* typed;
    int across;
};

TEST_F(LegendEntriesTest, OptionsTakeTheEntriesPerRowWithinOneToTen) {
    const PerRowCase cases[] = {{"", 5}, {"0", 5}, {"12", 10}, {"7", 7}, {"ab", 5}, {"-3", 5}};
    for (const PerRowCase& c : cases) {
        // Set to 3 each time, a value no case expects, so a result of 5 is the fallback and not
        // what an earlier case left. Empty, zero, negative and non-numeric input falls back to 5,
        // while 12 is brought down to 10.
        app.format.LegAccross = 3;
        Expect("LEGOPTS").type(102, c.typed).click(1);
        EXPECT_EQ(PutLegOpts(app), 1);
        EXPECT_EQ(app.format.LegAccross, c.across) << c.typed;
    }
    EXPECT_TRUE(LegendRepainted());
}

TEST_F(LegendEntriesTest, OptionsShowTheSettingsAndTheFrameSwitchOutlivesCancel) {
    std::string shown;
    int framed = -1;
    app.format.LegAccross = 10;
    app.format.LegOrient = 1;
    // The frame box acts at once when clicked, so its change stays after Cancel; the number per
    // row is taken only on accepting. Both reads come before the click and show the settings as
    // they were.
    Expect("LEGOPTS").readText(102, &shown).readChecked(101, &framed).click(101).click(2);
    EXPECT_EQ(PutLegOpts(app), 0);
    EXPECT_EQ(shown, "10");
    EXPECT_EQ(framed, 1);
    EXPECT_EQ(app.format.LegOrient, 0);
    EXPECT_EQ(app.format.LegAccross, 10);
    EXPECT_TRUE(app.stores.bNeedSave);
    EXPECT_TRUE(app.files.bNeedSaveTemplate);
    EXPECT_FALSE(LegendRepainted());

    app.format.LegAccross = 0;
    Expect("LEGOPTS").readText(102, &shown).readChecked(101, &framed).click(2);
    PutLegOpts(app);
    // A stored 0 is shown as an empty field, not as "0". The frame box is off because the first
    // dialog's click is still in force.
    EXPECT_EQ(shown, "");
    EXPECT_EQ(framed, 0);
}

}  // namespace
}  // namespace korvane::symbols_test
