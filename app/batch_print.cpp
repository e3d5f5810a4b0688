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

namespace {

constexpr const char* kProgramName = "korvav3";

void SayProblem(const std::string& problem) {
    std::fprintf(stderr, "%s: %s\n", kProgramName, problem.c_str());
}

// Only the toolkit's real errors reach standard error: a batch run answers in one line.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s: %s\n", kProgramName, message.toLocal8Bit().constData());
}

}  // namespace

int RunPrintBatch(const std::vector<std::string>& args, int& argc, char** argv) {
    const PrintBatchParse parse = ParsePrintArguments(args);
    if (!parse.command) {
        SayProblem(parse.problem + " (see " + kProgramName + " --help)");
        return kBatchExitProblem;
    }
    const PrintBatchCommand& cmd = *parse.command;

    // Printers and fonts need the toolkit, never a display; no dialog is ever shown.
    qInstallMessageHandler(QuietMessages);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QGuiApplication gui(argc, argv);

    const platform::EnvironmentLookup env = platform::ProcessEnvironment();
    platform::IniFile settings(platform::SettingsFilePath(env));
    BatchMessages messages;
    platform::qt::QtClock clock;
    platform::qt::QtLocale locale;
    platform::qt::QtFontEnumerator fonts;
    platform::qt::QtPrinting printing;
    printing.askPdfFile = [](const std::string&) { return std::string(); };
    platform::Services services;
    services.settings = &settings;
    services.messageBoxes = &messages;
    services.clock = &clock;
    services.locale = &locale;
    services.fonts = &fonts;
    services.printers = &printing;
    services.printing = &printing;

    auto app = std::make_unique<AppState>(services);
    PrepareBatchState(*app, StartupDefaults{QDir::homePath().toStdString(), std::string()});
    std::string problem;
    if (!LoadBatchChart(*app, cmd.chart, std::string(), problem) ||
        !PrintChartBatch(*app, cmd, problem)) {
        SayProblem(problem);
        return kBatchExitProblem;
    }
    return kBatchExitOk;
}

}  // namespace korvane
