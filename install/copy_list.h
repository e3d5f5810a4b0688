#pragma once
// The copy list of the script and the distribution disks. A copy line names a source (a disk
// label, a colon and a file name that may hold wildcards; "#name" stands for the lines of
// section "name") and a destination ("0:" and a path under the chosen directory).
#include <optional>
#include <string>
#include <vector>

#include "install/script.h"

namespace korvane::install {

struct CopyEntry {
    std::string label;        // the disk label; "" stands for the first disk
    std::string file;         // the file name on the disk, as the script gives it
    std::string destination;  // field 2, as the script gives it
};

// The entries of each line of the copy list: one for a plain line, the named section's
// lines for a "#" line (each without a destination of its own takes the "#" line's).
// A "#" line within a named section is not followed further.
std::vector<std::vector<CopyEntry>> CopyLists(const Script& script);

// How many entries the progress bar counts.
int CountEntries(const std::vector<std::vector<CopyEntry>>& lists);

// The label of disk k (from 1): "1" to "9", then "A", "B", ...; "" past "Z".
std::string DiskLabel(int k);
inline constexpr int kLastDisk = 9 + 26;

// The line of section "disks" for a label (compared without regard to case).
struct DiskLine {
    std::string path;
    std::string description;
};
std::optional<DiskLine> FindDisk(const Script& script, const std::string& label);

// The directory of a disk: an empty path or one that begins with "." lies under the
// source directory (its relative part appended unless the directory ends in it already);
// any other path stands as it is.
std::string DiskDirectory(const std::string& sourceDir, const std::string& diskPath);

// The destination of an entry under the chosen directory: the path after "0:", as a
// relative name; nullopt when it names another place.
std::optional<std::string> DestinationPath(const std::string& destination);

// Checks that no entry can write outside the chosen directory; "" when none does, else a
// message naming the first one that would.
std::string CheckCopyLists(const std::vector<std::vector<CopyEntry>>& lists,
                           const std::string& destDir);

}  // namespace korvane::install
