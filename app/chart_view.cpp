#include "chart_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>

namespace korvane {

ChartView::ChartView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    // A scroll bar whose range is empty disappears, as on the old platform.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A new window with both scroll bars starts with the range 0-100 until the chart's
    // screen set-up gives the real ranges.
    horizontalScrollBar()->setRange(0, 100);
    verticalScrollBar()->setRange(0, 100);
    // The whole client area is painted from the backing image: no erase by the toolkit.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    viewport()->setMouseTracking(true);
    viewport()->setFocusPolicy(Qt::StrongFocus);
}

void ChartView::setBackgroundColor(const QColor& color) {
    if (color == background_) return;
    background_ = color;
    viewport()->update();
}

void ChartView::ensureBackingSize() {
    const qreal ratio = viewport()->devicePixelRatioF();
    const QSize pixels = viewport()->size() * ratio;
    if (backing_.size() == pixels && backing_.devicePixelRatio() == ratio) return;
    backing_ = QImage(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    backing_.setDevicePixelRatio(ratio);
    backing_.fill(background_);
}

void ChartView::paintEvent(QPaintEvent* event) {
    ensureBackingSize();
    const QRect dirty = event->rect();
    {
        QPainter image(&backing_);
        image.fillRect(dirty, background_);
    }
    if (render_) render_(backing_, dirty);
    QPainter window(viewport());
    window.drawImage(dirty, backing_,
                     QRectF(QPointF(dirty.topLeft()) * backing_.devicePixelRatio(),
                            QSizeF(dirty.size()) * backing_.devicePixelRatio()));
    window.end();
    if (painted_) painted_();
}

void ChartView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    ensureBackingSize();
    if (resized_) resized_(viewport()->size());
}

}  // namespace korvane
