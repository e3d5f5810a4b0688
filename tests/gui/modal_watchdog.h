#pragma once
// Ends whatever modal dialog is still up after a few seconds, so that a test whose driver
// failed reports its failure instead of waiting forever. Cancelled when it goes out of scope.
// VisitNextModal drives the next modal dialog as a user would.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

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

// Hands the next modal dialog to `visit` once it is on screen, and closes it afterwards if the
// visit left it open, so that a test never hangs in a modal loop.
inline void VisitNextModal(std::function<void(QWidget*)> visit) {
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, visit] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr && ++*tries < 500) return;
        timer->stop();
        timer->deleteLater();
        if (modal == nullptr) return;
        visit(modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible())
            dialog->reject();
    });
    timer->start(10);
}

}  // namespace korvane::gui_testing
