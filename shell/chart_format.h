#pragma once
// The chart's format settings: everything that gives a chart its look, kept in its template.
// Start-up values: initvars.
#include <cstdint>

namespace korvane {

struct ChartFormat {
    // Page layout (lengths in inches).
    double xuser_inch = 11.0;
    double yuser_inch = 8.5;
    std::int16_t Lines_Per_Page = 7;
};

}  // namespace korvane
