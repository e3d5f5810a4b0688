#pragma once
// Printing from the command line, without a window:
// `korvav3 --print CHART [--printer NAME] [--from N] [--to M] [--copies K]`. NAME is a printer
// the system lists, or pdf:PATH for the PDF-file printer writing PATH; without --printer the
// system's default printer prints. The pages are checked as the page-range dialog checks them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

struct AppState;

inline constexpr std::string_view kPrintOption = "--print";
inline constexpr std::string_view kPdfPrinterPrefix = "pdf:";

struct PrintBatchCommand {
    std::string chart;
    std::string printer;  // a printer's name; "" = the system's default printer
    std::string pdfFile;  // --printer pdf:PATH
    std::optional<int> from;
    std::optional<int> to;  // nullopt: the last page
    int copies = 1;
};

// The command, or a one-line problem.
struct PrintBatchParse {
    std::optional<PrintBatchCommand> command;
    std::string problem;
};

// The arguments after the program name, "--print" first.
PrintBatchParse ParsePrintArguments(const std::vector<std::string>& args);

// Prints the chart loaded in `app` (font catalogues and services in place) as the command
// asks: chooses the printer, checks the pages (1 to the last page, the last not before the
// first) and runs the job without its dialogs. False with a one-line problem naming the chart
// or the printer.
bool PrintChartBatch(AppState& app, const PrintBatchCommand& cmd, std::string& problem);

}  // namespace korvane
