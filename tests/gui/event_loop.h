#pragma once
// Running the event loop from a test: a few rounds of pending events, waiting for a condition
// for at most a few seconds, and handing the next modal dialog to a visitor.
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>

namespace korvane::gui_testing {

inline void Settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// Waits for `done` while the event loop runs, for at most a few seconds.
inline bool WaitFor(const std::function<bool()>& done) {
    QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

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
