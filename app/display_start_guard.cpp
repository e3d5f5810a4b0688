/*
 * Replaces Qt's message handler for the guard's lifetime, ending the process on a fatal message
 * and passing others to the previous handler.
 */
#include "display_start_guard.h"

#include <QString>
#include <cstdio>
#include <cstdlib>

namespace korvane {

namespace {

// The handler is a plain function without access to the guard's member.
QtMessageHandler g_previous = nullptr;

void GuardHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "korvav3: the display could not be opened.\n%s\n",
                     message.toLocal8Bit().constData());
        // _Exit need not flush streams.
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (g_previous != nullptr)
        g_previous(type, context, message);
    else
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

}  // namespace

DisplayStartGuard::DisplayStartGuard() : previous_(qInstallMessageHandler(GuardHandler)) {
    g_previous = previous_;
}

DisplayStartGuard::~DisplayStartGuard() {
    qInstallMessageHandler(previous_);
    g_previous = nullptr;
}

}  // namespace korvane
