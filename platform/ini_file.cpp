#include "platform/ini_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/paths.h"

namespace korvane::platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool isQuote(char c) {
    return c == '"' || c == '\'';
}

std::string_view unquoted(std::string_view v) {
    if (v.size() >= 2 && isQuote(v.front()) && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// A value as it is written to its line: quoted when reading it back would otherwise change
// it (surrounding blanks would be trimmed, surrounding quotes dropped).
std::string encodedValue(const std::string& value) {
    if (value.empty()) return value;
    bool needsQuotes =
        isBlank(value.front()) || isBlank(value.back()) ||
        (value.size() >= 2 && isQuote(value.front()) && value.back() == value.front());
    return needsQuotes ? '"' + value + '"' : value;
}

struct ParsedLine {
    enum class Kind { Other, Section, Key } kind = Kind::Other;
    std::string_view name;       // section or key
    std::string_view value;      // trimmed, still quoted
    std::size_t valueStart = 0;  // where the value begins in the line
};

ParsedLine parseLine(std::string_view line) {
    ParsedLine p;
    std::string_view t = trimmed(line);
    if (t.empty() || t.front() == ';') return p;
    if (t.front() == '[') {
        std::size_t close = t.find(']');
        if (close == std::string_view::npos) return p;
        p.kind = ParsedLine::Kind::Section;
        p.name = trimmed(t.substr(1, close - 1));
        return p;
    }
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return p;
    p.name = trimmed(line.substr(0, eq));
    if (p.name.empty()) return p;
    p.kind = ParsedLine::Kind::Key;
    p.valueStart = eq + 1;
    while (p.valueStart < line.size() && isBlank(line[p.valueStart])) ++p.valueStart;
    p.value = trimmed(line.substr(eq + 1));
    return p;
}

// Where a key stands, and where a new key of its section would go.
struct Location {
    std::optional<std::size_t> keyLine;
    std::optional<std::size_t> insertAfter;  // last key (or the header) of the section's
                                             // first occurrence
};

Location locate(const IniFile::Text& text, std::string_view section, std::string_view key) {
    Location loc;
    bool inSection = false;
    bool inFirstOccurrence = false;
    for (std::size_t i = 0; i < text.lines.size(); ++i) {
        ParsedLine p = parseLine(text.lines[i]);
        if (p.kind == ParsedLine::Kind::Section) {
            inSection = equalNoCase(p.name, section);
            inFirstOccurrence = inSection && !loc.insertAfter;
            if (inFirstOccurrence) loc.insertAfter = i;
        } else if (p.kind == ParsedLine::Kind::Key && inSection) {
            if (inFirstOccurrence) loc.insertAfter = i;
            if (!loc.keyLine && equalNoCase(p.name, key)) loc.keyLine = i;
        }
    }
    return loc;
}

IniFile::Text parseText(std::string_view content) {
    IniFile::Text text;
    if (content.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.byteOrderMark = true;
        content.remove_prefix(kByteOrderMark.size());
    }
    text.finalNewline = content.empty() || content.back() == '\n';
    std::size_t firstEnd = content.find('\n');
    text.crlf = firstEnd != std::string_view::npos && firstEnd > 0 && content[firstEnd - 1] == '\r';
    while (!content.empty()) {
        std::size_t end = content.find('\n');
        std::string_view line = content.substr(0, end);
        if (text.crlf && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        text.lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        content.remove_prefix(end + 1);
    }
    return text;
}

std::string serialized(const IniFile::Text& text) {
    const char* eol = text.crlf ? "\r\n" : "\n";
    std::string out = text.byteOrderMark ? std::string(kByteOrderMark) : std::string();
    for (std::size_t i = 0; i < text.lines.size(); ++i) {
        out += text.lines[i];
        if (i + 1 < text.lines.size() || text.finalNewline) out += eol;
    }
    return out;
}

enum class ReadResult { Ok, Missing, Failed };

ReadResult readWholeFile(const std::string& path, std::string* out) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return (errno == ENOENT || errno == ENOTDIR) ? ReadResult::Missing : ReadResult::Failed;
    out->clear();
    char buf[8192];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return ReadResult::Failed;
        }
        if (n == 0) break;
        out->append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return ReadResult::Ok;
}

bool ensureDirectory(const fs::path& dir) {
    std::error_code ec;
    if (dir.empty() || fs::is_directory(dir, ec)) return true;
    fs::path parent = dir.parent_path();
    if (parent != dir && !ensureDirectory(parent)) return false;
    if (::mkdir(dir.c_str(), 0700) == 0) return true;
    return errno == EEXIST && fs::is_directory(dir, ec);
}

// The file a write to path lands in: symbolic links are followed so that they stay links.
std::optional<fs::path> writeTarget(const std::string& path) {
    fs::path target(path);
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(target, ec))) return target;
        fs::path link = fs::read_symlink(target, ec);
        if (ec) return std::nullopt;
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    return std::nullopt;  // a loop of links
}

