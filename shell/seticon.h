#pragma once
// The program icon picked on the command line: ",1" to ",9" choose one of nine icons.
#include <string_view>

#include "shell/app_state.h"

namespace korvane {

inline constexpr int kIconCount = 9;  // 0 = "KORVA", 1..8 = "KORVA1".."KORVA8"

// The icon that `commandLine` asks for: for every comma among its first 151 characters the
// character after it, 1 to 9, names icon 0 to 8, the last such comma winning. -1 when no
// comma asks for one.
int IconFromCommandLine(std::string_view commandLine);

// Gives the main window the icon the command line asks for, if any; returns its index or -1
// when the icon stays as it is.
int SetIcon(AppState& app, std::string_view commandLine);

}  // namespace korvane
