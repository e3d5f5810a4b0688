#pragma once
// Runs a helper program (found on PATH, no shell) and waits for it.
#include <string>
#include <vector>

namespace korvane::install {

// The program's exit status; -1 when it cannot be started or did not end normally.
int RunToolAndWait(const std::string& program, const std::vector<std::string>& args);

}  // namespace korvane::install
