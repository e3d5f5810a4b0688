#pragma once
// A new file written beside its final name and renamed over it, so that a failure leaves no
// part of it behind. Unlike the chart program's saving, a name that is a symbolic link is
// replaced, never followed: what the installer writes stays in the directory it names.
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace korvane::install {

class FileBeside {
  public:
    explicit FileBeside(std::string target) : target_(std::move(target)) {}
    ~FileBeside();
    FileBeside(const FileBeside&) = delete;
    FileBeside& operator=(const FileBeside&) = delete;

    // Makes the temporary file next to the target; false (errno set) when it cannot be made.
    bool open();
    // False (errno set; a short write sets ENOSPC) when not every byte was written.
    bool write(std::string_view bytes);
    // Gives the file its mode and, when given, its modification time, makes it durable and
    // renames it over the target; false (errno set) when a step failed, the target then as it
    // was.
    bool commit(unsigned mode, const std::optional<struct timespec>& modified = std::nullopt);

  private:
    std::string target_;
    std::string temp_;
    int fd_ = -1;
};

// The whole file in one call.
bool ReplaceFile(const std::string& path, std::string_view text);

}  // namespace korvane::install
