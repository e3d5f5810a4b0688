#include "platform/atomic_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>
#include <vector>

namespace korvane::platform {

namespace {

namespace fs = std::filesystem;

// The cause of this thread's last failed replacement, as errno gives it.
thread_local int lastError = 0;

// Keeps the cause of a failure (errno now, or `error` where given) and fails.
bool Fail(int error = errno) {
    lastError = error;
    return false;
}

constexpr int kLinkHops = 40;       // more than this many links in a row is a loop
constexpr int kTempNameTries = 64;  // names tried before giving up on the directory

// Writes to an open file descriptor; the descriptor belongs to the caller.
class FileDescriptorSink : public ByteSink {
  public:
    explicit FileDescriptorSink(int fd) : fd_(fd) {}

    bool Write(std::span<const std::uint8_t> bytes) override {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            done += static_cast<std::size_t>(n);
        }
        return true;
    }

    bool Flush() override { return ::fsync(fd_) == 0; }

  private:
    int fd_;
};

// The file a write to `path` replaces: symbolic links are followed, so they stay links.
bool ResolveTarget(const std::string& path, std::string& target) {
    fs::path p(path);
    for (int hops = 0; hops < kLinkHops; ++hops) {
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(p, ec);
        if (!fs::is_symlink(status)) {
            target = p.string();
            return true;
        }
        const fs::path link = fs::read_symlink(p, ec);
        if (ec) return false;
        p = link.is_absolute() ? link : p.parent_path() / link;
    }
    return false;
}

std::string DirectoryOf(const std::string& target) {
    const fs::path dir = fs::path(target).parent_path();
    return dir.empty() ? std::string(".") : dir.string();
}

// A new, empty file beside the target under a name nobody else uses; -1 when none could be
// made.
int CreateTempFile(const std::string& target, mode_t mode, std::string& temp) {
    const fs::path t(target);
    const fs::path dir = t.parent_path();
    std::random_device seed;
    std::mt19937 gen(seed());
    std::uniform_int_distribution<unsigned> digits(0, 0xFFFFFF);
    for (int i = 0; i < kTempNameTries; ++i) {
        const std::string name =
            "." + t.filename().string() + "." + std::to_string(digits(gen)) + ".tmp";
        const std::string candidate = (dir / name).string();
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            temp = candidate;
            return fd;
        }
        if (errno != EEXIST && errno != EINTR) return -1;
    }
    return -1;
}

// Makes the rename itself durable; a failure here does not undo the replacement.
void SyncDirectory(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

AtomicFile::AtomicFile(std::string path, SinkWrapper wrap, unsigned newFileMode)
    : path_(std::move(path)), wrap_(std::move(wrap)), newFileMode_(newFileMode) {}

AtomicFile::~AtomicFile() {
    Abort();
}

bool AtomicFile::Open() {
    Abort();
    failed_ = true;
    lastError = 0;
    if (path_.empty()) return Fail(ENOENT);
    if (!ResolveTarget(path_, target_)) return Fail(ELOOP);

    struct stat old {};
    const bool exists = ::stat(target_.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) return Fail(S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
    if (!exists && errno != ENOENT) return Fail();

    fd_ = CreateTempFile(target_, static_cast<mode_t>(newFileMode_), temp_);
    if (fd_ < 0) return Fail();
    if (exists) {
        // The new file takes the old one's permissions and, where allowed, its owner.
        if (::fchmod(fd_, old.st_mode & 07777) != 0) {
            const int error = errno;
            Abort();
            return Fail(error);
        }
        // Where the owner or group cannot be kept, the new file is the writer's own.
        if (::fchown(fd_, old.st_uid, old.st_gid) != 0) errno = 0;
    }
    std::unique_ptr<ByteSink> sink = std::make_unique<FileDescriptorSink>(fd_);
    sink_ = wrap_ ? wrap_(std::move(sink)) : std::move(sink);
    failed_ = sink_ == nullptr;
    return !failed_;
}

bool AtomicFile::Write(std::span<const std::uint8_t> bytes) {
    if (failed_ || !sink_) return false;
    errno = 0;
    if (!sink_->Write(bytes)) {
        failed_ = true;
        return Fail();
    }
    return true;
}

bool AtomicFile::Write(std::string_view bytes) {
    return Write(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                               bytes.size()));
}

bool AtomicFile::Commit() {
    if (failed_ || !sink_ || fd_ < 0) {
        Abort();
        return false;
    }
    errno = 0;
    bool ok = sink_->Flush();
    int error = errno;
    sink_.reset();
    if (::close(fd_) != 0 && ok) {
        ok = false;
        error = errno;
    }
    fd_ = -1;
    if (ok && ::rename(temp_.c_str(), target_.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        Abort();
        return Fail(error);
    }
    temp_.clear();
    SyncDirectory(DirectoryOf(target_));
    return true;
}

void AtomicFile::Abort() {
    sink_.reset();
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
    failed_ = true;
}

int LastAtomicWriteError() {
    return lastError;
}

std::string AtomicWriteFailureReason() {
    return lastError == 0 ? std::string() : std::string(std::strerror(lastError));
}

std::string WriteProbeReason(const std::string& path) {
    std::string target;
    if (path.empty() || !ResolveTarget(path, target))
        return std::strerror(path.empty() ? ENOENT : ELOOP);
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
    std::string temp;
    const int fd = CreateTempFile(target, S_IRUSR | S_IWUSR, temp);
    if (fd < 0) return std::strerror(errno);
    constexpr std::size_t kProbeBytes = 64 * 1024;  // more than the blocks a full disk has left
    const std::vector<std::uint8_t> probe(kProbeBytes, 0);
    FileDescriptorSink sink(fd);
    errno = 0;
    const bool written = sink.Write(probe) && sink.Flush();
    const int error = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    return written ? std::string() : std::string(std::strerror(error != 0 ? error : EIO));
}

bool WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                         const SinkWrapper& wrap, unsigned newFileMode) {
    AtomicFile file(path, wrap, newFileMode);
    return file.Open() && file.Write(bytes) && file.Commit();
}

}  // namespace korvane::platform
