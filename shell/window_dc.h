#pragma once
// A context of the main window for feedback drawn outside a repaint, held for one operation:
// taken from the window when made, released when it goes. get() is nullptr when the window
// gave none (the feedback is then skipped). While held it is the pass's output (hDCTmp) with
// the screen as output kind, so the drawing routines draw on it; both come back after.
#include "drawing/output_device.h"
#include "platform/drawing_context.h"

namespace korvane {

struct AppState;

class WindowDC {
  public:
    explicit WindowDC(AppState& app);
    ~WindowDC();
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;

    platform::DrawingContext* get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }
    platform::DrawingContext* operator->() const { return dc_; }

  private:
    AppState& app_;
    platform::DrawingContext* dc_ = nullptr;
    platform::DrawingContext* savedOutput_ = nullptr;
    std::int16_t savedKind_ = kOutScreen;
};

}  // namespace korvane
