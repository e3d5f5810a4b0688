/*
 * Runs one print job from the command line. The arguments are parsed before the toolkit starts;
 * then a set of services is built, and the chart is loaded and printed through a state over them.
 * A failure in parsing, loading or printing ends as one line on standard error and the problem
 * status.
 */
#include "batch_print.h"

#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QMessageLogContext>
#include <QString>
#include <cstdio>
#include <memory>
#include <optional>

#include "batch_render.h"
#include "files/batch.h"
#include "files/print_batch.h"
#include "platform/ini_file.h"
#include "platform/qt/qt_font_enumerator.h"
#include "platform/qt/qt_printing.h"
#include "platform/qt/qt_services.h"
#include "shell/app_state.h"

namespace korvane {

int RunPrintBatch(const std::vector<std::string>& args, int& argc, char** argv) {
    const PrintBatchParse parse = ParsePrintArguments(args);
    if (!parse.command) {
        SayBatchProblem(parse.problem + " (see " + kBatchProgramName + " --help)");
        return kBatchExitProblem;
    }
    const PrintBatchCommand& cmd = *parse.command;

    // Printers and fonts need the toolkit, never a display; no dialog is ever shown.
    QuietToolkitMessages();
    // Must come before the QGuiApplication below, which picks its platform plugin while it is
    // constructed. A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QGuiApplication gui(argc, argv);

    BatchPlatform batch;
    platform::qt::QtFontEnumerator fonts;
    platform::qt::QtPrinting printing;
    printing.askPdfFile = [](const std::string&) { return std::string(); };
    // The services hold plain pointers to these locals; the state, created after them, is
    // destroyed first.
    batch.services.fonts = &fonts;
    batch.services.printers = &printing;
    batch.services.printing = &printing;
    auto app = batch.prepareState();
    std::string problem;
    if (!LoadBatchChart(*app, cmd.chart, std::string(), problem) ||
        !PrintChartBatch(*app, cmd, problem)) {
        SayBatchProblem(problem);
        return kBatchExitProblem;
    }
    return kBatchExitOk;
}

}  // namespace korvane
