#pragma once
// The toolbox's tools: what asks for its repaint.
#include <optional>

#include "platform/geometry.h"

namespace korvane {

struct AppState;

// Marks a rectangle of the toolbox's tools (its client coordinates; nullopt: all of them)
// for repainting.
void InvalidateToolbox(AppState& app, std::optional<platform::Rect> rect = std::nullopt);

}  // namespace korvane
