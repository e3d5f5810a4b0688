/*
 * Converts between calendar dates, running day counts and chart positions, and builds the cells of
 * a heading row. A generator takes the scale from ScaleOf, turns day numbers into logical
 * boundaries, steps dates through SerialDay and DateOfSerial, and hands boundaries and labels to
 * MakeCells, which converts to device x through getx. The date functions share the calendar's
 * mdays table and call RebuildMonthDays or CheckLeapYear before reading it, so they take the
 * calendar as non-const.
 */
#include "timescale/gridcell.h"

#include <algorithm>
#include <cstdlib>

#include "shell/app_state.h"
#include "timescale/date.h"
#include "timescale/getxy.h"

namespace korvane {

namespace {

constexpr int kMinYear = 0;
constexpr int kMaxYear = 9999;

int ClampMonth(int month) {
    return std::clamp(month, 1, 12);
}

// Days of the years before `year`, counted from year 0.
std::int64_t DaysBeforeYear(const Calendar& cal, std::int64_t year) {
    // Twelve months of equal length, taken from the first entry of mdays; the table must be
    // rebuilt before this is called.
    if (cal.bGeneric) return year * 12 * cal.mdays[0];
    return year * 365 + (year + 3) / 4;  // every year divisible by 4 is a leap year
}

}  // namespace

TimeScale ScaleOf(const AppState& app) {
    TimeScale s;
    s.left = app.geometry.GRAPH_LEFT;
    // A right edge left of GRAPH_LEFT would give a negative width and clamp bounds in the wrong
    // order; days is kept at 1 or more because DayEndX divides by it.
    s.right = std::max(app.geometry.GRAPH_RT, app.geometry.GRAPH_LEFT);
    s.days = std::max<std::int64_t>(1, app.calendar.Cum_End);
    return s;
}

std::int32_t DayStartX(const TimeScale& scale, std::int64_t n) {
    // Day n starts exactly where day n - 1 ends, so neighbouring cells share a boundary without a
    // rounding gap.
    return DayEndX(scale, n - 1);
}

std::int32_t DayEndX(const TimeScale& scale, std::int64_t n) {
    // Multiplying before dividing keeps rounding from adding up: with left 100, width 1000 and 3
    // days, the days end at 433, 766 and 1100.
    const std::int64_t x = scale.left + scale.width() * n / scale.days;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(x, scale.left, scale.right));
}

int MonthLength(Calendar& cal, int month, int year) {
    // Must precede the read of mdays, since the length of February depends on the year.
    CheckLeapYear(cal, static_cast<std::int16_t>(std::clamp(year, kMinYear, kMaxYear)));
    return cal.mdays[static_cast<std::size_t>(ClampMonth(month) - 1)];
}

std::int64_t SerialDay(Calendar& cal, const DateRec& date) {
    RebuildMonthDays(cal);
    const int year = std::clamp<int>(date.year, kMinYear, kMaxYear);
    const int month = ClampMonth(date.month);
    std::int64_t days = DaysBeforeYear(cal, year);
    for (int m = 1; m < month; ++m) days += MonthLength(cal, m, year);
    const int day = std::clamp<int>(date.day, 1, MonthLength(cal, month, year));
    return days + day - 1;
}

DateRec DateOfSerial(Calendar& cal, std::int64_t serial) {
    RebuildMonthDays(cal);
    // Keeps the result within years 0 to 9999; a step past either end stops at the first or last
    // day.
    serial = std::clamp<std::int64_t>(serial, 0, DaysBeforeYear(cal, kMaxYear + 1) - 1);
    const std::int64_t perYear = cal.bGeneric ? 12 * cal.mdays[0] : 365;
    // First estimate, from 1461 days in four years; the loops below settle on the year that
    // contains the serial.
    std::int64_t year = cal.bGeneric ? serial / perYear : serial * 4 / 1461;
    while (year > kMinYear && DaysBeforeYear(cal, year) > serial) --year;
    while (year < kMaxYear && DaysBeforeYear(cal, year + 1) <= serial) ++year;
    // Zero-based day within the year, reduced month by month, hence the + 1 when the day is
    // written.
    std::int64_t rest = serial - DaysBeforeYear(cal, year);
    int month = 1;
    const int y = static_cast<int>(year);
    while (month < 12 && rest >= MonthLength(cal, month, y)) rest -= MonthLength(cal, month++, y);
    return DateRec{static_cast<std::int16_t>(month), static_cast<std::int16_t>(rest + 1),
                   static_cast<std::int16_t>(year), 0};
}

