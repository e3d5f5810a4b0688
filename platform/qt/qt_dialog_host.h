#pragma once
// Runs dialogs as real modal QDialogs built from their templates (see qt_dialog_window.h for
// the layout and the rules the controls follow). A dialog opened while another is up is owned
// by the one on top.
#include <QPointer>
#include <QWidget>

#include "platform/dialogs.h"

namespace korvane::platform::qt {

class QtDialogHost : public DialogHost {
  public:
    explicit QtDialogHost(QWidget* parent) : parent_(parent) {}
    // The value given to endDialog; -1 when the dialog cannot be shown (no application
    // object, or a template without a size).
    int runModal(const DialogTemplate& tmpl, DialogProc& proc) override;
    // The dialog as a window of its own that stays up; events reach it through
    // processEvents.
    std::unique_ptr<ModelessDialog> openModeless(const DialogTemplate& tmpl,
                                                 DialogProc& proc) override;
    void processEvents() override;

  private:
    QPointer<QWidget> parent_;
};

}  // namespace korvane::platform::qt
