// The Page Layout and Go To Page dialogs, driven headless: what they show, what OK reads and
// corrects, the checks and their messages in order, and the change of lines per page.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/testing/test_dialogs.h"
#include "platform/testing/test_platform.h"
#include "resources/layout_dialogs.h"
#include "shell/app_state.h"
#include "shell/memory.h"
#include "timescale/layout.h"

namespace korvane {
namespace {

using namespace layout_dialog;

// Each test queues a script of typing and clicks and then runs the dialog, which plays that script
// during the call, so the script has to come first. Settings are read back from app, message boxes
// and redraws from tp.
class PageDialogsTest : public ::testing::Test {
  protected:
    PageDialogsTest() {
        app.intl.bMetric = 0;
        MakeChart(7);
    }

    // A chart of `lines` empty lines.
    void MakeChart(int lines) {
        // Storage comes before the line count. Memory_Lines and Num_Lines hold the index of the
        // last line, not a count, so a chart of 7 lines needs 6 in both. The loop repeats because
        // one GetMoreMemory call need not be enough.
        AllocMinMemory(app);
        while (app.stores.Memory_Lines < lines - 1) GetMoreMemory(app);
        app.stores.Num_Lines = static_cast<std::int16_t>(lines - 1);
    }

    platform::testing::DialogScript& Layout() { return tp.dialogs->expect("LAYOUT"); }
    platform::testing::DialogScript& GoTo() { return tp.dialogs->expect("GOTOPAGE"); }

    std::vector<std::string> Messages() const { return tp.messageBoxes.texts(); }

