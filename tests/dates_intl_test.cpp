// International settings from the settings file with the locale behind them, the initial
// names, and the calendar of a new session.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/test_services.h"
#include "timescale/date.h"
#include "timescale/internat.h"

namespace korvane {
namespace {

using platform::testing::MemorySettings;
using platform::testing::TestLocale;

struct IntlFixture : ::testing::Test {
    MemorySettings settings;
    TestLocale locale;
    void set(const std::string& key, const std::string& value) {
        settings.writeString("intl", key, value);
    }
};

TEST_F(IntlFixture, AbsentKeysFallBackToTheUsersLocale) {
    locale.values = {1, '.', true};
    IntlSettings intl = ReadIntlSettings(settings, locale);
    EXPECT_EQ(intl.DateFmt, 1);
    EXPECT_EQ(intl.DateSep, ".");
    EXPECT_EQ(intl.bMetric, 1);

    // All three values differ from the first round, so a fixed default or a result remembered from
    // the earlier call could not pass both.
    locale.values = {2, '-', false};
    intl = ReadIntlSettings(settings, locale);
    EXPECT_EQ(intl.DateFmt, 2);
    EXPECT_EQ(intl.DateSep, "-");
    EXPECT_EQ(intl.bMetric, 0);
}

TEST_F(IntlFixture, KeysOverrideTheLocale) {
    locale.values = {1, '.', true};
    set("idate", "2");
    set("sdate", "-x");  // one character is used
    set("iMeasure", "1");
    IntlSettings intl = ReadIntlSettings(settings, locale);
    EXPECT_EQ(intl.DateFmt, 2);
    EXPECT_EQ(intl.DateSep, "-");
    // The measure key counts the other way round from bMetric: "1" means not metric and "0" means
    // metric. Here the locale says metric, so the 0 can come only from the key.
    EXPECT_EQ(intl.bMetric, 0);

    set("iMeasure", "0");
    EXPECT_EQ(ReadIntlSettings(settings, locale).bMetric, 1);
}

// Only the order is set, so the separator and the measure must still come from the locale. One key
// that is present does not switch off the fallback for the others.
TEST_F(IntlFixture, EachKeyFallsBackOnItsOwn) {
    locale.values = {1, '.', true};
    set("IDATE", "0");  // keys compare without regard to case
    IntlSettings intl = ReadIntlSettings(settings, locale);
    EXPECT_EQ(intl.DateFmt, 0);
    EXPECT_EQ(intl.DateSep, ".");
    EXPECT_EQ(intl.bMetric, 1);
}

TEST_F(IntlFixture, UnusableValuesAreCorrected) {
    locale.values = {1, '.', false};
    set("idate", "7");     // not an order: month first
    set("sdate", "");      // no character: the locale's
    set("iMeasure", "x");  // not a number: the locale's
    // The corrections are not alike: an order outside 0 to 2 becomes 0 and not the locale's 1,
    // while a bad separator or measure is replaced by the locale's value.
    IntlSettings intl = ReadIntlSettings(settings, locale);
    EXPECT_EQ(intl.DateFmt, 0);
    EXPECT_EQ(intl.DateSep, ".");
    EXPECT_EQ(intl.bMetric, 0);

    set("idate", "-1");
    EXPECT_EQ(ReadIntlSettings(settings, locale).DateFmt, 0);
}

TEST(IntlChangedNeedsRedraw, OnlyTheOrderAndTheMeasureShowOnTheChart) {
    const IntlSettings base{0, "/", 0};
    EXPECT_FALSE(IntlChangedNeedsRedraw(base, base));
    // A new separator alone does not call for a redraw; the other two fields do, each on its own.
    EXPECT_FALSE(IntlChangedNeedsRedraw(base, IntlSettings{0, ".", 0}));
    EXPECT_TRUE(IntlChangedNeedsRedraw(base, IntlSettings{1, "/", 0}));
    EXPECT_TRUE(IntlChangedNeedsRedraw(base, IntlSettings{0, "/", 1}));
}

TEST(InitNameTables, EnglishNamesAndPageWords) {
    NameTables names;
    // Foreign texts are planted first, one of them in entry 9, past the weekdays, to show that the
    // call resets the whole table and does not just fill in blanks.
    names.IntlData[3].MonthName = "Avril";
    names.IntlData[9].DayName = "stray";
    names.Page_Word = "Seite";
    InitNameTables(names);

    const std::vector<std::string> months = {"January",   "February", "March",    "April",
                                             "May",       "June",     "July",     "August",
                                             "September", "October",  "November", "December"};
    const std::string letters = "JFMAMJJASOND";
    // The abbreviation is the first three letters of the name, so "May" is its own abbreviation.
    // Letters may repeat: January, June and July all get J.
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(names.IntlData[i].MonthName, months[i]);
        EXPECT_EQ(names.IntlData[i].MonthAbbr, months[i].substr(0, 3));
        EXPECT_EQ(names.IntlData[i].MonthLetter, std::string(1, letters[i]));
    }
    const std::vector<std::string> days = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(names.IntlData[i].DayName, days[i]);
        EXPECT_EQ(names.IntlData[i].DayAbbr, days[i].substr(0, 3));
        EXPECT_EQ(names.IntlData[i].DayLetter, days[i].substr(0, 1));
    }
    // The stray text must be gone, not just ignored, because entries past Saturday are expected to
    // be empty.
    EXPECT_EQ(names.IntlData[9].DayName, "");
    EXPECT_EQ(names.Page_Word, "Page");
    EXPECT_EQ(names.Of_Word, "of");
}

