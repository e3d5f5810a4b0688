// Date texts in the three orders, the century rules, and the number texts of the dialogs.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "timescale/convert.h"

namespace korvane {
namespace {

// Leaves cum at 0, while a converted date carries a day number there. Records built here therefore
// match a conversion only in month, day and year, which is why CheckCvt compares those fields one
// by one.
DateRec D(int month, int day, int year) {
    return DateRec{static_cast<std::int16_t>(month), static_cast<std::int16_t>(day),
                   static_cast<std::int16_t>(year), 0};
}

IntlSettings Order(int order, std::string sep = "/") {
    IntlSettings intl;
    intl.DateFmt = order;
    intl.DateSep = std::move(sep);
    return intl;
}

TEST(StringToDate, ReadsThreeNumbersInTheUsersOrder) {
    struct Case {
        std::string text;
        int order;
        int month, day, year;
    };
    // "12/31/19995" is cut to its first ten characters, "12/31/1999", so the last 5 never reaches
    // the year. In "1/1/95x7" the digits 9, 5 and 7 join up as 957. 65537 would become 1 if it
    // wrapped at 16 bits; the expected 32767 is the largest value the field can hold.
    const std::vector<Case> cases = {
        {"2/29/96", 0, 2, 29, 96},
        {"1-5-95", 0, 1, 5, 95},
        {"1.5.95", 0, 1, 5, 95},
        {"1 5 95", 0, 1, 5, 95},
        {"31.12.95", 1, 12, 31, 95},
        {"1995/12/31", 2, 12, 31, 1995},
        {"3/4/5", 7, 3, 4, 5},             // an unknown order reads as month first
        {"1/1/0095", 0, 1, 1, 95},         // leading zeros are just digits
        {"12/31/19995", 0, 12, 31, 1999},  // only ten characters count
        {"1/1/95x7", 0, 1, 1, 957},        // stray characters in the year are skipped
        {"1//95", 0, 1, 0, 95},            // an empty middle number is 0
        {"65537/1/95", 0, 32767, 1, 95},   // a huge number stays huge, it never wraps
    };
    for (const Case& c : cases) {
        // The three 9s must be replaced, while 42 and 7 must come through unchanged: a successful
        // read writes month, day and year and nothing else in the working date.
        WorkDate r{9, 9, 9, 42, 7};
        ASSERT_EQ(StringToDate(c.text, c.order, r), 0) << c.text;
        EXPECT_EQ(r, (WorkDate{static_cast<std::int16_t>(c.month), static_cast<std::int16_t>(c.day),
                               static_cast<std::int16_t>(c.year), 42, 7}))
            << c.text;
    }
}

TEST(StringToDate, TextsThatAreNotDatesLeaveTheWorkingDateAlone) {
    // The ten-character cut applies here too: "1/123456789" and "1/12345678/9" both shrink to
    // "1/12345678", which has no second separator. An empty first number or a year without digits
    // makes the text fail, unlike the empty middle number that is accepted as 0.
    for (std::string text : {"", "1995", "/1/95", "1/5", "1/5/", "1/5/x", "abc", "1234567890",
                             "1/123456789", "1/12345678/9", "12/31/"}) {
        WorkDate r{9, 9, 9, 42, 7};
        EXPECT_EQ(StringToDate(text, 0, r), 1) << '"' << text << '"';
        EXPECT_EQ(r, (WorkDate{9, 9, 9, 42, 7})) << text;
    }
}

// The date is the expected content of the record after the call, also when result is -1, because
// some rejected dates are stored first.
struct CvtCase {
    std::string text;
    int order;
    bool fixedWindow;
    int result;
    DateRec date;  // cum ignored
};

// Each case gets a fresh calendar, so nothing carries over from the case before. The start date
// matters to the year when fixedWindow is false, since it then supplies the century.
void CheckCvt(const std::vector<CvtCase>& cases, DateRec start) {
    for (const CvtCase& c : cases) {
        Calendar cal;
        cal.StartDate = start;
        // A marker date that no text in the tables produces. Finding it afterwards shows that the
        // call never wrote to the record.
        DateRec d = D(7, 7, 1777);
        EXPECT_EQ(Cvt_Date(cal, Order(c.order), c.text, d, c.fixedWindow), c.result) << c.text;
        EXPECT_EQ(d.month, c.date.month) << c.text;
        EXPECT_EQ(d.day, c.date.day) << c.text;
        EXPECT_EQ(d.year, c.date.year) << c.text;
    }
}

// Both kinds of rejection return -1, so a caller cannot tell from the result whether its record
// still holds the old date. It has to keep a copy if it needs the old one.
TEST(Cvt_Date, ChecksTheDateAgainstItsMonth) {
    const DateRec untouched = D(7, 7, 1777);
    // Years 995 and 957 have three digits and are refused before anything is stored. "2/29/95"
    // gets further: the year is completed to 1995 and stored, and then the day fails because that
    // February has 28 days.
    CheckCvt(
        {
            {"2/29/96", 0, true, 0, D(2, 29, 1996)},
            {"2/29/1900", 0, true, 0, D(2, 29, 1900)},  // 1900 counts as a leap year
            {"1-5-95", 0, true, 0, D(1, 5, 1995)},
            {"5/1/95", 1, true, 0, D(1, 5, 1995)},
            {"95/1/5", 2, true, 0, D(1, 5, 1995)},
            {"12/31/19995", 0, true, 0, D(12, 31, 1999)},
            // Rejected after storing: the record holds what was read.
            {"2/29/95", 0, true, -1, D(2, 29, 1995)},
            {"15/1/95", 0, true, -1, D(15, 1, 1995)},
            {"4/31/95", 0, true, -1, D(4, 31, 1995)},
            {"4/0/95", 0, true, -1, D(4, 0, 1995)},
            // Rejected before: the record is left alone.
            {"1/5", 0, true, -1, untouched},
            {"1/5/", 0, true, -1, untouched},
            {"1/1/995", 0, true, -1, untouched},
            {"1/1/95x7", 0, true, -1, untouched},
        },
        D(1, 1, 1995));
}

// With the fixed window, 0 to 50 fall in the 2000s and 51 to 99 in the 1900s. Without it the
// century of the start date is put in front: a chart starting in 2003 turns 99 into 2099.
TEST(Cvt_Date, CompletesTwoDigitYears) {
    CheckCvt(
        {
            {"1/1/50", 0, true, 0, D(1, 1, 2050)},
            {"1/1/51", 0, true, 0, D(1, 1, 1951)},
            {"1/1/0", 0, true, 0, D(1, 1, 2000)},
            {"1/1/99", 0, true, 0, D(1, 1, 1999)},
            {"1/1/0095", 0, true, 0, D(1, 1, 1995)},
            {"6/1/99", 0, false, 0, D(6, 1, 2099)},  // the chart's century
            {"6/1/2", 0, false, 0, D(6, 1, 2002)},
            {"6/1/1999", 0, false, 0, D(6, 1, 1999)},  // a full year stays as it is
        },
        D(1, 1, 2003));
    // A start in 1994 gives the century 1900, so 5 becomes 1905. The year is not moved forward to
    // 2005, although 1905 lies long before the chart begins.
    CheckCvt({{"1/1/5", 0, false, 0, D(1, 1, 1905)}, {"1/1/95", 0, false, 0, D(1, 1, 1995)}},
             D(3, 1, 1994));
}

TEST(Cvt_Date, SetsTheDayNumberAndAcceptsDatesBeforeTheStart) {
    Calendar cal;
    cal.StartDate = D(1, 1, 1995);
    DateRec d;
    ASSERT_EQ(Cvt_Date(cal, Order(0), "2/1/95", d, true), 0);
    // The count includes the start day: February 1 is 31 days after January 1 and gets 32.
    EXPECT_EQ(d.cum, 32);
    ASSERT_EQ(Cvt_Date(cal, Order(0), "12/31/94", d, true), 0);
    // The day before the start gets -1, and the call still returns 0, so a caller that needs dates
    // inside the chart must check cum itself.
    EXPECT_EQ(d.cum, -1);
}

TEST(Cvt_Date, EqualMonthsCalendarLimitsTheDay) {
    Calendar cal;
    cal.StartDate = D(1, 1, 1995);
    cal.bGeneric = 1;
    cal.Month_Days = 20;
    DateRec d;
    // Two full months of 20 days plus 20 days make 60. March 21 is a real date but lies past the
    // 20 days each month has here, so the next call refuses it.
    EXPECT_EQ(Cvt_Date(cal, Order(0), "3/20/95", d, true), 0);
    EXPECT_EQ(d.cum, 60);
    EXPECT_EQ(Cvt_Date(cal, Order(0), "3/21/95", d, true), -1);
}

TEST(DateToString, WritesTheUsersOrderWithTheFullYear) {
    struct Case {
        WorkDate date;
        int order;
        std::string sep;
        std::string expected;
    };
    // Numbers are written without leading zeros, and order 5 falls back to month first, just as an
    // unknown order does when reading.
    const std::vector<Case> cases = {
        {{1, 5, 2001, 0, 0}, 0, "/", "1/5/2001"},      {{1, 5, 2001, 0, 0}, 1, "/", "5/1/2001"},
        {{1, 5, 2001, 0, 0}, 2, "/", "2001/1/5"},      {{3, 7, 1995, 0, 0}, 1, ".", "7.3.1995"},
        {{3, 7, 1995, 0, 0}, 0, "/", "3/7/1995"},      {{12, 25, 1995, 0, 0}, 5, "-", "12-25-1995"},
        {{12, 25, 1995, 0, 0}, 0, "-.", "12-25-1995"},  // only the first character is used
        {{12, 25, 1995, 0, 0}, 0, "", "12/25/1995"},    // no separator set: "/"
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateToString(c.date, Order(c.order, c.sep)), c.expected) << c.expected;
}

TEST(DateToString, RoundTripsThroughCvtDateInEveryOrder) {
    for (int order : {0, 1, 2}) {
        Calendar cal;
        cal.StartDate = D(1, 1, 1990);
        // Month 11 and day 3 can trade places and still form a valid date. A mix-up of the orders
        // would therefore pass the conversion and show only in the field checks below.
        const WorkDate date{11, 3, 2024, 0, 0};
        DateRec back;
        ASSERT_EQ(
            Cvt_Date(cal, Order(order, "."), DateToString(date, Order(order, ".")), back, false),
            0);
        EXPECT_EQ(back.month, 11);
        EXPECT_EQ(back.day, 3);
        EXPECT_EQ(back.year, 2024);
    }
}

TEST(DateFormatLabel, NamesTheOrder) {
    EXPECT_EQ(DateFormatLabel(0), "(MM/DD/YY)");
    EXPECT_EQ(DateFormatLabel(1), "(DD/MM/YY)");
    EXPECT_EQ(DateFormatLabel(2), "(YY/MM/DD)");
    // An unknown order gets the month-first label, in step with how StringToDate and DateToString
    // treat it.
    EXPECT_EQ(DateFormatLabel(3), "(MM/DD/YY)");
}

TEST(NumtoString, DecimalWithSign) {
    EXPECT_EQ(NumtoString(0), "0");
    EXPECT_EQ(NumtoString(-5), "-5");
    EXPECT_EQ(NumtoString(32767), "32767");
    EXPECT_EQ(NumtoString(-32768), "-32768");
}

TEST(NumFPtoString, OneDecimalAfterRoundingToTwo) {
    struct Case {
        double value;
        std::string expected;
    };
    // The value is rounded to two decimals, then the second one is cut off: 1.26 gives "1.2",
    // while 1.999 first becomes 2.00 and gives "2.0". A zero before the point is dropped. The
    // values with five digits before the point keep both decimals, as in "10000.00".
    const std::vector<Case> cases = {
        {8.5, "8.5"},          {1.26, "1.2"}, {11, "11.0"},        {0.5, ".5"},
        {1.999, "2.0"},        {0.25, ".2"},  {10000, "10000.00"}, {1234.5, "1234.5"},
        {99999.5, "99999.50"}, {2.54, "2.5"}, {0.0, ".0"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumFPtoString(c.value), c.expected) << c.value;
}

TEST(NumFPtoString, ValuesNoCallerPassesStillGiveAText) {
    EXPECT_EQ(NumFPtoString(std::numeric_limits<double>::quiet_NaN()), ".0");
    EXPECT_EQ(NumFPtoString(std::numeric_limits<double>::infinity()), ".0");
    EXPECT_EQ(NumFPtoString(-1.5), "-1.5");
    // Only a non-empty text is required for so large a value; its exact form is left open.
    EXPECT_FALSE(NumFPtoString(1e300).empty());
}

}  // namespace
}  // namespace korvane
