/*
 * Reads an INI-style file into a list of lines and answers lookups by searching those lines again
 * on each call, so there is no separate key table to keep in step. parseText splits the bytes,
 * parseLine classifies one line, locate finds a key or the place for a new one, and serialized
 * joins the lines again. A write parses a fresh copy of the file, changes one line, replaces the
 * file and only then takes that copy over as text_. Reads use text_ alone, so outside changes show
 * up after reload or a successful write.
 */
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

#include "platform/atomic_write.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace korvane::platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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
        IsBlank(value.front()) || IsBlank(value.back()) ||
        (value.size() >= 2 && isQuote(value.front()) && value.back() == value.front());
    // The added pair is the one that unquoted takes off again, so quotes that belong to the value
    // survive: 'x' with its own quotes is written as "'x'" and reads back as 'x'.
    return needsQuotes ? '"' + value + '"' : value;
}

// The result of looking at one line. name and value are views into that line, so they must not be
// used after the line is changed or moved.
struct ParsedLine {
    enum class Kind { Other, Section, Key } kind = Kind::Other;
    std::string_view name;       // section or key
    std::string_view value;      // trimmed, still quoted
    std::size_t valueStart = 0;  // where the value begins in the line
};

// Judges a single line without knowing its section. "charts = /data" gives a Key with name
// "charts", valueStart 9 and value "/data".
ParsedLine parseLine(std::string_view line) {
    ParsedLine p;
    std::string_view t = Trimmed(line);
    if (t.empty() || t.front() == ';') return p;
    if (t.front() == '[') {
        std::size_t close = t.find(']');
        if (close == std::string_view::npos) return p;
        p.kind = ParsedLine::Kind::Section;
        p.name = Trimmed(t.substr(1, close - 1));
        return p;
    }
    // The search runs on the untrimmed line so that valueStart is an offset into the stored text,
    // which writeString cuts at that place. The first "=" splits the line, so a value may contain
    // more of them.
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return p;
    p.name = Trimmed(line.substr(0, eq));
    if (p.name.empty()) return p;
    p.kind = ParsedLine::Kind::Key;
    p.valueStart = eq + 1;
    while (p.valueStart < line.size() && IsBlank(line[p.valueStart])) ++p.valueStart;
    p.value = Trimmed(line.substr(eq + 1));
    return p;
}

// Where a key stands, and where a new key of its section would go.
struct Location {
    std::optional<std::size_t> keyLine;
    std::optional<std::size_t> insertAfter;  // last key (or the header) of the section's
                                             // first occurrence
};

// One pass finds both places. With the lines [A], x=1, [B], [A], y=2, looking for y in A gives
// keyLine 4 and insertAfter 1: keys are searched in each repeat of the section, while new ones go
// into its first block.
Location locate(const IniFile::Text& text, std::string_view section, std::string_view key) {
    Location loc;
    bool inSection = false;
    bool inFirstOccurrence = false;
    for (std::size_t i = 0; i < text.lines.size(); ++i) {
        ParsedLine p = parseLine(text.lines[i]);
        if (p.kind == ParsedLine::Kind::Section) {
            inSection = EqualNoCase(p.name, section);
            inFirstOccurrence = inSection && !loc.insertAfter;
            if (inFirstOccurrence) loc.insertAfter = i;
        } else if (p.kind == ParsedLine::Kind::Key && inSection) {
            if (inFirstOccurrence) loc.insertAfter = i;
            if (!loc.keyLine && EqualNoCase(p.name, key)) loc.keyLine = i;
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
    // The first line end decides the style for the whole file. Without CR LF there, a CR elsewhere
    // stays part of its line and is written back with it.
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

// Missing is kept apart from Failed because writeString starts a new file for the first but gives
// up on the second, rather than replace content it could not read.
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

// Creates missing parents first, by recursion. An empty dir, as from a bare file name, needs
// nothing; the parent != dir test ends the recursion at the root, which is its own parent.
bool ensureDirectory(const fs::path& dir) {
    std::error_code ec;
    if (dir.empty() || fs::is_directory(dir, ec)) return true;
    fs::path parent = dir.parent_path();
    if (parent != dir && !ensureDirectory(parent)) return false;
    if (::mkdir(dir.c_str(), 0700) == 0) return true;
    // Another process may have made the directory between the check and mkdir, which counts as
    // success provided that it really is a directory.
    return errno == EEXIST && fs::is_directory(dir, ec);
}

// Replaces the file at path with content, written beside it and renamed over it; a missing
// directory is made first (private to the user), a new file is private to the user.
bool replaceFile(const std::string& path, const std::string& content) {
    if (!ensureDirectory(fs::path(path).parent_path())) return false;
    return WriteFileAtomically(
        path, std::span(reinterpret_cast<const std::uint8_t*>(content.data()), content.size()), {},
        kPrivateFileMode);
}

bool storable(std::string_view s) {
    return FindLineBreak(s) == std::string_view::npos && s.find('\0') == std::string_view::npos;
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

IniFile::IniFile(std::string path) : path_(std::move(path)) {
    reload();
}

void IniFile::reload() {
    std::string content;
    // A read can fail after some blocks have been appended, so content is cleared to avoid parsing
    // half a file.
    if (path_.empty() || readWholeFile(path_, &content) != ReadResult::Ok) content.clear();
    text_ = parseText(content);
}

std::string IniFile::getString(const std::string& section, const std::string& key,
                               const std::string& defaultValue) const {
    Location loc = locate(text_, Trimmed(section), Trimmed(key));
    if (!loc.keyLine) return defaultValue;
    return std::string(unquoted(parseLine(text_.lines[*loc.keyLine]).value));
}

int IniFile::getInt(const std::string& section, const std::string& key, int defaultValue) const {
    if (!has(section, key)) return defaultValue;
    return ParseLeadingInt(getString(section, key, std::string()), defaultValue);
}

bool IniFile::has(const std::string& section, const std::string& key) const {
    return locate(text_, Trimmed(section), Trimmed(key)).keyLine.has_value();
}

bool IniFile::writeString(const std::string& section, const std::string& key,
                          const std::string& value) {
    std::string_view sec = Trimmed(section);
    std::string_view k = Trimmed(key);
    if (path_.empty() || sec.empty() || k.empty()) return false;
    if (!storable(section) || !storable(key) || !storable(value)) return false;
    // These characters would make parseLine read the new line differently: "]" and "=" would end
    // the name early, and a key starting with "[" or ";" would turn into a header or a comment.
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
        // The text up to valueStart is kept, so the key's spelling and the blanks around "="
        // survive: "charts = /a" set to /b becomes "charts = /b".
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
            // An empty line sets the new section apart, unless the file is empty or already ends
            // in a blank one. Adding y=2 in B to the lines [A], x=1 gives five lines, with the key
            // at index 4.
            if (!text.lines.empty() && !Trimmed(text.lines.back()).empty())
                text.lines.emplace_back();
            text.lines.push_back("[" + std::string(sec) + "]");
            at = text.lines.size();
        }
        text.lines.insert(text.lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(newLine));
        // A line added at the very end gets its line end even if the old last line had none.
        if (at + 1 == text.lines.size()) text.finalNewline = true;
    }
    // On failure text_ keeps its earlier state, so memory does not claim a value that the disk
    // lacks.
    if (!replaceFile(path_, serialized(text))) return false;
    text_ = std::move(text);
    return true;
}

}  // namespace korvane::platform
