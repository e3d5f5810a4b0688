#pragma once
// Window positions: the view scrolls in character cells, so a page point's window position is
// its device position less xChar x nHscrollPos across and yChar x nVscrollPos down. Hit tests,
// highlights and repaint regions all compare and draw in these.
#include <cstdint>

#include "platform/geometry.h"
#include "shell/app_state.h"
#include "timescale/getxy.h"

namespace korvane {

inline std::int32_t ScrollX(const AppState& app) {
    return app.view.xChar * app.view.nHscrollPos;
}
inline std::int32_t ScrollY(const AppState& app) {
    return app.view.yChar * app.view.nVscrollPos;
}

// The window origin that makes a context draw page device positions where the window shows
// them.
inline platform::Point ScrollOffsets(const AppState& app) {
    return platform::Point{ScrollX(app), ScrollY(app)};
}

// Window positions of logical page coordinates.
inline std::int32_t WinX(const AppState& app, std::int32_t logical) {
    return getx(app, logical) - ScrollX(app);
}
inline std::int32_t WinY(const AppState& app, std::int32_t logical) {
    return gety(app, logical) - ScrollY(app);
}

}  // namespace korvane
