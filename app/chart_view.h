#pragma once
// The main window's client area. It paints from a backing image of its own size, so that the
// drawing pass draws into the image and the inverting drag feedback can later be drawn onto
// the same pixels. It owns the two scroll bars; scrolling itself is done by the chart code,
// which sets their ranges and positions.
#include <QAbstractScrollArea>
#include <QColor>
#include <QImage>
#include <functional>

namespace korvane {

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

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The chart code moves the view itself in character cells; the scroll bars only report.
    void scrollContentsBy(int, int) override {}

  private:
    void ensureBackingSize();

    QColor background_ = Qt::white;
    QImage backing_;
    RenderHandler render_;
    ResizeHandler resized_;
    std::function<void()> painted_;
};

}  // namespace korvane
