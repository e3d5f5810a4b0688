// Calendar arithmetic: leap years, day numbers, the way back from offsets to dates, weekdays.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "timescale/date.h"

namespace korvane {
namespace {

// Builds small Calendar and DateRec values, runs them through CheckLeapYear, CalcCum, Rever2,
// ReverDate3 and GetWeekDay, and compares the results with tables worked out by hand. CalcCum
// gives the start date number 0 and the day after it number 2, so a later date n days on has
// number n + 1, while Rever2 takes the plain offset n. CheckRoundTrip ties those two together by
// walking the calendar with NextDay, which shares no code with them. Fields preset to odd values
// such as 77, 99 or 999 show whether a call writes them.
DateRec D(int month, int day, int year) {
    return DateRec{static_cast<std::int16_t>(month), static_cast<std::int16_t>(day),
                   static_cast<std::int16_t>(year), 0};
}

// The far end date keeps the end of the chart out of the way; tests of ReverDate3 pass their own,
// because that call stops at it.
Calendar Ordinary(DateRec start, DateRec end = D(12, 31, 2999)) {
    Calendar cal;
    cal.StartDate = start;
    cal.EndDate = end;
    return cal;
}

// monthDays goes in unchecked, so tests can also plant lengths such as 0 or -7.
Calendar EqualMonths(DateRec start, int monthDays) {
    Calendar cal = Ordinary(start);
    cal.bGeneric = 1;
    cal.Month_Days = static_cast<std::int16_t>(monthDays);
    return cal;
}

// The next day, worked out independently of the code under test: every fourth year has a
// 29 February, or every month has monthDays days.
DateRec NextDay(DateRec d, int monthDays) {
    static constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int length = monthDays ? monthDays : kLengths[d.month - 1];
    // There is no exception for centuries, so 1900 and 2100 get a 29 February here, as
    // CheckLeapYear gives them. A Gregorian rule would make the walk drift by a day.
    if (!monthDays && d.month == 2 && d.year % 4 == 0) length = 29;
    // 12/31/1995 becomes day 32, which is over 31, so day 1 of month 13, which rolls over to
    // 1/1/1996.
    if (++d.day > length) {
        d.day = 1;
        if (++d.month > 12) {
            d.month = 1;
            ++d.year;
        }
    }
    return d;
}

// Leaves out cum and hour, which callers check separately where they matter.
bool SameDay(const WorkDate& w, const DateRec& d) {
    return w.month == d.month && w.day == d.day && w.year == d.year;
}

TEST(CheckLeapYear, EveryFourthYearIncludingCenturiesHasTwentyNineDays) {
    struct Case {
        int year;
        int february;
    };
    for (Case c : std::vector<Case>{
             {1995, 28}, {1996, 29}, {1900, 29}, {2000, 29}, {2100, 29}, {1899, 28}, {2001, 28}}) {
        // A fresh calendar for each year, so a February length set by an earlier case cannot make
        // a later one pass.
        Calendar cal;
        CheckLeapYear(cal, static_cast<std::int16_t>(c.year));
        EXPECT_EQ(cal.mdays[1], c.february) << c.year;
        EXPECT_EQ(cal.mdays[0], 31);
    }
}

TEST(CheckLeapYear, EqualMonthsCalendarUsesMonthDaysAndCorrectsDamagedValues) {
    struct Case {
        int monthDays;
        int used;
    };
    // Lengths from 20 to 28 are kept; 0 and -3 are raised to 20, and 40 is lowered to 28.
    for (Case c : std::vector<Case>{{20, 20}, {25, 25}, {28, 28}, {0, 20}, {-3, 20}, {40, 28}}) {
        Calendar cal = EqualMonths(D(1, 1, 1995), c.monthDays);
        // 1996 is a leap year, yet February must get the same length as the other months.
        CheckLeapYear(cal, 1996);
        for (auto length : cal.mdays) EXPECT_EQ(length, c.used) << c.monthDays;
    }
}

TEST(CalcCum, DayNumbersFromTheStartDate) {
    struct Case {
        DateRec date;
        std::int32_t expected;
    };
    // With 30 January as number 0, 31 December is 335 days on and so 336; 1 March 1996 adds
    // January's 31 and February's 29 days to 337, giving 397.
    const std::vector<Case> cases = {
        {D(1, 30, 1995), 0},
        {D(1, 31, 1995), 2},
        {D(2, 1, 1995), 3},
        {D(12, 31, 1995), 336},
        {D(1, 1, 1996), 337},
        {D(3, 1, 1996), 397},
        // Earlier in the start month: the plain difference plus 1, so the day before is 0.
        {D(1, 29, 1995), 0},
        {D(1, 15, 1995), -14},
        {D(12, 31, 1994), -1},  // earlier year
        {D(13, 1, 1995), -1},
        {D(0, 1, 1995), -1},
        {D(2, 32, 1995), -1},
        {D(2, -1, 1995), -1},
        {D(1, 1, 3001), -1},
    };
    for (const Case& c : cases) {
        Calendar cal = Ordinary(D(1, 30, 1995));
        // CalcCum may lower the day and store the number in the date it is given, so it gets a
        // copy of the case.
        DateRec d = c.date;
        EXPECT_EQ(CalcCum(cal, d), c.expected) << d.month << "/" << d.day << "/" << d.year;
    }
}

TEST(CalcCum, EarlierMonthOfTheStartYearAndInvalidStartDatesGiveMinusOne) {
    Calendar cal = Ordinary(D(3, 15, 1995));
    DateRec feb = D(2, 20, 1995);
    // Only within the start month does an earlier date give a difference; an earlier month of the
    // same year gives -1, however near it is.
    EXPECT_EQ(CalcCum(cal, feb), -1);

    for (DateRec start : {D(0, 1, 1995), D(-4, 1, 1995), D(13, 1, 1995), D(1, 1, 3001)}) {
        Calendar broken = Ordinary(start);
        DateRec d = D(6, 1, 1995);
        EXPECT_EQ(CalcCum(broken, d), -1) << start.month << "/" << start.year;
    }
}

TEST(CalcCum, ClampsADayBeyondItsMonthAndCachesLaterDayNumbers) {
    Calendar cal = Ordinary(D(1, 30, 1995));
    DateRec d = D(2, 30, 1995);
    d.cum = 999;
    // 30 February is lowered to the 28th, 29 days after the start, hence 30. A day of 32 is
    // refused with -1 instead.
    EXPECT_EQ(CalcCum(cal, d), 30);
    EXPECT_EQ(d.day, 28);
    EXPECT_EQ(d.cum, 30);

    // In the start month the cached number is left alone.
    DateRec same = D(1, 31, 1995);
    same.cum = 999;
    EXPECT_EQ(CalcCum(cal, same), 2);
    EXPECT_EQ(same.cum, 999);
}

TEST(CalcCum, LongSpansKeepTheFull32BitNumberAndCacheItsLow16Bits) {
    // 100 years of 365 days and 25 leap days (1900 is one of them).
    Calendar cal = Ordinary(D(1, 1, 1900));
    DateRec d = D(1, 1, 2000);
    EXPECT_EQ(CalcCum(cal, d), 36526);
    // 36526 does not fit in 16 bits and is stored as -29010, so over long spans only the returned
    // number can be used.
    EXPECT_EQ(d.cum, static_cast<std::int16_t>(36526));
}

TEST(CalcCum, EqualMonthsCalendar) {
    Calendar cal = EqualMonths(D(1, 1, 1995), 20);
    DateRec march = D(3, 1, 1995);
    // Two months of 20 days lie before 1 March: offset 40, number 41. A whole year is 240 days,
    // hence 241 below.
    EXPECT_EQ(CalcCum(cal, march), 41);
    DateRec nextYear = D(1, 1, 1996);
    EXPECT_EQ(CalcCum(cal, nextYear), 241);
    // A day the month does not have in this calendar is lowered to its last day.
    DateRec late = D(1, 25, 1995);
    EXPECT_EQ(CalcCum(cal, late), 20);
    EXPECT_EQ(late.day, 20);
}

// Walks day by day from the start and checks that CalcCum and Rever2 agree with the walk and
// with each other: Rever2(CalcCum(d) - 1) == d.
void CheckRoundTrip(Calendar cal, int monthDays, int days) {
    DateRec d = cal.StartDate;
    for (int n = 0; n < days; ++n, d = NextDay(d, monthDays)) {
        DateRec probe = d;
        const std::int32_t cum = CalcCum(cal, probe);
        // Number 1 is never given out on this walk: it goes 0, 2, 3 and so on.
        ASSERT_EQ(cum, n == 0 ? 0 : n + 1) << "offset " << n;
        WorkDate r;
        r.cum = 77;
        r.hour = 5;
        // The start date's number 0 would give offset -1, and a negative offset makes Rever2 copy
        // the start date's cum over the 77, so it is raised to 0.
        Rever2(cal, static_cast<std::int16_t>(cum - 1 < 0 ? 0 : cum - 1), r);
        ASSERT_TRUE(SameDay(r, d))
            << "offset " << n << ": " << r.month << "/" << r.day << "/" << r.year;
        ASSERT_EQ(r.cum, 77);
        ASSERT_EQ(r.hour, 5);
    }
}

TEST(Rever2, RoundTripsWithCalcCumAcrossYearsInBothCalendars) {
    // The starts sit on or beside leap days, year ends and the century years; 4000 days is nearly
    // eleven years, so each walk crosses several year ends and leap days.
    for (DateRec start : {D(1, 30, 1995), D(2, 29, 1996), D(12, 31, 1995), D(1, 1, 1900),
                          D(2, 28, 2099), D(3, 1, 2100)}) {
        SCOPED_TRACE(testing::Message() << start.month << "/" << start.day << "/" << start.year);
        CheckRoundTrip(Ordinary(start), 0, 4000);
    }
    for (int monthDays : {20, 23, 28}) {
        SCOPED_TRACE(testing::Message() << "Month_Days " << monthDays);
        CheckRoundTrip(EqualMonths(D(1, 1, 1995), monthDays), monthDays, 3000);
        CheckRoundTrip(EqualMonths(D(5, 7, 1995), monthDays), monthDays, 3000);
    }
}

TEST(Rever2, OffsetsFromTheStartDate) {
    struct Case {
        DateRec start;
        int offset;
        DateRec expected;
    };
    // From 30 January 1995, 335 days lead to 31 December, so offset 336 is New Year's Day. 32767
    // is the largest offset the 16-bit parameter can hold.
    const std::vector<Case> cases = {
        {D(1, 30, 1995), 0, D(1, 30, 1995)},    {D(1, 30, 1995), 1, D(1, 31, 1995)},
        {D(1, 30, 1995), 2, D(2, 1, 1995)},     {D(1, 30, 1995), 336, D(1, 1, 1996)},
        {D(12, 31, 1995), 31, D(1, 31, 1996)},  {D(12, 31, 1995), 32, D(2, 1, 1996)},
        {D(1, 1, 1995), 32767, D(9, 17, 2084)},
    };
    for (const Case& c : cases) {
        Calendar cal = Ordinary(c.start);
        WorkDate r;
        Rever2(cal, static_cast<std::int16_t>(c.offset), r);
        EXPECT_TRUE(SameDay(r, c.expected))
            << c.offset << " gave " << r.month << "/" << r.day << "/" << r.year;
    }
}

TEST(Rever2, NegativeOffsetGivesTheStartDateWithItsCum) {
    Calendar cal = Ordinary(D(1, 30, 1995));
    cal.StartDate.cum = 12;
    WorkDate r;
    r.hour = 9;
    Rever2(cal, -5, r);
    // The 12 comes from the start date's cum, while the hour keeps the 9 set beforehand.
    EXPECT_EQ(r, (WorkDate{1, 30, 1995, 12, 9}));
}

TEST(Rever2, EqualMonthsFarOffsetIsStillFound) {
    Calendar cal = EqualMonths(D(1, 1, 1995), 20);
    WorkDate r;
    Rever2(cal, 1000, r);  // four years of 240 days, then 40 more days
    EXPECT_TRUE(SameDay(r, D(3, 1, 1999))) << r.month << "/" << r.day << "/" << r.year;
}

TEST(Rever2, DamagedCalendarsEndWithoutLooping) {
    // A Month_Days of 0 from a damaged template counts as the smallest allowed length.
    for (int monthDays : {0, -7}) {
        Calendar cal = EqualMonths(D(1, 1, 1995), monthDays);
        WorkDate r;
        Rever2(cal, 1000, r);
        // The same date as for months of 20 days: 1000 is four years of 240 days and two months.
        EXPECT_TRUE(SameDay(r, D(3, 1, 1999))) << monthDays;
    }
    // A start month that is no month gives the start date back.
    Calendar cal = Ordinary(D(0, 5, 1995));
    WorkDate r;
    Rever2(cal, 40, r);
    EXPECT_TRUE(SameDay(r, D(0, 5, 1995)));
}

TEST(ReverDate3, HoursToDateAndHour) {
    Calendar cal = Ordinary(D(1, 1, 1995), D(12, 31, 1995));
    // A wrong number on purpose: the case beyond the end expects 365, so the end date's number
    // must be worked out afresh and not taken from here.
    cal.EndDate.cum = 3;
    struct Case {
        std::int32_t hours;
        WorkDate expected;
    };
    // 24 * 59 + 13 hours is 59 days, the length of January and February, and 13 hours. Day 365
    // still passes as 1 January 1996, since the end date's number is one more than its offset of
    // 364.
    const std::vector<Case> cases = {
        {0, {1, 1, 1995, 0, 0}},
        {30, {1, 2, 1995, 0, 6}},
        {23, {1, 1, 1995, 0, 23}},
        {24 * 59 + 13, {3, 1, 1995, 0, 13}},
        {24 * 365 + 2, {1, 1, 1996, 0, 2}},   // day 365 is the end date's number
        {24 * 366, {12, 31, 1995, 365, 99}},  // beyond: the end date, hour untouched
        {-1, {1, 1, 1995, 0, 99}},            // before: the start date, hour untouched
        {-30, {1, 1, 1995, 0, 99}},
    };
    for (const Case& c : cases) {
        // Each case starts from the planted cum of 3, whatever an earlier call stored in its
        // calendar.
        Calendar work = cal;
        WorkDate r;
        r.hour = 99;
        ReverDate3(work, c.hours, r);
        EXPECT_EQ(r, c.expected) << c.hours << " gave " << r.month << "/" << r.day << "/" << r.year
                                 << " hour " << r.hour << " cum " << r.cum;
    }
}

TEST(ReverDate3, SpansLongerThan16BitsOfDays) {
    Calendar cal = Ordinary(D(1, 1, 1900), D(12, 31, 2050));
    WorkDate r;
    ReverDate3(cal, 40000 * 24 + 5, r);
    DateRec found{r.month, r.day, r.year, 0};
    // 40000 days is more than a signed 16-bit number holds; converting the date back must give the
    // offset plus 1.
    EXPECT_EQ(CalcCum(cal, found), 40001);
    EXPECT_EQ(r.hour, 5);
}

TEST(GetWeekDay, GregorianFrom1900OnAndZeroBefore) {
    struct Case {
        DateRec date;
        int weekday;
    };
    // 0 is Sunday, but also the answer for dates before 1900 and for months that do not exist.
    // Weekdays are Gregorian: 1 March 1900 is a Thursday, 4, with no 29 February before it, unlike
    // in CheckLeapYear.
    const std::vector<Case> cases = {
        {D(1, 1, 1995), 0},  {D(1, 1, 1900), 1},   {D(3, 1, 1900), 4},  {D(2, 29, 2000), 2},
        {D(7, 4, 2024), 4},  {D(1, 1, 2100), 5},   {D(1, 1, 2200), 3},  {D(12, 31, 2999), 2},
        {D(1, 1, 3000), 3},  {D(12, 31, 1899), 0}, {D(6, 15, 1899), 0}, {D(7, 4, 1776), 0},
        {D(13, 1, 1995), 0}, {D(0, 1, 1995), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetWeekDay(c.date), c.weekday)
            << c.date.month << "/" << c.date.day << "/" << c.date.year;
}

TEST(GetWeekDay, ConsecutiveDaysRunThroughTheWeekAcrossALeapDay) {
    // Seven consecutive days give every weekday once, in order.
    DateRec d = D(2, 25, 1996);
    // 25 February 1996 is a Sunday, so i is the expected weekday itself; the leap day comes at 4
    // and 1 March at 5.
    for (int i = 0; i < 7; ++i, d = NextDay(d, 0)) EXPECT_EQ(GetWeekDay(d), i);
}

}  // namespace
}  // namespace korvane
