#include "chart_view.h"

#include <cstdlib>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "platform/edit_box.h"
#include "platform/qt/qpainter_context.h"
#include "shell/app_state.h"
#include "shell/paint.h"
#include "shell/view.h"
#include "shell/wndproc.h"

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
    invalidateChart(nullptr);
}

void ChartView::invalidateChart(const QRect* rect) {
    const QRect area = rect != nullptr ? *rect : viewport()->rect();
    needsRender_ += area;
    viewport()->update(area);
}

void ChartView::ensureBackingSize() {
    const qreal ratio = viewport()->devicePixelRatioF();
    const QSize pixels = viewport()->size() * ratio;
    if (backing_.size() == pixels && backing_.devicePixelRatio() == ratio) return;
    feedback_.reset();  // a context on the old image must not outlive it
    lent_ = nullptr;
    lentCount_ = 0;
    backing_ = QImage(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    backing_.setDevicePixelRatio(ratio);
    backing_.fill(background_);
    needsRender_ = QRegion(viewport()->rect());
}

void ChartView::paintEvent(QPaintEvent* event) {
    ensureBackingSize();
    const QRegion dirty = event->region();
    // Without the chart everything is drawn; with it, only what was marked, and not while
    // the chart may not draw (those parts stay marked).
    // Nor while feedback is being drawn across a dialog that a click opened: the picture
    // has one painter at a time.
    const bool mayDraw = chart_ == nullptr || (PaintAllowed(*chart_) && lentCount_ == 0);
    const QRegion toRender = chart_ == nullptr ? dirty : dirty.intersected(needsRender_);
    if (mayDraw && !toRender.isEmpty()) {
        // Few rectangles are drawn one by one; many as their bounding rectangle.
        QList<QRect> parts(toRender.begin(), toRender.end());
        if (parts.size() > 4) parts = {toRender.boundingRect()};
        feedback_.reset();
        for (const QRect& part : parts) {
            {
                QPainter image(&backing_);
                image.fillRect(part, background_);
            }
            if (render_) render_(backing_, part);
        }
        needsRender_ -= toRender;
    }
    QPainter window(viewport());
    for (const QRect& r : dirty)
        window.drawImage(r, backing_,
                         QRectF(QPointF(r.topLeft()) * backing_.devicePixelRatio(),
                                QSizeF(r.size()) * backing_.devicePixelRatio()));
    window.end();
    if (mayDraw && painted_) painted_();
}

platform::DrawingContext* ChartView::acquireContext() {
    if (renderContext_ != nullptr) {
        ++lentCount_;
        return renderContext_;
    }
    ensureBackingSize();
    if (!feedback_) feedback_ = platform::qt::MakeImageContext(backing_, viewport()->logicalDpiX());
    if (!feedback_) return nullptr;
    ++lentCount_;
    lent_ = feedback_.get();
    return lent_;
}

void ChartView::releaseContext(platform::DrawingContext* dc) {
    if (dc == nullptr || lentCount_ == 0) return;
    if (--lentCount_ > 0 || dc == renderContext_) return;
    // The painter ends with its context, so the window can show the picture.
    feedback_.reset();
    lent_ = nullptr;
    viewport()->update();  // shows the feedback, and draws what waited for the painter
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

MouseInput InputOf(const QMouseEvent* event, MouseKind kind) {
    const QPoint p = event->position().toPoint();
    return MouseInput{p.x(), p.y(), (event->modifiers() & Qt::ShiftModifier) != 0, kind};
}

ChartKey KeyOf(const QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_F9:
            return ChartKey::F9;
        case Qt::Key_F11:
            return ChartKey::F11;
        case Qt::Key_F12:
            return ChartKey::F12;
        case Qt::Key_Insert:
            return ChartKey::Insert;
        case Qt::Key_Escape:
            return ChartKey::Escape;
        case Qt::Key_PageUp:
            return ChartKey::PageUp;
        case Qt::Key_PageDown:
            return ChartKey::PageDown;
        case Qt::Key_Delete:
            return ChartKey::Delete;
        case Qt::Key_S:
            return (event->modifiers() & Qt::ControlModifier) != 0 ? ChartKey::CtrlS
                                                                   : ChartKey::Other;
        default:
            return ChartKey::Other;
    }
}

}  // namespace

