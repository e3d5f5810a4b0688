#pragma once
// What the date-heading generators share: the time scale in logical units, day numbers and
// calendar walking in both calendars, label texts, and the step that turns a row's logical
// boundaries and labels into the device cells that draw.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "timescale/date_types.h"
#include "timescale/grid.h"

namespace korvane {

struct AppState;

// The schedule area and the days it stands for (Cum_End, at least 1).
struct TimeScale {
    std::int32_t left = 0;   // GRAPH_LEFT
    std::int32_t right = 0;  // GRAPH_RT
    std::int64_t days = 1;
    std::int64_t width() const { return right - left; }
};
TimeScale ScaleOf(const AppState& app);

// Logical x of the start of day n (day 1 is the start date) and of its end, kept within the
// schedule area.
std::int32_t DayStartX(const TimeScale& scale, std::int64_t n);
std::int32_t DayEndX(const TimeScale& scale, std::int64_t n);

// A running count of days in the chart's calendar (ordinary, or months of equal length), so
// that dates can be compared, subtracted and stepped by any number of days. A day beyond its
// month counts as the month's last day.
std::int64_t SerialDay(Calendar& cal, const DateRec& date);
DateRec DateOfSerial(Calendar& cal, std::int64_t serial);

// The day number of a date: 1 for the start date, the days from the start plus 1 for a later
// date, 0 or below for an earlier one.
std::int64_t DayNumber(Calendar& cal, const DateRec& date);

// The date `days` days after (or before) `date`.
DateRec AddDays(Calendar& cal, const DateRec& date, std::int64_t days);

// Month `month` (1-12) of `year` moved on by `count` months (which may pass into later
// years).
void AddMonths(int& month, int& year, std::int64_t count);

// The length of a month of a year in the chart's calendar.
int MonthLength(Calendar& cal, int month, int year);

// The frequency as the generators use it: 0 counts as 1, a negative value as its absolute
// value, and at most `cap`.
int CellFrequency(int freq, int cap);

// The last two digits of a year, without a leading zero (1995 "95", 2005 "5").
std::string TwoDigitYear(int year);
// A running number as written: its absolute value.
std::string RunningNumber(std::int64_t value);

// How a label stands to its cell, for the unit's rule on labels that do not fit.
struct LabelFit {
    int index = 0;       // the cell's place in the row, 0 first
    int count = 0;       // the row's number of cells
    int labelWidth = 0;  // device units
    int cellWidth = 0;   // device units
    int middle = 0;      // device x of the cell's middle
    int rightEnd = 0;    // device x of GRAPH_RT
};
using KeepLabel = std::function<bool(const LabelFit&)>;

// The row of cells between consecutive logical boundaries (bounds.size() - 1 cells, one label
// each; labels may be empty or missing in grid mode). Boundaries are kept within the schedule
// area and the last one is GRAPH_RT. A cell whose boundaries coincide, or whose left boundary
// is at GRAPH_RT, draws nothing and is left out; a label is kept only where `keep` says so.
std::vector<HeadingCell> MakeCells(AppState& app, std::vector<std::int32_t> bounds,
                                   const std::vector<std::string>& labels,
                                   platform::DrawingContext* measure, const KeepLabel& keep);

// Width of a text in the measuring context (0 without one).
int TextWidth(platform::DrawingContext* measure, const std::string& text);

}  // namespace korvane
