/*
 * Turns the script's copy list into entries, finds a disk's line and directory, and checks names
 * and destinations against the chosen directory. CopyLists makes one inner list per script line,
 * which CountEntries adds up and CheckCopyLists walks. CheckCopyLists has to run before the first
 * file is copied, since its message says that nothing has been copied. No state is kept between
 * calls: each result depends on the arguments and, for destinations, on the links found on disk.
 */
#include "install/copy_list.h"

#include "install/messages.h"
#include "install/safe_paths.h"
#include "platform/text.h"

namespace korvane::install {

namespace {

// Splits at the first colon only: "1:chart.kv3" gives label "1" and file "chart.kv3". Without a
// colon the label stays empty and the whole field is the file.
CopyEntry EntryOf(const std::string& line) {
    CopyEntry entry;
    const std::string source = FieldOrEmpty(line, 1);
    const std::size_t colon = source.find(':');
    if (colon == std::string::npos) {
        entry.file = source;
    } else {
        entry.label = source.substr(0, colon);
        entry.file = source.substr(colon + 1);
    }
    entry.destination = FieldOrEmpty(line, 2);
    return entry;
}

bool NamesSection(const std::string& line) {
    const std::string source = FieldOrEmpty(line, 1);
    return !source.empty() && source.front() == '#';
}

}  // namespace

std::vector<std::vector<CopyEntry>> CopyLists(const Script& script) {
    std::vector<std::vector<CopyEntry>> lists;
    for (const std::string& line : script.section(InstallString(kNameCopyList))) {
        if (!NamesSection(line)) {
            // A plain line still gets a list of its own, so the outer list keeps one element per
            // script line, even when a named section turns out empty.
            lists.push_back({EntryOf(line)});
            continue;
        }
        const std::string destination = FieldOrEmpty(line, 2);
        std::vector<CopyEntry> entries;
        // substr(1) drops the "#"; NamesSection has already made sure that the field is not empty.
        for (const std::string& inner : script.section(FieldOrEmpty(line, 1).substr(1))) {
            if (NamesSection(inner)) continue;
            CopyEntry entry = EntryOf(inner);
            // With "#help" sent to "0:help", an inner line "1:a.hlp" without a destination goes to
            // "0:help" too.
            if (entry.destination.empty()) entry.destination = destination;
            entries.push_back(std::move(entry));
        }
        lists.push_back(std::move(entries));
    }
    return lists;
}

int CountEntries(const std::vector<std::vector<CopyEntry>>& lists) {
    int n = 0;
    for (const auto& list : lists) n += static_cast<int>(list.size());
    return n;
}

std::string DiskLabel(int k) {
    if (k >= 1 && k <= 9) return std::string(1, static_cast<char>('0' + k));
    if (k >= 10 && k <= kLastDisk) return std::string(1, static_cast<char>('A' + k - 10));
    return "";
}

// The first matching line wins. A missing path or description comes back as an empty string, not
// as a failure.
std::optional<DiskLine> FindDisk(const Script& script, const std::string& label) {
    for (const std::string& line : script.section(InstallString(kNameDisks))) {
        const std::optional<std::string> key = ScriptField(line, 0);
        if (key && platform::EqualNoCase(*key, label))
            return DiskLine{FieldOrEmpty(line, 1), FieldOrEmpty(line, 2)};
    }
    return std::nullopt;
}

std::string DiskDirectory(const std::string& sourceDir, const std::string& diskPath) {
    std::string path = diskPath;
    for (char& c : path)
        if (c == '\\') c = '/';
    if (!path.empty() && path.front() != '.') return path;
    // The relative part: what follows the leading "." and separators.
    std::size_t start = 0;
    if (path.rfind("./", 0) == 0)
        start = 2;
    else if (path == ".")
        start = 1;
    std::string relative = path.substr(start);
    while (!relative.empty() && relative.back() == '/') relative.pop_back();
    if (relative.empty()) return sourceDir;
    std::string dir = sourceDir;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    // The size test comes first because the subtraction would wrap round otherwise. The last test
    // wants a whole path component: "/cd/disk1" already ends in "disk1" and is returned, while
    // "/cd/mydisk1" does not count and gets "disk1" appended.
    if (dir.size() >= relative.size() &&
        dir.compare(dir.size() - relative.size(), relative.size(), relative) == 0 &&
        (dir.size() == relative.size() || dir[dir.size() - relative.size() - 1] == '/'))
        return dir;
    return Under(dir, relative);
}

std::optional<std::string> DestinationPath(const std::string& destination) {
    const std::size_t colon = destination.find(':');
    if (colon == std::string::npos || destination.substr(0, colon) != "0") return std::nullopt;
    return RelativeName(destination.substr(colon + 1));
}

std::string CheckCopyLists(const std::vector<std::vector<CopyEntry>>& lists,
                           const std::string& destDir) {
    const std::string intro =
        "The installation script asks to write outside the destination directory; nothing "
        "has been copied.\n";
    for (const auto& list : lists)
        for (const CopyEntry& entry : list) {
            if (!entry.file.empty() && entry.file.front() == '*') continue;
            const std::string source = entry.label + ":" + entry.file;
            // The null test must precede the dereference; a name that reduces to nothing is
            // refused as well.
            if (!RelativeName(entry.file) || RelativeName(entry.file)->empty())
                return intro + "The file name \"" + source +
                       "\" must be a name on its disk, without \"..\".";
            const std::optional<std::string> dest = DestinationPath(entry.destination);
            if (!dest)
                return intro + "The destination \"" + entry.destination + "\" of \"" + source +
                       "\" must be \"0:\" and a path without \"..\".";
            // A path without ".." can still pass through a link on disk, so this looks at the real
            // directories and not only at the text.
            if (!StaysInside(destDir, *dest))
                return intro + "The destination \"" + entry.destination + "\" of \"" + source +
                       "\" leads through a symbolic link out of " + destDir + ".";
        }
    return "";
}

}  // namespace korvane::install
