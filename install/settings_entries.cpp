/*
 * Derives the program and manual paths from the destination directory and stores them, with the
 * directory itself, through the caller's settings object.
 */
#include "install/settings_entries.h"

#include "install/safe_paths.h"

namespace korvane::install {

std::string InstalledProgram(const std::string& destDir) {
    return Under(destDir, "system/korvav3");
}

std::string InstalledManual(const std::string& destDir) {
    return Under(destDir, "system/help/index.html");
}

bool WriteSettingsEntries(platform::SettingsFile& settings, const std::string& destDir) {
    const std::string program = InstalledProgram(destDir);
    bool ok = settings.writeString("Korvane", "help", InstalledManual(destDir));
    // The call stands before "&& ok" so that an earlier failure does not stop this entry from
    // being written.
    ok = settings.writeString("Korvane", "charts", destDir) && ok;
    ok = settings.writeString("Extensions", "kvn", program + " ^.kvn") && ok;
    ok = settings.writeString("Extensions", "kv3", program + " ^.kv3") && ok;
    return ok;
}

}  // namespace korvane::install
