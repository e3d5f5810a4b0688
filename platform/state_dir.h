#pragma once
// Where the program keeps its private state between runs (the recovery copies of charts):
// $XDG_STATE_HOME/korvane, else ~/.local/state/korvane. The directories are the user's alone.
#include <string>

#include "platform/ini_file.h"

namespace korvane::platform {

// $XDG_STATE_HOME/korvane/recovery, or $HOME/.local/state/korvane/recovery when
// XDG_STATE_HOME is unset, empty or not an absolute path; "" when neither gives a place.
std::string RecoveryDirectory(const EnvironmentLookup& env);

// Makes `path` and the directories above it that are missing, each readable by the user only
// (0700). True when `path` is then a directory of this user (not a link to one), whose
// permissions are narrowed to 0700 where they were wider. Otherwise false, with the system's
// text for why in `reason` when given.
bool EnsurePrivateDirectory(const std::string& path, std::string* reason = nullptr);

}  // namespace korvane::platform
