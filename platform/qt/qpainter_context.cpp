#include "platform/qt/qpainter_context.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_text.h"

namespace korvane::platform::qt {

namespace {

Qt::BrushStyle QtHatch(HatchStyle h) {
    switch (h) {
        case HatchStyle::Horizontal:
            return Qt::HorPattern;
        case HatchStyle::Vertical:
            return Qt::VerPattern;
        case HatchStyle::FDiagonal:
            return Qt::FDiagPattern;  // top left to bottom right
        case HatchStyle::BDiagonal:
            return Qt::BDiagPattern;
        case HatchStyle::Cross:
            return Qt::CrossPattern;
        case HatchStyle::DiagCross:
            return Qt::DiagCrossPattern;
    }
    return Qt::HorPattern;
}

// Styled lines as the classic display drivers drew them: dots of 3 pixels with gaps of 3,
// dashes of 18 with gaps of 6. Wider styled pens draw solid, as they did there.
QPen QtPen(const Pen& pen) {
    if (pen.style == PenStyle::Null) return QPen(Qt::NoPen);
    int width = std::max(1, pen.width);
    QPen q(ToQColor(pen.color), width);
    q.setCapStyle(Qt::FlatCap);
    q.setJoinStyle(Qt::MiterJoin);
    if (width == 1 && pen.style == PenStyle::Dot) q.setDashPattern({3, 3});
    if (width == 1 && pen.style == PenStyle::Dash) q.setDashPattern({18, 6});
    return q;
}

// The shape of a figure whose outline covers box.left..box.right and box.top..box.bottom
// (QRect's inclusive edges): a 1-pixel aliased outline on this rectangle covers exactly those
// pixels, and its fill alone stops one pixel short at the right and bottom, as a figure drawn
// with the null pen does on the classic interface.
QRectF OutlineRect(const QRect& box) {
    return QRectF(box.left(), box.top(), box.width() - 1, box.height() - 1);
}

// The angle, in Qt's degrees (counter-clockwise from 3 o'clock), of the ellipse's point that
// lies on the radial from the centre through p. Qt's arcs take the ellipse's parametric
// angle, so the radial's angle is converted.
double ParametricAngle(const QRectF& box, QPoint p) {
    QPointF c = box.center();
    double dx = p.x() - c.x();
    double dy = c.y() - p.y();  // up is positive
    double a = box.width() / 2.0;
    double b = box.height() / 2.0;
    if (dx == 0.0 && dy == 0.0) return 0.0;
    return std::atan2(a * dy, b * dx) * 180.0 / std::numbers::pi;
}

// Sweep from start to end counter-clockwise; coinciding radials give the full ellipse.
double Sweep(double start, double end) {
    double sweep = std::fmod(end - start, 360.0);
    if (sweep <= 0.0) sweep += 360.0;
    return sweep;
}

}  // namespace

QPainterContext::QPainterContext(QPainter& painter, DeviceCaps caps)
    : painter_(painter), caps_(caps) {
    if (!ready()) return;
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setBackgroundMode(Qt::TransparentMode);
    const QPaintEngine* engine = painter_.paintEngine();
    hasRasterOps_ = engine && engine->hasFeature(QPaintEngine::RasterOpModes);
}

QPainterContext::~QPainterContext() {
    if (ready()) painter_.restore();
}

void QPainterContext::selectFont(const Font& font) {
    if (font == font_ && qfont_) return;
    font_ = font;
    qfont_.reset();
}

const QFont& QPainterContext::qfont() {
    if (!qfont_) qfont_ = ToQFont(font_, caps_.logPixelsY);
    return *qfont_;
}

TextMetrics QPainterContext::textMetrics() {
    QFontMetrics fm(qfont(), painter_.device());
    TextMetrics tm;
    tm.ascent = fm.ascent();
    tm.descent = fm.descent();
    tm.height = tm.ascent + tm.descent;
    tm.internalLeading = std::max(0, tm.height - qfont().pixelSize());
    tm.externalLeading = std::max(0, fm.leading());
    tm.aveCharWidth = fm.averageCharWidth();
    tm.maxCharWidth = fm.maxWidth();
    return tm;
}

Size QPainterContext::textExtent(std::string_view text) {
    QFontMetrics fm(qfont(), painter_.device());
    return Size{fm.horizontalAdvance(ToQString(text)), fm.ascent() + fm.descent()};
}

void QPainterContext::setClipRect(std::optional<Rect> rect) {
    if (!ready()) return;
    if (!rect) {
        painter_.setClipping(false);
        return;
    }
    Rect r = *rect;
    painter_.setClipRect(QRect(r.left, r.top, std::max(0, r.width()), std::max(0, r.height())),
                         Qt::ReplaceClip);
}

std::optional<QRect> QPainterContext::deviceBox(const Rect& r) const {
    QPoint a = toDevice(Point{std::min(r.left, r.right), std::min(r.top, r.bottom)});
    int w = std::abs(r.right - r.left);
    int h = std::abs(r.bottom - r.top);
    if (w == 0 || h == 0) return std::nullopt;
    return QRect(a.x(), a.y(), w, h);
}

void QPainterContext::useRasterOp() {
    if (!hasRasterOps_ || rop_ == RasterOp::CopyPen) {
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
        return;
    }
    painter_.setCompositionMode(rop_ == RasterOp::Invert
                                    ? QPainter::RasterOp_NotDestination
                                    : QPainter::RasterOp_NotSourceXorDestination);
}

void QPainterContext::useCopy() {
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void QPainterContext::fillWith(const QPainterPath& area, const Brush& brush) {
    switch (brush.style) {
        case BrushStyle::Hollow:
            return;
        case BrushStyle::Solid:
            painter_.fillPath(area, ToQColor(brush.color));
            return;
        case BrushStyle::Hatched:
            // The gaps between the hatch lines take the background colour in opaque mode.
            if (bkMode_ == BkMode::Opaque) painter_.fillPath(area, ToQColor(bkColor_));
            painter_.fillPath(area, QBrush(ToQColor(brush.color), QtHatch(brush.hatch)));
            return;
    }
}

void QPainterContext::stroke(const QPainterPath& outline) {
    if (pen_.style == PenStyle::Null) return;
    // Opaque mode fills the gaps of dotted and dashed lines with the background colour.
    painter_.setBackgroundMode(bkMode_ == BkMode::Opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    painter_.setBackground(ToQColor(bkColor_));
    painter_.strokePath(outline, QtPen(pen_));
    painter_.setBackgroundMode(Qt::TransparentMode);
}

void QPainterContext::fillAndStroke(const QPainterPath& shape) {
    useRasterOp();
    fillWith(shape, brush_);
    stroke(shape);
    useCopy();
}

void QPainterContext::lineTo(Point p) {
    Point from = current_;
    current_ = p;
    if (!ready() || pen_.style == PenStyle::Null) return;
    QPainterPath line(toDevice(from));
    line.lineTo(toDevice(p));
    useRasterOp();
    stroke(line);
    useCopy();
}

void QPainterContext::polyline(std::span<const Point> points) {
    if (!ready() || points.size() < 2 || pen_.style == PenStyle::Null) return;
    QPainterPath path(toDevice(points[0]));
    for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(toDevice(points[i]));
    useRasterOp();
    stroke(path);
    useCopy();
}

void QPainterContext::polygon(std::span<const Point> points) {
    if (!ready() || points.size() < 2) return;
    QPainterPath path(toDevice(points[0]));
    for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(toDevice(points[i]));
    path.closeSubpath();
    path.setFillRule(Qt::OddEvenFill);
    fillAndStroke(path);
}

void QPainterContext::rectangle(const Rect& r) {
    auto box = deviceBox(r);
    if (!ready() || !box) return;
    QPainterPath outline;
    outline.addRect(OutlineRect(*box));
    useRasterOp();
    if (pen_.style == PenStyle::Null || box->width() < 3 || box->height() < 3) {
        fillWith(outline, brush_);
    } else {
        // Fill only inside the outline so that an inverting operation touches each pixel once.
        QPainterPath inside;
        inside.addRect(
            QRectF(box->left() + 1, box->top() + 1, box->width() - 2, box->height() - 2));
        fillWith(inside, brush_);
    }
    stroke(outline);
    useCopy();
}

void QPainterContext::roundRect(const Rect& r, int cornerWidth, int cornerHeight) {
    auto box = deviceBox(r);
    if (!ready() || !box) return;
    QRectF shapeBox = OutlineRect(*box);
    double rx = std::clamp(std::abs(cornerWidth) / 2.0, 0.0, shapeBox.width() / 2.0);
    double ry = std::clamp(std::abs(cornerHeight) / 2.0, 0.0, shapeBox.height() / 2.0);
    QPainterPath path;
    path.addRoundedRect(shapeBox, rx, ry, Qt::AbsoluteSize);
    fillAndStroke(path);
}

void QPainterContext::ellipse(const Rect& r) {
    auto box = deviceBox(r);
    if (!ready() || !box) return;
    QPainterPath path;
    path.addEllipse(OutlineRect(*box));
    fillAndStroke(path);
}

void QPainterContext::arc(const Rect& r, Point start, Point end) {
    auto box = deviceBox(r);
    if (!ready() || !box || pen_.style == PenStyle::Null) return;
    QRectF shapeBox = OutlineRect(*box);
    double a0 = ParametricAngle(shapeBox, toDevice(start));
    double a1 = ParametricAngle(shapeBox, toDevice(end));
    QPainterPath path;
    path.arcMoveTo(shapeBox, a0);
    path.arcTo(shapeBox, a0, Sweep(a0, a1));
    useRasterOp();
    stroke(path);
    useCopy();
}

void QPainterContext::pie(const Rect& r, Point start, Point end) {
    auto box = deviceBox(r);
    if (!ready() || !box) return;
    QRectF shapeBox = OutlineRect(*box);
    double a0 = ParametricAngle(shapeBox, toDevice(start));
    double a1 = ParametricAngle(shapeBox, toDevice(end));
    QPainterPath path(shapeBox.center());
    path.arcTo(shapeBox, a0, Sweep(a0, a1));
    path.closeSubpath();
    fillAndStroke(path);
}

void QPainterContext::chord(const Rect& r, Point start, Point end) {
    auto box = deviceBox(r);
    if (!ready() || !box) return;
    QRectF shapeBox = OutlineRect(*box);
    double a0 = ParametricAngle(shapeBox, toDevice(start));
    double a1 = ParametricAngle(shapeBox, toDevice(end));
    QPainterPath path;
    path.arcMoveTo(shapeBox, a0);
    path.arcTo(shapeBox, a0, Sweep(a0, a1));
    path.closeSubpath();
    fillAndStroke(path);
}

void QPainterContext::fillRect(const Rect& r, const Brush& brush) {
    if (!ready() || r.empty()) return;
    QPoint topLeft = toDevice(Point{r.left, r.top});
    QPainterPath area;
    area.addRect(QRectF(topLeft.x(), topLeft.y(), r.width(), r.height()));
    useCopy();
    fillWith(area, brush);
}

void QPainterContext::textOut(Point p, std::string_view text) {
    if (!ready() || text.empty()) return;
    const QString qs = ToQString(text);
    const QFont& f = qfont();
    QFontMetrics fm(f, painter_.device());
    const int width = fm.horizontalAdvance(qs);
    const int height = fm.ascent() + fm.descent();

    // The text box relative to the reference point.
    int left = 0;
    unsigned horizontal = textAlign_ & text_align::kHorizontalMask;
    if (horizontal == text_align::kCenter)
        left = -width / 2;
    else if (horizontal == text_align::kRight)
        left = -width;
    int top = 0;
    unsigned vertical = textAlign_ & text_align::kVerticalMask;
    if (vertical == text_align::kBaseline)
        top = -fm.ascent();
    else if (vertical == text_align::kBottom)
        top = -height;

    painter_.save();
    useCopy();
    painter_.translate(toDevice(p));
    if (font_.escapement != 0) painter_.rotate(-font_.escapement / 10.0);
    if (bkMode_ == BkMode::Opaque)
        painter_.fillRect(QRect(left, top, width, height), ToQColor(bkColor_));
    painter_.setFont(f);
    painter_.setPen(ToQColor(textColor_));
    painter_.drawText(QPoint(left, top + fm.ascent()), qs);
    painter_.restore();
}

namespace {

int ColorsOf(const QImage& image) {
    switch (image.depth()) {
        case 1:
            return 2;
        case 8:
            return 256;
        case 16:
            return 65536;
        default:
            return 16777216;
    }
}

// Base-from-member: the painter must exist before the context that draws through it.
struct PainterOwner {
    explicit PainterOwner(QImage& image) : painter(&image) {}
    QPainter painter;
};

class ImageContext final : private PainterOwner, public QPainterContext {
  public:
    ImageContext(QImage& image, DeviceCaps caps)
        : PainterOwner(image), QPainterContext(PainterOwner::painter, caps) {}
};

}  // namespace

std::unique_ptr<DrawingContext> MakeImageContext(QImage& image, int dpi) {
    if (image.isNull()) return nullptr;
    if (dpi <= 0) dpi = 96;
    DeviceCaps caps;
    caps.technology = Technology::RasterDisplay;
    caps.logPixelsX = dpi;
    caps.logPixelsY = dpi;
    caps.horzRes = image.width();
    caps.vertRes = image.height();
    caps.horzSizeMM = static_cast<int>(std::lround(image.width() * 25.4 / dpi));
    caps.vertSizeMM = static_cast<int>(std::lround(image.height() * 25.4 / dpi));
    caps.numColors = ColorsOf(image);
    return std::make_unique<ImageContext>(image, caps);
}

}  // namespace korvane::platform::qt
