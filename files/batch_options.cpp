/*
 * Holds the table of batch commands and the code that works from it: one reader for arguments, and
 * the makers of the synopsis and help texts. A caller finds its command's row, then passes it to
 * ReadBatchArguments with handlers that store or refuse each piece. The reader settles what is an
 * option, a value or a name, while the meaning of values and the number of names are left to the
 * handlers and their caller. The synopsis and help turn the same rows into words and share one
 * line wrapper.
 */
#include "files/batch_options.h"

#include <algorithm>
#include <array>

#include "files/render_formats.h"

namespace korvane {

namespace {

constexpr std::size_t kSynopsisWidth = 95;  // columns a synopsis line fills at most
constexpr std::size_t kHelpWidth = 82;      // columns a help line fills at most
constexpr std::size_t kHelpColumn = 17;     // where the help text starts

constexpr std::array kRenderOptions = {
    BatchOptionRow{"--page", "N|all", "--page needs a page number or all"},
    BatchOptionRow{"--dpi", "D", "--dpi needs a number"},
    BatchOptionRow{"--template", "T.ktp", "--template needs a file"},
};

constexpr std::array kPrintOptions = {
    BatchOptionRow{"--printer", "NAME|pdf:PATH", "--printer needs a printer's name"},
    BatchOptionRow{"--from", "N", "--from needs a number"},
    BatchOptionRow{"--to", "M", "--to needs a number"},
    BatchOptionRow{"--copies", "K", "--copies needs a number"},
};

// A row with an empty placeholder is a flag: the reader takes no value after it, so its text for a
// missing value is not used.
constexpr std::array kConvertOptions = {
    BatchOptionRow{"--force", "", ""},
};

constexpr std::array kExportCsvOptions = {
    BatchOptionRow{"--layout", "basic|opt1|opt12|expanded", "--layout needs a layout", true},
};

// ParseCsvBatchArguments matches these names again by their text. A flag added here but not in
// SetImportFlag would be accepted and change nothing. The layout names shown must also be kept in
// step with CsvLayoutNamed and SetLayout.
constexpr std::array kImportCsvOptions = {
    BatchOptionRow{"--layout", "basic|opt1|opt12|expanded|project", "--layout needs a layout",
                   true},
    BatchOptionRow{"--autoconnect", "", ""},
    BatchOptionRow{"--alt-1212", "", ""},
    BatchOptionRow{"--alt-1222", "", ""},
    BatchOptionRow{"--opt-col1", "", ""},
    BatchOptionRow{"--opt-col2", "", ""},
    BatchOptionRow{"--template", "T.ktp", "--template needs a file"},
    BatchOptionRow{"--output", "OUT.kv3", "--output needs a chart file", true},
};

// Built when called, because the list of formats comes from RenderFormatHelp.
std::string RenderHelp() {
    return "draw the chart as it prints: " + RenderFormatHelp() +
           "; --page N draws page N (default 1), --page all every page (one PDF, or one file "
           "per page named OUT-N); --template formats the chart with T.ktp";
}

std::string DumpHelp() {
    return "write the chart as JSON on standard output";
}

std::string ConvertHelp() {
    return "write the chart again as a current chart file OUT.kv3; a version-2 chart's own "
           "format goes into the template OUT.KTP beside it (--force replaces one that is "
           "there)";
}

std::string PrintHelp() {
    return "print pages N to M (default: every page) in K copies on the printer NAME (default: "
           "the system's default printer), or into the PDF file PATH with --printer pdf:PATH";
}

std::string ExportCsvHelp() {
    return "write the chart's task lines as comma-separated text";
}

std::string ImportCsvHelp() {
    return "read task lines from comma-separated text into a new chart (formatted by T.ktp "
           "when given) and write it as OUT.kv3; --autoconnect joins each line's symbols, "
           "--alt-1212 and --alt-1222 alternate the symbol types, --opt-col1/2 read the "
           "optional text columns of a BASIC file";
}

// The rows are filled by position, so the field order of BatchCommandRow matters: of the two
// bools, the first puts the names before the options in the synopsis and the second adds the
// command to an unknown-option problem. The option lists are spans that own nothing, so the arrays
// behind them must live as long as this table.
const std::array kCommands = {
    BatchCommandRow{"--render", "OUT", "--render needs an output file", kRenderOptions, "CHART",
                    false, false, "--render OUT", RenderHelp},
    BatchCommandRow{"--dump", "", "", {}, "CHART", false, true, "--dump", DumpHelp},
    BatchCommandRow{"--convert", "", "", kConvertOptions, "IN OUT.kv3", false, true, "--convert",
                    ConvertHelp},
    BatchCommandRow{"--print", "", "", kPrintOptions, "CHART", true, false, "--print", PrintHelp},
    BatchCommandRow{"--export-csv", "OUT.csv", "--export-csv needs a CSV file", kExportCsvOptions,
                    "CHART", false, true, "--export-csv", ExportCsvHelp},
    BatchCommandRow{"--import-csv", "IN.csv", "--import-csv needs a CSV file", kImportCsvOptions,
                    "", false, true, "--import-csv", ImportCsvHelp},
};

// A value that is another option: "--x" (a lone "-" names standard input or a file).
bool LooksLikeOption(const std::string& arg) {
    return arg.size() > 1 && arg.starts_with("--");
}

// Only the whole name matches: "--page=2" finds no row and ends up as an unknown option. The
// result points into the static option arrays and stays valid.
const BatchOptionRow* FindOption(const BatchCommandRow& command, std::string_view name) {
    for (const BatchOptionRow& o : command.options)
        if (o.name == name) return &o;
    return nullptr;
}

// Each element is a unit that wrapping must not split, so an option, its placeholder and its
// brackets form one word. The --page row gives "[--page N|all]", and the required --output row
// gives "--output OUT.kv3".
std::vector<std::string> SynopsisWords(const BatchCommandRow& command) {
    std::vector<std::string> words{std::string(command.option)};
    if (!command.lead.empty()) words.emplace_back(command.lead);
    if (command.namesFirst && !command.names.empty()) words.emplace_back(command.names);
    for (const BatchOptionRow& o : command.options) {
        std::string word(o.name);
        if (!o.placeholder.empty()) word += " " + std::string(o.placeholder);
        words.push_back(o.required ? word : "[" + word + "]");
    }
    if (!command.namesFirst && !command.names.empty()) words.emplace_back(command.names);
    return words;
}

// The words joined by blanks into lines of at most `width` columns: the first after
// `first`, the others after `next`.
std::string Wrapped(const std::vector<std::string>& words, const std::string& first,
                    const std::string& next, std::size_t width) {
    std::string out;
    std::string line = first;
    bool empty = true;
    for (const std::string& word : words) {
        // The 1 is the joining blank. At width 82, a line of 75 columns still takes a word of 6
        // (75 + 1 + 6 = 82), but a word of 7 starts a new line. A word too long for any line is
        // still placed whole, since an empty line is never broken.
        if (!empty && line.size() + 1 + word.size() > width) {
            out += line + "\n";
            line = next;
            empty = true;
        }
        // No blank follows the prefix, so `first` and `next` must bring their own spacing.
        if (!empty) line += ' ';
        line += word;
        empty = false;
    }
    return out + line + "\n";
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        // The min turns "not found" into the end of the text, which yields the last word. In a run
        // of blanks `end` equals `at`, so no empty word is added.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) words.emplace_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

}  // namespace

std::span<const BatchCommandRow> BatchCommands() {
    return kCommands;
}

const BatchCommandRow* FindBatchCommand(std::string_view option) {
    for (const BatchCommandRow& c : kCommands)
        if (c.option == option) return &c;
    return nullptr;
}

// Walks the arguments once, from left to right, and stops at the first problem, so handlers may
// already have stored earlier pieces by then. Rows marked `required` are not enforced here; the
// caller checks for them afterwards. The name handler must be set even for a command that takes no
// names, because a stray name is still handed to it.
std::string ReadBatchArguments(const BatchCommandRow& command, const std::vector<std::string>& args,
                               const BatchArgumentHandlers& handlers) {
    std::size_t i = 1;
    std::string problem;
    if (!command.lead.empty()) {
        if (i >= args.size() || LooksLikeOption(args[i])) return std::string(command.leadMissing);
        if (!(problem = handlers.lead(args[i])).empty()) return problem;
        ++i;
    }
    for (; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Tested before the options, since "--" would otherwise be reported as unknown. The inner
        // ++i uses up the name too, so it is not looked at again as an option.
        if (arg == "--") {
            if (i + 1 < args.size() && !(problem = handlers.name(args[++i])).empty())
                return problem;
            continue;
        }
        if (const BatchOptionRow* option = FindOption(command, arg)) {
            std::string value;
            if (!option->placeholder.empty()) {
                // Only a double dash rules a value out: in "--from -3" the handler receives "-3",
                // while "--from --to" reports the missing number.
                if (i + 1 >= args.size() || LooksLikeOption(args[i + 1]))
                    return std::string(option->missing);
                value = args[++i];
            }
            problem = handlers.option(*option, value);
        } else if (arg.size() > 1 && arg.front() == '-') {
            problem = "unknown option " + arg;
            if (command.unknownNamesCommand) problem += " after " + std::string(command.option);
        } else {
            problem = handlers.name(arg);
        }
        if (!problem.empty()) return problem;
    }
    return {};
}

// The program name and a blank are added to `indent` only; `continuation` is used as given and
// must hold any spacing wanted before wrapped words.
std::string BatchSynopsis(std::string_view program, std::string_view indent,
                          std::string_view continuation) {
    std::string out;
    const std::string first = std::string(indent) + std::string(program) + " ";
    for (const BatchCommandRow& c : kCommands)
        out += Wrapped(SynopsisWords(c), first, std::string(continuation), kSynopsisWidth);
    return out;
}

std::string BatchHelp() {
    std::string out;
    const std::string column(kHelpColumn, ' ');
    for (const BatchCommandRow& c : kCommands) {
        std::string label = "  " + std::string(c.helpLabel);
        // Pads to the help column but keeps at least one blank after a longer label: "  --dump"
        // has 8 columns and grows to 17.
        label.resize(std::max(label.size() + 1, kHelpColumn), ' ');
        // The label stands in the first line's indent; the words wrap in the column.
        std::string text = Wrapped(Words(c.help()), column, column, kHelpWidth);
        // Drops the blanks that the label replaces. With a label of 17 columns, the 17 leading
        // blanks of the first line go and the help text starts right after it.
        out += label + text.substr(std::min(label.size(), kHelpColumn));
    }
    return out;
}

std::string TakeOneChart(std::string_view option, std::string& chart, const std::string& name) {
    // An empty `chart` means none was taken yet, so the caller must start with it empty. On a
    // second name the first chart is kept.
    if (!chart.empty())
        return std::string(option) + " takes one chart, not " + chart + " and " + name;
    chart = name;
    return {};
}

std::string ListWithOr(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The last item gets " or " and those between get a comma, so two items give "a or b". A
        // single item stands alone, and an empty list gives an empty text.
        if (i > 0) out += (i + 1 == items.size()) ? " or " : ", ";
        out += items[i];
    }
    return out;
}

}  // namespace korvane
