// Daily heading rows and grid lines: cells of f days from the start, the last cell holding the
// days that remain.
#include <string>
#include <vector>

#include "platform/text.h"
#include "resources/message_table.h"
#include "shell/app_state.h"
#include "timescale/date.h"
#include "timescale/getxy.h"
#include "timescale/grid.h"
#include "timescale/gridcell.h"

namespace korvane {

namespace {

constexpr int kMaxDayCells = 398;
constexpr int kMaxDayFrequency = 28;
constexpr int kFirstWeekdayYear = 1900;

bool KeepDayLabel(const LabelFit& fit) {
    return fit.middle < fit.rightEnd;
}

// Whether each cell, from the first on, is wide enough for full weekday names: once one cell
// is narrower than "Wednesday", that cell and all after it show first letters only.
std::vector<bool> FullNameCells(AppState& app, const std::vector<std::int32_t>& bounds,
                                platform::DrawingContext* measure) {
    const int needed = TextWidth(measure, "Wednesday");
    std::vector<bool> full;
    bool roomy = true;
    for (std::size_t k = 0; k + 1 < bounds.size(); ++k) {
        const std::int32_t right = k + 2 == bounds.size() ? ScaleOf(app).right : bounds[k + 1];
        if (getx(app, right) - getx(app, bounds[k]) < needed) roomy = false;
        full.push_back(roomy);
    }
    return full;
}

}  // namespace

GridRow DoGridDay(AppState& app, const GridRequest& req) {
    Calendar& cal = app.calendar;
    const DateRec start = cal.StartDate;
    const TimeScale scale = ScaleOf(app);
    const int f = CellFrequency(req.freq, kMaxDayFrequency);
    const std::int64_t cells = (scale.days + f - 1) / f;
    GridRow row;
    if (cells > kMaxDayCells) {
        if (!req.grid) row.message = kMsgTooManyDays;
        return row;
    }
    std::vector<std::int32_t> bounds{scale.left};
    for (std::int64_t k = 1; k <= cells; ++k) bounds.push_back(DayEndX(scale, k * f));

    std::vector<std::string> labels;
    if (!req.grid) {
        // Before 1900 no weekday is known, and every format counts the days.
        const int format = start.year < kFirstWeekdayYear ? 3 : req.format;
        const std::vector<bool> fullNames =
            format == 2 ? FullNameCells(app, bounds, req.measure) : std::vector<bool>{};
        for (std::int64_t k = 0; k < cells; ++k) {
            const DateRec day = AddDays(cal, start, k * f);
            if (format == 2) {
                const auto weekday = static_cast<std::size_t>(GetWeekDay(day));
                const std::string& name = app.names.IntlData[weekday].DayName;
                labels.push_back(fullNames[static_cast<std::size_t>(k)]
                                     ? name
                                     : platform::FirstCharacters(name, 1));
            } else if (format == 3) {
                labels.push_back(RunningNumber(req.startVal + k * f));
            } else {
                labels.push_back(std::to_string(day.day));
            }
        }
    }
    row.cells = MakeCells(app, bounds, labels, req.measure, KeepDayLabel);
    return row;
}

}  // namespace korvane
