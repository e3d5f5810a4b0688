#pragma once
// The page areas in logical units (10000 across and down the paper), recomputed by every
// drawing pass, and the values derived from them.
#include <array>
#include <cstdint>

namespace korvane {

inline constexpr int kHeadingRows = 4;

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

    // Date-heading rows: the bottom of each top row and of each bottom row, by row position;
    // toptype lists the heading levels in use in level order, numtop is the index of the last
    // one (-1 = none).
    std::array<std::int16_t, kHeadingRows> TopGridPos{};
    std::array<std::int16_t, kHeadingRows> BotGridPos{};
    std::array<std::int16_t, kHeadingRows> toptype{};
    std::int16_t numtop = -1;
    std::int16_t THRD_BOT = 2000;  // top of the task-line area

    // The lines of the current page.
    std::int16_t first_kvn = 0;
    std::int16_t last_kvn = 6;
    float yinckeep = 0.0f;  // height of one task line in logical units

    std::int32_t Cum_CurdPos = 0;  // device x of the current-date line
    std::int32_t TstXpos = 0;      // logical offset from GRAPH_LEFT of the last date position

    // Title block positions in device units of the page (set by the title drawing).
    std::int16_t Titl1_Ypos = 0;
    std::int16_t Titl2_Ypos = 0;
    std::int16_t Titl3_Ypos = 0;
    // Window position of the current-date label (scroll subtracted).
    std::int16_t Curd_left = 0;
    std::int16_t Curd_top = 0;
};

}  // namespace korvane
