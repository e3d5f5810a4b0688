#pragma once
// The classic face names that charts carry, mapped to installed faces with the same metrics,
// so that text keeps its width and line breaks. The table is documented in docs/FONTS.md.
#include <string>
#include <string_view>

namespace korvane::platform {

// The installed face for a classic name, compared without regard to case ("Helv" and "HELV"
// both give "Liberation Sans"). Names outside the table come back unchanged; the drawing
// backend then lets the font system pick its nearest face.
std::string ResolveFaceName(std::string_view classic);

}  // namespace korvane::platform
