/*
 * Prints one chart from command-line arguments, without asking for a printer or a page range.
 * ParsePrintArguments turns the arguments into a PrintBatchCommand or a problem text.
 * PrintChartBatch then carries the command out on the chart held in app: it chooses the printer,
 * checks the pages, fills in the print state that the page-range dialog would otherwise lead to,
 * and calls PrintPages. Problems go back to the caller as text.
 */
#include "files/print_batch.h"

#include "files/batch.h"
#include "files/batch_options.h"
#include "files/print.h"
#include "files/print_range.h"
#include "platform/printing.h"
#include "platform/text.h"
#include "shell/app_state.h"

namespace korvane {

namespace {

PrintBatchParse Problem(std::string text) {
    return PrintBatchParse{std::nullopt, std::move(text)};
}

// Returns the problem, or an empty text when the value was taken. An empty PDF path is refused
// here because ChoosePrinter reads an empty pdfFile as "no PDF file asked for".
std::string SetPrinter(PrintBatchCommand& cmd, const std::string& value) {
    if (!value.starts_with(kPdfPrinterPrefix)) {
        cmd.printer = value;
        return {};
    }
    cmd.pdfFile = value.substr(kPdfPrinterPrefix.size());
    if (cmd.pdfFile.empty()) return "--printer pdf: needs the file to write";
    return {};
}

// Follows SetPrinter's convention for the returned text. Only the copies can be checked against
// their limits here; --from and --to have to wait until PrintChartBatch knows the page count.
std::string SetNumber(PrintBatchCommand& cmd, std::string_view option, const std::string& value) {
    const std::string name(option);
    const std::optional<int> n = platform::WholeInt(value);
    if (!n) return name + " " + value + ": not a number";
    if (option == "--from") cmd.from = *n;
    if (option == "--to") cmd.to = *n;
    if (option == "--copies") {
        if (*n < 1 || *n > kMaxCopies)
            return "--copies " + value + ": not a number of copies from 1 to 99";
        cmd.copies = *n;
    }
    return {};
}

std::string PagesText(int pages) {
    return std::to_string(pages) + (pages == 1 ? " page" : " pages");
}

// Makes the printer of the command the current one. False with a problem.
bool ChoosePrinter(AppState& app, const PrintBatchCommand& cmd, std::string& problem) {
    platform::Printing* printing = app.sys.printing;
    if (printing == nullptr) {
        problem = "printing is not available";
        return false;
    }
    platform::PrinterEntry chosen;
    // The PDF file is looked at first, then a named printer, then the default one.
    if (!cmd.pdfFile.empty()) {
        chosen = {std::string(platform::kPdfPrinterName), std::string(platform::kPdfPrinterPort),
                  std::string(platform::kPdfPrinterDriver)};
        app.print.pdfOutputFile = cmd.pdfFile;
    } else if (!cmd.printer.empty()) {
        // Naming the PDF printer itself is refused, since that gives no path for its output.
        if (platform::IsPdfPrinter(cmd.printer)) {
            problem = cmd.printer + ": name the file it writes with --printer pdf:PATH";
            return false;
        }
        bool found = false;
        for (const platform::PrinterEntry& p : printing->printers()) {
            // The name must match exactly, including upper and lower case; the first match is
            // taken.
            if (p.name == cmd.printer) {
                chosen = p;
                found = true;
                break;
            }
        }
        if (!found) {
            problem = cmd.printer + ": no such printer";
            return false;
        }
    } else {
        chosen = printing->defaultPrinter();
        // A default that is the PDF printer counts as no printer, as no file was named for it.
        if (platform::IsPdfPrinter(chosen.name)) {
            problem = "no printer is installed; print to a file with --printer pdf:PATH";
            return false;
        }
    }
    // Reached only with a printer chosen, so a refused command leaves the current printer as it
    // was.
    app.env.CurPrinter = chosen.name;
    app.env.CurPort = chosen.port;
    app.env.CurDriver = chosen.driver;
    return true;
}

// Keeps the texts of the messages a job shows, which a run without a window reports instead.
class KeptMessages : public platform::MessageBoxes {
  public:
    int show(const platform::MessageBoxRequest& request) override {
        // The text is kept and OK is answered at once, so the job goes on as if the user had
        // closed the box.
        texts.push_back(request.text);
        return platform::IDOK;
    }
    std::vector<std::string> texts;
};

}  // namespace

PrintBatchParse ParsePrintArguments(const std::vector<std::string>& args) {
    // The command option has to be the first argument, not merely one of them.
    if (args.empty() || args.front() != kPrintOption) return Problem("no --print given");
    PrintBatchCommand cmd;
    BatchArgumentHandlers handlers;
    handlers.option = [&cmd](const BatchOptionRow& option, const std::string& value) {
        if (option.name == "--printer") return SetPrinter(cmd, value);
        return SetNumber(cmd, option.name, value);
    };
    handlers.name = [&cmd](const std::string& name) {
        return TakeOneChart(kPrintOption, cmd.chart, name);
    };
    const std::string problem = ReadBatchArguments(*FindBatchCommand(kPrintOption), args, handlers);
    if (!problem.empty()) return Problem(problem);
    if (cmd.chart.empty()) return Problem("--print needs a chart to print");
    return PrintBatchParse{cmd, {}};
}

bool PrintChartBatch(AppState& app, const PrintBatchCommand& cmd, std::string& problem) {
    if (!ChoosePrinter(app, cmd, problem)) return false;
    // PrintTheChart, which this route goes around, sets the same default.
    if (app.format.Lines_Per_Page == 0) app.format.Lines_Per_Page = 7;
    const int pages = PrintPageCount(app);
    // An end that was not given falls to the first or last page. For a chart of 5 pages, --from 3
    // prints 3 to 5 and --to 2 prints 1 to 2. --to 6 is refused, not cut to 5, and so is --from 4
    // --to 2. With 0 pages the defaults give 1 to 0, which is refused too.
    const int from = cmd.from.value_or(1);
    const int to = cmd.to.value_or(pages);
    if (from < 1 || to < from || from > pages || to > pages) {
        problem = cmd.chart + ": can not print pages " + std::to_string(from) + " to " +
                  std::to_string(to) + " (the chart has " + PagesText(pages) + ")";
        return false;
    }
    PrintState& print = app.print;
    print.Print_From = static_cast<std::int16_t>(from);
    print.Print_To = static_cast<std::int16_t>(to);
    print.copies = static_cast<std::int16_t>(cmd.copies);
    if (app.view.CUR_PAGE <= 0) app.view.CUR_PAGE = 1;
    // PrintPages moves CUR_PAGE from page to page, and the end of the job puts it back from
    // savemaj, so this must be stored first.
    print.savemaj = app.view.CUR_PAGE;

    KeptMessages messages;
    platform::MessageBoxes* const shown = app.sys.messageBoxes;
    // `messages` lives only in this function, so the former pointer has to be back in place before
    // any return below.
    app.sys.messageBoxes = &messages;
    const int printed = PrintPages(app);
    app.sys.messageBoxes = shown;
    if (printed == 1) return true;

    // The last message shown serves as the reason. A job can also end without any message, so both
    // kinds of output have a fixed text to fall back on.
    if (!cmd.pdfFile.empty()) {
        problem = BatchWriteProblem(
            cmd.pdfFile, messages.texts.empty() ? "cannot be written" : messages.texts.back());
    } else if (!messages.texts.empty()) {
        problem = app.env.CurPrinter + ": " + messages.texts.back();
    } else {
        problem = app.env.CurPrinter + ": the job ended before the last page";
    }
    return false;
}

}  // namespace korvane
