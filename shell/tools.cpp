#include "shell/tools.h"

#include "shell/app_state.h"

namespace korvane {

void InvalidateToolbox(AppState& app, std::optional<platform::Rect> rect) {
    if (app.sys.window != nullptr) app.sys.window->invalidateToolbox(rect);
}

}  // namespace korvane
