#pragma once

#include "platform/dialogs.h"
#include "shell/app_state.h"

namespace korvane {

// What the OK of a dialog changed: which save questions it raises and which part of the
// window it repaints.
struct DialogChanges {
    bool chart = false;                    // the chart needs saving
    bool templ = false;                    // the template needs saving
    void (*repaint)(AppState&) = nullptr;  // none: nothing is repainted
};

// On OK (a result above 0) marks what the dialog changed and repaints it; gives back `result`.
int AfterDialog(AppState& app, int result, const DialogChanges& onOk);

// Runs the dialog `Proc` (made from the state and `args`) over `tmpl` and takes its changes
// with AfterDialog; -1 when the program has no dialogs.
template <class Proc, class... Args>
int RunDialog(AppState& app, const platform::DialogTemplate& (*tmpl)(), const DialogChanges& onOk,
              Args&... args) {
    if (app.sys.dialogs == nullptr) return -1;
    Proc proc(app, args...);
    return AfterDialog(app, app.sys.dialogs->runModal(tmpl(), proc), onOk);
}

}  // namespace korvane
