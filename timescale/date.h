#pragma once
// Calendar arithmetic on the one date value: month lengths and leap years, day numbers
// counted from the chart's start date, the way back from a day or hour offset to a date,
// and the day of the week. Works in the ordinary and in the equal-months calendar.
#include <cstdint>

#include "timescale/date_types.h"

namespace korvane {

// Fills mdays for the calendar's mode: the ordinary lengths, or every month Month_Days long.
// A Month_Days outside 20-28 (a damaged template) is taken as the nearest of the two.
void RebuildMonthDays(Calendar& cal);

// Sets February in mdays for the year: 29 days in every year divisible by 4 (century years
// included), else 28; in the equal-months calendar Month_Days.
void CheckLeapYear(Calendar& cal, std::int16_t year);

// The day number of the date relative to StartDate: 0 for the start date itself, the number
// of days from the start plus 1 for a later date, 0 or less for an earlier day of the start
// month, -1 for an invalid date or start date and for an earlier month or year. A day beyond
// its month is lowered to the month's last day in the record; for a date in a later month or
// year the low 16 bits of the result go to its cum.
std::int32_t CalcCum(Calendar& cal, DateRec& date);

// Start date plus the offset (0 = the start date) into rDate's month, day and year; its cum and
// hour keep their values. A negative offset gives the start date with its cum. The offset is
// 32-bit so that a span of more than 89 years is walked too.
void Rever2(Calendar& cal, std::int32_t offset, WorkDate& rDate);

// Hours from midnight at the start of StartDate to a date and hour in rDate. Beyond the end
// date's day number it gives EndDate, before the start StartDate; in both cases the hour is
// left as it was.
void ReverDate3(Calendar& cal, std::int32_t hours, WorkDate& rDate);

// 1 when rDate lies after EndDate (compared by year, then month, then day), else 0.
int IsDateAfterEnd(const Calendar& cal, const WorkDate& rDate);

// 1 when rDate lies before `date` (compared by year, then month, then day), else 0.
int IsDateBeforeStart(const WorkDate& rDate, const DateRec& date);

// The number of days of the month in the calendar's mode (February by CheckLeapYear's rule);
// 0 for a month outside 1-12.
int DaysInMonth(Calendar& cal, int month, std::int16_t year);

// Day of the week in the Gregorian calendar, 0 = Sunday to 6 = Saturday; 0 for a year below
// 1900 or a month outside 1-12. The calendar mode does not matter.
int GetWeekDay(const DateRec& date);

}  // namespace korvane
