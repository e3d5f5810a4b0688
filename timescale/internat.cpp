/*
 * Supplies the starting state of a session: the user's date and measure settings, the English
 * names, and a calendar built around today's date. Settings are resolved key by key, with the
 * locale standing in for what the settings file lacks. InitCalendar gets today through TodayDate,
 * which sends it through the typed-date conversion, and then derives the chart's span from the
 * resulting year. The basic calendar fields are filled first because the conversion is handed that
 * same calendar.
 */
#include "timescale/internat.h"

#include <array>
#include <string>

#include "timescale/convert.h"
#include "timescale/date.h"

namespace korvane {

namespace {

constexpr const char* kSection = "intl";

// Checks the locale's default as well as the file's value, since getInt may return either.
int ValidDateOrder(int order) {
    return (order >= 0 && order <= 2) ? order : 0;
}

// Row 0 is January, matching the index of IntlData.
struct MonthTexts {
    const char* name;
    const char* abbr;
    const char* letter;
};
constexpr std::array<MonthTexts, 12> kMonths = {{{"January", "Jan", "J"},
                                                 {"February", "Feb", "F"},
                                                 {"March", "Mar", "M"},
                                                 {"April", "Apr", "A"},
                                                 {"May", "May", "M"},
                                                 {"June", "Jun", "J"},
                                                 {"July", "Jul", "J"},
                                                 {"August", "Aug", "A"},
                                                 {"September", "Sep", "S"},
                                                 {"October", "Oct", "O"},
                                                 {"November", "Nov", "N"},
                                                 {"December", "Dec", "D"}}};

// Row 0 is Sunday, the weekday numbering the calendar uses as well.
struct DayTexts {
    const char* name;
    const char* abbr;
    const char* letter;
};
constexpr std::array<DayTexts, 7> kDays = {{{"Sunday", "Sun", "S"},
                                            {"Monday", "Mon", "M"},
                                            {"Tuesday", "Tue", "T"},
                                            {"Wednesday", "Wed", "W"},
                                            {"Thursday", "Thu", "T"},
                                            {"Friday", "Fri", "F"},
                                            {"Saturday", "Sat", "S"}}};

}  // namespace

IntlSettings ReadIntlSettings(const platform::SettingsFile& settings,
                              const platform::UserLocale& locale) {
    const platform::LocaleDefaults defaults = locale.defaults();
    IntlSettings intl;

    intl.DateFmt = ValidDateOrder(settings.getInt(kSection, "idate", defaults.dateOrder));

    // A null character means the locale names no separator; a slash then stands in.
    const char localeSep = defaults.dateSeparator != '\0' ? defaults.dateSeparator : '/';
    const std::string sep = settings.getString(kSection, "sdate", std::string(1, localeSep));
    // A setting of "--" gives "-". The empty test covers a key that is present but blank, where
    // getString's default may not apply.
    intl.DateSep = std::string(1, sep.empty() ? localeSep : sep[0]);

    // The two scales run opposite ways: a metric locale supplies 0, which becomes bMetric 1, while
    // 1 or any other number gives 0.
    const int measure = settings.getInt(kSection, "iMeasure", defaults.metric ? 0 : 1);
    intl.bMetric = (measure == 0) ? 1 : 0;
    return intl;
}

// A change of DateSep alone returns false.
bool IntlChangedNeedsRedraw(const IntlSettings& before, const IntlSettings& after) {
    return before.DateFmt != after.DateFmt || before.bMetric != after.bMetric;
}

void InitNameTables(NameTables& names) {
    for (std::size_t i = 0; i < names.IntlData.size(); ++i) {
        IntlEntry& entry = names.IntlData[i];
        // Clearing the entry first leaves the weekday texts of entries 7 to 11 empty, also when
        // the table is filled a second time.
        entry = IntlEntry{};
        entry.MonthName = kMonths[i].name;
        entry.MonthAbbr = kMonths[i].abbr;
        entry.MonthLetter = kMonths[i].letter;
        if (i < kDays.size()) {
            entry.DayName = kDays[i].name;
            entry.DayAbbr = kDays[i].abbr;
            entry.DayLetter = kDays[i].letter;
        }
    }
    names.Page_Word = "Page";
    names.Of_Word = "of";
}

int TodayDate(Calendar& cal, platform::CivilDate today, DateRec& date) {
    // Today goes the way the system date always went: as month/day/two-digit-year text, so
    // that its year follows the fixed century window like any other typed date.
    const int yy = ((today.year % 100) + 100) % 100;
    // 9 March 2007 becomes "3/9/7", without leading zeros. The double remainder above keeps the
    // year part within 0 to 99 even for a negative year, where % alone gives a negative result.
    const std::string text =
        std::to_string(today.month) + "/" + std::to_string(today.day) + "/" + std::to_string(yy);
    // The order is fixed to match the text just built; under a day-first setting "3/9/7" would
    // mean 3 September.
    IntlSettings monthFirst;
    monthFirst.DateFmt = 0;
    // Converted into a local so that a failure leaves the caller's date as it was.
    DateRec converted{};
    if (Cvt_Date(cal, monthFirst, text, converted, true) != 0) return -1;
    date = converted;
    return 0;
}

void InitCalendar(Calendar& cal, platform::CivilDate today) {
    cal.bGeneric = 0;
    cal.Month_Days = 28;
    cal.mdays = kOrdinaryMonthDays;
    cal.Time_Breakdown = 1;
    // Weekdays count from Sunday as 0, so 0 and 6 describe a week from Sunday to Saturday.
    cal.WeekStartDay = 0;
    cal.WKEndday = 6;
    cal.FYStartMon = 0;
    cal.GenStartMon = 1;
    cal.bCurdkey = 0;
    cal.Cum_End = 300;

    DateRec current{};
    // If the conversion fails, an empty date is used and the span below takes its year from that.
    if (TodayDate(cal, today, current) != 0) current = DateRec{};
    cal.CurDate = current;

    cal.StartDate = DateRec{1, 1, current.year, 0};
    cal.EndDate = DateRec{12, 31, current.year, 0};
    // Replaces the cum left by the conversion, now that the new span is in place.
    cal.CurDate.cum = static_cast<std::int16_t>(CalcCum(cal, cal.CurDate));
    // Set again so that the session starts with ordinary month lengths whatever the date calls did
    // to the table.
    cal.mdays = kOrdinaryMonthDays;
}

}  // namespace korvane
