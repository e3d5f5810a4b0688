/*
 * Answers the file dialogs' questions about names and directories, partly from the text alone and
 * partly from the disk. The path and extension helpers split at the last "/" and the last ".",
 * while listings, matching and lookups share one ASCII case folding, so a name the filter shows is
 * also found when typed in another case. Disk calls take an error_code, so a failure comes back as
 * false, an empty result or a fallback and not as an exception.
 */
#include "files/csv_file_list.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace korvane {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kExtensionChars = 3;

// Folds A to Z only, whatever the locale; bytes of UTF-8 sequences pass unchanged, so accented
// letters still differ by case.
char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

// Names that differ only in case count as equal here, so std::sort may leave them in either order.
bool LessIgnoringCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return LowerAscii(x) < LowerAscii(y);
    });
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Where the extension of the last component begins (its "."), or npos.
std::size_t ExtensionDot(std::string_view text) {
    const std::size_t slash = text.rfind('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    const std::size_t dot = text.rfind('.');
    // A dot before the last slash belongs to a directory: "v1.2/plan" has no extension.
    return dot == std::string_view::npos || dot < nameStart ? std::string_view::npos : dot;
}

}  // namespace

bool HasWildcard(std::string_view text) {
    return text.find_first_of("*?") != std::string_view::npos;
}

bool MatchesFilter(std::string_view name, std::string_view filter) {
    // Greedy matching with one remembered star: linear in the name for each star.
    std::size_t n = 0, f = 0;
    std::size_t starF = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (f < filter.size() && filter[f] == '*') {
            starF = f++;
            starN = n;
        } else if (f < filter.size() &&
                   (filter[f] == '?' || LowerAscii(filter[f]) == LowerAscii(name[n]))) {
            ++f;
            ++n;
        } else if (starF != std::string_view::npos) {
            // Gives the last star one more character and retries from just after it. With "*.csv"
            // and "a.csv.csv" the first ".csv" uses up the filter too early, so the star grows
            // until it covers "a.csv" and the rest matches.
            f = starF + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (f < filter.size() && filter[f] == '*') ++f;
    return f == filter.size();
}

std::optional<DirListing> ListDirectory(const std::string& dir, const std::string& filter) {
    std::error_code ec;
    if (dir.empty() || !fs::is_directory(dir, ec)) return std::nullopt;
    fs::directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec);
    if (ec) return std::nullopt;

    DirListing listing;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) return std::nullopt;
        const std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.') continue;
        std::error_code kindError;
        // Each entry has its own error, so one whose kind can't be read is left out without ending
        // the listing.
        if (it->is_directory(kindError)) {
            listing.dirs.push_back(name);
        } else if (it->is_regular_file(kindError) && MatchesFilter(name, filter)) {
            listing.files.push_back(name);
        }
    }
    std::sort(listing.files.begin(), listing.files.end(), LessIgnoringCase);
    std::sort(listing.dirs.begin(), listing.dirs.end(), LessIgnoringCase);
    return listing;
}

// From "/charts/a" a typed "../b/" becomes "/charts/b"; the disk is not consulted.
std::string ResolveTypedPath(const std::string& dir, std::string_view typed) {
    fs::path path(typed);
    if (!path.is_absolute()) path = fs::path(dir) / path;
    std::string text = path.lexically_normal().string();
    // A directory keeps no trailing separator, except the root itself.
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

std::string DirectoryPart(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return std::string();
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string LastComponent(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool IsExistingFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool IsExistingDirectory(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// Expects a resolved path: a bare "new.csv" has an empty directory part, which is no existing
// directory, and is refused.
bool IsValidNewFilePath(const std::string& path) {
    const std::string name = LastComponent(path);
    if (name.empty() || name == "." || name == ".." || HasWildcard(name)) return false;
    std::error_code ec;
    if (fs::is_directory(path, ec)) return false;
    return IsExistingDirectory(DirectoryPart(path));
}

std::string FindFileIgnoringCase(const std::string& path) {
    if (IsExistingFile(path)) return path;
    const std::string dir = DirectoryPart(path);
    const std::string name = LastComponent(path);
    std::error_code ec;
    // An empty directory part means the working directory; a match found there comes back as "./"
    // and its name.
    fs::directory_iterator it(dir.empty() ? "." : dir, ec);
    if (ec) return path;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        const std::string candidate = it->path().filename().string();
        std::error_code kindError;
        // The first match in directory order wins, and comparing names first spares a file query
        // for the others.
        if (EqualIgnoringCase(candidate, name) && it->is_regular_file(kindError))
            return it->path().string();
    }
    return path;
}

std::optional<std::string> AddOpenExtn(std::string_view text, std::string_view defaultExt) {
    const std::size_t dot = ExtensionDot(text);
    if (dot == std::string_view::npos) return std::string(text) + std::string(defaultExt);
    if (text.size() - dot - 1 == kExtensionChars) return std::string(text);
    return std::nullopt;
}

// The default must include its dot, since the comparison starts at the dot. With ".CSV", "plan"
// becomes "plan.CSV", "plan.csv" stays as typed, and "plan." or "plan.txt" is refused.
std::optional<std::string> AddExtn(std::string_view text, std::string_view defaultExt) {
    const std::size_t dot = ExtensionDot(text);
    if (dot == std::string_view::npos) return std::string(text) + std::string(defaultExt);
    if (text.size() - dot - 1 == kExtensionChars && EqualIgnoringCase(text.substr(dot), defaultExt))
        return std::string(text);
    return std::nullopt;
}

std::string CurrentDirectory() {
    std::error_code ec;
    const fs::path here = fs::current_path(ec);
    return ec ? std::string("/") : here.string();
}

std::string TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

}  // namespace korvane
