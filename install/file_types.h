#pragma once
// The chart files on a freedesktop desktop: the MIME types of charts (.kv3), older charts
// (.kvn) and templates (.ktp) as a shared-mime-info package, and a desktop entry that opens
// them in the installed chart program; then the desktop's databases are brought up to date.
#include <string>

#include "install/installer.h"

namespace korvane::install {

inline constexpr const char* kChartType = "application/x-korvane-chart";
inline constexpr const char* kOlderChartType = "application/x-korvane-older-chart";
inline constexpr const char* kTemplateType = "application/x-korvane-template";

// The shared-mime-info package of the three types.
std::string MimePackage();

// Writes $XDG_DATA_HOME/mime/packages/korvane.xml and
// $XDG_DATA_HOME/applications/korvane-korvav3.desktop (for the program under destDir), then
// runs update-mime-database and update-desktop-database. Returns "" when all went well,
// else a warning that says what is missing.
std::string RegisterFileTypes(const InstallerEnv& env, const std::string& destDir);

}  // namespace korvane::install
