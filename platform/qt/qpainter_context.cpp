/*
 * Draws lines, shapes and text through a QPainter, taking a shortcut that writes pixels straight
 * into an RGB32 image where that is possible. The select and set methods store state, and the Qt
 * pen and prepared font are built from it when first needed. A drawing call turns logical points
 * into device points, tries a stamp where one exists, and otherwise fills and then strokes through
 * the painter. Raster operations and the opaque background are switched on around a shape and off
 * again, so the next call finds the painter in copy and transparent mode. At the end, a variant
 * that owns its painter serves plain images.
 */
#include "platform/qt/qpainter_context.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygon>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_prepared_fonts.h"
#include "platform/qt/qt_raster_stamps.h"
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
    // Reached when h holds a value outside the enumerators; such a hatch falls back to horizontal
    // lines.
    return Qt::HorPattern;
}

// Styled lines as the classic display drivers drew them: dots of 3 pixels with gaps of 3,
// dashes of 18 with gaps of 6. Wider styled pens draw solid, as they did there.
QPen QtPen(const Pen& pen) {
    if (pen.style == PenStyle::Null) return QPen(Qt::NoPen);
    // A width of 0 or less becomes 1, because Qt would take 0 as a cosmetic pen with rules of its
    // own.
    int width = std::max(1, pen.width);
    QPen q(ToQColor(pen.color), width);
    // Qt's default square cap would lengthen a line by half the pen's width at each end; the flat
    // cap stops at the end points.
    q.setCapStyle(Qt::FlatCap);
    q.setJoinStyle(Qt::MiterJoin);
    // Qt measures dash patterns in pen widths, so these numbers are pixels at width 1 and would
    // grow with a wider pen.
    if (width == 1 && pen.style == PenStyle::Dot) q.setDashPattern({3, 3});
    if (width == 1 && pen.style == PenStyle::Dash) q.setDashPattern({18, 6});
    return q;
}

// The shape of a figure whose outline covers box.left..box.right and box.top..box.bottom
// (QRect's inclusive edges): a 1-pixel aliased outline on this rectangle covers exactly those
// pixels, and its fill alone stops one pixel short at the right and bottom, as a figure drawn
// with the null pen does on the classic interface.
QRectF OutlineRect(const QRect& box) {
    // A box with left 10 and width 5 covers pixels 10..14, so the rectangle runs from 10 to 14
    // with a width of 4.
    return QRectF(box.left(), box.top(), box.width() - 1, box.height() - 1);
}

// The angle, in Qt's degrees (counter-clockwise from 3 o'clock), of the ellipse's point that
// lies on the radial from the centre through p. Qt's arcs take the ellipse's parametric
// angle, so the radial's angle is converted.
double ParametricAngle(const QRectF& box, QPoint p) {
    QPointF c = box.center();
    double dx = p.x() - c.x();
    double dy = c.y() - p.y();  // up is positive
    // The half axes scale the two distances crosswise. In a box 40 by 20, a point 10 right of and
    // 10 above the centre lies at 45 degrees, but atan2(20 * 10, 10 * 10) gives about 63.4, the
    // parametric angle Qt expects.
    double a = box.width() / 2.0;
    double b = box.height() / 2.0;
    // A point on the centre has no direction and counts as 3 o'clock.
    if (dx == 0.0 && dy == 0.0) return 0.0;
    return std::atan2(a * dy, b * dx) * 180.0 / std::numbers::pi;
}

// Sweep from start to end counter-clockwise; coinciding radials give the full ellipse.
double Sweep(double start, double end) {
    // From 350 to 10 the difference is -340, which becomes a sweep of 20. From 90 to 90 it is 0,
    // which becomes 360.
    double sweep = std::fmod(end - start, 360.0);
    if (sweep <= 0.0) sweep += 360.0;
    return sweep;
}

// The same font, the numbers compared before the face.
bool SameFont(const Font& a, const Font& b) {
    return a.height == b.height && a.width == b.width && a.weight == b.weight &&
           a.italic == b.italic && a.underline == b.underline && a.escapement == b.escapement &&
           a.face == b.face;
}

// Together with the rectangle overload below, this lets FillArea handle both kinds of area with
// one body; it passes either a QColor or a QBrush.
void Fill(QPainter& painter, const QPainterPath& area, const auto& with) {
    painter.fillPath(area, with);
}

