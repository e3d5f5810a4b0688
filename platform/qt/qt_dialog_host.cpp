#include "platform/qt/qt_dialog_host.h"

#include <QApplication>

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

}  // namespace korvane::platform::qt
