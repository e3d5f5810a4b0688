// Monthly heading rows and grid lines: cells of f months from the first of the start month,
// the last cell running to the end of the schedule.
#include <string>
#include <vector>

#include "platform/text.h"
#include "resources/message_table.h"
#include "shell/app_state.h"
#include "timescale/grid.h"
#include "timescale/gridcell.h"

namespace korvane {

namespace {

constexpr int kMaxMonthCells = 198;
constexpr int kMaxMonthFrequency = 12;
constexpr int kFullNameChars = 10;
constexpr int kShortNameChars = 3;
constexpr double kNameRoom = 0.8;  // share of a cell a month name may take

// How many characters of the month names the row has room for: the full name when 0.8 of
// every tested cell holds "ZZZZZZZZZ", three when it holds "ZZZ", else one. The cells between
// the first and the last are tested, all of them when there are two or fewer.
int MonthNameChars(const std::vector<HeadingCell>& cells, platform::DrawingContext* measure) {
    std::size_t first = 0;
    std::size_t last = cells.size();
    if (cells.size() > 2) {
        first = 1;
        last = cells.size() - 1;
    }
    const auto roomFor = [&](const char* sample) {
        const int width = TextWidth(measure, sample);
        for (std::size_t i = first; i < last; ++i)
            if (kNameRoom * (cells[i].right - cells[i].left) < width) return false;
        return true;
    };
    if (roomFor("ZZZZZZZZZ")) return kFullNameChars;
    if (roomFor("ZZZ")) return kShortNameChars;
    return 1;
}

std::string MonthLabel(const AppState& app, int format, int month, int year, std::int64_t running,
                       int nameChars) {
    const IntlEntry& names = app.names.IntlData[static_cast<std::size_t>(month - 1)];
    switch (format) {
        case 2: {
            std::int64_t n = running;
            while (n > 12) n -= 12;
            return RunningNumber(n);
        }
        case 3:
            return platform::FirstCharacters(names.MonthAbbr, kShortNameChars) + "'" +
                   TwoDigitYear(year);
        case 4:
            return std::to_string(month) + "'" + TwoDigitYear(year);
        case 5:
            return RunningNumber(running);
        default:
            return platform::FirstCharacters(names.MonthName, nameChars);
    }
}

// A label wider than its cell is left out of the first and the last cell only; none is
// written whose middle lies at or beyond the end of the schedule.
bool KeepMonthLabel(const LabelFit& fit) {
    if (fit.middle >= fit.rightEnd) return false;
    const bool outer = fit.index == 0 || fit.index == fit.count - 1;
    return !outer || fit.labelWidth <= fit.cellWidth;
}

}  // namespace

GridRow DoGridMon(AppState& app, const GridRequest& req) {
    Calendar& cal = app.calendar;
    const DateRec start = cal.StartDate;
    const DateRec end = cal.EndDate;
    const int f = CellFrequency(req.freq, kMaxMonthFrequency);
    GridRow row;
    const std::int64_t months =
        std::int64_t{end.year - start.year} * 12 + end.month - start.month + 1;
    const std::int64_t counted = months / f;
    if (counted > kMaxMonthCells) {
        if (!req.grid) row.message = kMsgMaxMonths;
        return row;
    }
    // A span shorter than one cell of f months is still one cell.
    const int cells = static_cast<int>(std::max<std::int64_t>(1, counted));

    const TimeScale scale = ScaleOf(app);
    std::vector<std::int32_t> bounds{scale.left};
    for (int k = 1; k <= cells; ++k) {
        int month = start.month;
        int year = start.year;
        AddMonths(month, year, std::int64_t{k} * f);
        const DateRec boundary{static_cast<std::int16_t>(month), 1, static_cast<std::int16_t>(year),
                               0};
        bounds.push_back(DayStartX(scale, DayNumber(cal, boundary)));
    }

    if (req.grid) {
        row.cells = MakeCells(app, bounds, {}, nullptr, nullptr);
        return row;
    }
    // The name length depends on the widths of the cells, so the cells come first.
    const std::vector<HeadingCell> plain = MakeCells(app, bounds, {}, nullptr, nullptr);
    const int nameChars = MonthNameChars(plain, req.measure);
    std::vector<std::string> labels;
    for (int k = 0; k < cells; ++k) {
        int month = start.month;
        int year = start.year;
        AddMonths(month, year, std::int64_t{k} * f);
        labels.push_back(MonthLabel(app, req.format, month, year,
                                    std::int64_t{req.startVal} + std::int64_t{k} * f, nameChars));
    }
    row.cells = MakeCells(app, bounds, labels, req.measure, KeepMonthLabel);
    return row;
}

}  // namespace korvane
