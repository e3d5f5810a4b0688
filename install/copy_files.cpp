/*
 * Copies the files a name stands for from a disk's directory into a destination directory and
 * describes what went wrong. CopyNamedFiles turns the name into a list of files, and CopyOneFile
 * streams each through the caller's buffer. A failure comes back as a CopyFailure holding an
 * installer error code and the path concerned; ErrorCodeOf makes most of those codes from errno,
 * which must be read before another system call can change it. ErrorText later turns the failure
 * into the text for the error dialog.
 */
#include "install/copy_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <new>

#include "install/file_beside.h"
#include "install/messages.h"
#include "install/safe_paths.h"
#include "install/script.h"
#include "platform/file_system.h"
#include "platform/text.h"

namespace korvane::install {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBufferSize = 61440;
// In bytes. A write fault with less free space than this gets the disk space hint.
constexpr std::uint64_t kLowSpace = 50000;

// Owns one descriptor and closes it on every way out of CopyOneFile. Copying is barred because two
// owners would close the same number twice; a negative value stands for a failed open and is not
// closed.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

bool EndsWithSys(const std::string& name) {
    return platform::EndsWithNoCase(name, ".sys");
}

// The target takes the source's mode (without write rights for others) and modification time.
std::optional<CopyFailure> CopyOneFile(const std::string& source, const std::string& target,
                                       std::vector<char>& buffer) {
    Fd in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0) return CopyFailure{ErrorCodeOf(errno), source};
    struct stat info {};
    if (::fstat(in.get(), &info) != 0) return CopyFailure{ErrorCodeOf(errno), source};
    // Opening a directory for reading succeeds, so this is where one is turned away. A name
    // without wildcards has only been checked for existence before it gets here.
    if (!S_ISREG(info.st_mode)) return CopyFailure{kErrAccessDenied, source};

    FileBeside out(target);
    if (!out.open()) return CopyFailure{ErrorCodeOf(errno), target};
    for (;;) {
        // The buffer must not be empty: a read of zero bytes returns 0, which the loop takes for
        // the end of the file.
        const ssize_t n = ::read(in.get(), buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return CopyFailure{ErrorCodeOf(errno), source};
        if (n == 0) break;
        if (!out.write(std::string_view(buffer.data(), static_cast<std::size_t>(n))))
            return CopyFailure{kErrWriteFault, target};
    }
    // Reached only after the whole source has been read, so any earlier return leaves `out`
    // uncommitted. The mask turns mode 0666 into 0644 and also drops set-user-ID and similar bits.
    if (!out.commit(info.st_mode & 0755, info.st_mtim))
        return CopyFailure{errno == EIO || errno == ENOSPC ? kErrWriteFault : ErrorCodeOf(errno),
                           target};
    return std::nullopt;
}

}  // namespace

// The codes steer the copier as well as the wording: the two for ENOENT and ENOTDIR bring up the
// disk dialog, the others the error dialog. An error not listed counts as a network error.
int ErrorCodeOf(int systemError) {
    switch (systemError) {
        case ENOENT:
            return kErrFileNotFound;
        case ENOTDIR:
            return kErrPathNotFound;
        case EMFILE:
        case ENFILE:
            return kErrTooManyFiles;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
            return kErrAccessDenied;
        case ENOMEM:
            return kErrNoMemory;
        case ENXIO:
        case ENODEV:
            return kErrDriveInvalid;
        case ENOSPC:
        case EDQUOT:
        case EIO:
        case EFBIG:
            return kErrWriteFault;
        default:
            return kErrNetwork;
    }
}

// Halves the size after each failed allocation: 61440, 30720 and so on down to 15, 7, 3 and 1. The
// last attempt stands outside the try, so if even one byte cannot be had, bad_alloc reaches the
// caller.
std::vector<char> MakeCopyBuffer() {
    for (std::size_t size = kBufferSize; size > 0; size /= 2) {
        try {
            return std::vector<char>(size);
        } catch (const std::bad_alloc&) {
        }
    }
    return std::vector<char>(1);
}

std::optional<CopyFailure> CopyNamedFiles(const std::string& diskDir, const std::string& name,
                                          const std::string& destDir, std::vector<char>& buffer) {
    const std::optional<std::string> relative = RelativeName(name);
    // A refused or empty name is reported as not found before the disk is touched.
    if (!relative || relative->empty()) return CopyFailure{kErrFileNotFound, Under(diskDir, name)};
    const std::string wanted = Under(diskDir, *relative);
    const std::string dir = platform::DirectoryOf(wanted);
    const std::string last = platform::LastComponent(wanted);
    std::error_code ec;

    if (EndsWithSys(last)) {
        // For "mouse.sys" a regular file "mouse.sy$" is preferred when there is one, and it is
        // still copied under the name "mouse.sys".
        const std::string dollar = wanted.substr(0, wanted.size() - 1) + "$";
        if (fs::is_regular_file(dollar, ec))
            return CopyOneFile(dollar, Under(destDir, last), buffer);
    }
    if (!fs::is_directory(dir, ec)) return CopyFailure{kErrPathNotFound, wanted};
    // The list is complete before the first copy, so new files cannot disturb the directory walk.
    // A wildcard picks regular files only.
    std::vector<std::string> found;
    if (!platform::HasWildcard(last)) {
        if (fs::exists(wanted, ec)) found.push_back(last);
    } else {
        for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) {
            const std::string fileName = e.path().filename().string();
            if (e.is_regular_file(ec) && platform::MatchesFilter(fileName, last))
                found.push_back(fileName);
        }
        if (ec) return CopyFailure{ErrorCodeOf(ec.value()), wanted};
    }
    if (found.empty()) return CopyFailure{kErrFileNotFound, wanted};
    // Stops at the first failure; files copied before it stay. Only the file name is carried over,
    // so "sub/a.txt" ends up as "a.txt" directly in destDir.
    for (const std::string& fileName : found)
        if (std::optional<CopyFailure> failure =
                CopyOneFile(Under(dir, fileName), Under(destDir, fileName), buffer))
            return failure;
    return std::nullopt;
}

std::optional<std::uint64_t> FreeSpaceAt(const std::string& path) {
    fs::path at(path);
    std::error_code ec;
    // The directory may not have been made yet, so the nearest existing parent is asked: /opt for
    // /opt/a/b when only /opt exists. The root is its own parent, which ends the climb.
    while (!at.empty() && !fs::exists(at, ec)) {
        if (at == at.parent_path()) break;
        at = at.parent_path();
    }
    struct statvfs info {};
    if (::statvfs(at.c_str(), &info) != 0) return std::nullopt;
    // Widened before multiplying, so that large disks do not overflow a narrower type. f_bavail
    // counts the blocks an ordinary user may still use.
    return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
}

std::string ErrorText(const CopyFailure& failure, std::optional<std::uint64_t> freeBytes) {
    std::string text = InstallString(kMsgDosError + failure.code);
    // Without a message of its own, a code up to 32 gets the general text with its number, and a
    // higher one the network message.
    if (text.empty()) {
        if (failure.code <= 32) {
            text = FormatString(kMsgDosError, std::to_string(failure.code));
        } else {
            text = InstallString(kMsgNetworkError);
        }
    }
    text += "\n";
    if (failure.code == kErrWriteFault && freeBytes && *freeBytes < kLowSpace)
        text += InstallString(kMsgDiskSpaceHint);
    return text + failure.path;
}

}  // namespace korvane::install
