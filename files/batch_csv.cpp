#include "files/batch_csv.h"

#include "files/batch.h"
#include "files/export.h"
#include "files/import.h"
#include "files/wrfile.h"
#include "platform/paths.h"

namespace korvane {

namespace {

CsvBatchParse Problem(std::string text) {
    return CsvBatchParse{std::nullopt, std::move(text)};
}

bool TakeValue(const std::vector<std::string>& args, std::size_t& i, std::string& value) {
    if (i + 1 >= args.size()) return false;
    value = args[++i];
    return true;
}

// The first message the reading or writing left, for a one-line problem.
std::string FirstMessage(const AppState& app, const std::string& fallback) {
    const auto* messages = dynamic_cast<const BatchMessages*>(app.sys.messageBoxes);
    if (messages && !messages->texts.empty()) return messages->texts.front();
    return fallback;
}

bool ParseImportFlag(const std::string& arg, CsvImportOptions& options) {
    if (arg == "--autoconnect") return options.bImpAutoConn = true;
    if (arg == "--alt-1212") return options.bImpAltSymT1 = true;
    if (arg == "--alt-1222") return options.bImpAltSymT2 = true;
    if (arg == "--opt-col1") return options.bImpOptCol1 = true;
    if (arg == "--opt-col2") return options.bImpOptCol2 = true;
    return false;
}

bool Export(AppState& app, const CsvBatchCommand& cmd, std::string& problem) {
    if (!LoadBatchChart(app, cmd.chart, std::string(), problem)) return false;
    if (ExportCsvFile(app, cmd.csv, cmd.layout) != 1) {
        problem = cmd.csv + ": " + FirstMessage(app, "the file could not be written");
        return false;
    }
    return true;
}

bool Import(AppState& app, const CsvBatchCommand& cmd, std::string& problem) {
    if (!cmd.templatePath.empty() && !ApplyBatchTemplate(app, cmd.templatePath, problem))
        return false;
    if (ImportCsvFile(app, cmd.csv, cmd.layout, cmd.options) != 1) {
        problem = cmd.csv + ": " + FirstMessage(app, "the file could not be read");
        return false;
    }
    if (WriteChartFile(app, cmd.chart) != 1) {
        problem = cmd.chart + ": " + FirstMessage(app, "the chart could not be written");
        return false;
    }
    return true;
}

}  // namespace

bool IsCsvBatchOption(std::string_view arg) {
    return arg == "--export-csv" || arg == "--import-csv";
}

std::optional<CsvLayout> CsvLayoutNamed(std::string_view name) {
    if (name == "basic") return CsvLayout::Basic;
    if (name == "opt1") return CsvLayout::BasicOptCol1;
    if (name == "opt12") return CsvLayout::BasicOptCol12;
    if (name == "expanded") return CsvLayout::Expanded;
    if (name == "project") return CsvLayout::ProjectCsv;
    return std::nullopt;
}

CsvBatchParse ParseCsvBatchArguments(const std::vector<std::string>& args) {
    if (args.empty() || !IsCsvBatchOption(args.front())) return Problem("no CSV option given");
    CsvBatchCommand cmd;
    cmd.import = args.front() == "--import-csv";
    const std::string option = args.front();
    std::size_t i = 0;
    if (!TakeValue(args, i, cmd.csv)) return Problem(option + " needs a CSV file");
    if (!platform::ExtensionIs(cmd.csv, "csv"))
        return Problem(cmd.csv + ": the CSV file must end in .csv");
    bool haveLayout = false;
    std::vector<std::string> names;
    for (++i; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string value;
        if (arg == "--layout") {
            if (!TakeValue(args, i, value)) return Problem("--layout needs a layout");
            const auto layout = CsvLayoutNamed(value);
            const bool exportable = layout && *layout != CsvLayout::ProjectCsv;
            if (!layout || (!cmd.import && !exportable))
                return Problem("--layout " + value + ": not a layout " +
                               (cmd.import ? "basic, opt1, opt12, expanded or project"
                                           : "basic, opt1, opt12 or expanded"));
            cmd.layout = *layout;
            haveLayout = true;
        } else if (cmd.import && arg == "--template") {
            if (!TakeValue(args, i, cmd.templatePath)) return Problem("--template needs a file");
        } else if (cmd.import && arg == "--output") {
            if (!TakeValue(args, i, cmd.chart)) return Problem("--output needs a chart file");
        } else if (cmd.import && ParseImportFlag(arg, cmd.options)) {
        } else if (arg == "--" && i + 1 < args.size()) {
            names.push_back(args[++i]);
        } else if (arg.size() > 1 && arg.front() == '-') {
            return Problem("unknown option " + arg + " after " + option);
        } else {
            names.push_back(arg);
        }
    }
    if (!haveLayout) return Problem(option + " needs --layout");
    if (cmd.import) {
        if (!names.empty()) return Problem("--import-csv takes no chart; name it with --output");
        if (cmd.chart.empty()) return Problem("--import-csv needs --output OUT.kv3");
        if (!platform::ExtensionIs(cmd.chart, "kv3"))
            return Problem(cmd.chart + ": the chart must end in .kv3");
    } else {
        if (names.size() != 1) return Problem("--export-csv needs one chart");
        cmd.chart = names.front();
    }
    return CsvBatchParse{cmd, {}};
}

bool RunCsvBatch(AppState& app, const CsvBatchCommand& cmd, std::string& problem) {
    return cmd.import ? Import(app, cmd, problem) : Export(app, cmd, problem);
}

}  // namespace korvane
