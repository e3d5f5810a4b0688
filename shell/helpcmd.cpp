/*
 * Opens the manual or one of its pages in the platform's help viewer, and starts a desktop
 * settings program through the launcher. Both services are optional pointers in the application
 * state; when one is absent the user gets the same message as when it fails.
 */
#include "shell/helpcmd.h"

#include "resources/message_table.h"
#include "shell/app_state.h"
#include "shell/okmessag.h"

namespace korvane {

namespace {

constexpr int kProgramNotFound = 2;  // the launcher's answer for a program it cannot find
constexpr const char* kNoSettingsProgram =
    "No settings program of the desktop was found. Open the desktop's settings from its own menu.";

void ShowManual(AppState& app, const std::string& file) {
    const bool shown = app.sys.help != nullptr && app.sys.help->showIndex(file);
    if (!shown) ShowMessage(app, kMsgNoHelpFile, kPlainMessage);
}

}  // namespace

std::string ManualPage(std::string_view helpPath, std::string_view page) {
    const std::size_t slash = helpPath.find_last_of('/');
    // The slash is kept with the folder: "manual/index.html" gives "manual/using.html", and a bare
    // "index.html" gives "using.html".
    const std::string_view folder =
        slash == std::string_view::npos ? std::string_view() : helpPath.substr(0, slash + 1);
    return std::string(folder) + std::string(page);
}

void HelpIndexCommand(AppState& app) {
    ShowManual(app, app.env.HelpPath);
}

void UsingHelpCommand(AppState& app) {
    app.pass.windowHooks.PickUpText(app);
    // Without this test an empty path would turn into the bare page name and be passed to the
    // viewer.
    if (app.env.HelpPath.empty()) {
        ShowMessage(app, kMsgNoHelpFile, kPlainMessage);
        return;
    }
    ShowManual(app, ManualPage(app.env.HelpPath, kUsingHelpPage));
}

void ControlPanelCommand(AppState& app) {
    if (app.sys.launcher != nullptr) {
        for (std::string_view program : kDesktopSettingsPrograms) {
            const int result = app.sys.launcher->exec(std::string(program), {});
            if (result == 0) return;
            // Only a program that is not found leads on to the next one; another failure ends the
            // search and shows the message.
            if (result != kProgramNotFound) break;
        }
    }
    ProblemMessageBox(app, kNoSettingsProgram);
}

}  // namespace korvane