bool writeAll(int fd, const std::string& content) {
    std::size_t done = 0;
    while (done < content.size()) {
        ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Replaces the file at path with content: a temporary file in the same directory, flushed,
// given the old file's permissions, then renamed over the old one.
bool replaceFile(const std::string& path, const std::string& content) {
    std::optional<fs::path> target = writeTarget(path);
    if (!target) return false;
    fs::path dir = target->parent_path();
    if (!ensureDirectory(dir)) return false;

    mode_t mode = 0600;
    struct stat st;
    if (::stat(target->c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return false;
        mode = st.st_mode & 07777;
    }

    fs::path pattern =
        (dir.empty() ? fs::path(".") : dir) / ("." + target->filename().string() + ".XXXXXX");
    std::string tmp = pattern.string();
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) return false;
    bool ok = writeAll(fd, content) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(tmp.c_str(), target->c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    // Make the rename itself durable; a failure here does not undo the write.
    int dirFd =
        ::open((dir.empty() ? fs::path(".") : dir).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

bool storable(std::string_view s) {
    return s.find_first_of("\r\n", 0) == std::string_view::npos &&
           s.find('\0') == std::string_view::npos;
}

}  // namespace

EnvironmentLookup ProcessEnvironment() {
    return [](const std::string& name) {
        const char* v = std::getenv(name.c_str());
        return v ? std::string(v) : std::string();
    };
}

std::string SettingsFilePath(const EnvironmentLookup& env) {
    std::string explicitPath = env("KORVANE_WININI");
    if (!explicitPath.empty()) return explicitPath;
    std::string xdg = env("XDG_CONFIG_HOME");
    if (!xdg.empty() && xdg.front() == '/') return JoinPath(JoinPath(xdg, "korvane"), "win.ini");
    std::string home = env("HOME");
    if (!home.empty()) return JoinPath(home, ".config/korvane/win.ini");
    return std::string();
}

int ParseLeadingInt(std::string_view text, int defaultValue) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i >= text.size() || text[i] < '0' || text[i] > '9') return defaultValue;
    long long v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        v = v * 10 + (text[i] - '0');
        if (v > static_cast<long long>(INT_MAX) + 1) v = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) v = -v;
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

IniFile::IniFile(std::string path) : path_(std::move(path)) {
    reload();
}

void IniFile::reload() {
    std::string content;
    if (path_.empty() || readWholeFile(path_, &content) != ReadResult::Ok) content.clear();
    text_ = parseText(content);
}

std::string IniFile::getString(const std::string& section, const std::string& key,
                               const std::string& defaultValue) const {
    Location loc = locate(text_, trimmed(section), trimmed(key));
    if (!loc.keyLine) return defaultValue;
    return std::string(unquoted(parseLine(text_.lines[*loc.keyLine]).value));
}

int IniFile::getInt(const std::string& section, const std::string& key, int defaultValue) const {
    if (!has(section, key)) return defaultValue;
    return ParseLeadingInt(getString(section, key, std::string()), defaultValue);
}

bool IniFile::has(const std::string& section, const std::string& key) const {
    return locate(text_, trimmed(section), trimmed(key)).keyLine.has_value();
}

bool IniFile::writeString(const std::string& section, const std::string& key,
                          const std::string& value) {
    std::string_view sec = trimmed(section);
    std::string_view k = trimmed(key);
    if (path_.empty() || sec.empty() || k.empty()) return false;
    if (!storable(section) || !storable(key) || !storable(value)) return false;
    if (sec.find(']') != std::string_view::npos || k.find('=') != std::string_view::npos ||
        k.front() == '[' || k.front() == ';')
        return false;

    // Start from the file as it is now, so that changes made since it was read are kept.
    std::string content;
    ReadResult read = readWholeFile(path_, &content);
    if (read == ReadResult::Failed) return false;
    Text text = parseText(read == ReadResult::Ok ? content : std::string());

    const std::string encoded = encodedValue(value);
    Location loc = locate(text, sec, k);
    if (loc.keyLine) {
        std::string& line = text.lines[*loc.keyLine];
        std::string changed = line.substr(0, parseLine(line).valueStart) + encoded;
        if (changed == line && read == ReadResult::Ok) {
            text_ = std::move(text);
            return true;
        }
        line = std::move(changed);
    } else {
        std::string newLine = std::string(k) + "=" + encoded;
        std::size_t at = text.lines.size();
        if (loc.insertAfter) {
            at = *loc.insertAfter + 1;
        } else {
            if (!text.lines.empty() && !trimmed(text.lines.back()).empty())
                text.lines.emplace_back();
            text.lines.push_back("[" + std::string(sec) + "]");
            at = text.lines.size();
        }
        text.lines.insert(text.lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(newLine));
        // A line added at the very end gets its line end even if the old last line had none.
        if (at + 1 == text.lines.size()) text.finalNewline = true;
    }
    if (!replaceFile(path_, serialized(text))) return false;
    text_ = std::move(text);
    return true;
}

}  // namespace korvane::platform
