#pragma once
// The command line's batch work (--render, --dump, --convert) as a program run of its own,
// without a window: the services a run needs, the drawing surfaces of the rendered pages
// (PNG images, a PDF document, SVG files, metafiles) and the exit status.
#include <string>
#include <vector>

#include "batch_run.h"

namespace korvane {

// Runs the batch command in `args` (the arguments after the program name). Problems go to
// standard error as one line naming the file and the problem; the result is the exit status:
// 0 on success, 2 for bad arguments or a file that can't be read or written.
// argc and argv are handed to the toolkit, which a render needs for its fonts.
int RunBatch(const std::vector<std::string>& args, int& argc, char** argv);

}  // namespace korvane