    // tp has to stay above app: members are built in this order and app takes its services from
    // tp, while on destruction app goes first.
    platform::testing::TestPlatform tp;
    AppState app{tp.services};
};

TEST_F(PageDialogsTest, LayoutTemplateHasTheFieldsWithTheirLimits) {
    const platform::DialogTemplate& t = LayoutTemplate();
    EXPECT_EQ(t.name, "LAYOUT");
    EXPECT_EQ(t.caption, "Page Layout");
    for (int id : {kPaperWidth, kPaperHeight, kChartWidth, kChartHeight, kDescWidth, kOptCol1Width,
                   kOptCol2Width, kLegendHeight}) {
        // ASSERT rather than EXPECT, since the next line would otherwise go through a null
        // pointer.
        ASSERT_NE(t.find(id), nullptr) << id;
        EXPECT_EQ(t.find(id)->limit, 4) << id;
    }
    EXPECT_EQ(t.find(kLinesPerPage)->limit, 2);
    EXPECT_EQ(t.find(kOk)->text, "OK");
    EXPECT_EQ(t.find(kCancel)->text, "Cancel");
    std::vector<std::string> labels;
    // Labels carry negative ids, so they are gathered here and looked up by their text instead of
    // by id.
    for (const auto& c : t.controls)
        if (c.id < 0) labels.push_back(c.text);
    for (const char* label :
         {"Paper Size:", "Chart Size:", "Horiz.", "Vert.", "Column Widths", "Description",
          "Optional Col 1", "Optional Col 2", "Legend Height", "Lines/Page"})
        EXPECT_NE(std::find(labels.begin(), labels.end(), label), labels.end()) << label;

    const platform::DialogTemplate& g = GoToPageTemplate();
    EXPECT_EQ(g.name, "GOTOPAGE");
    EXPECT_EQ(g.caption, "Go To Page #");
    EXPECT_EQ(g.find(gotopage_dialog::kPage)->limit, 3);
}

TEST_F(PageDialogsTest, LayoutShowsTheSettingsInInchesOrCentimetres) {
    std::string paperW, paperH, chartW, desc, lines;
    Layout()
        .readText(kPaperWidth, &paperW)
        .readText(kPaperHeight, &paperH)
        .readText(kChartWidth, &chartW)
        .readText(kDescWidth, &desc)
        .readText(kLinesPerPage, &lines)
        .click(kCancel);
    EXPECT_EQ(PutLayoutBox(app), 0);
    EXPECT_EQ(paperW, "11.0");
    EXPECT_EQ(paperH, "8.5");
    EXPECT_EQ(chartW, "10.5");
    EXPECT_EQ(desc, "3.0");
    EXPECT_EQ(lines, "7");

    app.intl.bMetric = 1;
    Layout()
        .readText(kPaperWidth, &paperW)
        .readText(kPaperHeight, &paperH)
        .readText(kChartWidth, &chartW)
        .readText(kDescWidth, &desc)
        .click(kCancel);
    PutLayoutBox(app);
    // 11 inches are 27.94 cm and 8.5 inches are 21.59 cm. The expected 21.5 shows that the figure
    // is cut after one decimal; rounding would give 21.6. In the same way 26.67 shows as 26.6.
    EXPECT_EQ(paperW, "27.9");
    EXPECT_EQ(paperH, "21.5");
    EXPECT_EQ(chartW, "26.6");
    EXPECT_EQ(desc, "7.6");
}

TEST_F(PageDialogsTest, CancelReadsNothing) {
    // Both typed values differ from the start-up 11 and 7, so a field read in spite of Cancel
    // would show up below.
    Layout().type(kPaperWidth, "20").type(kLinesPerPage, "12").click(kCancel);
    EXPECT_EQ(PutLayoutBox(app), 0);
    EXPECT_EQ(app.format.xuser_inch, 11.0);
    EXPECT_EQ(app.format.Lines_Per_Page, 7);
    EXPECT_FALSE(app.stores.bNeedSave);
    EXPECT_TRUE(tp.window.invalidated.empty());
}

TEST_F(PageDialogsTest, OkStoresTheFieldsMarksTheChartAndRedraws) {
    Layout()
        .type(kPaperWidth, "14")
        .type(kChartWidth, "13")
        .type(kDescWidth, "4")
        .type(kOptCol1Width, "1.5")
        .type(kOptCol2Width, "2")
        .type(kLegendHeight, "1.2")
        .click(kOk);
    // All three checks pass: columns 4 + 1.5 + 2 = 7.5 inches against 0.75 * 13 = 9.75, a 13 by 8
    // chart on 14 by 8.5 paper, and a legend of 1.2 against half of 8.
    EXPECT_EQ(PutLayoutBox(app), 1);
    const ChartFormat& f = app.format;
    EXPECT_EQ(f.xuser_inch, 14.0);
    EXPECT_EQ(f.yuser_inch, 8.5);
    EXPECT_EQ(f.Chart_Horz, 13.0);
    EXPECT_EQ(f.Chart_Vert, 8.0);
    EXPECT_EQ(f.Col1_Width, 4.0f);
    EXPECT_EQ(f.OptCol1_Width, 1.5f);
    EXPECT_EQ(f.OptCol2_Width, 2.0f);
    EXPECT_DOUBLE_EQ(f.Legend_Ht, 1.2);
    EXPECT_TRUE(app.stores.bNeedSave);
    ASSERT_EQ(tp.window.invalidated.size(), 1u);
    EXPECT_FALSE(tp.window.invalidated[0].rect.has_value());  // the whole window
    EXPECT_TRUE(Messages().empty());
}

TEST_F(PageDialogsTest, OutOfRangeEntriesAreCorrectedSilently) {
    struct Case {
        int id;
        std::string typed;
        // A pointer to the member that the row checks, so one loop can cover several fields; it is
        // applied with .* below.
        double ChartFormat::*length;
        double kept;
    };
    for (Case c : std::vector<Case>{
             {kPaperWidth, "400", &ChartFormat::xuser_inch, 11.0},
             {kPaperWidth, ".5", &ChartFormat::xuser_inch, 11.0},
             {kPaperHeight, "301", &ChartFormat::yuser_inch, 8.5},
             {kPaperHeight, "abc", &ChartFormat::yuser_inch, 8.5},  // reads as 0
             {kLegendHeight, "5", &ChartFormat::Legend_Ht, 3.4},    // 0.4 of the paper height
             {kLegendHeight, "-1", &ChartFormat::Legend_Ht, 0.0},
         }) {
        // Starts each row from the defaults, so that a value stored by the row before cannot stand
        // in for this row's correction.
        app.format = ChartFormat{};
        Layout().type(c.id, c.typed).click(kOk);
        EXPECT_EQ(PutLayoutBox(app), 1) << c.typed;
        EXPECT_DOUBLE_EQ(app.format.*c.length, c.kept) << c.typed;
    }
    app.format = ChartFormat{};
    // Checked apart from the table, whose member pointers take only double fields. A negative
    // width becomes 0.
    Layout().type(kDescWidth, "-2").click(kOk);
    EXPECT_EQ(PutLayoutBox(app), 1);
    EXPECT_EQ(app.format.Col1_Width, 0.0f);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(PageDialogsTest, EmptyFieldsTakeTheirDefaults) {
    Layout()
        .type(kPaperWidth, "")
        .type(kPaperHeight, "")
        .type(kChartWidth, "")
        .type(kChartHeight, "")
        .type(kDescWidth, "")
        .type(kOptCol1Width, "")
        .type(kOptCol2Width, "")
        .type(kLegendHeight, "")
        .type(kLinesPerPage, "")
        .click(kOk);
    EXPECT_EQ(PutLayoutBox(app), 1);
    const ChartFormat& f = app.format;
    EXPECT_EQ(f.xuser_inch, 11.0);
    EXPECT_EQ(f.yuser_inch, 8.5);
    // An empty chart size is the paper size less one inch: 11 - 1 = 10 and 8.5 - 1 = 7.5.
    EXPECT_EQ(f.Chart_Horz, 10.0);
    EXPECT_EQ(f.Chart_Vert, 7.5);
    // The description was 3.0 before, so an empty field takes a default of its own and does not
    // keep the old value. 5.5 still passes the column check, 0.75 * 10 = 7.5.
    EXPECT_EQ(f.Col1_Width, 5.5f);
    EXPECT_EQ(f.Legend_Ht, 0.0);
    EXPECT_EQ(f.Lines_Per_Page, 7);
}

TEST_F(PageDialogsTest, EmptyChartSizeFollowsTheTypedPaperBeforeItsCorrection) {
    // The chart sizes are read before the paper size is corrected: 500 - 1 inches is then
    // larger than the corrected 11-inch paper.
    Layout().type(kPaperWidth, "500").type(kChartWidth, "").click(kOk);
    EXPECT_EQ(PutLayoutBox(app), 0);  // the script ends with the dialog still open
    EXPECT_EQ(app.format.xuser_inch, 11.0);
    EXPECT_EQ(app.format.Chart_Horz, 499.0);
    // The column check runs first and passes, as 0.75 * 499 inches is far more than the columns
    // need, so the chart size gives the only message.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Chart size must be less than paper size"}));
}

TEST_F(PageDialogsTest, CentimetresAreTypedAndDefaultedSensibly) {
    app.intl.bMetric = 1;
    Layout()
        .type(kPaperWidth, "")  // empty: 11 inches, not 11 centimetres
        .type(kChartWidth, "25.4")
        .type(kChartHeight, "19")
        .type(kDescWidth, "5.08")  // cut to its four characters "5.08"
        .click(kOk);
    EXPECT_EQ(PutLayoutBox(app), 1);
    EXPECT_EQ(app.format.xuser_inch, 11.0);
    // Typed centimetres are stored as inches: 25.4 / 2.54 = 10 and 5.08 / 2.54 = 2. The
    // comparisons allow a tolerance because 2.54 has no exact binary form.
    EXPECT_NEAR(app.format.Chart_Horz, 10.0, 1e-9);
    EXPECT_NEAR(app.format.Chart_Vert, 19 / 2.54, 1e-9);
    EXPECT_NEAR(app.format.Col1_Width, 2.0, 1e-6);
}

TEST_F(PageDialogsTest, ChecksRunInOrderAndKeepTheDialogOpen) {
    Layout()
        // Columns 3 + 3 + 4 inches against 0.75 * 12 = 9, a chart wider than the paper and a
        // legend above half the chart: only the first message shows.
        .type(kOptCol1Width, "3")
        .type(kOptCol2Width, "4")
        .type(kChartWidth, "12")
        .type(kChartHeight, "6")
        .type(kLegendHeight, "3.2")
        .click(kOk)
        .type(kOptCol1Width, "0")
        .type(kOptCol2Width, "0")
        .click(kOk)  // the chart is still wider than the paper
        .type(kChartWidth, "11")
        .click(kOk)  // 3.2 inches is above half of the 6-inch chart
        .type(kLegendHeight, "3")
        .click(kOk);  // exactly half passes; equal sizes pass
    // A single call covers all four OK clicks and returns 1 for the last. The legend of 3.2 stays
    // under the silent limit of 0.4 * 8.5 = 3.4, so it reaches the half-chart check uncorrected,
    // and 3 is then exactly half of 6.
    EXPECT_EQ(PutLayoutBox(app), 1);
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Reduce column widths / not enough room for schedule",
                                        "Chart size must be less than paper size",
                                        "Legend must be less than half the chart height"}));
    EXPECT_EQ(tp.messageBoxes.shown[0].caption, "Message from Korvane");
    EXPECT_EQ(app.format.Chart_Horz, 11.0);
    EXPECT_EQ(app.format.Legend_Ht, 3.0);
}

