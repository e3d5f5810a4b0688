// Fiscal years and fiscal quarters: where a fiscal year begins, how it is named in either half
// of the calendar year, "Add 1 Year", and the fiscal start months of older chart files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headings_fixture.h"

namespace korvane::headings_test {
namespace {

using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

TEST_F(HeadingsTest, FiscalYearStartingInOctoberIsNamedAfterTheYearItEnds) {
    app.calendar.FYStartMon = 9;
    Span(D(3, 1, 1995), D(12, 31, 1996), 10);
    const GridRow fiscal = Row(kHeadYearly, kYearlyFiscalFormat);
    // The first cell runs to 30 September 1995 (1 October is day 215).
    EXPECT_EQ(Lefts(fiscal), (Ints{1000, 3140, 6800}));
    EXPECT_EQ(Labels(fiscal), (Strings{"FY95", "FY96", "FY97"}));

    // Calendar years on the same chart begin in January whatever the fiscal start.
    const GridRow calendar = Row(kHeadYearly, 1);
    EXPECT_EQ(Lefts(calendar), (Ints{1000, 4060}));
    EXPECT_EQ(Labels(calendar), (Strings{"1995", "1996"}));
}

TEST_F(HeadingsTest, FiscalYearStartingInAprilIsNamedAfterTheYearItStarts) {
    app.calendar.FYStartMon = 3;
    Span(D(2, 1, 1995), D(1, 31, 1996), 10);
    const GridRow row = Row(kHeadYearly, kYearlyFiscalFormat);
    EXPECT_EQ(Lefts(row), (Ints{1000, 1590}));  // to 31 March 1995
    EXPECT_EQ(Labels(row), (Strings{"FY94", "FY95"}));

    app.format.Add_1_Year = 1;
    EXPECT_EQ(Labels(Row(kHeadYearly, kYearlyFiscalFormat)), (Strings{"FY95", "FY96"}));
}

TEST_F(HeadingsTest, FiscalYearStartingInJulyFromJanuary) {
    app.calendar.FYStartMon = 6;
    const GridRow row = Row(kHeadYearly, kYearlyFiscalFormat);
    EXPECT_EQ(Lefts(row), (Ints{1000, 2810}));  // 1 July is day 182
    EXPECT_EQ(Labels(row), (Strings{"FY95", "FY96"}));
}

TEST_F(HeadingsTest, ChartStartingInTheFiscalStartMonthRunsAWholeYearFromItsStartDay) {
    app.calendar.FYStartMon = 3;
    Span(D(4, 15, 1995), D(12, 31, 1996), 10);
    const GridRow row = Row(kHeadYearly, kYearlyFiscalFormat);
    // The first boundary is 15 April 1996, day 367.
    EXPECT_EQ(Lefts(row), (Ints{1000, 4660}));
    EXPECT_EQ(Labels(row), (Strings{"FY95", "FY96"}));
}

TEST_F(HeadingsTest, OlderFiscalStartMonthsAreAlwaysNamedAfterTheYearTheyEnd) {
    Span(D(2, 1, 1995), D(1, 31, 1996), 10);
    app.calendar.FYStartMon = 53;  // April, as older files store it
    const GridRow row = Row(kHeadYearly, kYearlyFiscalFormat);
    EXPECT_EQ(Lefts(row), (Ints{1000, 1590}));
    EXPECT_EQ(Labels(row), (Strings{"FY95", "FY96"}));
}

TEST_F(HeadingsTest, QuartersCountFromTheFiscalStart) {
    app.calendar.FYStartMon = 9;  // October: January is in the second quarter
    EXPECT_EQ(Lefts(Row(kHeadQuarterly, 6)), (Ints{1000, 1900, 2810, 3730}));
    EXPECT_EQ(Labels(Row(kHeadQuarterly, 6)), (Strings{"Q2'95", "Q3'95", "Q4'95", "Q1'96"}));
}

TEST_F(HeadingsTest, QuartersNotAlignedWithTheCalendarGetACellForTheRest) {
    app.calendar.FYStartMon = 1;  // quarters begin in February, May, August, November
    const GridRow row = Row(kHeadQuarterly, 2);
    EXPECT_EQ(Lefts(row), (Ints{1000, 1310, 2200, 3120, 4040}));
    EXPECT_EQ(Labels(row), (Strings{"4", "1", "2", "3", "4"}));
}

}  // namespace
}  // namespace korvane::headings_test
