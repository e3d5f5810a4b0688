#pragma once
// Message boxes as QMessageBox: the text (plain, never rich text), the caption, the buttons,
// the default button and the icon; the answer comes back as 1 OK, 2 Cancel, 6 Yes, 7 No.
#include <QPointer>
#include <QWidget>

#include "platform/message_boxes.h"

namespace korvane::platform::qt {

class QtMessageBoxes : public MessageBoxes {
  public:
    explicit QtMessageBoxes(QWidget* parent) : parent_(parent) {}
    int show(const MessageBoxRequest& request) override;

  private:
    QPointer<QWidget> parent_;
};

}  // namespace korvane::platform::qt
