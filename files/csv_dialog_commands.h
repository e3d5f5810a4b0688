#pragma once
// The commands the CSV export, CSV import and metafile export dialogs handle alike.
#include "files/csv_file_dialog.h"
#include "platform/dialogs.h"
#include "resources/csv_dialogs.h"

namespace korvane {

// OK clicked runs `ok`; Cancel clicked (also the command the platform sends for Escape) closes
// the dialog with 0; any other command goes to the file controls, and `ok` runs when they ask
// for it (a file double-clicked). True when the command was handled.
template <typename Ok>
bool HandleFileDialogCommand(CsvFileDialog& files, platform::DialogContext& dlg, int control,
                             int notifyCode, Ok&& ok) {
    if (control == csv_dialog::kOk && notifyCode == platform::notify::kClicked) {
        ok();
        return true;
    }
    if (control == csv_dialog::kCancel && notifyCode == platform::notify::kClicked) {
        dlg.endDialog(0);
        return true;
    }
    bool okWanted = false;
    const bool handled = files.OnCommand(dlg, control, notifyCode, okWanted);
    if (okWanted) ok();
    return handled;
}

}  // namespace korvane
