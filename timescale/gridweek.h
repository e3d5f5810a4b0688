#pragma once
// Weekly heading rows and grid lines. A week ends on the weekday WKEndday (0 Sunday to 6
// Saturday); the first cell ends after the first such day on or after the start date.
// DoGridWeek (timescale/grid.h) draws nothing for charts that start before 1900, where no
// weekday can be computed, and otherwise leaves the row to DoGridWeekDay.
#include "timescale/date_types.h"
#include "timescale/grid.h"

namespace korvane {

struct AppState;

// The first date on or after `date` whose weekday is WKEndday.
DateRec GetWeekEndDay(AppState& app, const DateRec& date);

// The weekly row itself: boundaries at the end of every f-th week-end day (every week for the
// date formats 1 and 2 in heading mode), labels by the week that ends at each cell's right
// boundary.
GridRow DoGridWeekDay(AppState& app, const GridRequest& req);

}  // namespace korvane
