/*
 * Scans the command line for a comma followed by a digit and passes the resulting icon index to
 * the window.
 */
#include "shell/seticon.h"

#include <algorithm>

namespace korvane {

namespace {
constexpr std::size_t kScannedChars = 151;
}

int IconFromCommandLine(std::string_view commandLine) {
    const std::string_view scanned =
        commandLine.substr(0, std::min(commandLine.size(), kScannedChars));
    int icon = -1;
    for (std::size_t i = 0; i + 1 < scanned.size(); ++i) {
        if (scanned[i] != ',') continue;
        const char c = scanned[i + 1];
        // Later matches overwrite earlier ones: ",3,5" gives 2, then 4. Only one digit counts, so
        // ",12" gives 0.
        if (c >= '1' && c <= '9') icon = c - '1';
    }
    return icon;
}

int SetIcon(AppState& app, std::string_view commandLine) {
    const int icon = IconFromCommandLine(commandLine);
    if (icon >= 0 && app.sys.window) app.sys.window->setIcon(icon);
    return icon;
}

}  // namespace korvane
