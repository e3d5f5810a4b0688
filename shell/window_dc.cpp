/*
 * Lends the window's context to app.device for an object's lifetime; nested objects must end in
 * reverse order, since each restores what it found.
 */
#include "shell/window_dc.h"

#include "shell/app_state.h"

namespace korvane {

WindowDC::WindowDC(AppState& app) : app_(app) {
    if (app.sys.window == nullptr) return;
    dc_ = app.sys.window->getWindowDC();
    if (dc_ == nullptr) return;
    savedOutput_ = app.device.hDCTmp;
    savedKind_ = app.device.hdctyp;
    app.device.hDCTmp = dc_;
    app.device.hdctyp = kOutScreen;
}

WindowDC::~WindowDC() {
    // Null means the constructor swapped nothing.
    if (dc_ == nullptr) return;
    app_.device.hDCTmp = savedOutput_;
    app_.device.hdctyp = savedKind_;
    app_.sys.window->releaseWindowDC(dc_);
}

}  // namespace korvane
