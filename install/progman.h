#pragma once
// The program groups: for each group of the script, its commands to the program manager
// (here the desktop menu's interpreter), with the progress dialog telling which group and
// item is being made.
#include <string>

#include "install/desktop_menu.h"
#include "install/installer.h"

namespace korvane::install {

// An item's program or icon file (field 2 or 4 of a group line) as the command names it:
// the file name alone when its first three letters are "not" (a program of the system's
// own, found on its path), else the file in the destination's "system" directory.
std::string ItemFile(const std::string& field, const std::string& destDir);

// Builds every group of section "progman.groups" through menu, then closes the progress
// dialog.
void BuildProgramGroups(InstallState& state, DesktopMenu& menu);

}  // namespace korvane::install
