/*
 * Brings a recorded metafile from disk into memory and writes it out again behind a placeable
 * header. LoadMF reads the file through ReadWhole, checks it and hands over the bytes;
 * PlaceableOfPass derives the header from the output device; SaveMF writes both as one new file.
 * LoadMF and SaveMF show their own message on failure, so a caller needs only the 1 or 0.
 */
#include "files/page.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>

#include "resources/message_table.h"
#include "shell/okmessag.h"

namespace korvane {

namespace {

// Drops the fraction toward zero: 7.9 gives 7 and -7.9 gives -7. Infinity and NaN give 0, and
// larger values stop at the int limits, because casting a double outside the range of int is
// undefined.
int Truncated(double v) {
    if (!std::isfinite(v)) return 0;
    constexpr double kMax = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(v, -kMax, kMax));
}

// Closes the descriptor however the reading ends.
class OpenFile {
  public:
    // O_NONBLOCK matters before the file type is known: opening a FIFO with no writer would
    // otherwise wait here, ahead of the fstat check that turns it away.
    explicit OpenFile(const std::string& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor a second time.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

// LoadMF picks its message by this: NotOpened gives message 61, Unusable gives 62.
enum class ReadResult { Read, NotOpened, Unusable };

// The regular file's bytes; a FIFO or device is never read (it could block or never end).
ReadResult ReadWhole(const std::string& path, std::vector<std::uint8_t>& bytes) {
    OpenFile file(path);
    if (file.fd() < 0) return ReadResult::NotOpened;
    struct stat st {};
    if (::fstat(file.fd(), &st) != 0 || !S_ISREG(st.st_mode)) return ReadResult::NotOpened;
    // Checked before the buffer is sized, so the limit also bounds the memory taken. A file of
    // exactly kMaxMetafileBytes still passes.
    if (st.st_size < 0 || static_cast<std::uint64_t>(st.st_size) > kMaxMetafileBytes)
        return ReadResult::Unusable;
    const auto size = static_cast<std::size_t>(st.st_size);
    bytes.assign(size, 0);
    std::size_t done = 0;
    // read may deliver less than asked, so it goes on from `done`. An interrupted call is
    // repeated; end of file or another error stops the loop.
    while (done < size) {
        const ssize_t n = ::read(file.fd(), bytes.data() + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    // Fewer bytes than the file's length: it changed under us or could not be read.
    if (done < size) return ReadResult::Unusable;
    return ReadResult::Read;
}

}  // namespace

platform::PlaceableHeader PlaceableOfPass(const OutputDevice& device) {
    platform::PlaceableHeader h;
    h.bbox = platform::Rect{0, 0, Truncated(10000.0 * device.scalex),
                            Truncated(10000.0 * device.scaley)};
    h.inch = Truncated(device.device_pixinch_x);
    return h;
}

int LoadMF(AppState& app, const std::string& path, std::vector<std::uint8_t>& bits) {
    std::vector<std::uint8_t> bytes;
    switch (ReadWhole(path, bytes)) {
        case ReadResult::NotOpened:
            ShowMessage(app, kMsgProgramError09, kStopMessage);
            return 0;
        case ReadResult::Unusable:
            ShowMessage(app, kMsgProgramError10, kStopMessage);
            return 0;
        case ReadResult::Read:
            break;
    }
    if (!platform::CheckMetafile(bytes)) {
        ShowMessage(app, kMsgProgramError10, kStopMessage);
        return 0;
    }
    // Reached only after the check, so `bits` keeps its old content on every failure.
    bits = std::move(bytes);
    return 1;
}

int SaveMF(AppState& app, const std::string& path, std::span<const std::uint8_t> bits,
           const platform::PlaceableHeader& header, const platform::SinkWrapper& wrap) {
    platform::AtomicFile file(path, wrap);
    const std::vector<std::uint8_t> head = platform::PlaceableHeaderBytes(header.bbox, header.inch);
    // The order is the file's layout, header first. The first step that fails skips the rest, so
    // Commit runs only after both writes succeeded.
    if (!file.Open() || !file.Write(head) || !file.Write(bits) || !file.Commit()) {
        ShowMessage(app, kMsgProgramError10, kStopMessage);
        return 0;
    }
    return 1;
}

}  // namespace korvane
