#pragma once
// Copying one named file from a disk into a directory, with the old program's error codes,
// and the texts that report them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvane::install {

// Error codes, as the old disk system numbered them.
inline constexpr int kErrFileNotFound = 2;
inline constexpr int kErrPathNotFound = 3;
inline constexpr int kErrTooManyFiles = 4;
inline constexpr int kErrAccessDenied = 5;
inline constexpr int kErrNoMemory = 8;
inline constexpr int kErrDriveInvalid = 15;
inline constexpr int kErrWriteFault = 29;
inline constexpr int kErrNetwork = 59;

// The code of a system error number.
int ErrorCodeOf(int systemError);

// The copy buffer: 61440 bytes, or less when so much cannot be had.
std::vector<char> MakeCopyBuffer();

struct CopyFailure {
    int code = 0;
    std::string path;  // the file the failure concerns
};

// Copies the files that `name` (relative to diskDir; wildcards in its last part) finds into
// destDir under their own names, each with its source's modification time. A name ending
// in ".sys" is first sought with "$" as its last character, and copied under the ".sys"
// name. Each file is written beside its final name and renamed, so that a failure leaves no
// part of it behind. nullopt when every file was copied.
std::optional<CopyFailure> CopyNamedFiles(const std::string& diskDir, const std::string& name,
                                          const std::string& destDir, std::vector<char>& buffer);

// The bytes free for the user where path is (or would be made); nullopt when unknown.
std::optional<std::uint64_t> FreeSpaceAt(const std::string& path);

// The text of the error dialog: the code's message, a line end, the low disk space hint for
// a write fault when freeBytes is below 50000, then the file's path.
std::string ErrorText(const CopyFailure& failure, std::optional<std::uint64_t> freeBytes);

}  // namespace korvane::install
