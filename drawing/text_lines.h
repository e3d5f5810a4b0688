#pragma once
// Splitting texts into their lines, expanding tabs and measuring a text's height, for the texts
// the drawing pass writes line by line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drawing_context.h"

namespace korvane {

// Tab stops every this many characters.
inline constexpr int kTabStopChars = 8;

// The lines of a text, split at carriage return, line feed or the pair of them; a text
// without breaks is one line, an empty text none.
std::vector<std::string_view> SplitLines(std::string_view text);

// The text with every tab replaced by the spaces up to the next tab stop.
std::string ExpandTabs(std::string_view text);

// Height of the text in the font on the context; the context's font is put back. An empty
// font measures in the context's current font.
int TextHeightIn(platform::DrawingContext& dc, const std::optional<platform::Font>& font,
                 std::string_view text);

}  // namespace korvane
