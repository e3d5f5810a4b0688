#pragma once
// While the GUI toolkit connects to the display, a display that is named but cannot be
// reached makes the toolkit give up with a fatal message and abort the process. The guard
// turns that into a plain message on standard error and exit status 1.
#include <QtGlobal>

namespace korvane {

class DisplayStartGuard {
  public:
    DisplayStartGuard();
    ~DisplayStartGuard();
    DisplayStartGuard(const DisplayStartGuard&) = delete;
    DisplayStartGuard& operator=(const DisplayStartGuard&) = delete;

  private:
    QtMessageHandler previous_;
};

}  // namespace korvane
