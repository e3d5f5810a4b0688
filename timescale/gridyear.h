#pragma once
// Yearly heading rows and grid lines: calendar years and fiscal years (DoGridYear) and
// numbered years (DoGridYearGeneric), declared with the other generators in timescale/grid.h.
//
// A year begins in January, a fiscal year in month FYStartMon + 1. A fiscal year that starts
// in January to June is named after the calendar year in which it starts, one that starts in
// July to December after the year in which it ends; "Add 1 Year" names every fiscal year one
// year on. Fiscal start months of 12 and more come only from older chart files: above 49 they
// lose 50, and such fiscal years are always named after the year in which they end.
#include "timescale/grid.h"

namespace korvane {

struct AppState;

// The label year of the first cell of a yearly row: the start year, and for fiscal years the
// fiscal naming rule above. `fiscal` applies that rule whatever the format (the quarterly
// rows name their years by it too).
int FirstLabelYear(const AppState& app, int fyStartMon, bool fiscal);

// The month (1-12) in which the year of a yearly row begins.
int YearFirstMonth(int fyStartMon, bool fiscal);

}  // namespace korvane
