// Quarterly heading rows and grid lines. Quarters are counted from the fiscal start month
// (January when FYStartMon is 0). In a heading row every cell is one quarter and the
// frequency only steps the running number of format 7; grid lines fall on every f-th quarter
// boundary.
#include <array>
#include <string>
#include <vector>

#include "platform/text.h"
#include "resources/message_table.h"
#include "shell/app_state.h"
#include "timescale/grid.h"
#include "timescale/gridcell.h"
#include "timescale/gridyear.h"

namespace korvane {

namespace {

constexpr int kMaxQuarterCells = 198;
constexpr int kMaxQuarterFrequency = 20;
constexpr std::array<const char*, 4> kQuarterWords = {"First", "Second", "Third", "Fourth"};

int FiscalStartIndex(int fyStartMon) {
    return ((fyStartMon % 12) + 12) % 12;
}

// The quarter (1-4) that month `month` (1-12) falls in.
int QuarterOf(int month, int fyStartMon) {
    const int fromStart = ((month - 1 - FiscalStartIndex(fyStartMon)) % 12 + 12) % 12;
    return fromStart / 3 + 1;
}

bool StartsQuarter(int month, int fyStartMon) {
    return ((month - 1 - FiscalStartIndex(fyStartMon)) % 12 + 12) % 3 == 0;
}

std::string QuarterLabel(int format, int quarter, int year, std::int64_t running) {
    const std::string q = std::to_string(quarter);
    switch (format) {
        case 2:
            return q;
        case 3:
            return kQuarterWords[static_cast<std::size_t>(quarter - 1)];
        case 4:
            return "Q" + q;
        case 5:
            return q + "Q'" + TwoDigitYear(year);
        case 6:
            return "Q" + q + "'" + TwoDigitYear(year);
        case 7:
            return RunningNumber(running);
        default:
            return platform::FirstCharacters(std::string(MessageText(kMsgQuarterI + quarter - 1)),
                                             4);
    }
}

// Grid lines fall on every f-th quarter boundary, from the first cell on; the end of the
// schedule stays the last boundary.
std::vector<std::int32_t> EveryNthBoundary(const std::vector<std::int32_t>& bounds, int freq) {
    const auto step = static_cast<std::size_t>(CellFrequency(freq, kMaxQuarterFrequency));
    std::vector<std::int32_t> kept;
    for (std::size_t i = 0; i < bounds.size(); i += step) kept.push_back(bounds[i]);
    if (kept.back() != bounds.back()) kept.push_back(bounds.back());
    return kept;
}

}  // namespace

GridRow DoGridQtr(AppState& app, const GridRequest& req) {
    Calendar& cal = app.calendar;
    const DateRec start = cal.StartDate;
    const DateRec end = cal.EndDate;
    GridRow row;
    const int counted =
        (end.year - start.year + 1) * 4 - (start.month - 1) / 3 - (12 - end.month) / 3;
    if (counted > kMaxQuarterCells) {
        if (!req.grid) row.message = kMsgMaxQuarters;
        return row;
    }
    const int cells = std::max(1, counted);

    // From the start month on, each boundary is the first day of the next quarter; a span that
    // reaches past the last of them gets one more cell up to the end.
    const TimeScale scale = ScaleOf(app);
    std::vector<std::int32_t> bounds{scale.left};
    int month = start.month;
    int year = start.year;
    for (int i = 0; i < cells; ++i) {
        do {
            AddMonths(month, year, 1);
        } while (!StartsQuarter(month, req.fyStartMon));
        const DateRec boundary{static_cast<std::int16_t>(month), 1, static_cast<std::int16_t>(year),
                               0};
        bounds.push_back(DayStartX(scale, DayNumber(cal, boundary)));
    }
    if (bounds.back() < scale.right) bounds.push_back(scale.right);
    if (req.grid) {
        row.cells = MakeCells(app, EveryNthBoundary(bounds, req.freq), {}, nullptr, nullptr);
        return row;
    }

    std::vector<std::string> labels;
    const int step = CellFrequency(req.freq, kMaxQuarterFrequency);
    int quarter = QuarterOf(start.month, req.fyStartMon);
    int labelYear = FirstLabelYear(app, req.fyStartMon, true);
    std::int64_t running = req.startVal;
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
        labels.push_back(QuarterLabel(req.format, quarter, labelYear, running));
        running += step;
        if (++quarter > 4) {
            quarter = 1;
            ++labelYear;
        }
    }
    row.cells = MakeCells(app, bounds, labels, req.measure, nullptr);
    return row;
}

}  // namespace korvane
