#pragma once
// The one date value of the program and the calendar settings its arithmetic reads.
#include <array>
#include <cstdint>

namespace korvane {

// A calendar date: month 1-12, day 1-31, full year, and a cached day number that is never
// trusted (every user of a position computes it again with CalcCum).
struct DateRec {
    std::int16_t month = 1;
    std::int16_t day = 1;
    std::int16_t year = 2000;
    std::int16_t cum = 0;
    friend bool operator==(const DateRec&, const DateRec&) = default;
};
static_assert(sizeof(DateRec) == 8);

// The shared working date of the conversions: a date with an hour.
struct WorkDate {
    std::int16_t month = 1;
    std::int16_t day = 1;
    std::int16_t year = 2000;
    std::int16_t cum = 0;
    std::int16_t hour = 0;
    friend bool operator==(const WorkDate&, const WorkDate&) = default;
};

inline constexpr std::array<std::int16_t, 12> kOrdinaryMonthDays = {31, 28, 31, 30, 31, 30,
                                                                    31, 31, 30, 31, 30, 31};

// The chart's span and calendar: saved with the chart and its template.
struct Calendar {
    DateRec StartDate{1, 1, 2000, 0};
    DateRec EndDate{12, 31, 2000, 0};
    DateRec CurDate{1, 1, 2000, 0};
    std::int16_t bCurdkey = 0;  // 1: CurDate is a fixed date, not today
    std::int32_t Cum_End = 300;
    std::int32_t Cum_Start = 0;
    std::int16_t bGeneric = 0;  // equal-months calendar
    std::int16_t Month_Days = 28;
    std::int16_t Time_Breakdown = 1;  // 1: hourly detail
    std::int16_t WeekStartDay = 0;
    std::int16_t WKEndday = 6;
    std::int16_t FYStartMon = 0;
    std::int16_t GenStartMon = 1;
    std::array<std::int16_t, 12> mdays = kOrdinaryMonthDays;
    friend bool operator==(const Calendar&, const Calendar&) = default;
};

}  // namespace korvane
