/*
 * Reads a regular file into memory up to a byte limit, and finds a file by name without regard to
 * case. Failures of the file system come back as false or an empty name, not as exceptions.
 */
#include "files/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <system_error>

#include "platform/paths.h"
#include "platform/text.h"

namespace korvane {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kReadChunk = 64 * 1024;

bool IsRegularFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Grows the buffer one chunk at a time and trims it to what arrived, so its size is also the count
// read so far. With a limit of 100000 the first request is 65536 bytes and, if that is filled, the
// next 34464.
bool ReadAll(int fd, std::size_t maxBytes, std::vector<std::uint8_t>& bytes) {
    try {
        bytes.clear();
        while (bytes.size() < maxBytes) {
            const std::size_t want = std::min(kReadChunk, maxBytes - bytes.size());
            const std::size_t had = bytes.size();
            bytes.resize(had + want);
            const ssize_t n = ::read(fd, bytes.data() + had, want);
            // An interrupted read delivered nothing, so the added space is dropped before trying
            // again.
            if (n < 0 && errno == EINTR) {
                bytes.resize(had);
                continue;
            }
            if (n < 0) return false;
            bytes.resize(had + static_cast<std::size_t>(n));
            if (n == 0) break;
        }
    } catch (const std::bad_alloc&) {
        // Turned into a result here so that the caller still closes the descriptor.
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    return true;
}

}  // namespace

bool ReadFileBytes(const std::string& path, std::size_t maxBytes,
                   std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    if (path.empty()) return false;
    // Not blocking on open keeps a named pipe or a device from holding the program.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    // Asking the open descriptor, not the path, ensures that the file checked is the file read.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ok = ok && ReadAll(fd, maxBytes, bytes);
    ::close(fd);
    if (!ok) bytes.clear();
    return ok;
}

std::string FindFileNoCase(const std::string& dir, const std::string& name) {
    if (name.empty()) return {};
    const std::string exact = dir.empty() ? name : platform::JoinPath(dir, name);
    if (IsRegularFile(exact)) return exact;

    // Of several names that differ only in case, the first in byte order, so that the choice
    // never depends on the order the directory lists them in.
    std::string found;
    std::error_code ec;
    // A directory that cannot be opened sets ec, so the loop is skipped and the result is empty.
    fs::directory_iterator it(dir.empty() ? fs::path(".") : fs::path(dir), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        // Given both Default.ktp and DEFAULT.KTP, the second wins, since 'E' sorts before 'e'.
        if (platform::EqualNoCase(entry, name) && IsRegularFile(it->path()) &&
            (found.empty() || entry < found)) {
            found = entry;
        }
    }
    if (found.empty()) return {};
    return dir.empty() ? found : platform::JoinPath(dir, found);
}

}  // namespace korvane
