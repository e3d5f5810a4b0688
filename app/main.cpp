// The program entry: the command line, the display check, the settings file,
// the main window shown maximized, and the event loop.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "command_line.h"
#include "display_start_guard.h"
#include "main_window.h"
#include "platform/ini_file.h"
#include "platform/state_dir.h"
#include "run_batch_options.h"

namespace {

constexpr const char* kProgramName = "korvav3";

std::vector<std::string> Arguments(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return args;
}

// The manual installed beside the program:
// <prefix>/share/korvane/help/index.html for the program in <prefix>/bin.
std::string InstalledHelpFile() {
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("../share/korvane/help/index.html"))
        .toStdString();
}

int ReportUnknownOption(const std::string& option) {
    std::fprintf(stderr, "%s: unknown option %s\nTry '%s --help'.\n", kProgramName, option.c_str(),
                 kProgramName);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace korvane;

    const std::vector<std::string> raw = Arguments(argc, argv);
    const Launch early = ParseLaunchArguments(raw);
    if (early.action == LaunchAction::PrintHelp) {
        std::fputs(UsageText(kProgramName).c_str(), stdout);
        return 0;
    }
    if (early.action == LaunchAction::PrintVersion) {
        std::fputs(VersionText().c_str(), stdout);
        return 0;
    }
    // Batch work needs no display and opens no window.
    if (early.action == LaunchAction::Batch) {
        return RunBatchOptions(early.batchArgs, argc, argv);
    }
    // An option nobody knows is reported before the toolkit starts and says anything.
    if (const std::string unknown = UnknownOptionBeforeToolkit(raw); !unknown.empty())
        return ReportUnknownOption(unknown);
    if (!DisplayAvailable([](const char* name) { return std::getenv(name); }, raw)) {
        std::fputs(NoDisplayMessage(kProgramName).c_str(), stderr);
        return 1;
    }

    std::optional<QApplication> app;
    {
        DisplayStartGuard guard;
        app.emplace(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("Korvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral("3.0"));

    // What the toolkit left of the command line names the chart and the icon.
    const Launch launch = ParseLaunchArguments(Arguments(argc, argv));
    if (launch.action == LaunchAction::BadOption) return ReportUnknownOption(launch.badOption);

    const platform::EnvironmentLookup env = platform::ProcessEnvironment();
    const std::string settingsPath = platform::SettingsFilePath(env);
    platform::IniFile settings(settingsPath);

    MainWindowSetup setup;
    setup.settings = &settings;
    setup.settingsPath = settingsPath;
    setup.commandLine = launch.chartCommandLine;
    setup.home = QDir::homePath().toStdString();
    setup.helpFile = InstalledHelpFile();
    setup.recoveryDir = platform::RecoveryDirectory(env);

    KorvaneMainWindow window(setup);
    if (!window.created()) return 0;
    window.showMaximized();
    return QApplication::exec();
}
