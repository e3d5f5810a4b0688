/*
 * Turns the arguments of the two CSV options into a command and carries it out on the application
 * state. Parsing leaves the walk over the arguments to ReadBatchArguments, whose handlers fill one
 * CsvBatchCommand, and then checks what can only be judged once everything is read. Running either
 * loads a chart and writes it as CSV, or reads CSV into the state and writes that as a chart. The
 * work stops at the first failure with a problem text, which uses the first kept message when
 * there is one.
 */
#include "files/batch_csv.h"

#include "files/batch.h"
#include "files/batch_options.h"
#include "files/export.h"
#include "files/import.h"
#include "files/wrfile.h"
#include "platform/paths.h"

namespace korvane {

namespace {

CsvBatchParse Problem(std::string text) {
    return CsvBatchParse{std::nullopt, std::move(text)};
}

// The first message the reading or writing left, for a one-line problem.
std::string FirstMessage(const AppState& app, const std::string& fallback) {
    // The cast gives null for another kind of message box, and then the fallback stands.
    const auto* messages = dynamic_cast<const BatchMessages*>(app.sys.messageBoxes);
    if (messages && !messages->texts.empty()) return messages->texts.front();
    return fallback;
}

void SetImportFlag(std::string_view flag, CsvImportOptions& options) {
    if (flag == "--autoconnect") options.bImpAutoConn = true;
    if (flag == "--alt-1212") options.bImpAltSymT1 = true;
    if (flag == "--alt-1222") options.bImpAltSymT2 = true;
    if (flag == "--opt-col1") options.bImpOptCol1 = true;
    if (flag == "--opt-col2") options.bImpOptCol2 = true;
}

// Needs cmd.import set beforehand, because the project layout is for import only. After
// --export-csv, "project" is a known layout but not exportable, so the problem lists the four
// others and cmd.layout stays as it was.
std::string SetLayout(CsvBatchCommand& cmd, const std::string& value) {
    const auto layout = CsvLayoutNamed(value);
    const bool exportable = layout && *layout != CsvLayout::ProjectCsv;
    if (!layout || (!cmd.import && !exportable))
        return "--layout " + value + ": not a layout " +
               (cmd.import ? "basic, opt1, opt12, expanded or project"
                           : "basic, opt1, opt12 or expanded");
    cmd.layout = *layout;
    return {};
}

bool Export(AppState& app, const CsvBatchCommand& cmd, std::string& problem) {
    if (!LoadBatchChart(app, cmd.chart, std::string(), problem)) return false;
    if (ExportCsvFile(app, cmd.csv, cmd.layout) != 1) {
        problem = BatchWriteProblem(cmd.csv, FirstMessage(app, "the file could not be written"));
        return false;
    }
    return true;
}

bool Import(AppState& app, const CsvBatchCommand& cmd, std::string& problem) {
    if (!cmd.templatePath.empty() && !ApplyBatchTemplate(app, cmd.templatePath, problem))
        return false;
    // Only a result of 1 counts as success. A failed read returns before WriteChartFile, so no
    // chart is written from it.
    if (ImportCsvFile(app, cmd.csv, cmd.layout, cmd.options) != 1) {
        problem = cmd.csv + ": " + FirstMessage(app, "the file could not be read");
        return false;
    }
    if (WriteChartFile(app, cmd.chart) != 1) {
        problem = BatchWriteProblem(cmd.chart, FirstMessage(app, "the chart could not be written"));
        return false;
    }
    return true;
}

}  // namespace

// Must agree with the rows of the batch command table: ParseCsvBatchArguments dereferences
// FindBatchCommand's result on the strength of this test.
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
    // cmd.layout starts as Basic, so it cannot show by itself whether --layout was given.
    bool haveLayout = false;
    std::vector<std::string> names;
    BatchArgumentHandlers handlers;
    handlers.lead = [&cmd](const std::string& csv) -> std::string {
        cmd.csv = csv;
        if (!platform::ExtensionIs(csv, "csv")) return csv + ": the CSV file must end in .csv";
        return {};
    };
    handlers.option = [&](const BatchOptionRow& row, const std::string& value) -> std::string {
        if (row.name == "--layout") {
            haveLayout = true;
            return SetLayout(cmd, value);
        }
        if (row.name == "--template") {
            cmd.templatePath = value;
        } else if (row.name == "--output") {
            cmd.chart = value;
        } else {
            SetImportFlag(row.name, cmd.options);
        }
        return {};
    };
    // Names are only gathered here; how many are right depends on the direction and is checked
    // after the reading.
    handlers.name = [&names](const std::string& name) {
        names.push_back(name);
        return std::string();
    };
    // A problem with a single argument is reported ahead of a missing --layout, --output or chart.
    const std::string problem = ReadBatchArguments(*FindBatchCommand(option), args, handlers);
    if (!problem.empty()) return Problem(problem);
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
