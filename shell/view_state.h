#pragma once
// The view and interaction state of the main window: page, zoom, scrolling, selection, modes.
#include <cstdint>

namespace korvane {

struct ViewState {
    std::int16_t CUR_PAGE = 1;
    std::int16_t Mag_Factor = 100;
    std::int16_t bNewSession = 1;
};

}  // namespace korvane
