#pragma once
// Asking before an export writes over a file that is there already.
#include <string>

#include "shell/app_state.h"

namespace korvane {

// True when something (a file, a directory or a link, even a dangling one) has this path.
bool PathExists(const std::string& path);

// "Replace existing " and the path, with Yes and No, No the default. True only for Yes; no
// message box service at all keeps the old file too.
bool ConfirmReplace(AppState& app, const std::string& path);

}  // namespace korvane
