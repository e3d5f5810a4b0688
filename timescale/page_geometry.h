#pragma once
// The page areas in logical units (10000 across and down the paper), recomputed by every
// drawing pass, and the values derived from them.
#include <cstdint>

namespace korvane {

struct PageGeometry {
    std::int16_t CHART_LEFT = 800;
    std::int16_t CHART_RT = 9250;
    std::int16_t COL1_LEFT = 800;
    std::int16_t COL1_RT = 2500;
    std::int16_t GRAPH_LEFT = 2500;
    std::int16_t GRAPH_RT = 9250;
    std::int16_t OPTCOL1_LEFT = 0;
    std::int16_t OPTCOL1_RT = 0;
    std::int16_t OPTCOL2_LEFT = 0;
    std::int16_t OPTCOL2_RT = 0;
    std::int16_t MIN_BOT = 2500;
    std::int16_t GRAPH_BOT = 9250;
    std::int16_t LEG_TOP = 9250;
    std::int16_t LEG_BOT = 9250;
    std::int16_t MAJ_TOP = 1800;
    std::int16_t MAJ_BOT = 2000;
    std::int16_t logical_pix_x = 9250;
    std::int16_t logical_pix_y = 9250;
};

}  // namespace korvane
