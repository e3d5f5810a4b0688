#include "toolbox_window.h"

#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <algorithm>

namespace korvane {

ToolboxWindow::ToolboxWindow(QWidget* clientArea) : QWidget(clientArea) {
    setObjectName("ToolBox");
    setWindowTitle(kTitle);
    setFixedSize(kWidth, kHeight);
    // The toolbox has no cursor of its own: the arrow, whatever the chart shows around it.
    setCursor(Qt::ArrowCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect ToolboxWindow::captionRect() const {
    return QRect(1, 1, width() - 2, kCaptionHeight - 2);
}

QRect ToolboxWindow::toolRect() const {
    return QRect(0, kCaptionHeight, width(), height() - kCaptionHeight);
}

void ToolboxWindow::invalidateTools(std::optional<platform::Rect> rect) {
    if (!rect) {
        update(toolRect());
        return;
    }
    update(QRect(rect->left, rect->top + kCaptionHeight, rect->right - rect->left,
                 rect->bottom - rect->top));
}

void ToolboxWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect caption = captionRect();
    p.fillRect(caption, palette().color(QPalette::Active, QPalette::Highlight));
    p.drawLine(caption.bottomLeft() + QPoint(0, 1), caption.bottomRight() + QPoint(0, 1));
    p.setPen(palette().color(QPalette::Active, QPalette::HighlightedText));
    p.drawText(caption, Qt::AlignCenter, kTitle);
}

void ToolboxWindow::mousePressEvent(QMouseEvent* event) {
    raise();
    if (event->button() == Qt::LeftButton && captionRect().contains(event->position().toPoint())) {
        dragging_ = true;
        grabOffset_ = event->position().toPoint();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void ToolboxWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_ || parentWidget() == nullptr) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    // The pointer stays inside the client area while the caption is dragged, so the caption
    // can always be reached again.
    const QRect area = parentWidget()->rect();
    QPoint pointer = mapToParent(event->position().toPoint());
    pointer.setX(std::clamp(pointer.x(), area.left(), area.right()));
    pointer.setY(std::clamp(pointer.y(), area.top(), area.bottom()));
    move(pointer - grabOffset_);
    event->accept();
}

void ToolboxWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (dragging_ && event->button() == Qt::LeftButton) {
        dragging_ = false;
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void ToolboxWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (moved_) moved_(event->pos());
}

}  // namespace korvane
