/*
 * Gives command-line runs their common ground: problem lines on standard error, a filter on
 * toolkit messages, and a services table that points at the BatchPlatform's own members.
 */
#include "batch_run.h"

#include <QDir>
#include <QMessageLogContext>
#include <QString>
#include <cstdio>

#include "platform/qt/qpainter_context.h"

namespace korvane {

namespace {

// Debug, info and warning messages are dropped here.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s: %s\n", kBatchProgramName, message.toLocal8Bit().constData());
}

}  // namespace

void SayBatchProblem(const std::string& problem) {
    std::fprintf(stderr, "%s: %s\n", kBatchProgramName, problem.c_str());
}

void QuietToolkitMessages() {
    qInstallMessageHandler(QuietMessages);
}

BatchPlatform::BatchPlatform()
    : settings(platform::SettingsFilePath(platform::ProcessEnvironment())) {
    // These pointers lead into this object, so it must outlive each state that prepareState makes
    // from the table.
    services.settings = &settings;
    services.messageBoxes = &messages;
    services.clock = &clock;
    services.locale = &locale;
}

std::unique_ptr<AppState> BatchPlatform::prepareState() {
    auto app = std::make_unique<AppState>(services);
    PrepareBatchState(*app, StartupDefaults{QDir::homePath().toStdString(), std::string()});
    platform::qt::SetStampsAllowed(app->env.bStamps);
    return app;
}

}  // namespace korvane
