#pragma once
// `korvav3 --print CHART [--printer NAME|pdf:PATH] [--from N] [--to M] [--copies K]` as a run
// of its own, without a window: the chart is read and printed on the system's printer (or
// into a PDF file) with the same drawing pass as the Print command.
#include <string>
#include <vector>

namespace korvane {

// Runs the print command in `args` ("--print" first). A problem goes to standard error as one
// line; the result is the exit status: 0 printed, 2 bad arguments, a chart that can't be read
// or a job that did not print. argc and argv are handed to the toolkit.
int RunPrintBatch(const std::vector<std::string>& args, int& argc, char** argv);

}  // namespace korvane
