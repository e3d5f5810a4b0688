#include "timescale/date.h"

#include <algorithm>

namespace korvane {

namespace {

// The range the equal-months calendar allows; a stored value outside it is corrected here,
// where it is used, so that no month is empty and no walk over the months can stall.
constexpr std::int16_t kMinMonthDays = 20;
constexpr std::int16_t kMaxMonthDays = 28;

std::int16_t EqualMonthLength(const Calendar& cal) {
    return std::clamp(cal.Month_Days, kMinMonthDays, kMaxMonthDays);
}

bool ValidMonth(int month) {
    return month >= 1 && month <= 12;
}

std::int32_t MonthLength(const Calendar& cal, int month) {
    return cal.mdays[month - 1];
}

void CopyDate(const DateRec& from, WorkDate& to) {
    to.month = from.month;
    to.day = from.day;
    to.year = from.year;
    to.cum = from.cum;
}

// Start date plus n days (n >= 0) into the month, day and year of rDate. Shared by Rever2 and
// ReverDate3, which may need offsets beyond 16 bits.
void WalkToDate(Calendar& cal, std::int32_t n, WorkDate& rDate) {
    const DateRec start = cal.StartDate;
    RebuildMonthDays(cal);
    if (!ValidMonth(start.month)) {
        // A damaged start date has no month to count from.
        CopyDate(start, rDate);
        return;
    }
    int year = start.year;
    CheckLeapYear(cal, start.year);
    const std::int32_t restOfMonth = MonthLength(cal, start.month) - start.day;
    if (n <= restOfMonth) {
        rDate.month = start.month;
        rDate.day = static_cast<std::int16_t>(start.day + n);
        rDate.year = start.year;
        return;
    }
    std::int32_t counted = restOfMonth + 1;  // days up to the end of the start month
    int month = start.month + 1;
    for (;;) {
        if (month > 12) {
            month = 1;
            ++year;
            CheckLeapYear(cal, static_cast<std::int16_t>(year));
        }
        const std::int32_t length = MonthLength(cal, month);
        if (counted + length > n) {
            rDate.month = static_cast<std::int16_t>(month);
            rDate.day = static_cast<std::int16_t>(n - counted + 1);
            rDate.year = static_cast<std::int16_t>(year);
            return;
        }
        counted += length;
        ++month;
    }
}

}  // namespace

void RebuildMonthDays(Calendar& cal) {
    if (cal.bGeneric)
        cal.mdays.fill(EqualMonthLength(cal));
    else
        cal.mdays = kOrdinaryMonthDays;
}

void CheckLeapYear(Calendar& cal, std::int16_t year) {
    if (cal.bGeneric) {
        cal.mdays.fill(EqualMonthLength(cal));
        return;
    }
    cal.mdays[1] = (year % 4 == 0) ? 29 : 28;
}

std::int32_t CalcCum(Calendar& cal, DateRec& date) {
    RebuildMonthDays(cal);
    const DateRec start = cal.StartDate;
    if (!ValidMonth(date.month) || date.day < 0 || date.day > 31 || date.year < 0 ||
        date.year > 3000)
        return -1;
    // A start month of 0 or below is as invalid as one above 12: it indexes no month.
    if (!ValidMonth(start.month) || start.year < 0 || start.year > 3000) return -1;

    CheckLeapYear(cal, date.year);
    if (date.day > MonthLength(cal, date.month))
        date.day = static_cast<std::int16_t>(MonthLength(cal, date.month));
    if (date.month == start.month && date.day == start.day && date.year == start.year) return 0;

    CheckLeapYear(cal, start.year);
    if (date.year < start.year) return -1;
    if (date.year == start.year) {
        if (date.month < start.month) return -1;
        if (date.month == start.month) return date.day - start.day + 1;
    }

    // Days to the end of the start month, counting the start day itself.
    std::int32_t result = MonthLength(cal, start.month) - start.day + 1;
    if (date.year == start.year) {
        for (int m = start.month + 1; m < date.month; ++m) result += MonthLength(cal, m);
    } else {
        for (int m = start.month + 1; m <= 12; ++m) result += MonthLength(cal, m);
        for (int y = start.year + 1; y < date.year; ++y) {
            CheckLeapYear(cal, static_cast<std::int16_t>(y));
            for (int m = 1; m <= 12; ++m) result += MonthLength(cal, m);
        }
        CheckLeapYear(cal, date.year);
        for (int m = 1; m < date.month; ++m) result += MonthLength(cal, m);
    }
    result += date.day;
    date.cum = static_cast<std::int16_t>(result);
    return result;
}

void Rever2(Calendar& cal, std::int32_t offset, WorkDate& rDate) {
    if (offset < 0) {
        CopyDate(cal.StartDate, rDate);
        return;
    }
    WalkToDate(cal, offset, rDate);
}

void ReverDate3(Calendar& cal, std::int32_t hours, WorkDate& rDate) {
    // Whole days before the hour, rounded down so that any negative offset lies before the
    // start (truncation would put -1 to -23 hours on the start day with a negative hour).
    std::int32_t days = hours / 24;
    if (hours % 24 < 0) --days;
    if (days > CalcCum(cal, cal.EndDate)) {
        CopyDate(cal.EndDate, rDate);
        return;
    }
    if (days < 0) {
        CopyDate(cal.StartDate, rDate);
        return;
    }
    WalkToDate(cal, days, rDate);
    rDate.hour = static_cast<std::int16_t>(hours - 24 * days);
}

namespace {
// Year, month and day as one ordered number.
long DateKey(int year, int month, int day) {
    return (static_cast<long>(year) * 13 + month) * 32 + day;
}
}  // namespace

int IsDateAfterEnd(const Calendar& cal, const WorkDate& rDate) {
    const DateRec& end = cal.EndDate;
    return DateKey(rDate.year, rDate.month, rDate.day) > DateKey(end.year, end.month, end.day) ? 1
                                                                                               : 0;
}

int IsDateBeforeStart(const WorkDate& rDate, const DateRec& date) {
    return DateKey(rDate.year, rDate.month, rDate.day) < DateKey(date.year, date.month, date.day)
               ? 1
               : 0;
}

int DaysInMonth(Calendar& cal, int month, std::int16_t year) {
    if (!ValidMonth(month)) return 0;
    RebuildMonthDays(cal);
    CheckLeapYear(cal, year);
    return MonthLength(cal, month);
}

int GetWeekDay(const DateRec& date) {
    if (date.year < 1900 || !ValidMonth(date.month)) return 0;
    // Days since 1 March of year 0 in the proleptic Gregorian calendar, counting years from
    // March so that the leap day falls at the end of a year.
    const int march = date.month > 2 ? date.month - 3 : date.month + 9;
    const long long year = date.year - (date.month <= 2 ? 1 : 0);
    const long long dayOfYear = (153 * march + 2) / 5 + date.day - 1;
    const long long days = year * 365 + year / 4 - year / 100 + year / 400 + dayOfYear;
    // 1 March of year 0 was a Wednesday.
    return static_cast<int>(((days + 3) % 7 + 7) % 7);
}

}  // namespace korvane
