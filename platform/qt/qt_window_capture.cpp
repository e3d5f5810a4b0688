/*
 * Grabs the watched widget as PNG bytes, answering with an empty vector when a step fails, and
 * sounds the application's beep.
 */
#include "platform/qt/qt_window_capture.h"

#include <QApplication>
#include <QBuffer>
#include <QPixmap>

namespace korvane::platform::qt {

std::vector<std::uint8_t> QtWindowCapture::clientAreaPng() {
    // The QPointer turns null once the widget is deleted, so that test must come first.
    if (!widget_ || widget_->width() <= 0 || widget_->height() <= 0) return {};
    const QPixmap pixmap = widget_->grab();
    if (pixmap.isNull()) return {};
    QByteArray encoded;
    QBuffer buffer(&encoded);
    if (!buffer.open(QIODevice::WriteOnly) || !pixmap.save(&buffer, "PNG")) return {};
    return std::vector<std::uint8_t>(encoded.begin(), encoded.end());
}

void QtWindowCapture::beep() {
    QApplication::beep();
}

}  // namespace korvane::platform::qt
