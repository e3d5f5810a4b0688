/*
 * Cuts text into lines, widens tabs to spaces and measures text height in a given font, leaving
 * the context's font as it was.
 */
#include "drawing/text_lines.h"

#include "platform/text.h"

namespace korvane {

// The results are views into `text`, which must outlive them. "a\r\nb" gives two lines, "a\n\nb"
// three with an empty one between, and a closing break adds no empty line.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t brk = platform::FindLineBreak(text, start);
        if (brk == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, brk - start));
        start = brk + 1;
        if (text[brk] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
    return lines;
}

std::string ExpandTabs(std::string_view text) {
    if (text.find('\t') == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size() + kTabStopChars);
    for (char c : text) {
        if (c != '\t') {
            out.push_back(c);
            continue;
        }
        // At least one space is written: "ab" and a tab fill to 8, while a tab already at column 8
        // goes on to 16.
        do out.push_back(' ');
        while (out.size() % kTabStopChars != 0);
    }
    return out;
}

int TextHeightIn(platform::DrawingContext& dc, const std::optional<platform::Font>& font,
                 std::string_view text) {
    if (!font) return dc.textExtent(text).cy;
    const platform::Font previous = dc.font();
    dc.selectFont(*font);
    const int h = dc.textExtent(text).cy;
    dc.selectFont(previous);
    return h;
}

}  // namespace korvane
