/*
 * Builds a yearly row as a list of x boundaries, starting at the left edge of the schedule, and
 * one label for each gap between neighbours, then hands both to MakeCells. DoGridYear passes the
 * generic format on to DoGridYearGeneric and handles calendar and fiscal years itself. For fiscal
 * years YearFirstMonth places the boundaries and FirstLabelYear names the first cell; both decode
 * FYStartMon through FiscalMonthIndex, so they agree on the start month. In grid mode the label
 * list stays empty.
 */
#include "timescale/gridyear.h"

#include <string>
#include <vector>

#include "resources/message_table.h"
#include "shell/app_state.h"
#include "timescale/gridcell.h"

namespace korvane {

namespace {

constexpr int kMaxYearCells = 199;
constexpr int kMaxYearFrequency = 100;
constexpr int kOldFiscalOffset = 50;
constexpr int kLastFirstHalfMonth = 5;  // FYStartMon of June

// FYStartMon as stored by older chart files (12 and more) is "old style".
bool OldStyleFiscal(int fyStartMon) {
    return fyStartMon >= 12;
}

// Gives the start month as 0 (January) to 11. A stored 6 and an old-style 56 both give 6, July; 12
// gives 0. The second remainder keeps negative values in range, so -1 gives 11.
int FiscalMonthIndex(int fyStartMon) {
    if (OldStyleFiscal(fyStartMon) && fyStartMon > 49) fyStartMon -= kOldFiscalOffset;
    return ((fyStartMon % 12) + 12) % 12;
}

std::string YearLabel(int format, int year) {
    switch (format) {
        case 2:
            return TwoDigitYear(year);
        case 3:
            return "'" + TwoDigitYear(year);
        case kYearlyFiscalFormat:
            return "FY" + TwoDigitYear(year);
        default:
            return std::to_string(year);
    }
}

bool LabelFits(const LabelFit& fit) {
    return fit.labelWidth <= fit.cellWidth;
}

}  // namespace

int YearFirstMonth(int fyStartMon, bool fiscal) {
    return fiscal ? FiscalMonthIndex(fyStartMon) + 1 : 1;
}

int FirstLabelYear(const AppState& app, int fyStartMon, bool fiscal) {
    const DateRec& start = app.calendar.StartDate;
    int year = start.year;
    if (!fiscal) return year;
    // Added before the two naming rules part, so it shifts old-style and newer fiscal years alike.
    if (app.format.Add_1_Year != 0) ++year;
    const int firstMonth = YearFirstMonth(fyStartMon, true);
    if (OldStyleFiscal(fyStartMon)) {
        // Named after the year in which the fiscal year holding the start date ends.
        const int begins = start.month >= firstMonth ? 0 : -1;
        // With a July start (56), March 1995 lies in the year begun in 1994, so -1 + 1 gives 1995;
        // September 1995 gives 0 + 1, thus 1996. A January start ends in the year it begins, so
        // nothing is added.
        const int ends = begins + (firstMonth > 1 ? 1 : 0);
        return year + ends;
    }
    // April start (3): February 1995 still belongs to 1994. July start (6): September 1995 is
    // already 1996, while March 1995 stays 1995.
    if (FiscalMonthIndex(fyStartMon) <= kLastFirstHalfMonth) {
        if (start.month < firstMonth) --year;
    } else if (start.month >= firstMonth) {
        ++year;
    }
    return year;
}

GridRow DoGridYear(AppState& app, const GridRequest& req) {
    if (req.format == kYearlyGenericFormat) return DoGridYearGeneric(app, req);
    Calendar& cal = app.calendar;
    const DateRec start = cal.StartDate;
    const int f = CellFrequency(req.freq, kMaxYearFrequency);
    const bool fiscal = req.format == kYearlyFiscalFormat;
    const int firstMonth = YearFirstMonth(req.fyStartMon, fiscal);

    GridRow row;
    const int counted = (cal.EndDate.year - start.year + 2) / f;
    // The message does not end the call: cells are still built, up to the cap in the loop below.
    if (!req.grid && counted > kMaxYearCells) row.message = kMsgMaxYears;

    // The first cell ends a whole f years after a start on the year's first month, else at the
    // next beginning of a year; then every f years. The boundaries stop at the end of the
    // schedule, so a row never has fewer cells than the span needs.
    const TimeScale scale = ScaleOf(app);
    std::vector<std::int32_t> bounds{scale.left};
    int year = start.year;
    DateRec boundary;
    // For calendar years with f = 1, a start on 15 January 1995 puts the first boundary on 15
    // January 1996, and the later ones on 1 January.
    if (start.month == firstMonth) {
        year += f;
        boundary = DateRec{start.month, start.day, static_cast<std::int16_t>(year), 0};
    } else {
        // With a July fiscal year and f = 1, a start in September 1995 leads to 1 July 1996; a
        // start in March 1995 finds 1 July still ahead in the same year.
        if (firstMonth < start.month) year += f;
        boundary =
            DateRec{static_cast<std::int16_t>(firstMonth), 1, static_cast<std::int16_t>(year), 0};
    }
    while (true) {
        const std::int32_t x = DayStartX(scale, DayNumber(cal, boundary));
        bounds.push_back(x);
        // Stops at 200 boundaries, which make 199 cells, even if the schedule runs on.
        if (x >= scale.right || static_cast<int>(bounds.size()) > kMaxYearCells) break;
        year += f;
        boundary =
            DateRec{static_cast<std::int16_t>(firstMonth), 1, static_cast<std::int16_t>(year), 0};
    }

    std::vector<std::string> labels;
    if (!req.grid) {
        const int first = FirstLabelYear(app, req.fyStartMon, fiscal);
        for (std::size_t i = 0; i + 1 < bounds.size(); ++i)
            labels.push_back(YearLabel(req.format, first + static_cast<int>(i) * f));
    }
    row.cells = MakeCells(app, bounds, labels, req.measure, LabelFits);
    return row;
}

// Ignores the fiscal start month: boundaries fall on 1 January, and the labels count from startVal
// in steps of f, so 1 with f = 2 gives 1, 3, 5.
GridRow DoGridYearGeneric(AppState& app, const GridRequest& req) {
    Calendar& cal = app.calendar;
    const int f = CellFrequency(req.freq, kMaxYearFrequency);
    const TimeScale scale = ScaleOf(app);
    std::vector<std::int32_t> bounds{scale.left};
    for (int year = cal.StartDate.year + f;; year += f) {
        const DateRec boundary{1, 1, static_cast<std::int16_t>(year), 0};
        const std::int32_t x = DayStartX(scale, DayNumber(cal, boundary));
        bounds.push_back(x);
        // The year test ends the loop should no boundary reach the right edge.
        if (x >= scale.right || year > 9999) break;
    }
    std::vector<std::string> labels;
    if (!req.grid) {
        for (std::size_t i = 0; i + 1 < bounds.size(); ++i)
            labels.push_back(
                RunningNumber(std::int64_t{req.startVal} + static_cast<std::int64_t>(i) * f));
    }
    GridRow row;
    row.cells = MakeCells(app, bounds, labels, req.measure, LabelFits);
    return row;
}

}  // namespace korvane
