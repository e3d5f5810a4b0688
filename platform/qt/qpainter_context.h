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
//
// A chart page draws tens of thousands of small primitives, so the context does as little
// per primitive as it can without changing a pixel: fonts and short texts are made ready once
// for every pass (qt_prepared_fonts.h), and on RGB32 images painted one to one the common
// shapes and texts are stamped from the pixels Qt gave them the first time
// (qt_raster_stamps.h); the rest goes through QPainter.
#include <QPainter>
#include <QPen>
#include <array>
#include <cstddef>
#include <memory>
#include <optional>

#include "platform/drawing_context.h"
#include "platform/qt/qt_raster_stamps.h"

class QImage;
class QPainterPath;
class QPolygon;

namespace korvane::platform::qt {

class PreparedFont;
struct PreparedText;

class QPainterContext : public DrawingContext {
  public:
    // The painter must be active and outlive the context. The context saves the painter's
    // state and restores it when it is destroyed.
    QPainterContext(QPainter& painter, DeviceCaps caps);
    ~QPainterContext() override;
    QPainterContext(const QPainterContext&) = delete;
    QPainterContext& operator=(const QPainterContext&) = delete;

    DeviceCaps caps() const override { return caps_; }

    void selectPen(const Pen& pen) override;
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

    // Stamping (qt_raster_stamps.h) is on by default on RGB32 images (unless StampsAllowed()
    // is false); off, every primitive goes through QPainter. The pixels are the same either way.
    void setStampsEnabled(bool enabled) { stampsEnabled_ = enabled; }
    bool stampsEnabled() const { return stampsEnabled_; }
    // Whether texts made ready ahead are drawn from their shaped glyphs (the default unless
    // StampsAllowed() is false) rather than through QPainter::drawText.
    bool preparedGlyphsEnabled() const { return preparedGlyphs_; }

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
    PreparedFont& prepared();
    const QPen& qpen();
    // Thin pens go to QPainter's line and polygon calls, which give the same pixels as their
    // paths; wider pens are stroked as paths, whose joins those calls draw differently.
    bool thinPen() const { return pen_.width <= 1; }
    void useRasterOp();
    void useCopy();
    void fillWith(const QPainterPath& area, const Brush& brush);
    void fillRectWith(const QRect& area, const Brush& brush);
    void fillPolygonWith(const QPolygon& area, const Brush& brush);
    void beginStroke();
    void endStroke();
    void stroke(const QPainterPath& outline);
    void fillAndStroke(const QPainterPath& shape);
    bool untransformed() const;
    bool drawPreparedText(QPoint baselineStart, const PreparedText& text);
    // Stamping: the image to write into now, or nullptr when this primitive must go through
    // QPainter (another device, a transformed painter, an unknown clip, a raster operation).
    QImage* stampImage(bool forText) const;
    StampTarget stampTarget() const { return StampTarget(bits_, bytesPerLine_); }
    // The device rectangle drawing may touch: the clip within the image.
    QRect stampClip() const { return stampClip_; }
    void updateStampClip();
    ShapeStampMemo& memo();
    // Whether a shape stamp at `origin` (device) lies wholly inside the clip, a pixel to spare.
    bool stampFits(const ShapeStamp& stamp, QPoint origin) const;
    bool solidThinPen() const { return pen_.style == PenStyle::Solid && thinPen(); }
    // Fills and outlines that stamps can stand for: solid or none.
    bool stampableFillAndPen() const {
        return brush_.style != BrushStyle::Hatched &&
               (pen_.style == PenStyle::Solid || pen_.style == PenStyle::Null);
    }
    bool stampLine(QPoint from, QPoint to);
    bool stampPolygon(std::span<const Point> points);
    bool stampEllipse(const QRect& box);
    bool stampRectangleOutline(const QRect& box);
    bool stampFill(const QRect& area, const Brush& brush);
    bool stampText(QPoint baselineStart, PreparedText& text);

    QPainter& painter_;
    DeviceCaps caps_;
    bool hasRasterOps_ = false;
    Pen pen_;
    Brush brush_;
    Font font_;
    // The selected font made ready (shared with other passes); null until it is needed.
    std::shared_ptr<PreparedFont> prepared_;
    struct RecentFont {
        Font font;
        std::shared_ptr<PreparedFont> prepared;
    };
    std::array<RecentFont, 4> recentFonts_;  // the fonts made ready last
    std::size_t nextRecentFont_ = 0;
    std::optional<QPen> qpen_;   // the selected pen as Qt draws it; empty until needed
    bool rasterEngine_ = false;  // glyphs may be drawn from the prepared fonts
    QImage* image_ = nullptr;    // the RGB32 image painted on, for stamping
    uchar* bits_ = nullptr;      // its pixels, as the painter paints them
    qsizetype bytesPerLine_ = 0;
    bool stampsEnabled_ = true;
    mutable bool shapesMatch_ = false;  // ShapeStampsMatchQt said yes: not asked again
    bool preparedGlyphs_ = true;
    std::optional<QRect> clip_;             // the clip set through setClipRect (device units)
    bool clipKnown_ = true;                 // false while the painter keeps a clip of its caller
    QRect stampClip_;                       // the clip within the image (when image_ is set)
    QRect stampInside_;                     // the same a pixel smaller on every side
    std::unique_ptr<ShapeStampMemo> memo_;  // made with the first stamp
    Color textColor_ = kBlack;
    Color bkColor_ = kWhite;
    BkMode bkMode_ = BkMode::Opaque;
    unsigned textAlign_ = 0;
    RasterOp rop_ = RasterOp::CopyPen;
    Point origin_;
    Point current_;
};

// The program's switch for the drawing shortcuts (the settings file's "Korvane" "stamps"):
// false, contexts made from then on neither stamp texts and shapes nor draw texts from their
// ready-shaped glyphs; every primitive goes through QPainter's own calls. On by default.
void SetStampsAllowed(bool allowed);
bool StampsAllowed();

// Whether shape stamps give the pixels QPainter gives for the same shapes on this Qt: checked
// once, the first time a shape would be stamped, by drawing a sample of the shapes a chart
// draws (lines, outlines, fills, ellipses and polygons in thin and wide pens, at several
// positions) both ways on a background of many colours. When they differ no shape is
// stamped for the rest of the run. Texts have their own check for every stamp they make.
bool ShapeStampsMatchQt();

// Records in image that it has dpiX by dpiY pixels an inch, which its PNG file then says.
void SetImageDpi(QImage& image, double dpiX, double dpiY);

// A drawing context painting into image, at dpi pixels per inch (96 when dpi is not
// positive). It owns its painter and ends it when destroyed; nullptr for a null image.
std::unique_ptr<DrawingContext> MakeImageContext(QImage& image, int dpi);

}  // namespace korvane::platform::qt
