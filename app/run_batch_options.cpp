/*
 * Runs one batch job from the command line and returns its exit status. RunBatchOptions picks a
 * runner by the first argument; the runner parses the arguments, fills in the services the job
 * needs, prepares the state and does the work. Parse failures and failed jobs go through Problem,
 * which reports the text and supplies the exit status.
 */
#include "run_batch_options.h"

#include <QByteArray>
#include <QGuiApplication>
#include <iostream>
#include <optional>

#include "batch_render.h"
#include "batch_run.h"
#include "files/batch.h"
#include "files/batch_csv.h"
#include "files/print_batch.h"
#include "platform/qt/qt_font_enumerator.h"
#include "platform/qt/qt_printing.h"

namespace korvane {

namespace {

int Problem(const std::string& problem) {
    SayBatchProblem(problem);
    return kBatchExitProblem;
}

int BadArguments(const std::string& problem) {
    return Problem(problem + " (see " + kBatchProgramName + " --help)");
}

// The callers run the job inside the argument list and pass the string it fills in beside it. That
// works because `problem` is a reference, read only after the job has returned; taken by value, it
// could be copied before the message is written.
int Status(bool ok, const std::string& problem) {
    return ok ? kBatchExitOk : Problem(problem);
}

// Drawing and printing need the toolkit's fonts and printers, never a display.
void StartToolkit(std::optional<QGuiApplication>& gui, int& argc, char** argv) {
    // This has to come before the application object, which reads the variable while it is
    // constructed. A platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    // QGuiApplication keeps the reference to argc, so argc and argv must outlive `gui`.
    gui.emplace(argc, argv);
}

// --render, --dump and --convert.
int RunChartBatch(const std::vector<std::string>& args, int& argc, char** argv) {
    const BatchParse parse = ParseBatchArguments(args);
    if (!parse.command) return BadArguments(parse.problem);
    const BatchCommand& cmd = *parse.command;

    // Declared ahead of the font and printing objects, so that it is destroyed after them. It
    // stays empty for a dump or a conversion, and the test of `gui` below then leaves the services
    // alone.
    std::optional<QGuiApplication> gui;
    QuietToolkitMessages();
    if (cmd.kind == BatchKind::Render) StartToolkit(gui, argc, argv);

    BatchPlatform batch;
    BatchFontEnumerator fonts;
    BatchPrinterInfo printers;
    platform::qt::QtFontEnumerator printerFonts;
    platform::qt::QtPrinting printing;
    if (gui) {
        const bool onPrinter = RendersForThePrinter(cmd.format);
        batch.services.fonts =
            onPrinter ? static_cast<platform::FontEnumerator*>(&printerFonts) : &fonts;
        batch.services.printers =
            onPrinter ? static_cast<platform::PrinterInfo*>(&printing) : &printers;
    }
    auto app = batch.prepareState();
    std::string problem;
    switch (cmd.kind) {
        case BatchKind::Dump:
            return Status(DumpChart(*app, cmd.chart, std::cout, problem), problem);
        case BatchKind::Convert:
            return Status(ConvertChart(*app, cmd.chart, cmd.output, problem,
                                       ConvertOptions{cmd.force, &std::cout}),
                          problem);
        case BatchKind::Render:
            return Status(RenderChart(*app, cmd, fonts, problem), problem);
    }
    // Reached only if the kind is none of the three above, since each case returns.
    return kBatchExitProblem;
}

// --export-csv and --import-csv: no drawing, so no toolkit.
int RunCsv(const std::vector<std::string>& args) {
    const CsvBatchParse parse = ParseCsvBatchArguments(args);
    if (!parse.command) return BadArguments(parse.problem);
    QuietToolkitMessages();
    BatchPlatform batch;
    auto app = batch.prepareState();
    std::string problem;
    return Status(RunCsvBatch(*app, *parse.command, problem), problem);
}

// --print: on a printer the system lists, or into a PDF file; no dialog is ever shown.
int RunPrint(const std::vector<std::string>& args, int& argc, char** argv) {
    const PrintBatchParse parse = ParsePrintArguments(args);
    if (!parse.command) return BadArguments(parse.problem);
    const PrintBatchCommand& cmd = *parse.command;

    std::optional<QGuiApplication> gui;
    QuietToolkitMessages();
    StartToolkit(gui, argc, argv);

    BatchPlatform batch;
    platform::qt::QtFontEnumerator fonts;
    platform::qt::QtPrinting printing;
    // Replaces the question for a PDF path with a handler that returns at once, so the job does
    // not wait for an answer.
    printing.askPdfFile = [](const std::string&) { return std::string(); };
    batch.services.fonts = &fonts;
    batch.services.printers = &printing;
    batch.services.printing = &printing;
    auto app = batch.prepareState();
    std::string problem;
    // A chart that fails to load stops the && before printing, and `problem` keeps the loader's
    // message.
    return Status(LoadBatchChart(*app, cmd.chart, std::string(), problem) &&
                      PrintChartBatch(*app, cmd, problem),
                  problem);
}

}  // namespace

int RunBatchOptions(const std::vector<std::string>& args, int& argc, char** argv) {
    // `args` must hold at least the option, because front() of an empty vector is undefined.
    const std::string& option = args.front();
    if (option == kPrintOption) return RunPrint(args, argc, argv);
    if (IsCsvBatchOption(option)) return RunCsv(args);
    return RunChartBatch(args, argc, argv);
}

}  // namespace korvane
