#pragma once
// The main window's client area as an image: the widget painted with its children (the
// toolbox and the other child windows), as the screen shows it.
#include <QPointer>
#include <QWidget>

#include "platform/window_capture.h"

namespace korvane::platform::qt {

class QtWindowCapture : public WindowCapture {
  public:
    // clientArea: the widget of the client area; the capture is empty once it is gone.
    explicit QtWindowCapture(QWidget* clientArea) : widget_(clientArea) {}
    std::vector<std::uint8_t> clientAreaPng() override;
    void beep() override;

  private:
    QPointer<QWidget> widget_;
};

}  // namespace korvane::platform::qt
