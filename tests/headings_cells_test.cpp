// Every heading unit through a table of spans and formats: where each cell of the row starts
// (device x; one logical unit is one device unit) and what it is labelled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headings_fixture.h"

namespace korvane::headings_test {
namespace {

// Describes one row of headings to lay out and the cells it must give. The parameterised test sets
// the chart span from the first fields, builds a row from the next ones and compares left edges
// and labels with the last two; the plain tests further down call the same fixture helpers
// directly for font sizes, grid mode and odd arguments. The initialisers in the table are
// positional, so a field added or moved here shifts the values of every entry that follows this
// order.
struct CellCase {
    const char* name;
    // The span begins at device x 1000, so a cell's left edge is 1000 plus the days since this
    // date times unitsPerDay.
    DateRec start;
    // The last day belongs to the span: 30 January to 3 February gives five daily cells, not four.
    DateRec end;
    // Sets the cells' width and with it what fits: the same five weekdays come out as letters at
    // 10 units a day and as full names at 50.
    int unitsPerDay;
    // 1 is years, 2 quarters, 3 months, 4 weeks and 5 days in the table below.
    int unit;
    // The meaning depends on the unit: 2 is a two-digit year for years, a plain number for
    // quarters and a weekday for days.
    int format;
    // For years, months, weeks and days this is how many units a cell spans. In the quarterly case
    // with format 7 the cells stay one quarter wide and the numbers step by it instead: 5, 7, 9,
    // 11.
    int freq;
    // First number of the formats that count. For months, 11 gives 11, 12, 1, 2 where the format
    // wraps and 11, 12, 13, 14 where it runs on.
    int startVal;
    // Left edges only; the test takes the right edges from the rule that cells touch.
    std::vector<int> lefts;
    // One label for each left edge, compared exactly, so the blanks padding the Roman numerals
    // count.
    std::vector<std::string> labels;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the raw bytes of the struct. It has to stay in the namespace of CellCase.
void PrintTo(const CellCase& c, std::ostream* os) {
    *os << c.name;
}

class HeadingCellsTest : public HeadingsTest, public ::testing::WithParamInterface<CellCase> {};

TEST_P(HeadingCellsTest, CellsStartWhereTheirUnitStartsAndCarryTheirLabels) {
    const CellCase& c = GetParam();
    Span(c.start, c.end, c.unitsPerDay);
    const GridRow row = Row(c.unit, c.format, c.freq, c.startVal);
    EXPECT_EQ(row.message, 0);
    EXPECT_EQ(Lefts(row), c.lefts);
    EXPECT_EQ(Labels(row), c.labels);
    // An assertion that ends the test, since back() on an empty vector is undefined.
    ASSERT_FALSE(row.cells.empty());
    EXPECT_EQ(row.cells.back().right, app.geometry.GRAPH_RT);
    // Each cell must end where the next begins, leaving no gap or overlap. Writing the bound as i
    // + 1 avoids the wrap of an unsigned size() - 1.
    for (std::size_t i = 0; i + 1 < row.cells.size(); ++i)
        EXPECT_EQ(row.cells[i].right, row.cells[i + 1].left) << "cell " << i;
}

const std::vector<std::string> kMonths = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};
// 1000 plus ten units for each day before the month: February follows 31 days (1310), March 59
// (1590).
const std::vector<int> kMonthStarts1995 = {1000, 1310, 1590, 1900, 2200, 2510,
                                           2810, 3120, 3430, 3730, 4040, 4340};
// Wednesday 4 January to Tuesday 28 February 1995, weeks ending on Saturday.
const std::vector<int> kWeekStarts = {1000, 1040, 1110, 1180, 1250, 1320, 1390, 1460, 1530};

// Left edges follow from day counts. From 1 March 1995 the first year has 306 days, so 1996 starts
// at 1000 + 3060 = 4060, and its 366 days put 1997 at 7720. A week cut by the start of the span
// keeps a cell of its own: 4 to 7 January is 40 units wide even at two weeks a cell, and its
// start-day label is still 1, the Sunday before the span. The last function supplies the test
// names, which GoogleTest requires to be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Units, HeadingCellsTest,
    ::testing::Values(
        CellCase{"YearlyOneYear", D(1, 1, 1995), D(12, 31, 1995), 10, 1, 1, 1, 1, {1000}, {"1995"}},
        CellCase{"YearlyTwoDigits",
                 D(3, 1, 1995),
                 D(2, 28, 1997),
                 10,
                 1,
                 2,
                 1,
                 1,
                 {1000, 4060, 7720},
                 {"95", "96", "97"}},
        CellCase{"YearlyApostrophe",
                 D(3, 1, 1995),
                 D(2, 28, 1997),
                 10,
                 1,
                 3,
                 1,
                 1,
                 {1000, 4060, 7720},
                 {"'95", "'96", "'97"}},
        CellCase{"YearlyTwoDigitsWithoutLeadingZero",
                 D(1, 1, 2005),
                 D(12, 31, 2005),
                 10,
                 1,
                 2,
                 1,
                 1,
                 {1000},
                 {"5"}},
        CellCase{"YearlyNumbered",
                 D(3, 1, 1995),
                 D(2, 28, 1997),
                 10,
                 1,
                 4,
                 1,
                 5,
                 {1000, 4060, 7720},
                 {"5", "6", "7"}},
        CellCase{"YearlyEveryTwoYears",
                 D(1, 1, 1995),
                 D(12, 31, 1998),
                 5,
                 1,
                 1,
                 2,
                 1,
                 {1000, 4655},
                 {"1995", "1997"}},
        CellCase{"QuarterlyNumerals",
                 D(1, 1, 1995),
                 D(12, 31, 1995),
                 10,
                 2,
                 1,
                 1,
                 1,
                 {1000, 1900, 2810, 3730},
                 {"  I ", " II ", " III", " IV "}},
        CellCase{"QuarterlyNumbers",
                 D(1, 1, 1995),
                 D(12, 31, 1995),
                 10,
                 2,
                 2,
                 1,
                 1,
                 {1000, 1900, 2810, 3730},
                 {"1", "2", "3", "4"}},
        CellCase{"QuarterlyWords",
                 D(1, 1, 1995),
                 D(12, 31, 1995),
                 10,
                 2,
                 3,
                 1,
                 1,
                 {1000, 1900, 2810, 3730},
                 {"First", "Second", "Third", "Fourth"}},
        CellCase{"QuarterlyQ",
                 D(1, 1, 1995),
                 D(12, 31, 1995),
                 10,
                 2,
                 4,
                 1,
                 1,
                 {1000, 1900, 2810, 3730},
                 {"Q1", "Q2", "Q3", "Q4"}},
        CellCase{"QuarterlyWithYearIn2000",
                 D(1, 1, 2000),
                 D(12, 31, 2000),
                 10,
                 2,
                 5,
                 1,
                 1,
                 {1000, 1910, 2820, 3740},
                 {"1Q'0", "2Q'0", "3Q'0", "4Q'0"}},
        CellCase{"QuarterlyAcrossTheYearEnd",
                 D(10, 1, 1999),
                 D(3, 31, 2000),
                 10,
                 2,
                 6,
                 1,
                 1,
                 {1000, 1920},
                 {"Q4'99", "Q1'0"}},
        CellCase{"QuarterlyRunningByFrequency",
                 D(1, 1, 1995),
                 D(12, 31, 1995),
                 10,
                 2,
                 7,
                 2,
                 5,
                 {1000, 1900, 2810, 3730},
                 {"5", "7", "9", "11"}},
        CellCase{"MonthlyFullNames", D(1, 1, 1995), D(12, 31, 1995), 10, 3, 1, 1, 1,
                 kMonthStarts1995, kMonths},
        CellCase{"MonthlyWrappingNumbers",
                 D(1, 1, 1995),
                 D(4, 30, 1995),
                 10,
                 3,
                 2,
                 1,
                 11,
                 {1000, 1310, 1590, 1900},
                 {"11", "12", "1", "2"}},
        CellCase{"MonthlyAbbreviationAndYear",
                 D(1, 1, 1995),
                 D(4, 30, 1995),
                 10,
                 3,
                 3,
                 1,
                 1,
                 {1000, 1310, 1590, 1900},
                 {"Jan'95", "Feb'95", "Mar'95", "Apr'95"}},
        CellCase{"MonthlyNumberAndYear",
                 D(1, 1, 1995),
                 D(4, 30, 1995),
                 10,
                 3,
                 4,
                 1,
                 1,
                 {1000, 1310, 1590, 1900},
                 {"1'95", "2'95", "3'95", "4'95"}},
        CellCase{"MonthlyRunningNumbers",
                 D(1, 1, 1995),
                 D(4, 30, 1995),
                 10,
                 3,
                 5,
                 1,
                 11,
                 {1000, 1310, 1590, 1900},
                 {"11", "12", "13", "14"}},
        CellCase{"MonthlyEveryFiveMonthsLastCellToTheEnd",
                 D(1, 1, 1995),
                 D(12, 31, 1995),
                 10,
                 3,
                 1,
                 5,
                 1,
                 {1000, 2510},
                 {"January", "June"}},
        CellCase{"WeeklyStartDays",
                 D(1, 4, 1995),
                 D(2, 28, 1995),
                 10,
                 4,
                 1,
                 1,
                 1,
                 kWeekStarts,
                 {"1", "8", "15", "22", "29", "5", "12", "19", "26"}},
        CellCase{"WeeklyEndDays",
                 D(1, 4, 1995),
                 D(2, 28, 1995),
                 10,
                 4,
                 2,
                 1,
                 1,
                 kWeekStarts,
                 {"7", "14", "21", "28", "4", "11", "18", "25", "4"}},
        CellCase{"WeeklyWrappingAt52",
                 D(1, 4, 1995),
                 D(2, 28, 1995),
                 10,
                 4,
                 3,
                 1,
                 51,
                 kWeekStarts,
                 {"51", "52", "1", "2", "3", "4", "5", "6", "7"}},
        CellCase{"WeeklyRunningEveryTwoWeeks",
                 D(1, 4, 1995),
                 D(2, 28, 1995),
                 10,
                 4,
                 4,
                 2,
                 1,
                 {1000, 1040, 1180, 1320, 1460},
                 {"1", "3", "5", "7", "9"}},
        CellCase{"DailyDayOfMonth",
                 D(1, 30, 1995),
                 D(2, 3, 1995),
                 10,
                 5,
                 1,
                 1,
                 1,
                 {1000, 1010, 1020, 1030, 1040},
                 {"30", "31", "1", "2", "3"}},
        CellCase{"DailyWeekdayLetters",
                 D(1, 30, 1995),
                 D(2, 3, 1995),
                 10,
                 5,
                 2,
                 1,
                 1,
                 {1000, 1010, 1020, 1030, 1040},
                 {"M", "T", "W", "T", "F"}},
        CellCase{"DailyWeekdayNames",
                 D(1, 30, 1995),
                 D(2, 3, 1995),
                 50,
                 5,
                 2,
                 1,
                 1,
                 {1000, 1050, 1100, 1150, 1200},
                 {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"}},
        CellCase{"DailyRunning",
                 D(1, 30, 1995),
                 D(2, 3, 1995),
                 10,
                 5,
                 3,
                 1,
                 1,
                 {1000, 1010, 1020, 1030, 1040},
                 {"1", "2", "3", "4", "5"}},
        CellCase{"DailyEveryTwoDays",
                 D(1, 30, 1995),
                 D(2, 3, 1995),
                 10,
                 5,
                 1,
                 2,
                 1,
                 {1000, 1020, 1040},
                 {"30", "1", "3"}}),
    [](const ::testing::TestParamInfo<CellCase>& param) { return std::string(param.param.name); });

// The row is built twice from the same unit and format, so the boundaries are compared with each
// other and not with fixed numbers.
TEST_F(HeadingsTest, GridModeGivesTheSameBoundariesWithoutLabels) {
    const GridRow headings = Row(kHeadMonthly, 1);
    const GridRow grid = GridLines(kHeadMonthly, 1);
    EXPECT_EQ(Lefts(grid), Lefts(headings));
    for (const HeadingCell& cell : grid.cells) EXPECT_TRUE(cell.label.empty());
}

TEST_F(HeadingsTest, FrequencyZeroCountsAsOneAndNegativeAsItsAbsoluteValue) {
    EXPECT_EQ(Lefts(Row(kHeadMonthly, 1, 0)), kMonthStarts1995);
    // Same two cells as with a frequency of 5: January to May, then June to the end of the year.
    EXPECT_EQ(Lefts(Row(kHeadMonthly, 1, -5)), (std::vector<int>{1000, 2510}));
    // Running numbers are written as their absolute value.
    Span(D(1, 1, 1995), D(4, 30, 1995), 10);
    // Counting up from -2 gives -2, -1, 0, 1, and the sign is dropped only in the text.
    EXPECT_EQ(Labels(Row(kHeadMonthly, 5, 1, -2)), (std::vector<std::string>{"2", "1", "0", "1"}));
}

// The cell itself stays in the row with an empty label, so the boundaries don't depend on what
// fits.
TEST_F(HeadingsTest, YearLabelsWiderThanTheirCellAreLeftOut) {
    Span(D(12, 31, 1995), D(1, 6, 1996), 10);  // 1995 has one day: 10 units for "1995" (20)
    const GridRow row = Row(kHeadYearly, 1);
    EXPECT_EQ(Lefts(row), (std::vector<int>{1000, 1010}));
    EXPECT_EQ(Labels(row), (std::vector<std::string>{"", "1996"}));
}

// Names are measured by a sample of Z's against 0.8 of the cell: 0.8 x 280 = 224 is less than 270,
// so "February" is cut although 270 would go into the whole cell. At height 200 even the
// three-letter sample, 300, is too wide.
TEST_F(HeadingsTest, MonthNamesShortenToThreeLettersOrOneWhenTheCellsAreNarrow) {
    SetFontHeight(60);  // "ZZZZZZZZZ" 270 wide, "ZZZ" 90; a February cell is 280
    EXPECT_EQ(Labels(Row(kHeadMonthly, 1)).at(1), "Feb");
    SetFontHeight(200);  // "ZZZ" 300: one letter
    EXPECT_EQ(Labels(Row(kHeadMonthly, 1)).at(1), "F");
}

// February alone has room for 0.8 x 280 = 224, which also holds 90 but not 270, so both cells
// settle on three letters.
TEST_F(HeadingsTest, MonthNameLengthTestsBothCellsOfATwoMonthChart) {
    Span(D(1, 20, 1995), D(2, 28, 1995), 10);  // January 120 units, February 280
    SetFontHeight(60);  // 0.8 x 120 = 96 holds "ZZZ" (90) but not the full sample
    EXPECT_EQ(Labels(Row(kHeadMonthly, 1)), (std::vector<std::string>{"Jan", "Feb"}));
}

// Only the two end cells lose a label that is too wide; those between keep theirs although 360
// exceeds the 310 of the longest month.
TEST_F(HeadingsTest, WideMonthLabelsAreKeptBetweenTheFirstAndTheLastCell) {
    SetFontHeight(120);  // "Jan'95" is 360 wide, wider than every month
    const std::vector<std::string> labels = Labels(Row(kHeadMonthly, 3));
    // Guards the fixed indexes up to 10 below.
    ASSERT_EQ(labels.size(), 12u);
    EXPECT_EQ(labels.front(), "");
    EXPECT_EQ(labels[1], "Feb'95");
    EXPECT_EQ(labels[10], "Nov'95");
    EXPECT_EQ(labels.back(), "");
}

TEST_F(HeadingsTest, WeekdayNamesTurnToLettersFromTheFirstNarrowCellOn) {
    // Three days in 99 units, two days a cell: 66 units hold "Wednesday" (45), 33 do not.
    Span(D(1, 30, 1995), D(2, 1, 1995), 33);
    // Each cell is named after its first day: Monday and Tuesday share 66 units, Wednesday is left
    // with 33.
    const GridRow row = Row(kHeadDaily, 2, 2);
    EXPECT_EQ(Lefts(row), (std::vector<int>{1000, 1066}));
    EXPECT_EQ(Labels(row), (std::vector<std::string>{"Monday", "W"}));
}

// The same days in 1995 are labelled 30, 31, 1, 2, 3 or by weekday letters in the table above;
// here both formats fall back to a running count from 1.
TEST_F(HeadingsTest, ChartsBefore1900HaveNoWeeksAndCountTheirDays) {
    Span(D(1, 30, 1899), D(2, 3, 1899), 10);
    EXPECT_TRUE(Row(kHeadWeekly, 2).cells.empty());
    EXPECT_EQ(Labels(Row(kHeadDaily, 1)), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Labels(Row(kHeadDaily, 2)), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}

// Values below and above the known units give an empty row, not a failure.
TEST_F(HeadingsTest, UnitsOutsideTheListDrawNothing) {
    EXPECT_TRUE(Row(kHeadNone, 1).cells.empty());
    EXPECT_TRUE(Row(7, 1).cells.empty());
    EXPECT_TRUE(Row(-1, 1).cells.empty());
}

}  // namespace
}  // namespace korvane::headings_test
