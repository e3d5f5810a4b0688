#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace korvane::platform {

HeldFileLock::~HeldFileLock() {
    if (fd_ >= 0) ::close(fd_);
}

std::unique_ptr<HeldFileLock> CreateLockedFile(const std::string& path) {
    if (path.empty()) return nullptr;
    // Made and locked under a name of its own, then linked to `path`: the link fails when the
    // name is taken, and the file is locked before anyone can see it there.
    const std::string temp = path + ".new" + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return nullptr;
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    const bool linked = locked && ::link(temp.c_str(), path.c_str()) == 0;
    ::unlink(temp.c_str());
    if (!linked) {
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<HeldFileLock>(fd);
}

std::unique_ptr<HeldFileLock> TakeFileLock(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return errno == ENOENT ? CreateLockedFile(path) : nullptr;
    struct stat st {};
    int result = -1;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        do {
            result = ::flock(fd, LOCK_EX | LOCK_NB);
        } while (result != 0 && errno == EINTR);
    }
    if (result != 0) {
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<HeldFileLock>(fd);
}

int CurrentProcessId() {
    return static_cast<int>(::getpid());
}

}  // namespace korvane::platform
