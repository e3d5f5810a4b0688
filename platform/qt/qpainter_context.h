#pragma once
// The drawing interface over a QPainter: the screen's backing image, a QImage, a PDF or SVG
// generator or a printer. Coordinates follow the classic device rules: a 1-pixel line covers
// exactly its pixels and leaves out its last one, a rectangle covers left..right-1 and
// top..bottom-1, device = logical - window origin. Shapes are drawn without antialiasing.
//
// The inverting raster operations use Qt's raster operations: Invert is
// RasterOp_NotDestination and NotXorPen is RasterOp_NotSourceXorDestination, which give
// the classic results on the raster engine (QImage, QPixmap, the screen). Devices without
// raster operations (PDF, SVG, printers) draw those shapes in the pen and brush colours.
// As on the classic interface the raster operation applies to lines and shapes, not to
// text or fillRect.
#include <QFont>
#include <QPainter>
#include <memory>
#include <optional>

#include "platform/drawing_context.h"

class QImage;
class QPainterPath;

namespace korvane::platform::qt {

class QPainterContext : public DrawingContext {
  public:
    // The painter must be active and outlive the context. The context saves the painter's
    // state and restores it when it is destroyed.
    QPainterContext(QPainter& painter, DeviceCaps caps);
    ~QPainterContext() override;
    QPainterContext(const QPainterContext&) = delete;
    QPainterContext& operator=(const QPainterContext&) = delete;

    DeviceCaps caps() const override { return caps_; }

    void selectPen(const Pen& pen) override { pen_ = pen; }
    void selectBrush(const Brush& brush) override { brush_ = brush; }
    void selectFont(const Font& font) override;
    Pen pen() const override { return pen_; }
    Brush brush() const override { return brush_; }
    Font font() const override { return font_; }

    TextMetrics textMetrics() override;
    Size textExtent(std::string_view text) override;

    void setTextColor(Color color) override { textColor_ = color; }
    void setBkColor(Color color) override { bkColor_ = color; }
    void setBkMode(BkMode mode) override { bkMode_ = mode; }
    void setTextAlign(unsigned flags) override { textAlign_ = flags; }
    void setRop2(RasterOp op) override { rop_ = op; }
    void setClipRect(std::optional<Rect> rect) override;
    void setWindowOrigin(Point origin) override { origin_ = origin; }
    Point windowOrigin() const override { return origin_; }

    void moveTo(Point p) override { current_ = p; }
    void lineTo(Point p) override;
    void polyline(std::span<const Point> points) override;
    void polygon(std::span<const Point> points) override;
    void rectangle(const Rect& r) override;
    void roundRect(const Rect& r, int cornerWidth, int cornerHeight) override;
    void ellipse(const Rect& r) override;
    void arc(const Rect& r, Point start, Point end) override;
    void pie(const Rect& r, Point start, Point end) override;
    void chord(const Rect& r, Point start, Point end) override;
    void fillRect(const Rect& r, const Brush& brush) override;
    void textOut(Point p, std::string_view text) override;

  private:
    bool ready() const { return painter_.isActive(); }
    QPoint toDevice(Point p) const { return QPoint(p.x - origin_.x, p.y - origin_.y); }
    // The bounding rectangle of a shape in device units, ordered, or nullopt when empty.
    std::optional<QRect> deviceBox(const Rect& r) const;
    const QFont& qfont();
    void useRasterOp();
    void useCopy();
    void fillWith(const QPainterPath& area, const Brush& brush);
    void stroke(const QPainterPath& outline);
    void fillAndStroke(const QPainterPath& shape);

    QPainter& painter_;
    DeviceCaps caps_;
    bool hasRasterOps_ = false;
    Pen pen_;
    Brush brush_;
    Font font_;
    std::optional<QFont> qfont_;
    Color textColor_ = kBlack;
    Color bkColor_ = kWhite;
    BkMode bkMode_ = BkMode::Opaque;
    unsigned textAlign_ = 0;
    RasterOp rop_ = RasterOp::CopyPen;
    Point origin_;
    Point current_;
};

// A drawing context painting into image, at dpi pixels per inch (96 when dpi is not
// positive). It owns its painter and ends it when destroyed; nullptr for a null image.
std::unique_ptr<DrawingContext> MakeImageContext(QImage& image, int dpi);

}  // namespace korvane::platform::qt
