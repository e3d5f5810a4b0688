#pragma once
// Running the event loop from a test: a few rounds of pending events, and waiting for a
// condition for at most a few seconds. Modal dialogs: modal_watchdog.h.
#include <QApplication>
#include <QDeadlineTimer>
#include <functional>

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

}  // namespace korvane::gui_testing
