/*
 * Lists directories through std::filesystem and handles paths as plain text. A listing puts the
 * names of regular files through the wildcard matcher, lets subdirectories past the filter, and
 * sorts both lists at the end. File system errors are collected in error codes and come back as
 * return values. Path resolving and splitting only cut and join strings, so they never touch the
 * disk or follow symbolic links.
 */
#include "platform/file_system.h"
#include "platform/text.h"

#include <sys/stat.h>
#include <algorithm>
#include <filesystem>
#include <system_error>

namespace korvane::platform {

namespace {

namespace fs = std::filesystem;

bool ListedBefore(const std::string& a, const std::string& b) {
    return LessNoCase(a, b);
}

// Matching with backtracking over the last "*" only: linear in practice and never
// exponential, whatever the filter.
bool Match(std::string_view name, std::string_view filter) {
    std::size_t n = 0, f = 0;
    std::size_t starF = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (f < filter.size() &&
            (filter[f] == '?' || LowerAscii(filter[f]) == LowerAscii(name[n]))) {
            ++n;
            ++f;
        } else if (f < filter.size() && filter[f] == '*') {
            starF = f++;
            starN = n;
        } else if (starF != std::string_view::npos) {
            // On a mismatch the last recorded star takes one more character and matching resumes
            // just behind it. With "abcb" against "*b", the first b uses up the filter too early,
            // so starN moves on to 2 and then 3, where the final b matches.
            f = starF + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (f < filter.size() && filter[f] == '*') ++f;
    // The name is used up, so only trailing stars may be left over; an empty filter therefore
    // matches only an empty name.
    return f == filter.size();
}

}  // namespace

std::optional<DirectoryListing> LocalFileSystem::list(const std::string& dir,
                                                      const std::string& filter) const {
    std::error_code ec;
    if (dir.empty() || !fs::is_directory(dir, ec)) return std::nullopt;
    fs::directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec);
    if (ec) return std::nullopt;
    DirectoryListing listing;
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) return std::nullopt;
        const std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.') continue;
        // Kept apart from ec so that an entry whose kind cannot be read, such as a dangling link,
        // fails both tests and is left out without ending the listing.
        std::error_code kindError;
        if (it->is_directory(kindError)) {
            listing.dirs.push_back(name);
        } else if (it->is_regular_file(kindError) && Match(name, filter)) {
            listing.files.push_back(name);
        }
    }
    std::sort(listing.files.begin(), listing.files.end(), ListedBefore);
    std::sort(listing.dirs.begin(), listing.dirs.end(), ListedBefore);
    return listing;
}

bool LocalFileSystem::isFile(const std::string& path) const {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

bool LocalFileSystem::isDirectory(const std::string& path) const {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

bool LocalFileSystem::makeDirectories(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories returns false when the directory was already there, so the answer comes
    // from looking at the path afterwards.
    return fs::is_directory(path, ec);
}

std::string LocalFileSystem::currentDirectory() const {
    std::error_code ec;
    const fs::path cwd = fs::current_path(ec);
    return ec ? std::string("/") : cwd.string();
}

FileSystem& DefaultFileSystem() {
    // Built on the first call and shared from then on; callers get a reference and must not delete
    // it.
    static LocalFileSystem local;
    return local;
}

bool HasWildcard(std::string_view text) {
    return text.find_first_of("*?") != std::string_view::npos;
}

bool MatchesFilter(std::string_view name, std::string_view filter) {
    return Match(name, filter);
}

std::string ResolvePath(const std::string& dir, std::string_view typed) {
    const bool absolute = !typed.empty() && typed.front() == '/';
    std::string joined = absolute ? std::string(typed) : dir + "/" + std::string(typed);
    const bool rooted = !joined.empty() && joined.front() == '/';

    // The parts are views into joined, which must stay unchanged until out is built. "/a/b" with
    // "../c" leaves a and c, giving "/a/c".
    std::vector<std::string_view> parts;
    std::string_view rest(joined);
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // A ".." cancels the part before it; with nothing to cancel it is kept in a relative
            // path and dropped in a rooted one.
            if (!parts.empty() && parts.back() != "..") {
                parts.pop_back();
            } else if (!rooted) {
                parts.push_back(part);
            }
            continue;
        }
        parts.push_back(part);
    }
    std::string out = rooted ? "/" : "";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += '/';
        out += parts[i];
    }
    return out.empty() ? std::string(".") : out;
}

std::string DirectoryOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return {};
    if (slash == 0) return "/";
    return std::string(path.substr(0, slash));
}

std::string LastComponent(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::optional<std::int64_t> ModifiedTimeMs(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return std::nullopt;
    // The seconds are widened before multiplying so that a narrower time_t cannot overflow; the
    // nanoseconds are cut to whole milliseconds, so 5 s and 1999999 ns give 5001.
    return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
}

}  // namespace korvane::platform
