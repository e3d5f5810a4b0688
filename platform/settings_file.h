#pragma once
// The user's settings file, in the place of the old WIN.INI: sections and keys compare
// without regard to case; a missing file or key gives the caller's default; writing keeps
// the rest of the file (comments, order) as it was.
#include <string>

namespace korvane::platform {

class SettingsFile {
public:
    virtual ~SettingsFile() = default;
    virtual std::string getString(const std::string& section, const std::string& key,
                                  const std::string& defaultValue) const = 0;
    // Leading decimal digits of the value (with an optional sign), else the default.
    virtual int getInt(const std::string& section, const std::string& key,
                       int defaultValue) const = 0;
    virtual bool has(const std::string& section, const std::string& key) const = 0;
    virtual bool writeString(const std::string& section, const std::string& key,
                             const std::string& value) = 0;
    // Reads the file again (after the platform reported a change).
    virtual void reload() = 0;
};

}  // namespace korvane::platform
