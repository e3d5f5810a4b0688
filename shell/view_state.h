#pragma once
// The view and interaction state of the main window: page, zoom, scrolling, selection, modes.
#include <cstdint>

namespace korvane {

struct ViewState {
    std::int16_t CUR_PAGE = 1;
    std::int16_t Mag_Factor = 100;  // 0 fit in window, else percent
    std::int16_t nHscrollPos = 0;
    std::int16_t nVscrollPos = 0;
    std::int16_t xChar = 8;  // system font cell
    std::int16_t yChar = 16;
    std::int16_t bNewSession = 1;
};

}  // namespace korvane
