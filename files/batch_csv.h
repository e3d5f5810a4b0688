#pragma once
// The command line's CSV exchange, done without a window:
//   korvav3 --export-csv OUT.csv --layout basic|opt1|opt12|expanded CHART
//   korvav3 --import-csv IN.csv --layout basic|opt1|opt12|expanded|project [--autoconnect]
//           [--alt-1212] [--alt-1222] [--opt-col1] [--opt-col2] [--template T.ktp]
//           --output OUT.kv3
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/csv_layout.h"
#include "shell/app_state.h"

namespace korvane {

struct CsvBatchCommand {
    bool import = false;
    std::string csv;           // the file read (import) or written (export)
    std::string chart;         // export: the chart read; import: the chart written (--output)
    std::string templatePath;  // import: the template applied before the file is read
    CsvLayout layout = CsvLayout::Basic;
    CsvImportOptions options;
};

struct CsvBatchParse {
    std::optional<CsvBatchCommand> command;
    std::string problem;
};

// Whether an argument starts CSV batch work.
bool IsCsvBatchOption(std::string_view arg);

// The CSV command the arguments (after the program name, the option first) ask for, or a
// one-line problem.
CsvBatchParse ParseCsvBatchArguments(const std::vector<std::string>& args);

// The layout a --layout value names, or nullopt.
std::optional<CsvLayout> CsvLayoutNamed(std::string_view name);

// Carries out the command on a state prepared for batch work. False, with a one-line problem
// naming the file, when a file could not be read or written.
bool RunCsvBatch(AppState& app, const CsvBatchCommand& cmd, std::string& problem);

}  // namespace korvane
