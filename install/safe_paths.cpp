/*
 * Turns typed and scripted names into paths to write to, first by their text and then against the
 * disk. CheckedDestination yields an absolute root, RelativeName reduces a script name to plain
 * parts joined by "/", and StaysInside follows the links that already exist below the root.
 * StaysInside judges links only, so a name has to go through RelativeName first to have ".."
 * refused. Under joins the two strings and checks nothing.
 */
#include "install/safe_paths.h"

#include <filesystem>
#include <system_error>

namespace korvane::install {

namespace fs = std::filesystem;

namespace {

// The unsigned type matters: as a signed char, a byte from 0x80 up would be negative and count as
// a control character, while here UTF-8 names pass.
bool IsUnsafeCharacter(unsigned char c) {
    if (c < 0x20 || c == 0x7f) return true;
    switch (c) {
        case ' ':
        case '"':
        case '\'':
        case ',':
        case '(':
        case ')':
        case '[':
        case ']':
        case '$':
        case '%':
        case '`':
        case '\\':
        case ';':
        case '=':
            return true;
        default:
            return false;
    }
}

// Compares whole components, so "/opt/ab" is not inside "/opt/a"; a target equal to root counts as
// inside.
bool IsInside(const fs::path& root, const fs::path& target) {
    auto r = root.begin();
    auto t = target.begin();
    for (; r != root.end(); ++r, ++t) {
        if (r->empty()) continue;  // a trailing separator
        if (t == target.end() || *r != *t) return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> CheckedDestination(std::string_view typed, const std::string& home,
                                              std::string* problem) {
    std::string path(typed);
    while (!path.empty() && (path.back() == ' ' || path.back() == '\t')) path.pop_back();
    while (!path.empty() && (path.front() == ' ' || path.front() == '\t')) path.erase(0, 1);
    // Only the user's own "~" is expanded; "~name/x" stays as typed and fails the test for a
    // leading "/".
    if (path == "~" || path.rfind("~/", 0) == 0) path = home + path.substr(1);
    auto refuse = [&](const std::string& why) -> std::optional<std::string> {
        if (problem) *problem = "Install cannot copy into \"" + std::string(typed) + "\": " + why;
        return std::nullopt;
    };
    if (path.empty() || path.front() != '/')
        return refuse("the directory must be given as a full path, starting with \"/\" or \"~\".");
    for (char c : path)
        if (IsUnsafeCharacter(static_cast<unsigned char>(c)))
            return refuse(
                "the directory name may not hold blanks, quotes, commas, brackets or "
                "the characters ; = $ % ` \\.");
    // This has to come before lexically_normal, which would fold "/a/../b" into "/b" and hide the
    // "..".
    for (const fs::path& part : fs::path(path))
        if (part == "..") return refuse("the directory name may not hold \"..\".");
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return fs::path(path).lexically_normal().string();
}

std::optional<std::string> RelativeName(std::string_view name) {
    std::string text(name);
    for (char& c : text)
        if (c == '\\') c = '/';
    if (!text.empty() && text.front() == '/') return std::nullopt;
    if (text.size() >= 2 && text[1] == ':') return std::nullopt;  // a drive letter
    std::string out;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('/', start);
        if (end == std::string::npos) end = text.size();
        const std::string part = text.substr(start, end - start);
        if (part == "..") return std::nullopt;
        // Empty and "." parts add nothing, so "a\.\b//c" comes out as "a/b/c".
        if (!part.empty() && part != "." && part != "~") {
            if (!out.empty()) out += '/';
            out += part;
        } else if (part == "~") {
            return std::nullopt;
        }
        start = end + 1;
    }
    return out;
}

bool StaysInside(const std::string& root, const std::string& relative) {
    std::error_code ec;
    const fs::path realRoot = fs::weakly_canonical(fs::path(root), ec);
    if (ec) return false;
    fs::path at = fs::path(root);
    for (const fs::path& part : fs::path(relative)) {
        at /= part;
        const fs::file_status status = fs::symlink_status(at, ec);
        if (!fs::exists(status)) return true;  // nothing there yet: made by us later
        if (ec) return false;
        if (!fs::is_symlink(status)) continue;
        // The link is resolved to its final target, and realRoot is resolved too, so that a root
        // itself reached through a link still compares equal.
        const fs::path target = fs::weakly_canonical(at, ec);
        if (ec || !IsInside(realRoot, target)) return false;
    }
    return true;
}

std::string Under(const std::string& root, const std::string& relative) {
    if (relative.empty()) return root;
    if (!root.empty() && root.back() == '/') return root + relative;
    return root + "/" + relative;
}

}  // namespace korvane::install
