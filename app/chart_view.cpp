#include "chart_view.h"

#include <cstdlib>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "platform/qt/qpainter_context.h"
#include "shell/app_state.h"
#include "shell/paint.h"
#include "shell/view.h"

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
    if (chart_ != nullptr && !PaintAllowed(*chart_)) {
        // The chart only validates now: show the picture as it stands.
        QPainter window(viewport());
        window.drawImage(dirty, backing_,
                         QRectF(QPointF(dirty.topLeft()) * backing_.devicePixelRatio(),
                                QSizeF(dirty.size()) * backing_.devicePixelRatio()));
        return;
    }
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

// ---- The chart ----

namespace {

QScrollBar* BarOf(QAbstractScrollArea* area, platform::ScrollBar bar) {
    return bar == platform::ScrollBar::Horizontal ? area->horizontalScrollBar()
                                                  : area->verticalScrollBar();
}

ScrollRequest RequestOf(int action) {
    switch (action) {
        case QAbstractSlider::SliderSingleStepSub:
            return ScrollRequest::LineUp;
        case QAbstractSlider::SliderSingleStepAdd:
            return ScrollRequest::LineDown;
        case QAbstractSlider::SliderPageStepSub:
            return ScrollRequest::PageUp;
        case QAbstractSlider::SliderPageStepAdd:
            return ScrollRequest::PageDown;
        case QAbstractSlider::SliderToMinimum:
            return ScrollRequest::Top;
        case QAbstractSlider::SliderToMaximum:
            return ScrollRequest::Bottom;
        default:
            return ScrollRequest::Other;  // thumb tracking: nothing scrolls until release
    }
}

}  // namespace

void ChartView::attachChart(AppState& app) {
    chart_ = &app;
    setRenderHandler([this](QImage& image, const QRect& dirty) {
        std::unique_ptr<platform::DrawingContext> dc =
            platform::qt::MakeImageContext(image, viewport()->logicalDpiX());
        if (!dc) return;
        PaintMainWindow(*chart_, *dc,
                        platform::Rect{dirty.left(), dirty.top(), dirty.left() + dirty.width(),
                                       dirty.top() + dirty.height()});
    });
    for (platform::ScrollBar bar :
         {platform::ScrollBar::Horizontal, platform::ScrollBar::Vertical}) {
        QScrollBar* scrollBar = BarOf(this, bar);
        connect(scrollBar, &QAbstractSlider::actionTriggered, this,
                [this, bar](int action) { onScrollAction(bar, action); });
        connect(scrollBar, &QAbstractSlider::sliderReleased, this,
                [this, bar] { onThumbReleased(bar); });
    }
}

void ChartView::onScrollAction(platform::ScrollBar bar, int action) {
    if (chart_ == nullptr) return;
    const ScrollRequest request = RequestOf(action);
    if (request == ScrollRequest::Other && action != QAbstractSlider::SliderMove) return;
    const ScrollMove move = OnScroll(*chart_, bar, request, 0);
    // The bar shows the chart's position, not the step the toolkit took by itself.
    const bool vertical = bar == platform::ScrollBar::Vertical;
    if (action != QAbstractSlider::SliderMove)
        BarOf(this, bar)->setSliderPosition(vertical ? chart_->view.nVscrollPos
                                                     : chart_->view.nHscrollPos);
    scrollClient(move.dx, move.dy);
}

void ChartView::onThumbReleased(platform::ScrollBar bar) {
    if (chart_ == nullptr) return;
    QScrollBar* scrollBar = BarOf(this, bar);
    const ScrollMove move =
        OnScroll(*chart_, bar, ScrollRequest::ThumbPosition, scrollBar->sliderPosition());
    const bool vertical = bar == platform::ScrollBar::Vertical;
    scrollBar->setValue(vertical ? chart_->view.nVscrollPos : chart_->view.nHscrollPos);
    scrollClient(move.dx, move.dy);
}

void ChartView::scrollClient(int dx, int dy) {
    if (dx == 0 && dy == 0) return;
    ensureBackingSize();
    // The backing image follows the window's pixels, so later partial repaints match.
    const QImage before = backing_.copy();
    {
        QPainter image(&backing_);
        image.drawImage(QPoint(dx, dy), before);
    }
    // Only the picture moves; the toolbox and the other child windows stay where they are.
    // The toolkit's scroll of a rectangle moves the window's pixels there, those of the child
    // windows on it included, and repaints only what it exposed: each child window is painted
    // again where it stands, and the chart where the child's moved pixels landed.
    QWidget* client = viewport();
    client->scroll(dx, dy, client->rect());
    for (QObject* object : client->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child == nullptr || !child->isVisible()) continue;
        client->update(child->geometry().translated(dx, dy));
        child->update();
    }
}

void ChartView::keyPressEvent(QKeyEvent* event) {
    if (chart_ == nullptr) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_PageUp:
            OnPageUp(*chart_);
            break;
        case Qt::Key_PageDown:
            OnPageDown(*chart_);
            break;
        case Qt::Key_F9:
            OnRedrawKey(*chart_);
            break;
        case Qt::Key_F11:
            OnFitActualKey(*chart_);
            break;
        default:
            QAbstractScrollArea::keyPressEvent(event);
            return;
    }
    event->accept();
}

// The wheel scrolls like the scroll bar's arrows, three cells a notch, so that the bar never
// moves without the chart.
void ChartView::wheelEvent(QWheelEvent* event) {
    if (chart_ == nullptr) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    const QPoint delta = event->angleDelta();
    const bool vertical = std::abs(delta.y()) >= std::abs(delta.x());
    const int notches = (vertical ? delta.y() : delta.x()) / QWheelEvent::DefaultDeltasPerStep;
    const platform::ScrollBar bar =
        vertical ? platform::ScrollBar::Vertical : platform::ScrollBar::Horizontal;
    const ScrollRequest request = notches > 0 ? ScrollRequest::LineUp : ScrollRequest::LineDown;
    for (int i = 0; i < 3 * std::abs(notches); ++i) {
        const ScrollMove move = OnScroll(*chart_, bar, request, 0);
        scrollClient(move.dx, move.dy);
    }
    event->accept();
}

void ChartView::mousePressEvent(QMouseEvent* event) {
    if (chart_ != nullptr && event->button() == Qt::RightButton) {
        OnRightButtonDown(*chart_);
        event->accept();
        return;
    }
    QAbstractScrollArea::mousePressEvent(event);
}

}  // namespace korvane
