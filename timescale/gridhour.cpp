// Hourly heading rows and grid lines. An hour counter starts at the level's start number on
// the start date and grows by the frequency; past 24 it moves on to the next day. The first
// cell starts at that first hour, each cell is labelled by the hour at its left boundary.
#include <string>
#include <vector>

#include "resources/message_table.h"
#include "shell/app_state.h"
#include "timescale/grid.h"
#include "timescale/gridcell.h"

namespace korvane {

namespace {

constexpr int kMaxHourCells = 200;
constexpr int kMaxHourFrequency = 48;
constexpr int kHoursPerDay = 24;

// An hour counter on a day of the schedule (day 0 is the start date).
struct HourCount {
    std::int64_t day = 0;
    std::int64_t hour = 1;
    void normalise() {
        while (hour > kHoursPerDay) {
            hour -= kHoursPerDay;
            ++day;
        }
    }
    // Position in twenty-fourths of a day from the start of the schedule; a counter of 0 or
    // below stands for the middle of its day.
    std::int64_t twentyFourths() const {
        const std::int64_t t = day * kHoursPerDay + (hour > 0 ? hour : kHoursPerDay / 2);
        return t < 0 ? 0 : t;
    }
};

std::string HourLabel(int format, std::int64_t hour, std::int64_t running) {
    const std::int64_t h = hour < 1 ? 12 : hour;
    const std::string n = std::to_string(h);
    switch (format) {
        case 2:
            return std::to_string(h > 12 ? h - 12 : h);
        case 3:
            if (h < 12) return n + "am";
            if (h == 12) return "12pm";
            if (h < kHoursPerDay) return std::to_string(h - 12) + "pm";
            return "12am";
        case 4:
            return h < 10 ? "0" + n + "00" : n + "00";
        case 5:
            return RunningNumber(running);
        default:
            return n;
    }
}

// The first cell's label only when it fits; the last cell's when it fits and its middle lies
// before the end of the schedule; the others always.
bool KeepHourLabel(const LabelFit& fit) {
    const bool fits = fit.labelWidth <= fit.cellWidth;
    if (fit.index == 0 && !fits) return false;
    if (fit.index == fit.count - 1 && (!fits || fit.middle >= fit.rightEnd)) return false;
    return true;
}

}  // namespace

GridRow DoGridHour(AppState& app, const GridRequest& req) {
    const TimeScale scale = ScaleOf(app);
    const int f = CellFrequency(req.freq, kMaxHourFrequency);
    GridRow row;
    if (scale.days * kHoursPerDay / f > kMaxHourCells) {
        row.message = kMsgTooManyHours;  // in grid mode too
        return row;
    }
    const std::int64_t endTwentyFourths = scale.days * kHoursPerDay;

    std::vector<std::int32_t> bounds;
    std::vector<std::int64_t> hours;
    HourCount count{0, req.startVal};
    count.normalise();
    // The limit above bounds the cells; the cap only guards against a counter that does not
    // move forward (start numbers of 0 and below).
    for (int guard = 0; guard <= 2 * kMaxHourCells + 2; ++guard) {
        const std::int64_t t = count.twentyFourths();
        if (t >= endTwentyFourths) {
            bounds.push_back(scale.right);
            break;
        }
        bounds.push_back(
            static_cast<std::int32_t>(scale.left + scale.width() * t / endTwentyFourths));
        hours.push_back(count.hour);
        count.hour += f;
        count.normalise();
    }

    std::vector<std::string> labels;
    if (!req.grid) {
        for (std::size_t i = 0; i < hours.size(); ++i)
            labels.push_back(
                HourLabel(req.format, hours[i], req.startVal + static_cast<std::int64_t>(i) * f));
    }
    row.cells = MakeCells(app, bounds, labels, req.measure, KeepHourLabel);
    return row;
}

}  // namespace korvane
