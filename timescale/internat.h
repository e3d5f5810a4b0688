#pragma once
// The user's international settings, the chart's initial names and page-label words, and
// the calendar a new session starts with.
#include "platform/settings_file.h"
#include "platform/system_services.h"
#include "timescale/date_types.h"
#include "timescale/intl_types.h"

namespace korvane {

// Reads "idate", "sdate" (its first character) and "iMeasure" from the "intl" section. A key
// that is absent (or an "sdate" that is empty) takes the user's locale default instead. A
// date order other than 0-2 becomes 0; bMetric is 1 when iMeasure is 0.
IntlSettings ReadIntlSettings(const platform::SettingsFile& settings,
                              const platform::UserLocale& locale);

// True when the change shows on the chart: the date order or the measure differs.
bool IntlChangedNeedsRedraw(const IntlSettings& before, const IntlSettings& after);

// The English month and weekday names with their abbreviations and letters, "Page" and "of".
void InitNameTables(NameTables& names);

// Today as the program reads it: month/day/two-digit-year text converted with the fixed
// century window (so 1951-2050). 0 with the date (and its cum) in `date`, or -1 with `date`
// untouched when the text is no date.
int TodayDate(Calendar& cal, platform::CivilDate today, DateRec& date);

// The calendar of a new session: CurDate today (read as month/day/two-digit-year text with
// the fixed century window), the span 1 January to 31 December of that year, the ordinary
// calendar with hourly detail, the week ending on Saturday and the fiscal year in January.
void InitCalendar(Calendar& cal, platform::CivilDate today);

}  // namespace korvane
