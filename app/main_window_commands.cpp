// The main window's command dispatcher. For now it carries the commands whose
// work already exists: the About box, Exit and the international dialogs. Every
// other number is ignored.
#include "main_window.h"
#include "shell/about.h"
#include "shell/view.h"
#include "timescale/intldlg.h"

namespace korvane {

namespace {
constexpr int kCmdExit = 106;
constexpr int kCmdAbout = 107;
constexpr int kCmdMonthNames = 2003;
constexpr int kCmdWeekdayNames = 2004;
constexpr int kCmdPageWords = 2005;
}  // namespace

void KorvaneMainWindow::onCommand(int id) {
    AppState& app = state();
    // While a drag or a child operation holds the window, commands are dropped.
    if (app.view.bChildWindow) return;
    switch (id) {
        case kCmdAbout:
            RunAboutBox(app);
            break;
        case kCmdExit:
            requestClose();
            break;
        case kCmdMonthNames:
            RunMonthEdit(app);
            app.files.bNeedSaveTemplate = true;
            break;
        case kCmdWeekdayNames:
            RunWeekEdit(app);
            app.files.bNeedSaveTemplate = true;
            break;
        case kCmdPageWords:
            RunOtherEdit(app);
            app.files.bNeedSaveTemplate = true;
            break;
        default:
            // The View menu's zoom items (430-435); any other number is ignored.
            ViewCommand(app, id);
            break;
    }
}

}  // namespace korvane
