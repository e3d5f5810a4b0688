/*
 * Opens dialogs from templates, either blocking until they end or staying up beside the running
 * program. Both ways refuse to start without a QApplication or a size.
 */
#include "platform/qt/qt_dialog_host.h"

#include <QApplication>
#include <memory>

#include "platform/qt/qt_dialog_window.h"

namespace korvane::platform::qt {

int QtDialogHost::runModal(const DialogTemplate& tmpl, DialogProc& proc) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return -1;
    // A dialog without a size would be an invisible modal window that nobody can close.
    if (tmpl.size.cx <= 0 || tmpl.size.cy <= 0) return -1;
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner) owner = parent_;
    QtDialogWindow dialog(tmpl, proc, owner);
    return dialog.run();
}

namespace {

// Owns the dialog window, so destroying this handle also destroys the window.
class QtModelessWindow : public ModelessDialog {
  public:
    explicit QtModelessWindow(std::unique_ptr<QtDialogWindow> window)
        : window_(std::move(window)) {}
    void command(int id) override { window_->command(id); }
    bool isOpen() const override { return window_->isOpen(); }

  private:
    std::unique_ptr<QtDialogWindow> window_;
};

}  // namespace

std::unique_ptr<ModelessDialog> QtDialogHost::openModeless(const DialogTemplate& tmpl,
                                                           DialogProc& proc) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    if (tmpl.size.cx <= 0 || tmpl.size.cy <= 0) return nullptr;
    auto window = std::make_unique<QtDialogWindow>(tmpl, proc, parent_);
    // A false start means the procedure ended the dialog during initialisation; the caller then
    // gets null.
    if (!window->start()) return nullptr;
    return std::make_unique<QtModelessWindow>(std::move(window));
}

void QtDialogHost::processEvents() {
    // Dialog handlers can run inside this call, so the caller's state may have changed when it
    // returns.
    QCoreApplication::processEvents();
}

}  // namespace korvane::platform::qt
