/*
 * Draws a floating tool palette and turns mouse events on it into calls on the attached chart. Two
 * coordinate systems are in use: the widget's own, with the caption at the top, and the tools',
 * whose y is smaller by kCaptionHeight; repaint requests, painting and presses convert between
 * them. Tools are painted into a backing image that is then copied to the widget. Until a chart is
 * attached, that image stays white and presses reach no tool.
 */
#include "toolbox_window.h"

#include <QMouseEvent>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "platform/qt/qpainter_context.h"
#include "shell/app_state.h"
#include "shell/toolproc.h"
#include "shell/tools.h"
#include "shell/wndproc.h"

namespace korvane {

ToolboxWindow::ToolboxWindow(QWidget* clientArea)
    : QWidget(clientArea), tools_(kWidth, kHeight - kCaptionHeight, QImage::Format_RGB32) {
    setObjectName("ToolBox");
    setWindowTitle(kTitle);
    setFixedSize(kWidth, kHeight);
    // The toolbox has no cursor of its own: the arrow, whatever the chart shows around it.
    setCursor(Qt::ArrowCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A new QImage has undefined pixels, and paintEvent copies this one even when no chart has
    // been attached.
    tools_.fill(Qt::white);
}

QRect ToolboxWindow::captionRect() const {
    // Covers rows 1 to 18: row 0 belongs to the outline and row 19 to the line under the caption,
    // and the tools start at row 20.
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
    // The right and bottom edges are exclusive, so their differences give the size: client rows 0
    // up to 24 become widget rows 20 to 43.
    update(QRect(rect->left, rect->top + kCaptionHeight, rect->right - rect->left,
                 rect->bottom - rect->top));
}

// The tools that the update reaches are drawn again into the backing image; while a modal
// operation holds the main window the image stays as it was.
void ToolboxWindow::paintTools(const QRect& update) {
    if (app_ == nullptr) return;
    QPainter painter(&tools_);
    platform::DeviceCaps caps;
    caps.technology = platform::Technology::RasterDisplay;
    caps.logPixelsX = logicalDpiX();
    caps.logPixelsY = logicalDpiY();
    caps.horzRes = tools_.width();
    caps.vertRes = tools_.height();
    platform::qt::QPainterContext dc(painter, caps);
    // QRect's right() and bottom() name the last pixel inside, hence the + 1 below. A full repaint
    // of 80 x 264 arrives as left 0, top -20, right 80, bottom 244; the negative top is the
    // caption's part.
    const QRect client = update.translated(0, -kCaptionHeight);
    PaintToolbox(
        *app_, dc,
        platform::Rect{client.left(), client.top(), client.right() + 1, client.bottom() + 1});
}

void ToolboxWindow::paintEvent(QPaintEvent* event) {
    if (event->rect().intersects(toolRect())) paintTools(event->rect());
    QPainter p(this);
    // The image spans the full width, so it goes down first; drawn later, it would cover the sides
    // and bottom of the outline.
    p.drawImage(toolRect().topLeft(), tools_);
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect caption = captionRect();
    p.fillRect(caption, palette().color(QPalette::Active, QPalette::Highlight));
    p.drawLine(caption.bottomLeft() + QPoint(0, 1), caption.bottomRight() + QPoint(0, 1));
    p.setPen(palette().color(QPalette::Active, QPalette::HighlightedText));
    p.drawText(caption, Qt::AlignCenter, kTitle);
}

// Returns false for a press that is not a left press on the tools, so that the caller can hand it
// to QWidget.
bool ToolboxWindow::toolPress(QMouseEvent* event, bool doubleClick) {
    const QPoint at = event->position().toPoint();
    if (app_ == nullptr || event->button() != Qt::LeftButton || !toolRect().contains(at))
        return false;
    ToolPress(*app_, at.x(), at.y() - kCaptionHeight,
              doubleClick ? MouseKind::DoubleClick : MouseKind::Press,
              (event->modifiers() & Qt::ShiftModifier) != 0);
    event->accept();
    return true;
}

void ToolboxWindow::mousePressEvent(QMouseEvent* event) {
    raise();
    if (event->button() == Qt::LeftButton && captionRect().contains(event->position().toPoint())) {
        dragging_ = true;
        // Where the caption was grabbed, measured from the top left corner; mouseMoveEvent
        // subtracts it so the toolbox does not jump to the pointer.
        grabOffset_ = event->position().toPoint();
        event->accept();
        return;
    }
    if (toolPress(event, false)) return;
    QWidget::mousePressEvent(event);
}

void ToolboxWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    if (toolPress(event, true)) return;
    // QWidget's handler calls mousePressEvent, so a left double click on the caption starts a drag
    // just as a single press does.
    QWidget::mouseDoubleClickEvent(event);
}

void ToolboxWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_ || parentWidget() == nullptr) {
        // While a drag of the chart runs, the guide line follows the pointer over the toolbox.
        if (app_ != nullptr && app_->view.bMoving) {
            const QPoint p = mapToParent(event->position().toPoint());
            OnMouseMove(*app_, p.x(), p.y());
            event->accept();
            return;
        }
        QWidget::mouseMoveEvent(event);
        return;
    }
    // The pointer stays inside the client area while the caption is dragged, so the caption
    // can always be reached again.
    const QRect area = parentWidget()->rect();
    // In a parent 800 pixels wide, a pointer at x 900 is held at 799; with a grab offset of 30 the
    // toolbox's left edge lands at 769.
    QPoint pointer = mapToParent(event->position().toPoint());
    pointer.setX(std::clamp(pointer.x(), area.left(), area.right()));
    pointer.setY(std::clamp(pointer.y(), area.top(), area.bottom()));
    move(pointer - grabOffset_);
    event->accept();
}

void ToolboxWindow::mouseReleaseEvent(QMouseEvent* event) {
    // Tested first, so the release that ends a caption drag reaches neither the chart nor the
    // tools.
    if (dragging_ && event->button() == Qt::LeftButton) {
        dragging_ = false;
        event->accept();
        return;
    }
    if (app_ != nullptr && event->button() == Qt::LeftButton) {
        if (app_->view.bMoving) {
            const QPoint p = mapToParent(event->position().toPoint());
            OnLeftButtonUp(*app_, p.x(), p.y());
        } else {
            ToolButtonUp(*app_);
        }
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void ToolboxWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // The handler is optional, and calling an empty std::function would throw.
    if (moved_) moved_(event->pos());
}

}  // namespace korvane
