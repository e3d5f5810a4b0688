// The count limits of the heading rows, each at its threshold: the message a row reaches, and
// what is drawn then. A drawing pass shows each message once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headings_fixture.h"
#include "timescale/gridcell.h"

namespace korvane::headings_test {
namespace {

constexpr const char* kYears = "Max # of years is 200";
constexpr const char* kQuarters = "Max # of quarters is 200";
constexpr const char* kMonths = "Max 200 months in month headings";
constexpr const char* kWeeks = "Not enough space to show weekly headings. (Change time span)";
constexpr const char* kDays = "Too many days in schedule to show daily time headings.";
constexpr const char* kHours = "Too many hours in schedule to show hourly headings.";

class LimitsTest : public HeadingsTest {
  protected:
    // A long span over a schedule area of 0 to 30000.
    void LongSpan(DateRec start, DateRec end) {
        Span(start, end, 0);
        app.geometry.GRAPH_LEFT = 0;
        app.geometry.GRAPH_RT = 30000;
    }
    // A span of `days` days from 1 January 1995 (a Sunday).
    void Days(int days) {
        const DateRec start = D(1, 1, 1995);
        LongSpan(start, AddDays(app.calendar, start, days - 1));
        ASSERT_EQ(app.calendar.Cum_End, days);
    }
};

struct LimitCase {
    const char* name;
    int unit;
    int format;
    int freq;
    DateRec start;
    DateRec endBelow;  // the last end date within the limit
    DateRec endAbove;  // the first end date beyond it
    int message;
    bool drawnBeyond;  // the row is still drawn beyond the limit
};

void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.name;
}

class LimitTableTest : public LimitsTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(LimitTableTest, MessageIsReachedAtTheThreshold) {
    const LimitCase& c = GetParam();
    LongSpan(c.start, c.endBelow);
    GridRow row = Row(c.unit, c.format, c.freq);
    EXPECT_EQ(row.message, 0);
    EXPECT_FALSE(row.cells.empty());

    LongSpan(c.start, c.endAbove);
    row = Row(c.unit, c.format, c.freq);
    EXPECT_EQ(row.message, c.message);
    EXPECT_EQ(!row.cells.empty(), c.drawnBeyond);
}

INSTANTIATE_TEST_SUITE_P(
    Units, LimitTableTest,
    ::testing::Values(
        // (end year - start year + 2) / f cells: 199 and 200.
        LimitCase{"Years", 1, 1, 1, D(1, 1, 1995), D(12, 31, 2192), D(1, 1, 2193), 44, true},
        LimitCase{"YearsEveryTwo", 1, 2, 2, D(1, 1, 1800), D(12, 31, 2197), D(1, 1, 2198), 44,
                  true},
        // 198 and 199 quarters.
        LimitCase{"Quarters", 2, 1, 1, D(1, 1, 1995), D(6, 30, 2044), D(7, 1, 2044), 42, false},
        // 198 and 199 months.
        LimitCase{"Months", 3, 1, 1, D(1, 1, 1995), D(6, 30, 2011), D(7, 1, 2011), 41, false},
        LimitCase{"MonthsEveryTwo", 3, 1, 2, D(1, 1, 1995), D(1, 31, 2028), D(2, 1, 2028), 41,
                  false}),
    [](const ::testing::TestParamInfo<LimitCase>& param) { return std::string(param.param.name); });

TEST_F(LimitsTest, WeeksBeyond198CellsShowTheirMessageAndNothing) {
    // First week ends on day 7, then every 7 days: 1386 days make 198 cells, 1387 make 199.
    Days(1386);
    EXPECT_EQ(Row(kHeadWeekly, 2).cells.size(), 198u);
    Days(1387);
    const GridRow row = Row(kHeadWeekly, 2);
    EXPECT_EQ(row.message, 43);
    EXPECT_TRUE(row.cells.empty());
    EXPECT_EQ(Row(kHeadWeekly, 4, 2).message, 0);  // every two weeks
}

TEST_F(LimitsTest, DaysBeyond398CellsShowTheirMessageUnlessTheFrequencyGroupsThem) {
    Days(398);
    EXPECT_EQ(Row(kHeadDaily, 1).cells.size(), 398u);
    Days(399);
    EXPECT_EQ(Row(kHeadDaily, 1).message, 39);
    EXPECT_TRUE(Row(kHeadDaily, 1).cells.empty());
    Days(500);
    EXPECT_EQ(Row(kHeadDaily, 1).message, 39);
    const GridRow pairs = Row(kHeadDaily, 1, 2);
    EXPECT_EQ(pairs.message, 0);
    EXPECT_EQ(pairs.cells.size(), 250u);
}

TEST_F(LimitsTest, HoursBeyond200CellsShowTheirMessageInGridModeToo) {
    Days(25);
    EXPECT_EQ(Row(kHeadHourly, 1, 3).message, 0);  // 25 x 24 / 3 = 200
    Days(26);
    EXPECT_EQ(Row(kHeadHourly, 1, 3).message, 40);
    EXPECT_TRUE(Row(kHeadHourly, 1, 3).cells.empty());
    EXPECT_EQ(GridLines(kHeadHourly, 1, 3).message, 40);
    EXPECT_TRUE(GridLines(kHeadHourly, 1, 3).cells.empty());
}

TEST_F(LimitsTest, OtherUnitsReachNoMessageInGridMode) {
    Days(500);
    EXPECT_EQ(GridLines(kHeadDaily, 1).message, 0);
    EXPECT_TRUE(GridLines(kHeadDaily, 1).cells.empty());
    LongSpan(D(1, 1, 1995), D(1, 1, 2193));
    EXPECT_EQ(GridLines(kHeadYearly, 1).message, 0);
    EXPECT_FALSE(GridLines(kHeadYearly, 1).cells.empty());
}

// DoGrid with two daily levels beyond the limit, fonts and pens of a plain pass.
class PassLimitsTest : public LimitsTest {
  protected:
    PassLimitsTest() {
        ChartFormat& f = app.format;
        f.HeadType = {5, 5, 0, 0};
        f.HeadSubType = {1, 1, 0, 0};
        PageGeometry& g = app.geometry;
        g.MAJ_TOP = 100;
        g.numtop = 1;
        g.toptype = {0, 1, 0, 0};
        g.TopGridPos = {130, 160, 0, 0};
        g.THRD_BOT = 160;
        g.GRAPH_BOT = 800;
        Days(500);
    }
    std::vector<std::string> ShownTexts() const { return Messages(); }
    platform::testing::RecordingContext dc;
};

TEST_F(PassLimitsTest, EachMessageShowsOncePerPass) {
    DoGrid(app, dc);
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{kDays}));
    DoGrid(app, dc);
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{kDays, kDays}));
}

TEST_F(PassLimitsTest, RowsThatLeaveNoRoomForTheTaskLinesShowTheTextSizeMessage) {
    Days(30);
    app.geometry.TopGridPos[1] = 800;  // the second row reaches GRAPH_BOT
    DoGrid(app, dc);
    EXPECT_EQ(ShownTexts(),
              (std::vector<std::string>{
                  "Some date headings might not show. (Please Reduce the text size)"}));
    tp.messageBoxes.shown.clear();
    app.geometry.TopGridPos[1] = 799;
    DoGrid(app, dc);
    EXPECT_TRUE(ShownTexts().empty());
}

}  // namespace
}  // namespace korvane::headings_test
