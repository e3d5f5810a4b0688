#pragma once
// The file system as the CSV file dialogs see it: directory listings under a filter with
// wildcards, typed names resolved against the listed directory, and the extension rules of
// the name fields.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

inline constexpr std::string_view kCsvExtension = ".CSV";
inline constexpr std::string_view kCsvFilter = "*.csv";

// What a directory holds: the files whose names match the filter and the subdirectories, each
// list in alphabetical order without regard to case; names that begin with a dot are left out.
struct DirListing {
    std::vector<std::string> files;
    std::vector<std::string> dirs;
};

bool HasWildcard(std::string_view text);

// Whether a name matches a filter of "*" (any run of characters) and "?" (any one character),
// without regard to case.
bool MatchesFilter(std::string_view name, std::string_view filter);

// The listing of a directory; nullopt when it is no directory or cannot be read.
std::optional<DirListing> ListDirectory(const std::string& dir, const std::string& filter);

// A typed name taken relative to the listed directory (an absolute name as it is), with "."
// and ".." resolved in the text.
std::string ResolveTypedPath(const std::string& dir, std::string_view typed);

// The directory part of a path and its last component.
std::string DirectoryPart(const std::string& path);
std::string LastComponent(std::string_view path);

bool IsExistingFile(const std::string& path);
bool IsExistingDirectory(const std::string& path);

// A path under which a new file could be made: its directory exists and its last component is
// a plain name that names no directory.
bool IsValidNewFilePath(const std::string& path);

// The path itself when a file of that name exists; else an existing file of its directory
// whose name differs only in case (a typed "REPORT.CSV" finds "report.csv"); else the path.
std::string FindFileIgnoringCase(const std::string& path);

// The extension rule of the open dialog: a name without a "." gets `defaultExt`; a "."
// followed by exactly three characters is accepted whatever they are; anything else is
// refused (nullopt). Only the last component of the path is looked at.
std::optional<std::string> AddOpenExtn(std::string_view text, std::string_view defaultExt);

// The extension rule of the save and export dialogs: a name without a "." gets `defaultExt`;
// a "." with three characters is accepted only when it is `defaultExt` without regard to
// case; anything else is refused.
std::optional<std::string> AddExtn(std::string_view text, std::string_view defaultExt);

// The process's working directory, where a chart directory is not known.
std::string CurrentDirectory();

// The text without leading and trailing blanks.
std::string TrimBlanks(std::string_view text);

}  // namespace korvane
