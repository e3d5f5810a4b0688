#pragma once
// The program's own DEFAULT.KTP: the start-up format with a few touches that make a new chart
// readable at once (more lines a page, monthly grid lines, horizontal lines across the
// schedule, a heading over the descriptions). It is built in code, so it always matches the
// template writer, and installed into a chart directory that has none.
#include <string>

#include "platform/services.h"
#include "shell/app_state.h"

namespace korvane {

// Applies the touches to the format in `app` (meant for start-up values).
void ApplyDefaultLook(AppState& app);

// Writes the program's DEFAULT.KTP to `path`, made on its own state over `services` (only its
// message boxes and clock are used). 1 on success; 0 after message 29.
int WriteDefaultTemplate(platform::Services& services, const std::string& path);

// The chart directory's DEFAULT.KTP (any case), or "" when it has none.
std::string ChartDirectoryDefaultTemplate(const AppState& app);

// Gives the chart directory the program's DEFAULT.KTP when it has none; a missing chart
// directory is made first when the directory above it exists. True when the chart
// directory holds a DEFAULT.KTP afterwards.
bool InstallDefaultTemplate(AppState& app);

}  // namespace korvane
