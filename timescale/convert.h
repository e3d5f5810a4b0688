#pragma once
// Dates to and from their text in the user's order, and the small number-to-text routines
// the dialogs share.
#include <cstdint>
#include <string>
#include <string_view>

#include "timescale/date_types.h"
#include "timescale/intl_types.h"

namespace korvane {

// Reads a date text (only its first 10 characters count) as three numbers split by any
// non-digit, in the order DateFmt gives (0 month-day-year, 1 day-month-year, 2
// year-month-day, any other value as 0). Returns 0 with month, day and year in rDate (the
// year as typed, not yet completed), or 1 with rDate untouched when the text is not a date.
int StringToDate(std::string_view text, int DateFmt, WorkDate& rDate);

// Turns a date text into a date record: a year below 100 is completed (fixedWindow: 51-99 to
// 1951-1999 and 0-50 to 2000-2050; otherwise with the century of StartDate), a year from 100
// to 999, a month outside 1-12 or a day outside its month is rejected. Returns 0 with the
// date and its cum in the record, or -1. When the month or day is what fails, the record
// already holds the rejected date.
int Cvt_Date(Calendar& cal, const IntlSettings& intl, std::string_view text, DateRec& date,
             bool fixedWindow);

// The date as three numbers without leading zeros, in the user's order, joined by the first
// character of DateSep; the year in full.
std::string DateToString(const WorkDate& rDate, const IntlSettings& intl);

// The label a dialog puts beside a date field: "(MM/DD/YY)", "(DD/MM/YY)" or "(YY/MM/DD)".
std::string DateFormatLabel(int DateFmt);

std::string NumtoString(std::int16_t value);

// A measure with one decimal: rounded to two decimals, then the last digit dropped unless the
// text has 8 or more characters (8.5 -> "8.5", 1.26 -> "1.2", 0.5 -> ".5", 10000 ->
// "10000.00").
std::string NumFPtoString(double value);

}  // namespace korvane