void ChartView::attachChart(AppState& app) {
    chart_ = &app;
    setRenderHandler([this](QImage& image, const QRect& dirty) {
        std::unique_ptr<platform::DrawingContext> dc =
            platform::qt::MakeImageContext(image, viewport()->logicalDpiX());
        if (!dc) return;
        renderContext_ = dc.get();
        PaintMainWindow(*chart_, *dc,
                        platform::Rect{dirty.left(), dirty.top(), dirty.left() + dirty.width(),
                                       dirty.top() + dirty.height()});
        renderContext_ = nullptr;
    });
    needsRender_ = QRegion(viewport()->rect());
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
    feedback_.reset();
    // The backing image follows the window's pixels, so later partial repaints match.
    const QImage before = backing_.copy();
    {
        QPainter image(&backing_);
        image.drawImage(QPoint(dx, dy), before);
    }
    // What was still to be drawn moves with the picture, and the part uncovered is drawn.
    const QRect client = viewport()->rect();
    needsRender_.translate(dx, dy);
    needsRender_ += QRegion(client) - QRegion(client.translated(dx, dy));
    needsRender_ &= client;
    // Only the picture moves; the toolbox and the other child windows stay where they are.
    // The toolkit's scroll of a rectangle moves the window's pixels there, those of the child
    // windows on it included, and repaints only what it exposed: each child window is painted
    // again where it stands, and the chart where the child's moved pixels landed.
    // (The picture is shown there from the backing image, which holds no child window.)
    QWidget* area = viewport();
    area->scroll(dx, dy, client);
    for (QObject* object : area->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child == nullptr || !child->isVisible()) continue;
        area->update(child->geometry().translated(dx, dy));
        child->update();
    }
}

void ChartView::keyPressEvent(QKeyEvent* event) {
    if (chart_ == nullptr) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    if (!OnKeyDown(*chart_, KeyOf(event), (event->modifiers() & Qt::ShiftModifier) != 0)) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    repaintPending();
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
    if (chart_ == nullptr) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    switch (event->button()) {
        case Qt::RightButton:
            OnRightButtonDown(*chart_);
            break;
        case Qt::MiddleButton:
            OnMiddleButtonDown(*chart_);
            break;
        case Qt::LeftButton:
            OnLeftButtonDown(*chart_, InputOf(event, MouseKind::Press));
            break;
        default:
            break;
    }
    event->accept();
}

void ChartView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (chart_ == nullptr || event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    OnLeftButtonDown(*chart_, InputOf(event, MouseKind::DoubleClick));
    event->accept();
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
    if (chart_ == nullptr) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    const QPoint p = event->position().toPoint();
    if (viewport()->rect().contains(p)) {
        OnMouseMove(*chart_, p.x(), p.y());
    } else {
        OnNonClientMove(*chart_);
    }
    event->accept();
}

void ChartView::mouseReleaseEvent(QMouseEvent* event) {
    if (chart_ == nullptr || event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    const QPoint p = event->position().toPoint();
    if (viewport()->rect().contains(p)) {
        OnLeftButtonUp(*chart_, p.x(), p.y());
        keepFocusInEditUnder(p);
    } else {
        OnReleaseOutside(*chart_, p.x(), p.y(), viewport()->width(), viewport()->height());
    }
    repaintPending();
    event->accept();
}

// Qt gives the release to the widget that had the press; the old window system gave it to the
// window under the pointer. When the press opened the edit field there (a click on a text in
// text mode), the release was the field's and the keyboard stayed with it: the chart's release
// handling takes the focus, so the field gets it back.
void ChartView::keepFocusInEditUnder(QPoint p) {
    platform::EditBox* box = chart_->sys.editBox;
    if (box == nullptr || !box->shown()) return;
    const platform::Rect r = box->rect();
    if (p.x() >= r.left && p.x() < r.right && p.y() >= r.top && p.y() < r.bottom) box->focus();
}

// What was marked while the chart could not draw (a drag held the window) is drawn once the
// gesture has ended.
void ChartView::repaintPending() {
    if (!needsRender_.isEmpty()) viewport()->update(needsRender_);
}

bool ChartView::viewportEvent(QEvent* event) {
    if (chart_ != nullptr && event->type() == QEvent::Leave) OnNonClientMove(*chart_);
    return QAbstractScrollArea::viewportEvent(event);
}

}  // namespace korvane
