#pragma once
// The chart's format settings: everything that gives a chart its look, kept in its template.
// Start-up values: initvars.
#include <cstdint>

namespace korvane {

struct ChartFormat {
    // Page layout (lengths in inches).
    double xuser_inch = 11.0;
    double yuser_inch = 8.5;
    double Chart_Horz = 10.5;
    double Chart_Vert = 8.0;
    float Col1_Width = 3.0f;
    float OptCol1_Width = 0.0f;
    float OptCol2_Width = 0.0f;
    double Legend_Ht = 0.0;
    std::int16_t Lines_Per_Page = 7;
};

}  // namespace korvane
