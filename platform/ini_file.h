#pragma once
// The settings file on disk, in the style of the old WIN.INI:
//
//   ; a comment line
//   [Korvane]
//   charts = /home/ann/Korvane
//
// Sections and keys compare without regard to case (ASCII); keys and values are trimmed; a
// value in matching quotes loses them. The first occurrence of a key wins; a section that
// appears twice is read as one. Lines that are neither a section, a key nor a comment are
// kept but ignored.
//
// writeString reads the file afresh, changes or adds the one line, and keeps everything else
// (comments, order, blank lines, line endings) as it was. A new key goes after the last key
// of its section, a new section at the end of the file. The file is replaced safely: the new
// text goes to a temporary file in the same directory, which is then renamed over the old one
// with the old one's permissions (a symbolic link is followed, not replaced). A missing
// directory is created (mode 0700), a new file is private to the user (0600).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings_file.h"
#include "platform/text.h"

namespace korvane::platform {

// The value of an environment variable, "" when it is not set.
using EnvironmentLookup = std::function<std::string(const std::string& name)>;

// The environment of this process.
EnvironmentLookup ProcessEnvironment();

// Where the settings file lives: $KORVANE_WININI when set and non-empty, else
// $XDG_CONFIG_HOME/korvane/win.ini (an absolute XDG_CONFIG_HOME only), else
// $HOME/.config/korvane/win.ini; "" when none of them gives a place.
std::string SettingsFilePath(const EnvironmentLookup& env);

class IniFile : public SettingsFile {
  public:
    // Reads the file at path; a missing or unreadable file reads as empty. An empty path
    // gives a settings file that is empty and cannot be written.
    explicit IniFile(std::string path);

    std::string getString(const std::string& section, const std::string& key,
                          const std::string& defaultValue) const override;
    int getInt(const std::string& section, const std::string& key, int defaultValue) const override;
    bool has(const std::string& section, const std::string& key) const override;
    // False, with the file untouched, when the file exists but cannot be read, cannot be
    // replaced, or when the section, key or value cannot be stored in a settings line (line
    // breaks, a "=" in the key, a "]" in the section, an empty key or section).
    bool writeString(const std::string& section, const std::string& key,
                     const std::string& value) override;
    void reload() override;

    const std::string& path() const { return path_; }

    // The file's text in memory, split into lines without their line ends.
    struct Text {
        std::vector<std::string> lines;
        bool crlf = false;           // lines end with CR LF
        bool finalNewline = true;    // the last line has a line end
        bool byteOrderMark = false;  // the file starts with a UTF-8 byte order mark
    };

  private:
    std::string path_;
    Text text_;
};

}  // namespace korvane::platform
