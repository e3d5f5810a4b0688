// The Date Headings dialog driven headless: its lists of formats, what it shows for each
// level, what OK stores, what Cancel puts back, and the mapping between list entries and
// units with formats.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "headings_fixture.h"
#include "resources/heading_dialogs.h"
#include "timescale/griddlg.h"

namespace korvane::headings_test {
namespace {

using namespace datehead_dialog;

// Each test lays down its script through Expect() first and then calls RunDateHeadDialog, which
// plays it against the app state. The results are read from app.format, the save flag and the
// window's recorded invalidations.
class DateHeadDialogTest : public HeadingsTest {
  protected:
    // The name has to match the template's own name, which TemplateNamesItsControls checks. Steps
    // are chained on the returned reference.
    platform::testing::DialogScript& Expect() { return tp.dialogs->expect("DATEHEAD"); }
    // True for exactly one invalidation that has no rectangle and asks for erasing; a second
    // redraw or a partial one fails.
    bool Redrawn() const {
        return tp.window.invalidated.size() == 1 && !tp.window.invalidated[0].rect &&
               tp.window.invalidated[0].erase;
    }
};

// Entry 0 stands for no heading, and the formats of units 1 to 6 follow in blocks of 5, 7, 5, 4, 3
// and 5, which gives 30 entries. An index is the unit's first entry plus format - 1: unit 4 starts
// at 18, so its format 4 is entry 21.
TEST(HeadingListIndex, EveryEntryMapsToItsUnitAndFormatAndBack) {
    struct Entry {
        int index, unit, format;
    };
    // These are the first and last entries of each unit, where a wrong block size would show.
    for (const Entry e :
         {Entry{0, 0, 0}, Entry{1, 1, 1}, Entry{5, 1, 5}, Entry{6, 2, 1}, Entry{12, 2, 7},
          Entry{13, 3, 1}, Entry{17, 3, 5}, Entry{18, 4, 1}, Entry{21, 4, 4}, Entry{22, 5, 1},
          Entry{24, 5, 3}, Entry{25, 6, 1}, Entry{29, 6, 5}}) {
        // Starting at -1 keeps untouched outputs from passing for entry 0, whose unit and format
        // are both 0.
        int unit = -1, format = -1;
        ASSERT_TRUE(HeadingFromListIndex(e.index, unit, format)) << e.index;
        EXPECT_EQ(unit, e.unit) << e.index;
        EXPECT_EQ(format, e.format) << e.index;
        EXPECT_EQ(HeadingListIndex(e.unit, e.format), e.index) << e.index;
    }
    // The round trip over the whole list also proves that no two entries share a unit and format.
    for (int index = 0; index < kHeadingFormatEntries; ++index) {
        int unit = 0, format = 0;
        ASSERT_TRUE(HeadingFromListIndex(index, unit, format));
        EXPECT_EQ(HeadingListIndex(unit, format), index);
    }
    int unit = 0, format = 0;
    EXPECT_FALSE(HeadingFromListIndex(30, unit, format));
    EXPECT_FALSE(HeadingFromListIndex(-1, unit, format));
    EXPECT_EQ(HeadingListIndex(2, 9), -1);
    EXPECT_EQ(HeadingListIndex(7, 1), -1);
    // With unit 0 a leftover format is ignored, so the level still shows entry 0.
    EXPECT_EQ(HeadingListIndex(0, 4), 0);
}

TEST_F(DateHeadDialogTest, OpensWithEachLevelsEntryFrequencyAndStart) {
    ChartFormat& f = app.format;
    f.HeadFreq = {1, 2, 3, 4};
    f.StartVal = {1, -5, 1, 24};
    std::vector<std::string> entries;
    // -2 marks a selection that was never read, because -1 is a real reading: a list with no entry
    // selected.
    int sel1 = -2, sel2 = -2, sel3 = -2, sel4 = -2, top = -1, bottom = -1;
    std::string freq2, start2, start4;
    // The controls of the four levels have consecutive ids, so adding 0 to 3 to the first id picks
    // the level.
    Expect()
        .readList(kFirstLevelList, &entries)
        .readSel(kFirstLevelList, &sel1)
        .readSel(kFirstLevelList + 1, &sel2)
        .readSel(kFirstLevelList + 2, &sel3)
        .readSel(kFirstLevelList + 3, &sel4)
        .readText(kFirstFrequency + 1, &freq2)
        .readText(kFirstStart + 1, &start2)
        .readText(kFirstStart + 3, &start4)
        .readChecked(kShowAtTop, &top)
        .readChecked(kShowAtBottom, &bottom)
        .click(kCancel);
    EXPECT_EQ(RunDateHeadDialog(app), 0);
    ASSERT_EQ(entries.size(), 30u);
    EXPECT_EQ(entries[0], "(None)");
    // Entry 5 is unit 1, format 5, and entry 28 is unit 6, format 4 (25 + 4 - 1), so the texts
    // must stand in the order the index mapping counts.
    EXPECT_EQ(entries[5], "Yearly: Fiscal - FY1990, FY1991,...");
    EXPECT_EQ(entries[28], "Hourly:0100,0200,...2400,0100...");
    EXPECT_EQ((std::vector<int>{sel1, sel2, sel3, sel4}), (std::vector<int>{1, 6, 13, 0}));
    EXPECT_EQ(freq2, "2");
    EXPECT_EQ(start2, "-5");
    EXPECT_EQ(start4, "24");
    EXPECT_EQ(top, 1);
    EXPECT_EQ(bottom, 0);
    EXPECT_TRUE(tp.dialogs->runs.back().problems.empty());
}

TEST_F(DateHeadDialogTest, OkStoresTheLevelsAndThePlacesAndRedraws) {
    // Entry 22 is unit 5, format 1, which is what level 4 must store. Levels 2 and 3 are left
    // alone and must keep their values. The two clicks swap the places, since the dialog opens
    // with top on and bottom off.
    Expect()
        .select(kFirstLevelList + 3, 22)
        .type(kFirstFrequency + 3, "2")
        .type(kFirstStart + 3, "-3")
        .select(kFirstLevelList, 0)
        .type(kFirstFrequency, "x1")
        .click(kShowAtBottom)
        .click(kShowAtTop)
        .click(kOk);
    EXPECT_EQ(RunDateHeadDialog(app), 1);
    const ChartFormat& f = app.format;
    EXPECT_EQ(f.HeadType, (Int16s<4>{0, 2, 3, 5}));
    EXPECT_EQ(f.HeadSubType, (Int16s<4>{0, 1, 1, 1}));
    EXPECT_EQ(f.HeadFreq, (Int16s<4>{0, 1, 1, 2}));  // a field that is not a number gives 0
    EXPECT_EQ(f.StartVal, (Int16s<4>{1, 1, 1, -3}));
    EXPECT_EQ(f.Date_Heading_Top, 0);
    EXPECT_EQ(f.Date_Heading_Bottom, 1);
    EXPECT_TRUE(app.files.bNeedSaveTemplate);
    EXPECT_TRUE(Redrawn());
}

TEST_F(DateHeadDialogTest, CancelLeavesTheChartAsItWas) {
    // This has to be a copy; a reference would compare the format with itself after the run.
    const ChartFormat before = app.format;
    Expect()
        .select(kFirstLevelList + 1, 25)
        .type(kFirstFrequency + 1, "9")
        .click(kShowAtTop)
        .click(kShowAtBottom)
        .click(kCancel);
    EXPECT_EQ(RunDateHeadDialog(app), 0);
    EXPECT_EQ(app.format, before);
    EXPECT_FALSE(app.files.bNeedSaveTemplate);
    EXPECT_TRUE(tp.window.invalidated.empty());
}

TEST_F(DateHeadDialogTest, ALevelWithADamagedFormatShowsNoEntryAndKeepsItOnOk) {
    // Unit 2 has only 7 formats, so format 9 maps to -1 and the list opens with nothing selected.
    // OK must then leave both stored values alone instead of turning -1 into a unit and format.
    app.format.HeadSubType[1] = 9;
    int sel = 0;
    Expect().readSel(kFirstLevelList + 1, &sel).click(kOk);
    RunDateHeadDialog(app);
    EXPECT_EQ(sel, -1);
    EXPECT_EQ(app.format.HeadType[1], 2);
    EXPECT_EQ(app.format.HeadSubType[1], 9);
}

TEST_F(DateHeadDialogTest, TheDialogThatCannotShowChangesNothing) {
    Expect().cannotShow();
    // -1 tells a dialog that could not open from a cancelled one, which returns 0.
    EXPECT_EQ(RunDateHeadDialog(app), -1);
    EXPECT_FALSE(app.files.bNeedSaveTemplate);
    EXPECT_TRUE(tp.window.invalidated.empty());
}

TEST_F(DateHeadDialogTest, TemplateNamesItsControls) {
    const platform::DialogTemplate& t = DateHeadTemplate();
    EXPECT_EQ(t.name, "DATEHEAD");
    EXPECT_EQ(t.caption, "Date Headings");
    for (int level = 0; level < 4; ++level) {
        EXPECT_EQ(t.find(kFirstLevelList + level)->kind, platform::ControlKind::ComboBox);
        EXPECT_EQ(t.find(kFirstFrequency + level)->kind, platform::ControlKind::Edit);
        EXPECT_EQ(t.find(kFirstStart + level)->kind, platform::ControlKind::Edit);
    }
    EXPECT_EQ(t.find(kShowAtTop)->text, "Show at Top");
    EXPECT_EQ(t.find(kShowAtBottom)->text, "Show at Bottom");
    // Labels carry negative ids, so they are collected by text instead of being looked up by id.
    std::vector<std::string> labels;
    for (const auto& c : t.controls)
        if (c.id < 0) labels.push_back(c.text);
    for (const char* label : {"Heading Level", "1:", "4:", "Frequency", "Start # for generic"})
        EXPECT_NE(std::find(labels.begin(), labels.end(), label), labels.end()) << label;
}

}  // namespace
}  // namespace korvane::headings_test
