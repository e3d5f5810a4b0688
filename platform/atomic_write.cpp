#include "platform/atomic_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

namespace korvane::platform {

namespace {

namespace fs = std::filesystem;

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
    if (path_.empty() || !ResolveTarget(path_, target_)) return false;

    struct stat old {};
    const bool exists = ::stat(target_.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) return false;
    if (!exists && errno != ENOENT) return false;

    fd_ = CreateTempFile(target_, static_cast<mode_t>(newFileMode_), temp_);
    if (fd_ < 0) return false;
    if (exists) {
        // The new file takes the old one's permissions and, where allowed, its owner.
        if (::fchmod(fd_, old.st_mode & 07777) != 0) {
            Abort();
            return false;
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
    if (!sink_->Write(bytes)) failed_ = true;
    return !failed_;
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
    bool ok = sink_->Flush();
    sink_.reset();
    ok = (::close(fd_) == 0) && ok;
    fd_ = -1;
    ok = ok && ::rename(temp_.c_str(), target_.c_str()) == 0;
    if (!ok) {
        Abort();
        return false;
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

bool WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                         const SinkWrapper& wrap, unsigned newFileMode) {
    AtomicFile file(path, wrap, newFileMode);
    return file.Open() && file.Write(bytes) && file.Commit();
}

}  // namespace korvane::platform