void Fill(QPainter& painter, const QRect& area, const auto& with) {
    painter.fillRect(area, with);
}

// Fills a path or a rectangle with the brush. The gaps between the hatch lines take the
// background colour in opaque mode.
template <class Area>
void FillArea(QPainter& painter, const Area& area, const Brush& brush, BkMode bkMode,
              Color bkColor) {
    switch (brush.style) {
        case BrushStyle::Hollow:
            return;
        case BrushStyle::Solid:
            Fill(painter, area, ToQColor(brush.color));
            return;
        case BrushStyle::Hatched:
            // The background must go down first, since the pattern brush paints just its lines and
            // leaves the gaps as they are.
            if (bkMode == BkMode::Opaque) Fill(painter, area, ToQColor(bkColor));
            Fill(painter, area, QBrush(ToQColor(brush.color), QtHatch(brush.hatch)));
            return;
    }
}

}  // namespace

QPainterContext::QPainterContext(QPainter& painter, DeviceCaps caps)
    : painter_(painter),
      caps_(caps),
      stampsEnabled_(StampsAllowed()),
      preparedGlyphs_(StampsAllowed()) {
    // With an inactive painter nothing is saved and image_ stays null; the drawing methods test
    // ready() themselves and return.
    if (!ready()) return;
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setBackgroundMode(Qt::TransparentMode);
    const QPaintEngine* engine = painter_.paintEngine();
    hasRasterOps_ = engine && engine->hasFeature(QPaintEngine::RasterOpModes);
    rasterEngine_ = engine && engine->type() == QPaintEngine::Raster;
    QPaintDevice* device = painter_.device();
    // The raster engine also paints on devices that are not a QImage, so the device type has to be
    // checked before the cast.
    if (rasterEngine_ && device != nullptr && device->devType() == QInternal::Image) {
        auto* image = static_cast<QImage*>(device);
        if (image->format() == QImage::Format_RGB32) {
            image_ = image;
            // bits() detaches the image from copies that share its data, so the pointer belongs to
            // this image alone. stampImage() compares against it before a direct write.
            bits_ = image->bits();
            bytesPerLine_ = image->bytesPerLine();
            updateStampClip();
        }
    }
    // A clip the caller set earlier is not known here as a rectangle, so stamping, which bypasses
    // the painter's clip, stays off until setClipRect() replaces that clip.
    clipKnown_ = !painter_.hasClipping();
}

QPainterContext::~QPainterContext() {
    if (ready()) painter_.restore();
}

void QPainterContext::selectPen(const Pen& pen) {
    // Selecting an equal pen again keeps the Qt pen already built; a real change drops it and
    // qpen() rebuilds it on demand.
    if (pen == pen_) return;
    pen_ = pen;
    qpen_.reset();
}

void QPainterContext::selectFont(const Font& font) {
    if (SameFont(font, font_)) return;
    font_ = font;
    prepared_.reset();
    // A pass switches between a few fonts all the time (a symbol's letter, its labels).
    for (const RecentFont& r : recentFonts_)
        if (r.prepared && SameFont(r.font, font)) prepared_ = r.prepared;
}

// Makes the selected font ready on first use and keeps it in a ring of four slots, filled in the
// order 0, 1, 2, 3, 0, so a fifth font replaces the first. A replaced font that is still selected
// survives through prepared_. The returned reference is held by prepared_, so don't keep it across
// a selectFont() that changes the font.
PreparedFont& QPainterContext::prepared() {
    if (!prepared_) {
        prepared_ = PrepareFont(font_, caps_.logPixelsY, painter_.device());
        recentFonts_[nextRecentFont_] = RecentFont{font_, prepared_};
        nextRecentFont_ = (nextRecentFont_ + 1) % recentFonts_.size();
    }
    return *prepared_;
}

const QPen& QPainterContext::qpen() {
    if (!qpen_) qpen_ = QtPen(pen_);
    return *qpen_;
}

TextMetrics QPainterContext::textMetrics() {
    PreparedFont& pf = prepared();
    const QFontMetrics& fm = pf.metrics();
    TextMetrics tm;
    tm.ascent = pf.ascent();
    tm.descent = pf.descent();
    tm.height = tm.ascent + tm.descent;
    // The part of the height beyond the font's pixel size: an ascent of 12 and a descent of 3 with
    // a pixel size of 13 give 2. It is held at 0 when the pixel size is the larger.
    tm.internalLeading = std::max(0, tm.height - pf.font().pixelSize());
    tm.externalLeading = std::max(0, fm.leading());
    tm.aveCharWidth = fm.averageCharWidth();
    tm.maxCharWidth = fm.maxWidth();
    return tm;
}

