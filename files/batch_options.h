#pragma once
// The command line's batch options as one table: each option that works without a window
// (--render, --dump, --convert, --print, --export-csv, --import-csv), the value after it, the
// options and names it takes, and its help. One reader walks the arguments of any of them
// over this table and hands each piece to the command's own handlers; the usage text and the
// README's synopsis are made from the same rows. A new batch option is one row here, one
// parser of its pieces and one runner.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// One option of a batch command: a value after it, or a flag.
struct BatchOptionRow {
    std::string_view name;         // "--page"
    std::string_view placeholder;  // "N|all" as the synopsis shows the value; "" for a flag
    std::string_view missing;      // the problem when the value is missing
    bool required = false;         // the synopsis shows it without brackets
};

struct BatchCommandRow {
    std::string_view option;       // "--render"
    std::string_view lead;         // the value right after the option ("OUT"); "" for none
    std::string_view leadMissing;  // the problem when that value is missing
    std::span<const BatchOptionRow> options;
    std::string_view names;            // the names it takes, as the synopsis shows them
    bool namesFirst = false;           // the synopsis shows the names before the options
    bool unknownNamesCommand = false;  // "unknown option X after --dump", else "unknown option X"
    std::string_view helpLabel;        // "--render OUT": the option as its help names it
    std::string (*help)() = nullptr;   // the help, one paragraph
};

// Every batch command, in the order the usage text lists them.
std::span<const BatchCommandRow> BatchCommands();

// The command an argument starts; nullptr when it starts none.
const BatchCommandRow* FindBatchCommand(std::string_view option);

// The pieces of one command's arguments, in the order they stand. Each returns "" or the
// problem that ends the reading.
struct BatchArgumentHandlers {
    std::function<std::string(const std::string& value)> lead;
    std::function<std::string(const BatchOptionRow& option, const std::string& value)> option;
    std::function<std::string(const std::string& name)> name;
};

// Reads `args` (the command's option first) over the command's row: the lead value, then
// options with their values and names in any order; "--" makes the argument after it a name
// even when it starts with "-". A value is never an option ("--x"). "" when every piece was
// taken, else the first problem (a missing value, an unknown option, or the handler's).
std::string ReadBatchArguments(const BatchCommandRow& command, const std::vector<std::string>& args,
                               const BatchArgumentHandlers& handlers);

// The synopsis of every batch command, one per line as `indent PROGRAM --option ...`, wrapped
// before `width` columns with `continuation` before each further line.
std::string BatchSynopsis(std::string_view program, std::string_view indent,
                          std::string_view continuation);

// The help of every batch command: its label, then its help wrapped in a column.
std::string BatchHelp();

// A command that takes one chart: the first name is the chart, a second one is a problem.
std::string TakeOneChart(std::string_view option, std::string& chart, const std::string& name);

// "a, b, c or d".
std::string ListWithOr(const std::vector<std::string>& items);

}  // namespace korvane
