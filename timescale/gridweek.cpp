#include "timescale/gridweek.h"

#include <string>
#include <vector>

#include "resources/message_table.h"
#include "shell/app_state.h"
#include "timescale/date.h"
#include "timescale/gridcell.h"

namespace korvane {

namespace {

constexpr int kMaxWeekCells = 198;
constexpr int kMaxWeekFrequency = 52;
constexpr int kWeeksPerYear = 52;
constexpr int kFirstWeekdayYear = 1900;
constexpr double kLabelShare = 0.8;

// The date formats: the day of the month of the week's first or last day.
bool DateFormat(int format) {
    return format == 1 || format == 2;
}

std::string WeekLabel(AppState& app, int format, const DateRec& weekEnd, std::int64_t running) {
    switch (format) {
        case 1:
            return std::to_string(AddDays(app.calendar, weekEnd, -6).day);
        case 2:
            return std::to_string(weekEnd.day);
        case 3: {
            std::int64_t n = running;
            while (n > kWeeksPerYear) n -= kWeeksPerYear;
            return RunningNumber(n);
        }
        default:
            return RunningNumber(running);
    }
}

// The first cell's label needs a little more room than 0.8 of it; the last cell's needs as
// much and a middle before the end of the schedule; the labels between are always written.
bool KeepWeekLabel(const LabelFit& fit) {
    if (fit.index == 0 && !(kLabelShare * fit.labelWidth < fit.cellWidth)) return false;
    if (fit.index == fit.count - 1) {
        if (fit.cellWidth < kLabelShare * fit.labelWidth) return false;
        if (fit.middle >= fit.rightEnd) return false;
    }
    return true;
}

}  // namespace

DateRec GetWeekEndDay(AppState& app, const DateRec& date) {
    const int weekEnd = ((app.calendar.WKEndday % 7) + 7) % 7;
    const int weekday = GetWeekDay(date);
    return AddDays(app.calendar, date, (weekEnd - weekday + 7) % 7);
}

GridRow DoGridWeek(AppState& app, const GridRequest& req) {
    if (app.calendar.StartDate.year < kFirstWeekdayYear) return GridRow{};
    return DoGridWeekDay(app, req);
}

GridRow DoGridWeekDay(AppState& app, const GridRequest& req) {
    Calendar& cal = app.calendar;
    const DateRec start = cal.StartDate;
    const TimeScale scale = ScaleOf(app);
    const int f = CellFrequency(req.freq, kMaxWeekFrequency);
    // Date labels name single weeks, so their cells step by one week whatever the frequency.
    const int step = (!req.grid && DateFormat(req.format)) ? 1 : f;
    const std::int64_t stepDays = std::int64_t{7} * step;

    const std::int64_t firstEnd = DayNumber(cal, GetWeekEndDay(app, start));
    const std::int64_t inner =
        firstEnd < scale.days ? (scale.days - 1 - firstEnd) / stepDays + 1 : 0;
    const std::int64_t cells = inner + 1;

    GridRow row;
    if (cells > kMaxWeekCells) {
        if (!req.grid) row.message = kMsgNoRoomForWeeks;
        return row;
    }
    std::vector<std::int32_t> bounds{scale.left};
    for (std::int64_t k = 0; k < cells; ++k)
        bounds.push_back(DayEndX(scale, firstEnd + k * stepDays));

    std::vector<std::string> labels;
    if (!req.grid) {
        for (std::int64_t k = 0; k < cells; ++k) {
            const DateRec weekEnd = AddDays(cal, start, firstEnd - 1 + k * stepDays);
            labels.push_back(WeekLabel(app, req.format, weekEnd, req.startVal + k * f));
        }
    }
    row.cells = MakeCells(app, bounds, labels, req.measure, KeepWeekLabel);
    return row;
}

}  // namespace korvane
