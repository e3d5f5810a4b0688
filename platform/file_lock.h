#pragma once
// Files that tell a running program from one that has ended: a lock file is made already
// locked (flock) and stays locked while the open file is held; the system lets go of the lock
// when the program ends, however it ends. Another program (or another open of the same file)
// can take the lock only then, and so tells a running program from one that has ended.
#include <memory>
#include <string>

namespace korvane::platform {

// An open lock file whose lock this program holds; closing it lets go of the lock.
class HeldFileLock {
  public:
    explicit HeldFileLock(int fd) : fd_(fd) {}
    ~HeldFileLock();
    HeldFileLock(const HeldFileLock&) = delete;
    HeldFileLock& operator=(const HeldFileLock&) = delete;

  private:
    int fd_;
};

// Makes the lock file `path` (mode 0600) and locks it before the name appears, so that no one
// ever finds it unlocked while its maker runs. nullptr when a file of that name exists
// already or the file cannot be made.
std::unique_ptr<HeldFileLock> CreateLockedFile(const std::string& path);

// Takes the lock of the existing regular file `path` when no one holds it (this program
// neither, through another open of it); a missing lock file is made, locked. nullptr when
// someone holds it, or it is no regular file, or it cannot be opened or made.
std::unique_ptr<HeldFileLock> TakeFileLock(const std::string& path);

// The number of this process.
int CurrentProcessId();

}  // namespace korvane::platform
