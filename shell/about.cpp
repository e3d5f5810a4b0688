/*
 * Shows the About box modally and ends it with result 1 when a control reports a click.
 */
#include "shell/about.h"

#include "resources/about_dialog.h"

namespace korvane {

bool ABOUTDLGPROC::onInit(platform::DialogContext&) {
    return true;
}

bool ABOUTDLGPROC::onCommand(platform::DialogContext& dlg, int, int notifyCode) {
    // Other notifications are reported as unhandled and leave the box open.
    if (notifyCode != platform::notify::kClicked) return false;
    dlg.endDialog(1);
    return true;
}

int RunAboutBox(AppState& app) {
    if (!app.sys.dialogs) return -1;
    ABOUTDLGPROC proc;
    return app.sys.dialogs->runModal(AboutDialogTemplate(), proc);
}

}  // namespace korvane
