/*
 * Turns a positive dialog result into save flags and a repaint; zero and negative results pass
 * straight through.
 */
#include "shell/dialog_run.h"

namespace korvane {

int AfterDialog(AppState& app, int result, const DialogChanges& onOk) {
    if (result <= 0) return result;
    if (onOk.chart) app.stores.bNeedSave = true;
    if (onOk.templ) app.files.bNeedSaveTemplate = true;
    if (onOk.repaint != nullptr) onOk.repaint(app);
    return result;
}

}  // namespace korvane
