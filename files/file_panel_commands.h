#pragma once
// The commands the Open and Save As dialogs handle alike.
#include "platform/dialogs.h"
#include "resources/file_dialogs.h"

namespace korvane {

// OK runs `ok`; Cancel closes the dialog with 0; any other command goes to the file panel, and
// `ok` runs when the panel asks for it (a file double-clicked). True when it was handled.
template <typename Ok>
bool HandleFilePanelCommand(file_dialog::FilePanel& panel, platform::DialogContext& dlg, int id,
                            int notifyCode, Ok&& ok) {
    switch (id) {
        case file_dialog::kOk:
            ok();
            return true;
        case file_dialog::kCancel:
            dlg.endDialog(0);
            return true;
        default:
            break;
    }
    bool okWanted = false;
    const bool handled = panel.OnCommand(dlg, id, notifyCode, okWanted);
    if (okWanted) ok();
    return handled;
}

}  // namespace korvane
