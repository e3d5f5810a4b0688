#pragma once
// The hour-glass cursor while a file is read or written; the previous cursor comes back when
// the operation ends, whichever way it ends.
#include "shell/app_state.h"

namespace korvane {

class WaitCursor {
  public:
    explicit WaitCursor(AppState& app) : cursors_(app.sys.cursors) {
        if (!cursors_) return;
        previous_ = cursors_->cursor();
        cursors_->setCursor(platform::CursorShape::HourGlass);
    }
    ~WaitCursor() {
        if (cursors_) cursors_->setCursor(previous_);
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

  private:
    platform::Cursors* cursors_;
    platform::CursorShape previous_ = platform::CursorShape::Arrow;
};

}  // namespace korvane
