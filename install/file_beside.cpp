/*
 * Writes a file under a temporary name in the target's directory and renames it into place. The
 * calls go open, write, commit, as ReplaceFile shows. Until commit succeeds, the destructor closes
 * and deletes whatever is left.
 */
#include "install/file_beside.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace korvane::install {

FileBeside::~FileBeside() {
    if (fd_ >= 0) ::close(fd_);
    if (!temp_.empty()) ::unlink(temp_.c_str());
}

bool FileBeside::open() {
    std::string temp = target_ + ".XXXXXX";
    fd_ = ::mkstemp(temp.data());
    if (fd_ < 0) return false;
    temp_ = temp;
    return true;
}

bool FileBeside::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool FileBeside::commit(unsigned mode, const std::optional<struct timespec>& modified) {
    // mkstemp creates the file for its owner only, hence the explicit mode. The time is set after
    // all writing, which would change it again.
    if (::fchmod(fd_, mode) != 0 || ::fsync(fd_) != 0) return false;
    if (modified) {
        const struct timespec times[2] = {*modified, *modified};
        if (::futimens(fd_, times) != 0) return false;
    }
    const int fd = fd_;
    // Cleared before close, so that the destructor does not close the descriptor a second time.
    fd_ = -1;
    if (::close(fd) != 0 || ::rename(temp_.c_str(), target_.c_str()) != 0) return false;
    temp_.clear();
    return true;
}

bool ReplaceFile(const std::string& path, std::string_view text) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    FileBeside file(path);
    return file.open() && file.write(text) && file.commit(0644);
}

}  // namespace korvane::install
