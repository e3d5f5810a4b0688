// Weeks ending on each weekday, weekly labels at the edges of the row, and hourly rows over
// short spans: counters, the four hour formats, start numbers and the labels of the outer
// cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headings_fixture.h"
#include "timescale/gridweek.h"

namespace korvane::headings_test {
namespace {

using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

struct WeekEndCase {
    int weekEnd;        // WKEndday, 0 Sunday
    int firstBoundary;  // device x of the end of the first week
    std::string label;  // day of the month of that week's last day
};

class WeekEndTest : public HeadingsTest, public ::testing::WithParamInterface<WeekEndCase> {};

TEST_P(WeekEndTest, FirstWeekEndsOnTheFirstWeekEndDayOnOrAfterTheStart) {
    // Wednesday 4 January 1995, 10 units a day.
    Span(D(1, 4, 1995), D(2, 28, 1995), 10);
    app.calendar.WKEndday = static_cast<std::int16_t>(GetParam().weekEnd);
    const GridRow row = Row(kHeadWeekly, 2);
    ASSERT_GE(row.cells.size(), 3u);
    EXPECT_EQ(row.cells[0].left, 1000);
    EXPECT_EQ(row.cells[0].right, GetParam().firstBoundary);
    EXPECT_EQ(row.cells[1].right, GetParam().firstBoundary + 70);
    EXPECT_EQ(row.cells[0].label, GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(EveryWeekday, WeekEndTest,
                         ::testing::Values(WeekEndCase{0, 1050, "8"}, WeekEndCase{1, 1060, "9"},
                                           WeekEndCase{2, 1070, "10"}, WeekEndCase{3, 1010, "4"},
                                           WeekEndCase{4, 1020, "5"}, WeekEndCase{5, 1030, "6"},
                                           WeekEndCase{6, 1040, "7"}));

TEST_F(HeadingsTest, GetWeekEndDayIsTheDayItselfOrTheNextWeekEnd) {
    app.calendar.WKEndday = 6;
    EXPECT_EQ(GetWeekEndDay(app, D(1, 7, 1995)), D(1, 7, 1995));
    EXPECT_EQ(GetWeekEndDay(app, D(1, 8, 1995)), D(1, 14, 1995));
    EXPECT_EQ(GetWeekEndDay(app, D(12, 28, 1995)), D(12, 30, 1995));
}

TEST_F(HeadingsTest, WeekStartLabelsCountBackIntoThePreviousMonth) {
    Span(D(3, 1, 1995), D(3, 31, 1995), 10);  // Wednesday; the first week ends on 4 March
    EXPECT_EQ(Labels(Row(kHeadWeekly, 1)).front(), "26");
}

TEST_F(HeadingsTest, OuterWeekLabelsNeedRoomAndTheLastItsMiddleInsideTheSchedule) {
    // Saturday 7 January ends the first cell after 5 units; Monday 23 January ends the chart,
    // so the last cell is 10 wide.
    Span(D(1, 7, 1995), D(1, 23, 1995), 5);
    SetFontHeight(10);  // "7" is 5 wide, "28" 10
    EXPECT_EQ(Labels(Row(kHeadWeekly, 2)), (Strings{"7", "14", "21", "28"}));
    // "7" 7 wide: 0.8 of it is not less than 5. "28" 14 wide: 0.8 of it is more than 10.
    // The labels between are always written.
    SetFontHeight(14);
    EXPECT_EQ(Labels(Row(kHeadWeekly, 2)), (Strings{"", "14", "21", ""}));
}

// Two days of 24 hours, 30 units an hour.
class HourTest : public HeadingsTest {
  protected:
    HourTest() { Span(D(1, 1, 1995), D(1, 2, 1995), 720); }
};

TEST_F(HourTest, HoursFromTheStartNumberWithTheirFourFormats) {
    const GridRow row = Row(kHeadHourly, 3);
    ASSERT_EQ(row.cells.size(), 47u);  // 1am on the first day to 11pm on the second
    EXPECT_EQ(row.cells[0].left, 1030);
    EXPECT_EQ(row.cells[0].right, 1060);
    EXPECT_EQ(row.cells[46].left, 1000 + 47 * 30);
    EXPECT_EQ(row.cells[46].right, 1000 + 48 * 30);
    const Strings am = Labels(row);
    EXPECT_EQ((Strings{am[0], am[10], am[11], am[12], am[22], am[23], am[24]}),
              (Strings{"1am", "11am", "12pm", "1pm", "11pm", "12am", "1am"}));

    const Strings fourDigits = Labels(Row(kHeadHourly, 4));
    EXPECT_EQ(
        (Strings{fourDigits[0], fourDigits[8], fourDigits[9], fourDigits[23], fourDigits[24]}),
        (Strings{"0100", "0900", "1000", "2400", "0100"}));
    const Strings upTo24 = Labels(Row(kHeadHourly, 1));
    EXPECT_EQ((Strings{upTo24[0], upTo24[22], upTo24[23], upTo24[24]}),
              (Strings{"1", "23", "24", "1"}));
    const Strings upTo12 = Labels(Row(kHeadHourly, 2));
    EXPECT_EQ((Strings{upTo12[10], upTo12[11], upTo12[12], upTo12[23]}),
              (Strings{"11", "12", "1", "12"}));
    const Strings running = Labels(Row(kHeadHourly, 5));
    EXPECT_EQ((Strings{running[0], running[23], running[24], running[46]}),
              (Strings{"1", "24", "25", "47"}));
}

TEST_F(HourTest, StartNumberAndFrequencyStepTheCounterAcrossMidnight) {
    const GridRow row = Row(kHeadHourly, 1, 6, 5);
    // Hours 5, 11, 17, 23 of the first day, then 5, 11, 17, 23 of the second.
    EXPECT_EQ(Lefts(row), (Ints{1150, 1330, 1510, 1690, 1870, 2050, 2230, 2410}));
    EXPECT_EQ(Labels(row), (Strings{"5", "11", "17", "23", "5", "11", "17", "23"}));
}

TEST_F(HourTest, OuterHourLabelsAreWrittenOnlyWhenTheyFit) {
    SetFontHeight(16);  // 8 a character: "1am" 24 fits 30, "11pm" 32 does not
    const Strings labels = Labels(Row(kHeadHourly, 3));
    EXPECT_EQ(labels.front(), "1am");
    EXPECT_EQ(labels.back(), "");
    EXPECT_EQ(labels[21], "10pm");  // wider than its cell, but not an outer cell
}

}  // namespace
}  // namespace korvane::headings_test