// OK writes the fields into app.format before it checks them, and Cancel does not restore the old
// ones. A caller that gets 0 therefore cannot assume that the settings are unchanged.
TEST_F(PageDialogsTest, ValuesOfAFailedOkStayAfterCancel) {
    // Columns 3 + 2 + 3 inches against 0.75 * 10.5 = 7.875.
    Layout().type(kOptCol1Width, "2").type(kOptCol2Width, "3").click(kOk).click(kCancel);
    EXPECT_EQ(PutLayoutBox(app), 0);
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Reduce column widths / not enough room for schedule"}));
    EXPECT_EQ(app.format.OptCol1_Width, 2.0f);
    EXPECT_EQ(app.format.OptCol2_Width, 3.0f);
    // The chart is marked as changed although the call returned 0; only the redraw waits for an OK
    // that passes.
    EXPECT_TRUE(app.stores.bNeedSave);
    EXPECT_TRUE(tp.window.invalidated.empty());
}

TEST_F(PageDialogsTest, LegendCutToTheLimitPassesTheHalfChartCheck) {
    // The correction to 0.4 * 8.5 = 3.4 runs before the check against half of the chart, 4 inches.
    // In the other order the typed 5 would raise the legend message.
    Layout().type(kLegendHeight, "5").click(kOk);  // 3.4 inches against an 8-inch chart
    EXPECT_EQ(PutLayoutBox(app), 1);
    EXPECT_DOUBLE_EQ(app.format.Legend_Ht, 3.4);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(PageDialogsTest, TooFewLinesPerPageBecomeTwo) {
    for (const char* typed : {"1", "0", "-3", "x"}) {
        // Set back to 7 in each round, so the 2 below must come from this round's entry and not
        // from the one before. Text that is not a number ends at the same minimum.
        app.format.Lines_Per_Page = 7;
        Layout().type(kLinesPerPage, typed).click(kOk);
        EXPECT_EQ(PutLayoutBox(app), 1) << typed;
        EXPECT_EQ(app.format.Lines_Per_Page, 2) << typed;
    }
}

TEST_F(PageDialogsTest, MoreLinesPerPageThanTheChartHasExtendsItToAWholePage) {
    Layout().type(kLinesPerPage, "10").click(kOk);
    EXPECT_EQ(PutLayoutBox(app), 1);
    EXPECT_EQ(app.format.Lines_Per_Page, 10);
    // The 7-line chart grows to one full page of 10 lines, whose last index is 9.
    EXPECT_EQ(app.stores.Num_Lines, 9);
    // Only a lower bound: storage may grow by more than was asked for, but it must reach the last
    // line.
    EXPECT_GE(app.stores.Memory_Lines, 9);
}

TEST_F(PageDialogsTest, NewLinesPerPageLowerTheCurrentPageAndPackWholePages) {
    MakeChart(21);                            // three pages of 7
    app.stores.TaskData[20].text_pos[0] = 0;  // the last line has a description
    app.stores.TaskData[20].text_len[0] = 1;
    app.view.CUR_PAGE = 3;
    Layout().type(kLinesPerPage, "14").click(kOk);
    EXPECT_EQ(PutLayoutBox(app), 1);
    EXPECT_EQ(app.view.CUR_PAGE, 2);
    EXPECT_EQ(app.stores.Num_Lines, 27);  // two whole pages of 14
}

// The paper width changes while the lines per page stay at 7, which shows that the chart is
// repacked and the page moved only when that number itself changes. The lines are empty, yet all
// 21 remain.
TEST_F(PageDialogsTest, UnchangedLinesPerPageLeaveTheLinesAlone) {
    MakeChart(21);
    app.view.CUR_PAGE = 3;
    Layout().type(kPaperWidth, "12").click(kOk);
    EXPECT_EQ(PutLayoutBox(app), 1);
    EXPECT_EQ(app.stores.Num_Lines, 20);
    EXPECT_EQ(app.view.CUR_PAGE, 3);
}

TEST_F(PageDialogsTest, GoToPageTakesAPageOfTheChart) {
    MakeChart(21);  // pages 1 to 3
    GoTo().type(gotopage_dialog::kPage, "2").click(gotopage_dialog::kOk);
    EXPECT_EQ(RunGoToPage(app), 1);
    EXPECT_EQ(app.view.CUR_PAGE, 2);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(PageDialogsTest, GoToPageWithAnEmptyFieldClosesLikeCancel) {
    MakeChart(21);
    // Nothing is typed before OK. An empty field counts as a wish to leave, not as a bad page
    // number, so no message appears.
    GoTo().click(gotopage_dialog::kOk);
    EXPECT_EQ(RunGoToPage(app), 0);
    EXPECT_EQ(app.view.CUR_PAGE, 1);
    ASSERT_EQ(tp.dialogs->runs.size(), 1u);
    // The return value 0 is not enough here, because a script that runs out with the dialog still
    // open also gives 0. This tells that the click itself closed it.
    EXPECT_TRUE(tp.dialogs->runs[0].closedByScript);
    EXPECT_TRUE(Messages().empty());

    // 3 is a valid page, so only Cancel can be the reason that the current page stays 1.
    GoTo().type(gotopage_dialog::kPage, "3").click(gotopage_dialog::kCancel);
    EXPECT_EQ(RunGoToPage(app), 0);
    EXPECT_EQ(app.view.CUR_PAGE, 1);
}

TEST_F(PageDialogsTest, GoToPageOutOfRangeComplainsAndStaysOpen) {
    MakeChart(21);
    GoTo()
        .type(gotopage_dialog::kPage, "4")
        .click(gotopage_dialog::kOk)
        .type(gotopage_dialog::kPage, "0")
        .click(gotopage_dialog::kOk)
        .type(gotopage_dialog::kPage, "two")
        .click(gotopage_dialog::kOk)
        .type(gotopage_dialog::kPage, "3")
        .click(gotopage_dialog::kOk);
    // 4 lies just above the pages 1 to 3 and 0 just below, and "two" is not a number. Each gives
    // the same message and leaves the dialog open for the next entry, until 3 is accepted.
    EXPECT_EQ(RunGoToPage(app), 1);
    EXPECT_EQ(app.view.CUR_PAGE, 3);
    EXPECT_EQ(Messages(), std::vector<std::string>(3, "Page numbering problem"));
}

}  // namespace
}  // namespace korvane