Size QPainterContext::textExtent(std::string_view text) {
    PreparedFont& pf = prepared();
    // The height comes from the font alone, so it is the same for different strings.
    return Size{pf.width(text), pf.ascent() + pf.descent()};
}

void QPainterContext::setClipRect(std::optional<Rect> rect) {
    if (!ready()) return;
    // Both branches below replace whatever clip the caller had, so from here on the clip is known
    // and stamping may start.
    clipKnown_ = true;
    if (!rect) {
        clip_.reset();
        painter_.setClipping(false);
        updateStampClip();
        return;
    }
    Rect r = *rect;
    // The rectangle is taken in device units: the window origin is not subtracted, and moving the
    // origin later does not move the clip. A negative width or height becomes 0.
    clip_ = QRect(r.left, r.top, std::max(0, r.width()), std::max(0, r.height()));
    painter_.setClipRect(*clip_, Qt::ReplaceClip);
    updateStampClip();
}

// The painter maps logical to device pixels one to one: no transformation of its own, and a
// device of one pixel per pixel (no high-density scaling).
bool QPainterContext::untransformed() const {
    return painter_.deviceTransform().type() == QTransform::TxNone;
}

// Gives the image if this primitive may be written directly. The conditions are tested on each
// call because the painter's transformation, the raster operation and the sharing of the image can
// change between calls.
QImage* QPainterContext::stampImage(bool forText) const {
    if (image_ == nullptr || !stampsEnabled_ || !clipKnown_) return nullptr;
    // Stamps overwrite pixels, so a shape under an inverting operation must go through QPainter.
    // Text ignores the raster operation and skips this test.
    if (!forText && hasRasterOps_ && rop_ != RasterOp::CopyPen) return nullptr;
    if (!untransformed()) return nullptr;
    if (!forText && !shapesMatch_) {
        if (!ShapeStampsMatchQt()) return nullptr;
        shapesMatch_ = true;
    }
    // Written behind the painter's back, the image must be the one it paints on.
    if (!image_->isDetached() || image_->constBits() != bits_) return nullptr;
    return image_;
}

void QPainterContext::updateStampClip() {
    if (image_ == nullptr) return;
    // Without a clip the whole image is open to drawing. An image of 100 by 50 gives columns 0..99
    // here and 1..98 in stampInside_.
    stampClip_ = image_->rect();
    if (clip_) stampClip_ &= *clip_;
    stampInside_ = stampClip_.adjusted(1, 1, -1, -1);
}

ShapeStampMemo& QPainterContext::memo() {
    if (!memo_) memo_ = std::make_unique<ShapeStampMemo>();
    return *memo_;
}

bool QPainterContext::stampFits(const ShapeStamp& stamp, QPoint origin) const {
    // Stamp bounds are relative to the stamp's origin and are moved there for the test. A stamp
    // with empty bounds has no pixels to place and fits anywhere.
    return stamp.bounds.isEmpty() || stampInside_.contains(stamp.bounds.translated(origin));
}

// Accepts corners in either order: left 30, right 10 with an origin of 5 gives a device left of 5
// and a width of 20, covering 5..24. It does not touch the painter, so callers may use it before
// testing ready().
std::optional<QRect> QPainterContext::deviceBox(const Rect& r) const {
    QPoint a = toDevice(Point{std::min(r.left, r.right), std::min(r.top, r.bottom)});
    int w = std::abs(r.right - r.left);
    int h = std::abs(r.bottom - r.top);
    if (w == 0 || h == 0) return std::nullopt;
    return QRect(a.x(), a.y(), w, h);
}

// Pair each call with useCopy(); otherwise the operation would leak into later painting that
// expects plain copying.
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
    FillArea(painter_, area, brush, bkMode_, bkColor_);
}

// The same fill over the rectangle's path, through QPainter's rectangle fill.
void QPainterContext::fillRectWith(const QRect& area, const Brush& brush) {
    FillArea(painter_, area, brush, bkMode_, bkColor_);
}

