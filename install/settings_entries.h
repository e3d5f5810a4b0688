#pragma once
// The entries the chart program reads back at start-up: its chart and help directories,
// and the programs that open its chart files.
#include <string>

#include "platform/settings_file.h"

namespace korvane::install {

// The chart program as installed under destDir, and its manual.
std::string InstalledProgram(const std::string& destDir);
std::string InstalledManual(const std::string& destDir);

// Writes "Korvane" "help" and "charts" and "Extensions" "kvn" and "kv3"; false when one of
// them could not be written.
bool WriteSettingsEntries(platform::SettingsFile& settings, const std::string& destDir);

}  // namespace korvane::install
