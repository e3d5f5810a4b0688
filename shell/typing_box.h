#pragma once
// What the typing code shares about the edit box: the box itself, measuring a text in the
// font it is given, hiding it and repainting what it covered.
#include <optional>
#include <string_view>

#include "platform/drawing_context.h"
#include "platform/edit_box.h"

namespace korvane {

struct AppState;

// The main window's edit box; nullptr where there is none.
platform::EditBox* TypingBox(AppState& app);

// The height and width of a text in a font, measured on the window (0 x 0 without one).
platform::Size MeasureInFont(AppState& app, const std::optional<platform::Font>& font,
                             std::string_view text);

// Hides the box (out of sight), repaints the part of the window it covered together with
// `alsoRepaint`, and gives the main window the focus.
void HideTypingBox(AppState& app, const platform::Rect& alsoRepaint);

}  // namespace korvane
