#pragma once
// Runs every batch option of the command line (--render, --dump, --convert, --print,
// --export-csv, --import-csv) as a program run of its own, without a window: the arguments
// read over the table of batch options, the services the option needs, the work and the
// exit status.
#include <string>
#include <vector>

namespace korvane {

// Runs the batch option in `args` (the option first, as ParseLaunchArguments gives them).
// A problem goes to standard error as one line naming the file and the problem; the result
// is the exit status: 0 on success, 2 for bad arguments, a file that can't be read or
// written, or a job that did not print. argc and argv are handed to the toolkit, which a
// render and a print need for their fonts and printers.
int RunBatchOptions(const std::vector<std::string>& args, int& argc, char** argv);

}  // namespace korvane
