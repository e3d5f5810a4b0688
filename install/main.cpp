// The installer's entry point: the Qt backends of the platform layer around the installer.
//
//   install [DISK1]
//
// DISK1 is the directory of the first distribution disk (the one holding korva.inf); without
// it the installer looks beside itself.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QWidget>

#include "install/installer.h"
#include "install/run_tool.h"
#include "platform/ini_file.h"
#include "platform/qt/qt_dialog_host.h"
#include "platform/qt/qt_message_boxes.h"
#include "platform/qt/qt_services.h"

namespace {

// An XDG folder: the variable when it holds an absolute path, else home + fallback.
std::string XdgFolder(const char* variable, const std::string& home, const char* fallback) {
    const std::string value = korvane::platform::ProcessEnvironment()(variable);
    if (!value.empty() && value.front() == '/') return value;
    return home + fallback;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace korvane;
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvane Install"));

    // The installer's main window stays invisible; it owns the dialogs and message boxes.
    QWidget mainWindow;
    platform::qt::QtMessageBoxes boxes(&mainWindow);
    platform::qt::QtDialogHost dialogs(&mainWindow);
    platform::qt::QtCursors cursors(&mainWindow);
    platform::IniFile settings(platform::SettingsFilePath(platform::ProcessEnvironment()));

    install::InstallerEnv env;
    env.boxes = &boxes;
    env.dialogs = &dialogs;
    env.cursors = &cursors;
    env.settings = &settings;
    const QStringList args = QApplication::arguments();
    env.startDir = args.size() > 1 ? QDir(args[1]).absolutePath().toStdString()
                                   : QCoreApplication::applicationDirPath().toStdString();
    env.home = QDir::homePath().toStdString();
    env.dataHome = XdgFolder("XDG_DATA_HOME", env.home, "/.local/share");
    env.configHome = XdgFolder("XDG_CONFIG_HOME", env.home, "/.config");
    env.runTool = install::RunToolAndWait;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        env.screen = platform::Size{screen->size().width(), screen->size().height()};
    return install::RunInstaller(env);
}
