#pragma once
// Saving without ever losing the previous file: the new content goes to a temporary file in
// the same directory, which is flushed to the disk and closed, and only then renamed over the
// old file (whose permissions it takes over). Until that rename the old file is untouched; a
// failure at any step removes the temporary file and leaves the old one byte for byte as it
// was. A symbolic link keeps pointing where it did: the file it names is the one replaced.
// A new file gets the mode its writer asks for: the user's umask for charts, templates and
// pictures, private to the user for the settings file.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace korvane::platform {

// The mode of a file that did not exist before: every permission the umask leaves.
inline constexpr unsigned kUmaskFileMode = 0666;
// Readable and writable by the user only.
inline constexpr unsigned kPrivateFileMode = 0600;

// Where the bytes of a new file go.
class ByteSink {
  public:
    virtual ~ByteSink() = default;
    // False when not every byte was taken.
    virtual bool Write(std::span<const std::uint8_t> bytes) = 0;
    // False when the bytes written could not be made durable.
    virtual bool Flush() = 0;
};

// Given the sink of the temporary file, returns the sink the bytes are written to. Lets a
// test put a sink in between that fails part way.
using SinkWrapper = std::function<std::unique_ptr<ByteSink>(std::unique_ptr<ByteSink>)>;

// One replacement of a file, written piece by piece. Open, Write as often as needed, then
// Commit; a file that is destroyed without a successful Commit is abandoned.
class AtomicFile {
  public:
    explicit AtomicFile(std::string path, SinkWrapper wrap = {},
                        unsigned newFileMode = kUmaskFileMode);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file next to the target. False when the target is not a regular
    // file or the directory does not take a new file.
    bool Open();
    bool Write(std::span<const std::uint8_t> bytes);
    bool Write(std::string_view bytes);
    // Flushes and closes the temporary file and renames it over the target. False, with the
    // temporary file removed and the target untouched, when any step failed before.
    bool Commit();
    // Removes the temporary file; the target stays as it was.
    void Abort();

  private:
    std::string path_;
    SinkWrapper wrap_;
    unsigned newFileMode_;
    std::string target_;
    std::string temp_;
    int fd_ = -1;
    std::unique_ptr<ByteSink> sink_;
    bool failed_ = false;
};

// The cause of this thread's last failed replacement as an errno value; 0 when it had no
// cause the system gave (a sink put in between failed) or the last replacement succeeded.
int LastAtomicWriteError();

// The system's text for that cause ("No space left on device"); "" when there is none.
std::string AtomicWriteFailureReason();

// Why a file could not be written at `path`, asked of the system: the target is a directory,
// or a small file beside it cannot be made and written (no such directory, no permission, no
// space left). The system's text, or "" when such a file can be written.
std::string WriteProbeReason(const std::string& path);

// The whole replacement in one call; true when the new content is in place.
bool WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                         const SinkWrapper& wrap = {}, unsigned newFileMode = kUmaskFileMode);

}  // namespace korvane::platform
