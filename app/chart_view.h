#pragma once
// The main window's client area. It paints from a backing image of its own size, so that the
// drawing pass draws into the image and the inverting drag feedback can later be drawn onto
// the same pixels. It owns the two scroll bars; scrolling itself is done by the chart code,
// which sets their ranges and positions.
#include <QAbstractScrollArea>
#include <QColor>
#include <QImage>
#include <QRegion>
#include <functional>
#include <memory>

#include "platform/main_window.h"

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace korvane {

namespace platform {
class DrawingContext;
}

struct AppState;

class ChartView : public QAbstractScrollArea {
  public:
    explicit ChartView(QWidget* parent = nullptr);

    // The widget the child windows (toolbox, date window, edit field) live on; its
    // coordinates are the client coordinates of the main window.
    QWidget* clientArea() const { return viewport(); }
    QSize clientSize() const { return viewport()->size(); }

    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const { return background_; }

    // Draws the chart into the backing image over the part being repainted (client
    // coordinates). Without one the area only shows the background colour.
    using RenderHandler = std::function<void(QImage& image, const QRect& dirty)>;
    void setRenderHandler(RenderHandler handler) { render_ = std::move(handler); }

    // Told the new client size after every resize of the client area.
    using ResizeHandler = std::function<void(QSize clientSize)>;
    void setResizeHandler(ResizeHandler handler) { resized_ = std::move(handler); }

    // Told after every repaint of the client area.
    void setPaintedHandler(std::function<void()> handler) { painted_ = std::move(handler); }

    const QImage& backingImage() const { return backing_; }

    // ---- The chart: painted by the drawing pass, scrolled, zoomed and paged by the view
    // functions of the chart's code (shell/paint.h, shell/view.h). ----

    // From now on the view paints `app`'s page over every repaint, and hands its scroll bars,
    // the paging, redraw and zoom keys and the right button to the chart. While the chart may
    // not draw (a drag, another output), a repaint shows the picture as it was.
    void attachChart(AppState& app);
    // Moves the picture by (dx, dy) pixels; the part that comes into view is repainted.
    void scrollClient(int dx, int dy);

    // Marks a part of the client area (nullptr: all of it) to be drawn again by the chart at
    // the next repaint. Only these parts are drawn again: a repaint of any other part (a child
    // window moved away, the window uncovered) shows the picture as it stands, with the
    // highlights drawn on it.
    void invalidateChart(const QRect* rect);

    // A context on the picture for feedback drawn outside a repaint (inside one, the
    // repaint's own); gets inside gets share it. The window shows what was drawn when the
    // last is released.
    platform::DrawingContext* acquireContext();
    void releaseContext(platform::DrawingContext* dc);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The chart code moves the view itself in character cells; the scroll bars only report.
    void scrollContentsBy(int, int) override {}

  private:
    void ensureBackingSize();
    void repaintPending();
    void keepFocusInEditUnder(QPoint p);
    void onScrollAction(platform::ScrollBar bar, int action);
    void onThumbReleased(platform::ScrollBar bar);

    QColor background_ = Qt::white;
    QImage backing_;
    QRegion needsRender_;                                 // parts the chart must draw again
    platform::DrawingContext* renderContext_ = nullptr;   // the repaint's, while one runs
    std::unique_ptr<platform::DrawingContext> feedback_;  // the context held outside a repaint
    platform::DrawingContext* lent_ = nullptr;            // what acquireContext gave out
    int lentCount_ = 0;
    RenderHandler render_;
    ResizeHandler resized_;
    std::function<void()> painted_;
    AppState* chart_ = nullptr;
};

}  // namespace korvane