std::int64_t DayNumber(Calendar& cal, const DateRec& date) {
    return SerialDay(cal, date) - SerialDay(cal, cal.StartDate) + 1;
}

DateRec AddDays(Calendar& cal, const DateRec& date, std::int64_t days) {
    return DateOfSerial(cal, SerialDay(cal, date) + days);
}

void AddMonths(int& month, int& year, std::int64_t count) {
    // Zero-based month index: November plus 3 gives 13, which is one year on and index 1,
    // February.
    const std::int64_t index = static_cast<std::int64_t>(ClampMonth(month) - 1) + count;
    std::int64_t years = index / 12;
    std::int64_t within = index % 12;
    // Division truncates toward zero, so January minus 1 gives index -1 and remainder -1; this
    // turns it into December of the year before.
    if (within < 0) {
        within += 12;
        --years;
    }
    month = static_cast<int>(within) + 1;
    year = static_cast<int>(std::clamp<std::int64_t>(year + years, kMinYear, kMaxYear));
}

int CellFrequency(int freq, int cap) {
    const int f = std::abs(freq);
    // The upper bound is raised to at least 1 because std::clamp needs its bounds in order.
    return std::clamp(f, 1, std::max(1, cap));
}

std::string TwoDigitYear(int year) {
    return std::to_string(std::abs(year) % 100);
}

std::string RunningNumber(std::int64_t value) {
    return std::to_string(value < 0 ? -value : value);
}

int TextWidth(platform::DrawingContext* measure, const std::string& text) {
    return measure != nullptr ? measure->textExtent(text).cx : 0;
}

std::vector<HeadingCell> MakeCells(AppState& app, std::vector<std::int32_t> bounds,
                                   const std::vector<std::string>& labels,
                                   platform::DrawingContext* measure, const KeepLabel& keep) {
    std::vector<HeadingCell> cells;
    if (bounds.size() < 2) return cells;
    const TimeScale scale = ScaleOf(app);
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        bounds[i] = std::clamp(bounds[i], scale.left, scale.right);
        if (i > 0) bounds[i] = std::max(bounds[i], bounds[i - 1]);  // cells never run back
    }
    // Whatever the generator computed for the end, the last cell closes at the edge of the
    // schedule area.
    bounds.back() = scale.right;

    const int count = static_cast<int>(bounds.size()) - 1;
    const int rightEnd = getx(app, scale.right);
    for (int i = 0; i < count; ++i) {
        const std::int32_t left = bounds[static_cast<std::size_t>(i)];
        const std::int32_t right = bounds[static_cast<std::size_t>(i) + 1];
        // Skipped cells still use up their index, so labels stay matched to their boundaries and
        // fit.index counts them too.
        if (left == right || left >= scale.right) continue;
        HeadingCell cell;
        cell.left = getx(app, left);
        cell.right = getx(app, right);
        // The sum is taken in 64 bits so that two large coordinates cannot overflow.
        cell.middle = getx(app, static_cast<std::int32_t>((std::int64_t{left} + right) / 2));
        const auto k = static_cast<std::size_t>(i);
        if (k < labels.size() && !labels[k].empty()) {
            LabelFit fit;
            fit.index = i;
            fit.count = count;
            fit.labelWidth = TextWidth(measure, labels[k]);
            fit.cellWidth = cell.right - cell.left;
            fit.middle = cell.middle;
            fit.rightEnd = rightEnd;
            // An empty `keep` accepts every label. A refused label leaves the cell in the row, so
            // its boundary line is still drawn.
            if (!keep || keep(fit)) cell.label = labels[k];
        }
        cells.push_back(std::move(cell));
    }
    return cells;
}

}  // namespace korvane
