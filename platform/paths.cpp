/*
 * Works on the text of a path alone and never looks at the disk. A component is cut at either
 * separator, so JoinPath can pass a name holding backslashes through FileNameOnly, while other
 * names keep their forward-slash subdirectories.
 */
#include "platform/paths.h"
#include "platform/text.h"

#include <string_view>

namespace korvane::platform {

namespace {

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string_view lastComponent(std::string_view s) {
    std::size_t cut = s.find_last_of("/\\");
    return cut == std::string_view::npos ? s : s.substr(cut + 1);
}

}  // namespace

std::string FileNameOnly(const std::string& text) {
    std::string_view s(text);
    s = s.substr(0, s.find('\0'));
    s = Trimmed(lastComponent(Trimmed(s)));
    // A drive letter in front of a plain name ("C:DEFAULT.KTP").
    if (s.size() >= 2 && isLetter(s[0]) && s[1] == ':') s = Trimmed(s.substr(2));
    // An empty string also ends here, because a search in nothing returns npos; "dir/" and ".."
    // therefore both give "".
    if (s.find_first_not_of('.') == std::string_view::npos) return std::string();
    return std::string(s);
}

std::string JoinPath(const std::string& dir, const std::string& name) {
    std::string plain;
    if (name.find('\\') != std::string::npos) {
        plain = FileNameOnly(name);
    } else {
        std::size_t start = name.find_first_not_of(kPathSeparator);
        if (start != std::string::npos) plain = name.substr(start);
    }
    if (dir.empty()) return plain;
    if (plain.empty()) return dir;
    if (dir.back() == kPathSeparator) return dir + plain;
    return dir + kPathSeparator + plain;
}

bool ExtensionIs(const std::string& path, const std::string& ext) {
    std::string_view want(ext);
    if (!want.empty() && want.front() == '.') want.remove_prefix(1);
    std::string_view name = lastComponent(path);
    // The two extra characters are the dot and at least one before it: "kv3" needs a name of five,
    // so "a.kv3" can pass and ".kv3" cannot. The subtractions below rely on this length.
    if (want.empty() || name.size() < want.size() + 2) return false;
    if (name[name.size() - want.size() - 1] != '.') return false;
    std::string_view tail = name.substr(name.size() - want.size());
    return EqualNoCase(tail, want);
}

std::string DefaultChartDirectory(const std::string& home) {
    return JoinPath(home, "Korvane");
}

}  // namespace korvane::platform
