#pragma once
// Ends whatever modal dialog is still up after a few seconds, so that a test whose driver
// failed reports its failure instead of waiting forever. Cancelled when it goes out of scope.
#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace korvane::gui_testing {

class ModalWatchdog {
  public:
    explicit ModalWatchdog(int ms = 5000) {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            while (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->QDialog::done(-99);
        });
        timer_.start(ms);
    }

  private:
    QTimer timer_;
};

}  // namespace korvane::gui_testing
