/*
 * Shows cursor shapes on one widget, except for the hourglass, which is an application-wide
 * override. The waiting_ flag records whether that override is in place, so that each one set is
 * restored once, at the next other shape or in the destructor.
 */
#include <QGuiApplication>
#include <QWidget>

#include "platform/qt/qt_cursor_shapes.h"
#include "platform/qt/qt_services.h"

namespace korvane::platform::qt {

namespace {

QCursor CursorFor(CursorShape shape) {
    switch (shape) {
        case CursorShape::Arrow:
            return QCursor(Qt::ArrowCursor);
        case CursorShape::IBeam:
            return QCursor(Qt::IBeamCursor);
        case CursorShape::Cross:
            return QCursor(Qt::CrossCursor);
        case CursorShape::HourGlass:
            return QCursor(Qt::WaitCursor);
        case CursorShape::Add:
            return AddSymbolCursor();
        case CursorShape::Paste:
            return PasteLinesCursor();
        case CursorShape::Connect:
            return ConnectCursor();
        case CursorShape::Insert:
            return InsertCursor();
    }
    return QCursor(Qt::ArrowCursor);
}

}  // namespace

QtCursors::QtCursors(QWidget* widget) : widget_(widget) {}

QtCursors::~QtCursors() {
    if (waiting_) QGuiApplication::restoreOverrideCursor();
}

void QtCursors::setCursor(CursorShape shape) {
    shape_ = shape;
    if (shape == CursorShape::HourGlass) {
        // Long work runs without returning to the event loop; an override cursor shows at once
        // and over every window of the program.
        if (!waiting_) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        // Override cursors form a stack. Asking for the hourglass twice still pushes one entry, so
        // the single restore below is enough to remove it.
        waiting_ = true;
        return;
    }
    if (waiting_) {
        QGuiApplication::restoreOverrideCursor();
        waiting_ = false;
    }
    if (widget_) widget_->setCursor(CursorFor(shape));
}

}  // namespace korvane::platform::qt
