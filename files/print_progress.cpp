/*
 * Shows how many bands a print job has sent and turns Cancel into a flag that stops the job. The
 * dialog and the job meet only in AppState: PrintBandSentCommand passes a sent band to the dialog,
 * and ABORTPROC lets the click on Cancel arrive. Nothing here clears bUserAbort, so it must be
 * clear before a job begins.
 */
#include "files/print_progress.h"

#include <string>

#include "resources/command_ids.h"
#include "resources/print_dialogs.h"
#include "shell/app_state.h"

namespace korvane {

namespace {

void EnableMainWindow(AppState& app, bool enabled) {
    if (app.sys.window != nullptr) app.sys.window->setEnabled(enabled);
}

}  // namespace

std::string BandSentText(int band) {
    return "Sending Band " + std::to_string(band) + " to Printer";
}

bool PRINTDLGPROC::onInit(platform::DialogContext&) {
    app_.print.bandCount = 0;
    return true;
}

bool PRINTDLGPROC::onCommand(platform::DialogContext& dlg, int id, int) {
    using namespace printprogress_dialog;
    switch (id) {
        case kCmdDialogBandSent:
            ++app_.print.bandCount;
            dlg.setItemText(kStatus, BandSentText(app_.print.bandCount));
            return true;
        case kCancel:
            app_.device.hdctyp = kOutScreen;
            app_.view.bUserAbort = true;
            EnableMainWindow(app_, true);
            dlg.endDialog(0);
            return true;
        default:
            return false;
    }
}

bool ABORTPROC(AppState& app) {
    // The flag is read again after the events, because one of them may be the Cancel that sets it.
    if (!app.view.bUserAbort && app.sys.printing != nullptr) app.sys.printing->processEvents();
    return !app.view.bUserAbort;
}

int PrintBandSentCommand(AppState& app) {
    platform::ModelessDialog* dialog = app.print.hDlgPrint.get();
    // hDlgPrint can still hold a dialog that Cancel has closed, so the pointer alone does not
    // decide.
    if (dialog == nullptr || !dialog->isOpen()) return 0;
    dialog->command(kCmdDialogBandSent);
    return 1;
}

void HoldMainWindow(AppState& app) {
    EnableMainWindow(app, false);
    app.view.bChildWindow = true;
}

void ReleaseMainWindow(AppState& app) {
    EnableMainWindow(app, true);
    app.view.bChildWindow = false;
}

}  // namespace korvane