// The same fill as fillWith over the polygon's closed path, without building the path.
void QPainterContext::fillPolygonWith(const QPolygon& area, const Brush& brush) {
    if (brush.style == BrushStyle::Hollow) return;
    // Without a pen drawPolygon paints the interior alone. The outline comes later from polygon(),
    // where beginStroke() sets the pen again.
    painter_.setPen(Qt::NoPen);
    if (brush.style == BrushStyle::Solid) {
        painter_.setBrush(ToQColor(brush.color));
    } else {
        if (bkMode_ == BkMode::Opaque) {
            painter_.setBrush(ToQColor(bkColor_));
            painter_.drawPolygon(area, Qt::OddEvenFill);
        }
        painter_.setBrush(QBrush(ToQColor(brush.color), QtHatch(brush.hatch)));
    }
    painter_.drawPolygon(area, Qt::OddEvenFill);
    painter_.setBrush(Qt::NoBrush);
}

// Opaque mode fills the gaps of dotted and dashed lines with the background colour.
void QPainterContext::beginStroke() {
    // Opaque mode must end with the stroke, in endStroke(), because Qt would also apply it to
    // text, whose background textOut() paints itself.
    painter_.setBackgroundMode(bkMode_ == BkMode::Opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    painter_.setBackground(ToQColor(bkColor_));
    painter_.setPen(qpen());
    // With no brush, drawPolygon and drawRect give just the outline and leave the fill already
    // painted alone.
    painter_.setBrush(Qt::NoBrush);
}

void QPainterContext::endStroke() {
    painter_.setBackgroundMode(Qt::TransparentMode);
}

void QPainterContext::stroke(const QPainterPath& outline) {
    if (pen_.style == PenStyle::Null) return;
    painter_.setBackgroundMode(bkMode_ == BkMode::Opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    painter_.setBackground(ToQColor(bkColor_));
    painter_.strokePath(outline, qpen());
    painter_.setBackgroundMode(Qt::TransparentMode);
}

void QPainterContext::fillAndStroke(const QPainterPath& shape) {
    useRasterOp();
    fillWith(shape, brush_);
    // The outline goes on after the fill, so it covers the fill's edge.
    stroke(shape);
    useCopy();
}

void QPainterContext::lineTo(Point p) {
    Point from = current_;
    // The position moves before the tests, so the next line starts at p even if this one draws
    // nothing because of a null pen or an inactive painter.
    current_ = p;
    if (!ready() || pen_.style == PenStyle::Null) return;
    if (stampLine(toDevice(from), toDevice(p))) return;
    useRasterOp();
    if (thinPen()) {
        beginStroke();
        painter_.drawLine(toDevice(from), toDevice(p));
        endStroke();
    } else {
        QPainterPath line(toDevice(from));
        line.lineTo(toDevice(p));
        stroke(line);
    }
    useCopy();
}

void QPainterContext::polyline(std::span<const Point> points) {
    if (!ready() || points.size() < 2 || pen_.style == PenStyle::Null) return;
    // One path for all the points lets Qt join the segments at the corners and carry a dash
    // pattern on from one to the next. The current position is neither used nor changed.
    QPainterPath path(toDevice(points[0]));
    for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(toDevice(points[i]));
    useRasterOp();
    stroke(path);
    useCopy();
}

void QPainterContext::polygon(std::span<const Point> points) {
    if (!ready() || points.size() < 2) return;
    if (!thinPen()) {
        QPainterPath path(toDevice(points[0]));
        for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(toDevice(points[i]));
        path.closeSubpath();
        path.setFillRule(Qt::OddEvenFill);
        fillAndStroke(path);
        return;
    }
    // Tried before the raster operation is set, since a stamp never passes through the painter.
    if (stampPolygon(points)) return;
    QPolygon shape(static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i)
        shape[static_cast<int>(i)] = toDevice(points[i]);
    useRasterOp();
    fillPolygonWith(shape, brush_);
    if (pen_.style != PenStyle::Null) {
        beginStroke();
        // drawPolygon closes the figure itself, so the first point need not be repeated at the
        // end.
        painter_.drawPolygon(shape, Qt::OddEvenFill);
        endStroke();
    }
    useCopy();
}

void QPainterContext::rectangle(const Rect& r) {
    auto box = deviceBox(r);
    if (!ready() || !box) return;
    useRasterOp();
    // A box at 10, 10 of 5 by 4 covers columns 10..14 and rows 10..13. With a pen the fill takes
    // 11..13 and 11..12; with the null pen it takes 10..13 and 10..12. A box less than 3 pixels
    // wide or high has no inside left between its edges and takes the second form as well.
    const QRect area =
        pen_.style == PenStyle::Null || box->width() < 3 || box->height() < 3
            ? QRect(box->left(), box->top(), box->width() - 1, box->height() - 1)
            // Fill only inside the outline so that an inverting operation
            // touches each pixel once.
            : QRect(box->left() + 1, box->top() + 1, box->width() - 2, box->height() - 2);
    // Fill and outline are decided separately: one may be stamped while the other goes through
    // QPainter.
    if (!stampFill(area, brush_)) fillRectWith(area, brush_);
    if (pen_.style != PenStyle::Null && !stampRectangleOutline(*box)) {
        if (thinPen()) {
            beginStroke();
            painter_.drawRect(QRect(box->left(), box->top(), box->width() - 1, box->height() - 1));
            endStroke();
        } else {
            QPainterPath outline;
            outline.addRect(OutlineRect(*box));
            stroke(outline);
        }
    }
    useCopy();
}

void QPainterContext::roundRect(const Rect& r, int cornerWidth, int cornerHeight) {
    auto box = deviceBox(r);
    if (!ready() || !box) return;
    QRectF shapeBox = OutlineRect(*box);
    // The corner sizes are whole diameters, so Qt's radii are half of them, limited to half the
    // shape. For a box 21 wide, a corner width of 30 gives 15, cut to 10. The sign is ignored.
    double rx = std::clamp(std::abs(cornerWidth) / 2.0, 0.0, shapeBox.width() / 2.0);
    double ry = std::clamp(std::abs(cornerHeight) / 2.0, 0.0, shapeBox.height() / 2.0);
    QPainterPath path;
    path.addRoundedRect(shapeBox, rx, ry, Qt::AbsoluteSize);
    fillAndStroke(path);
}

void QPainterContext::ellipse(const Rect& r) {
    auto box = deviceBox(r);
    if (!ready() || !box) return;
    if (stampEllipse(*box)) return;
    QPainterPath path;
    path.addEllipse(OutlineRect(*box));
    fillAndStroke(path);
}

void QPainterContext::arc(const Rect& r, Point start, Point end) {
    auto box = deviceBox(r);
    if (!ready() || !box || pen_.style == PenStyle::Null) return;
    QRectF shapeBox = OutlineRect(*box);
    // The two points give directions from the centre and need not lie on the ellipse.
    double a0 = ParametricAngle(shapeBox, toDevice(start));
    double a1 = ParametricAngle(shapeBox, toDevice(end));
    QPainterPath path;
    // arcTo joins the path's current position to the arc with a line; moving to the arc's start
    // first avoids a stray line from 0, 0.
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
    // Starting at the centre makes arcTo add the first radius, and closing the path adds the
    // second.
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
    // Closing joins the arc's end to its start with a straight line, which is the chord.
    path.closeSubpath();
    fillAndStroke(path);
}

void QPainterContext::fillRect(const Rect& r, const Brush& brush) {
    if (!ready() || r.empty()) return;
    QPoint topLeft = toDevice(Point{r.left, r.top});
    // The fill is a plain copy whatever raster operation is selected. With an inverting one
    // stampFill() declines and Qt paints the area.
    useCopy();
    const QRect area(topLeft.x(), topLeft.y(), r.width(), r.height());
    if (!stampFill(area, brush)) fillRectWith(area, brush);
}

bool QPainterContext::stampLine(QPoint from, QPoint to) {
    if (pen_.style != PenStyle::Solid || stampImage(false) == nullptr) return false;
    const ShapeStamp* stamp = memo().line(Point{from.x(), from.y()}, Point{to.x(), to.y()}, qpen());
    if (stamp == nullptr || !stampFits(*stamp, from)) return false;
    // The stamp is placed relative to the line's start, and the colour is taken from the pen at
    // this moment.
    stampTarget().stampSpans(stamp->outline, from, ToQColor(pen_.color).rgb());
    return true;
}

bool QPainterContext::stampPolygon(std::span<const Point> points) {
    const bool outline = pen_.style != PenStyle::Null;
    if (brush_.style == BrushStyle::Hatched || (outline && !solidThinPen())) return false;
    if (stampImage(false) == nullptr) return false;
    // Device points: the same offset for all of them leaves the shape's form as it is.
    const Point offset{-origin_.x, -origin_.y};
    // A fixed array avoids allocating memory for each polygon; shapes with more than 16 points go
    // through QPainter.
    std::array<Point, 16> local;
    if (points.size() > local.size()) return false;
    for (std::size_t i = 0; i < points.size(); ++i)
        local[i] = Point{points[i].x + offset.x, points[i].y + offset.y};
    const std::span<const Point> device(local.data(), points.size());
    const QPen* pen = outline ? &qpen() : nullptr;
    const ShapeStamp* stamp = memo().polygon(device, brush_.style == BrushStyle::Solid, pen);
    // The first point serves as the stamp's origin. polygon() has already made sure that there are
    // at least two points.
    const QPoint at(device[0].x, device[0].y);
    if (stamp == nullptr || !stampFits(*stamp, at)) return false;
    StampTarget target = stampTarget();
    target.stampSpans(stamp->fill, at, ToQColor(brush_.color).rgb());
    // Stamped after the fill, so the outline wins where the two overlap.
    target.stampSpans(stamp->outline, at, ToQColor(pen_.color).rgb());
    return true;
}

bool QPainterContext::stampEllipse(const QRect& box) {
    if (!stampableFillAndPen() || stampImage(false) == nullptr) return false;
    const QPen* pen = pen_.style == PenStyle::Solid ? &qpen() : nullptr;
    const ShapeStamp* stamp =
        memo().ellipse(box.width(), box.height(), brush_.style == BrushStyle::Solid, pen);
    if (stamp == nullptr || !stampFits(*stamp, box.topLeft())) return false;
    StampTarget target = stampTarget();
    target.stampSpans(stamp->fill, box.topLeft(), ToQColor(brush_.color).rgb());
    target.stampSpans(stamp->outline, box.topLeft(), ToQColor(pen_.color).rgb());
    return true;
}

bool QPainterContext::stampRectangleOutline(const QRect& box) {
    if (!solidThinPen() || stampImage(false) == nullptr) return false;
    const ShapeStamp* stamp = memo().rectangleOutline(box.width(), box.height(), qpen());
    if (stamp == nullptr || !stampFits(*stamp, box.topLeft())) return false;
    stampTarget().stampSpans(stamp->outline, box.topLeft(), ToQColor(pen_.color).rgb());
    return true;
}

// A small solid fill of whole pixels, cut to the clip as Qt cuts it. Large areas are left to
// Qt, whose fill is faster there.
bool QPainterContext::stampFill(const QRect& area, const Brush& brush) {
    constexpr qint64 kMaxStampedArea = 4096;
    if (brush.style == BrushStyle::Hatched || stampImage(false) == nullptr) return false;
    // An area of 64 by 64 is just within the limit, 64 by 65 is over it. The product is taken in
    // 64 bits so that large sides cannot overflow.
    if (qint64{area.width()} * area.height() > kMaxStampedArea) return false;
    // A hollow brush writes nothing but still returns true, as there is nothing left for QPainter
    // to do.
    if (brush.style == BrushStyle::Solid)
        stampTarget().fillRect(area, ToQColor(brush.color).rgb(), stampClip());
    return true;
}

bool QPainterContext::stampText(QPoint baselineStart, PreparedText& text) {
    if (!text.shaped || stampImage(true) == nullptr) return false;
    // A null stamp sends textOut() on to drawPreparedText(). Unlike shape stamps, text need not
    // fit inside the clip, because blendText is handed the clip.
    const TextStamp* stamp = prepared().stamp(text);
    if (stamp == nullptr) return false;
    stampTarget().blendText(*stamp, baselineStart, ToQColor(textColor_).rgb(), stampClip());
    return true;
}

// Draws the glyphs of a prepared text from the start of its baseline. False when the text
// must go through drawText instead: not shaped ahead, a device other than the raster engine,
// or a painter that transforms.
bool QPainterContext::drawPreparedText(QPoint baselineStart, const PreparedText& text) {
    if (!text.shaped || !preparedGlyphs_ || !rasterEngine_ || !untransformed()) return false;
    painter_.setPen(ToQColor(textColor_));
    for (const QGlyphRun& run : text.runs) painter_.drawGlyphRun(baselineStart, run);
    return true;
}

// Draws text in up to three ways, fastest first: a stamp, the ready-shaped glyphs, then drawText.
// The first two need an upright font and a text that the prepared font has kept.
void QPainterContext::textOut(Point p, std::string_view text) {
    if (!ready() || text.empty()) return;
    PreparedFont& pf = prepared();
    PreparedText* kept = pf.text(text);
    // The conversion is needed now only to measure a text that is not kept; for a kept one it is
    // put off until drawText needs it.
    const QString qs = kept != nullptr ? QString() : ToQString(text);
    const int width = kept != nullptr ? kept->width : pf.metrics().horizontalAdvance(qs);
    const int ascent = pf.ascent();
    const int height = ascent + pf.descent();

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
        top = -ascent;
    else if (vertical == text_align::kBottom)
        top = -height;

    useCopy();
    const QPoint at = toDevice(p);
    if (font_.escapement == 0 && kept != nullptr) {
        const QRect box(at.x() + left, at.y() + top, width, height);
        const Brush background{BrushStyle::Solid, bkColor_};
        if (bkMode_ == BkMode::Opaque && !stampFill(box, background))
            painter_.fillRect(box, ToQColor(bkColor_));
        const QPoint baselineStart(at.x() + left, at.y() + top + ascent);
        if (stampText(baselineStart, *kept)) return;
        if (drawPreparedText(baselineStart, *kept)) return;
    }

    painter_.save();
    painter_.translate(at);
    // Escapement counts tenths of a degree counter-clockwise while Qt turns clockwise, hence the
    // minus: 900 becomes -90 and the text runs upwards. Translating first makes the reference
    // point the pivot.
    if (font_.escapement != 0) painter_.rotate(-font_.escapement / 10.0);
    // This is the exact opposite of the condition for the upright kept text above, whose
    // background is already painted by now.
    if (bkMode_ == BkMode::Opaque && (font_.escapement != 0 || kept == nullptr))
        painter_.fillRect(QRect(left, top, width, height), ToQColor(bkColor_));
    painter_.setFont(pf.font());
    painter_.setPen(ToQColor(textColor_));
    painter_.drawText(QPoint(left, top + ascent), kept != nullptr ? ToQString(text) : qs);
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
            // Deeper images count 2 to the power of 24 colours; an alpha channel adds none.
            return 16777216;
    }
}

// Base-from-member: the painter must exist before the context that draws through it.
struct PainterOwner {
    explicit PainterOwner(QImage& image) : painter(&image) {}
    QPainter painter;
};

// The order of the bases matters at the end too: the context is destroyed first and restores the
// painter's state while the painter still exists.
class ImageContext final : private PainterOwner, public QPainterContext {
  public:
    ImageContext(QImage& image, DeviceCaps caps)
        : PainterOwner(image), QPainterContext(PainterOwner::painter, caps) {}
};

}  // namespace

void SetImageDpi(QImage& image, double dpiX, double dpiY) {
    // Qt stores the resolution in whole dots per metre, so 96 dots per inch becomes 3779.5 and is
    // rounded to 3780.
    image.setDotsPerMeterX(static_cast<int>(std::lround(dpiX / 0.0254)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(dpiY / 0.0254)));
}

// The context paints into the caller's image without owning it, so the image must outlive it.
std::unique_ptr<DrawingContext> MakeImageContext(QImage& image, int dpi) {
    if (image.isNull()) return nullptr;
    if (dpi <= 0) dpi = 96;
    DeviceCaps caps;
    caps.technology = Technology::RasterDisplay;
    caps.logPixelsX = dpi;
    caps.logPixelsY = dpi;
    caps.horzRes = image.width();
    caps.vertRes = image.height();
    // The physical size follows from the pixels and the resolution: 960 pixels at 96 per inch are
    // 254 mm.
    caps.horzSizeMM = static_cast<int>(std::lround(image.width() * 25.4 / dpi));
    caps.vertSizeMM = static_cast<int>(std::lround(image.height() * 25.4 / dpi));
    caps.numColors = ColorsOf(image);
    return std::make_unique<ImageContext>(image, caps);
}

}  // namespace korvane::platform::qt