TEST(InitCalendar, TodayAndTheSpanOfItsYear) {
    Calendar cal;
    // These fields are first given values other than the expected ones, so each check below proves
    // that the call set the field and did not merely find it right.
    cal.bGeneric = 1;
    cal.Month_Days = 20;
    cal.Time_Breakdown = 0;
    cal.bCurdkey = 1;
    cal.Cum_End = 12;
    cal.FYStartMon = 4;
    cal.WKEndday = 2;
    cal.GenStartMon = 7;
    cal.mdays.fill(20);
    InitCalendar(cal, platform::CivilDate{2026, 12, 22});

    // December 22 is nine days before the end of a 365-day year, so its day number is 356 when
    // January 1 counts as 1.
    EXPECT_EQ(cal.CurDate, (DateRec{12, 22, 2026, 356}));
    // The start date carries 0 in cum, not the 1 that counting from January 1 would give it.
    EXPECT_EQ(cal.StartDate, (DateRec{1, 1, 2026, 0}));
    // The end date is checked field by field, which leaves its cum open.
    EXPECT_EQ(cal.EndDate.month, 12);
    EXPECT_EQ(cal.EndDate.day, 31);
    EXPECT_EQ(cal.EndDate.year, 2026);
    EXPECT_EQ(cal.bGeneric, 0);
    EXPECT_EQ(cal.Month_Days, 28);
    EXPECT_EQ(cal.Time_Breakdown, 1);
    EXPECT_EQ(cal.bCurdkey, 0);
    EXPECT_EQ(cal.Cum_End, 300);
    EXPECT_EQ(cal.FYStartMon, 0);
    EXPECT_EQ(cal.WKEndday, 6);
    EXPECT_EQ(cal.GenStartMon, 1);
    EXPECT_EQ(cal.mdays, kOrdinaryMonthDays);
}

TEST(InitCalendar, TodaysYearFollowsTheFixedCenturyWindow) {
    // Today's date passes through a two-digit year, like any date typed with the fixed window.
    struct Case {
        platform::CivilDate today;
        int year;
    };
    // 2050 shortens to 50 and comes back as 2050, but 2051 shortens to 51 and lands in 1951. The
    // whole calendar then moves with it: the start and end dates take the completed year, not the
    // one that was passed in.
    for (Case c : std::vector<Case>{{{2000, 2, 29}, 2000},
                                    {{2050, 6, 1}, 2050},
                                    {{2051, 6, 1}, 1951},
                                    {{1999, 12, 31}, 1999}}) {
        Calendar cal;
        InitCalendar(cal, c.today);
        EXPECT_EQ(cal.CurDate.year, c.year) << c.today.year;
        EXPECT_EQ(cal.CurDate.month, c.today.month);
        EXPECT_EQ(cal.CurDate.day, c.today.day);
        EXPECT_EQ(cal.StartDate.year, c.year);
        EXPECT_EQ(cal.EndDate.year, c.year);
    }
}

TEST(InitCalendar, AnImpossibleTodayStillGivesAValidCalendar) {
    Calendar cal;
    InitCalendar(cal, platform::CivilDate{2026, 13, 40});
    // A date that fails the conversion is replaced as a whole: the valid year 2026 is dropped
    // along with the bad month and day, and the span becomes the year 2000. cum is 0 here, whereas
    // a real date gets its day number.
    EXPECT_EQ(cal.CurDate, (DateRec{1, 1, 2000, 0}));
    EXPECT_EQ(cal.StartDate, (DateRec{1, 1, 2000, 0}));
    EXPECT_EQ(cal.EndDate.year, 2000);
}

}  // namespace
}  // namespace korvane
