#pragma once
// Stamps: the pixels that Qt's raster engine gives a small shape or a short text, worked out
// once by letting Qt draw it into a scratch image, and then written straight into the image
// being painted wherever the same shape or text comes again. A chart page repeats the same
// few symbol outlines, connector ends and date labels tens of thousands of times; going
// through QPainter for each of them was most of the cost of the largest pages.
//
// Copies are exact because aliased drawing with whole-pixel coordinates does not depend on
// where it happens: a shape moved by whole pixels covers the same pixels moved by as much,
// and a text moved by whole pixels puts the same glyph images there. Shapes are therefore
// only stamped where Qt would not have to cut them at the clip or the image edge (the caller
// checks), and only in solid colours, solid pens and plain copy. Text is stamped as the
// coverage of its glyphs, blended as Qt's raster engine blends it; each font is checked once
// against Qt drawing the same text, and a font whose text Qt draws otherwise (colour
// antialiasing, gamma-corrected blending) is left to Qt.
#include <QCoreApplication>
#include <QImage>
#include <QPen>
#include <QRect>
#include <QThread>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/geometry.h"

class QGlyphRun;

namespace korvane::platform::qt {

// One row of covered pixels, [x0, x1) on row y, relative to the stamp's origin.
struct StampSpan {
    int y = 0;
    int x0 = 0;
    int x1 = 0;
};

// A shape's pixels: those its fill covers and those its outline covers (drawn after the fill).
struct ShapeStamp {
    QRect bounds;  // every covered pixel, relative to the origin
    std::vector<StampSpan> fill;
    std::vector<StampSpan> outline;
};

// One glyph's coverage: a box relative to the start of the text's baseline and a coverage
// value for each of its pixels, row by row.
struct GlyphCoverage {
    QRect box;
    std::vector<std::uint8_t> coverage;
};

// A text's glyphs in drawing order, in layers: each layer is blended over what the ones
// before left, as Qt blends glyph after glyph. Glyphs that share no covered pixel share a
// layer.
struct TextStamp {
    QRect bounds;  // every covered pixel
    std::vector<GlyphCoverage> glyphs;
};

// Whether the caller runs on the application's thread: stamps, the kept shapes and the shared
// prepared fonts are made and used there alone. Inline: every stamp asks.
inline bool OnApplicationThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

// The shapes are kept for the life of the program (their pixels do not depend on any font).
// `pen` is the thin solid pen the outline is drawn with (its colour does not matter); null
// when the shape has no outline. Each returns nullptr for a shape too large to keep.
// A line in a pen of one pixel is drawn as QPainter draws lines, a wider one stroked as a path.
const ShapeStamp* LineStamp(Point from, Point to, const QPen& pen);
const ShapeStamp* RectangleOutlineStamp(int width, int height, const QPen& pen);
// The ellipse in a box of width x height pixels from its top-left corner, filled and outlined
// as paths.
const ShapeStamp* EllipseStamp(int width, int height, bool fill, const QPen* pen);
// The polygon's points relative to its first point; fill: whether it is filled.
const ShapeStamp* PolygonStamp(std::span<const Point> points, bool fill, const QPen* pen);

// A drawing context's memo of the shape stamps it used last, found again without building
// keys: the same functions as above, for the shapes a pass repeats.
class ShapeStampMemo {
  public:
    const ShapeStamp* line(Point from, Point to, const QPen& pen);
    const ShapeStamp* rectangleOutline(int width, int height, const QPen& pen);
    const ShapeStamp* ellipse(int width, int height, bool fill, const QPen* pen);
    const ShapeStamp* polygon(std::span<const Point> points, bool fill, const QPen* pen);

  private:
    static constexpr std::size_t kMemoPoints = 16;
    struct Entry {
        std::uint64_t generation = 0;
        int kind = -1;
        int penWidth = 0;
        bool fill = false;
        std::size_t count = 0;
        std::array<Point, kMemoPoints> points{};
        const ShapeStamp* stamp = nullptr;
    };
    static std::size_t Hash(int kind, int penWidth, bool fill, std::span<const Point> points);
    template <typename Make>
    const ShapeStamp* find(int kind, int penWidth, bool fill, std::span<const Point> points,
                           Make make);
    std::array<Entry, 64> entries_;
};

// The stamp of a text from its glyphs, or an empty stamp (no glyphs) when the text cannot be
// stamped: glyphs whose colour channels differ (colour antialiasing).
TextStamp MakeTextStamp(const QList<QGlyphRun>& runs);

// Whether blending the stamp gives the pixels Qt gives when it draws the runs itself, tried
// on a background of many colours in a few text colours.
bool TextStampMatchesQt(const TextStamp& stamp, const QList<QGlyphRun>& runs);

// The pixels of an RGB32 image, written directly. Every write is cut to `clip` (which the
// caller keeps within the image).
class StampTarget {
  public:
    StampTarget(uchar* bits, qsizetype bytesPerLine) : bits_(bits), stride_(bytesPerLine) {}
    explicit StampTarget(QImage& image) : StampTarget(image.bits(), image.bytesPerLine()) {}

    void fillRect(const QRect& r, QRgb colour, const QRect& clip);
    // The shape's spans at `origin`; the caller has made sure the whole shape lies in the clip.
    void stampSpans(const std::vector<StampSpan>& spans, QPoint origin, QRgb colour);
    void blendText(const TextStamp& stamp, QPoint baselineStart, QRgb colour, const QRect& clip);

  private:
    QRgb* row(int y) const { return reinterpret_cast<QRgb*>(bits_ + y * stride_); }
    uchar* bits_;
    qsizetype stride_;
};

}  // namespace korvane::platform::qt
