#pragma once
// The file system as the file dialogs see it: a directory's files under a filter with
// wildcards and its subdirectories, whether a path names a file or a directory, and where
// the program runs. Typed names are resolved against the directory a dialog lists, in text,
// before anything is asked of the file system.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::platform {

// What a directory holds: the files whose names match the filter and the subdirectories,
// each list in alphabetical order without regard to case. Names that begin with a dot are
// left out, as hidden files are.
struct DirectoryListing {
    std::vector<std::string> files;
    std::vector<std::string> dirs;
};

class FileSystem {
  public:
    virtual ~FileSystem() = default;
    // The listing of `dir` under `filter` ("*" any run of characters, "?" any one character,
    // letters without regard to case); nullopt when `dir` is no directory or can't be read.
    virtual std::optional<DirectoryListing> list(const std::string& dir,
                                                 const std::string& filter) const = 0;
    virtual bool isFile(const std::string& path) const = 0;
    virtual bool isDirectory(const std::string& path) const = 0;
    // Makes the directory and the directories above it that are missing; true when it
    // exists afterwards.
    virtual bool makeDirectories(const std::string& path) = 0;
    // The directory the program was started in.
    virtual std::string currentDirectory() const = 0;
};

// The machine's own file system.
class LocalFileSystem : public FileSystem {
  public:
    std::optional<DirectoryListing> list(const std::string& dir,
                                         const std::string& filter) const override;
    bool isFile(const std::string& path) const override;
    bool isDirectory(const std::string& path) const override;
    bool makeDirectories(const std::string& path) override;
    std::string currentDirectory() const override;
};

// One file system for the whole program, used where no other is given.
FileSystem& DefaultFileSystem();

bool HasWildcard(std::string_view text);

// When the file at `path` was last written, in milliseconds since 1970-01-01 00:00 UTC (the
// clock of Clock::wallMs); nullopt when there is no such file.
std::optional<std::int64_t> ModifiedTimeMs(const std::string& path);

// Whether `name` matches `filter` ("*" and "?"), without regard to case.
bool MatchesFilter(std::string_view name, std::string_view filter);

// `typed` taken relative to `dir` (an absolute name stays as it is), with "." and ".."
// resolved and repeated separators dropped. ".." above the root stays at the root.
std::string ResolvePath(const std::string& dir, std::string_view typed);

// The directory part of a path ("/" for a name in the root, "" for a bare name) and its last
// component.
std::string DirectoryOf(std::string_view path);
std::string LastComponent(std::string_view path);

}  // namespace korvane::platform
