#include "install/script.h"

#include "platform/text.h"

namespace korvane::install {

namespace {

// Blanks and tabs; line ends are not among them.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsLineSpace(char c) {
    return platform::IsBlank(c);
}

// Where the key of a line ends: its first "=" outside quotes, or npos.
std::size_t KeyEnd(std::string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == '=' && !quoted) return i;
    }
    return std::string_view::npos;
}

std::string CleanField(std::string_view raw) {
    std::string out;
    for (char c : raw)
        if (c != '"') out += c;
    std::size_t begin = 0;
    while (begin < out.size() && IsLineSpace(out[begin])) ++begin;
    std::size_t end = out.size();
    while (end > begin && IsBlank(out[end - 1])) --end;
    return out.substr(begin, end - begin);
}

bool IsHeader(std::string_view line) {
    return !line.empty() && line.front() == '[';
}

// The name in a header line: what stands between "[" and "]" (or the line's end), its
// quotes dropped as a field's are.
std::string HeaderName(std::string_view line) {
    std::string_view name = line.substr(1);
    const std::size_t close = name.find(']');
    if (close != std::string_view::npos) name = name.substr(0, close);
    std::string out;
    for (char c : name)
        if (c != '"') out += c;
    return out;
}

}  // namespace

std::string TransformScript(std::string_view text) {
    std::string block;
    block.reserve(text.size() + 3);
    bool quoted = false;
    bool lineHasText = false;
    std::size_t i = 0;
    // Blank lines and space at the very start go, as after every line end.
    auto skipToNextLine = [&] {
        while (i < text.size() && IsLineSpace(text[i])) ++i;
        if (i < text.size() && text[i] == '[') block += '\0';
    };
    skipToNextLine();
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            // A quote left open ends with its line, so that it cannot swallow the script.
            quoted = false;
            block += '\0';
            lineHasText = false;
            ++i;
            skipToNextLine();
            continue;
        }
        ++i;
        if (c == '\r' || c == '\0') continue;
        if (!quoted && IsBlank(c)) continue;
        if (!quoted && c == ';') {
            while (i < text.size() && text[i] != '\n') ++i;
            continue;
        }
        if (c == '"') quoted = !quoted;
        block += c;
        lineHasText = true;
    }
    if (lineHasText) block += '\0';
    block += '\0';
    block += '\0';
    block += '\x1a';
    return block;
}

Script::Script(std::string_view block) {
    // The end marker (two NULs and the byte 26) is not a line.
    if (block.size() >= 3 && block.substr(block.size() - 3) == std::string_view("\0\0\x1a", 3))
        block.remove_suffix(3);
    std::size_t start = 0;
    while (start < block.size()) {
        std::size_t end = block.find('\0', start);
        if (end == std::string_view::npos) end = block.size();
        if (end > start) lines_.emplace_back(block.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<std::string> Script::section(std::string_view name) const {
    std::vector<std::string> out;
    bool inside = false;
    for (const std::string& line : lines_) {
        if (IsHeader(line)) {
            // A section that appears twice is read as one.
            inside = platform::EqualNoCase(HeaderName(line), name);
            continue;
        }
        if (inside) out.push_back(line);
    }
    return out;
}

std::optional<std::string> Script::lookup(std::string_view reference) const {
    const std::size_t dot = reference.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view key = reference.substr(dot + 1);
    for (const std::string& line : section(reference.substr(0, dot))) {
        const std::optional<std::string> lineKey = ScriptField(line, 0);
        if (lineKey && platform::EqualNoCase(*lineKey, key)) return FieldOrEmpty(line, 1);
    }
    return std::nullopt;
}

std::optional<std::string> ScriptField(std::string_view line, int n) {
    if (n < 0) return std::nullopt;
    const std::size_t keyEnd = KeyEnd(line);
    if (n == 0) {
        if (keyEnd == std::string_view::npos) return std::nullopt;
        return CleanField(line.substr(0, keyEnd));
    }
    std::string_view values = keyEnd == std::string_view::npos ? line : line.substr(keyEnd + 1);
    bool quoted = false;
    int field = 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= values.size(); ++i) {
        const bool end = i == values.size();
        if (!end && values[i] == '"') quoted = !quoted;
        if (end || (values[i] == ',' && !quoted)) {
            if (field == n) return CleanField(values.substr(start, i - start));
            ++field;
            start = i + 1;
        }
    }
    return std::nullopt;
}

std::string FieldOrEmpty(std::string_view line, int n) {
    return ScriptField(line, n).value_or(std::string());
}

}  // namespace korvane::install
