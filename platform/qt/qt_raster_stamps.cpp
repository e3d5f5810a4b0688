#include "platform/qt/qt_raster_stamps.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace korvane::platform::qt {

namespace {

// Shapes larger than this are left to Qt: they are rare and their stamps would be large.
constexpr int kMaxStampSide = 256;
// A straight line across or down is a single row or column of pixels, kept at any length
// up to this.
constexpr int kMaxStampedStraightLine = 8192;
constexpr std::size_t kMaxKeptShapes = 4096;
// Room around a shape in its scratch image, so that Qt never has to cut it there.
constexpr int kScratchMargin = 4;

QRgb Black() {
    return qRgb(0, 0, 0);
}

// The covered pixels of a scratch image (anything not black), as spans relative to origin.
std::vector<StampSpan> CoveredSpans(const QImage& scratch, QPoint origin, QRect& bounds) {
    std::vector<StampSpan> spans;
    for (int y = 0; y < scratch.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        int x = 0;
        while (x < scratch.width()) {
            if (row[x] == Black()) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < scratch.width() && row[x] != Black()) ++x;
            spans.push_back(StampSpan{y - origin.y(), start - origin.x(), x - origin.x()});
            bounds |= QRect(start - origin.x(), y - origin.y(), x - start, 1);
        }
    }
    return spans;
}

// A black scratch image with a painter set up as the drawing context sets up its own.
struct Scratch {
    Scratch(int width, int height) : image(width, height, QImage::Format_RGB32) {
        image.fill(Black());
        painter.begin(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBackgroundMode(Qt::TransparentMode);
    }
    QImage image;
    QPainter painter;
};

QPen WhitePen(const QPen& pen) {
    QPen white(pen);
    white.setColor(Qt::white);
    return white;
}

// Lets Qt draw the shape in white twice, its fill and its outline apart, at `origin` of a
// scratch image of the given size, and keeps what each covered.
template <typename DrawFill, typename DrawOutline>
ShapeStamp StampOf(QSize size, QPoint origin, DrawFill drawFill, DrawOutline drawOutline) {
    ShapeStamp stamp;
    {
        Scratch fill(size.width(), size.height());
        if (drawFill(fill.painter)) {
            fill.painter.end();
            stamp.fill = CoveredSpans(fill.image, origin, stamp.bounds);
        }
    }
    Scratch outline(size.width(), size.height());
    if (drawOutline(outline.painter)) {
        outline.painter.end();
        stamp.outline = CoveredSpans(outline.image, origin, stamp.bounds);
    }
    return stamp;
}

enum ShapeKind { kLine, kRectangleOutline, kPolygon, kEllipse };

// The kept shapes. A key is the kind, the pen width (-1 without outline), whether the shape
// is filled, then its geometry relative to its first point.
class ShapeCache {
  public:
    using Key = std::vector<int>;

    // The key being looked up, made in place so that looking up allocates nothing.
    Key& probe(ShapeKind kind, const QPen* pen, bool fill) {
        probe_.clear();
        probe_.push_back(kind);
        probe_.push_back(pen != nullptr ? pen->width() : -1);
        probe_.push_back(fill ? 1 : 0);
        return probe_;
    }
    const ShapeStamp* find() const {
        auto it = shapes_.find(probe_);
        return it == shapes_.end() ? nullptr : &it->second;
    }
    // Keeps the stamp under the probe's key.
    const ShapeStamp* keep(ShapeStamp stamp) {
        if (shapes_.size() >= kMaxKeptShapes) {
            // Every stamp handed out so far goes: memos made before are void from now on.
            shapes_.clear();
            generation_.fetch_add(1, std::memory_order_relaxed);
        }
        return &shapes_.emplace(probe_, std::move(stamp)).first->second;
    }
    std::uint64_t generation() const { return generation_.load(std::memory_order_relaxed); }
    static ShapeCache& instance() {
        static ShapeCache* cache = new ShapeCache;  // plain pixels: nothing to release
        return *cache;
    }

  private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept {
            std::size_t h = 14695981039346656037ull;
            for (int v : key)
                h = (h ^ static_cast<std::size_t>(static_cast<unsigned>(v))) * 1099511628211ull;
            return h;
        }
    };
    std::unordered_map<Key, ShapeStamp, KeyHash> shapes_;
    Key probe_;
    std::atomic<std::uint64_t> generation_{1};
};

// Fits: the shape's extent, in pixels, without its outline.
bool Fits(int width, int height) {
    return width >= 0 && height >= 0 && width <= kMaxStampSide && height <= kMaxStampSide;
}

// Room around a shape for the outline of its pen as well.
int MarginFor(const QPen* pen) {
    return kScratchMargin + (pen != nullptr ? pen->width() : 0);
}

QSize ScratchSize(QSize extent, int margin) {
    return QSize(extent.width() + 2 * margin + 1, extent.height() + 2 * margin + 1);
}

// Each channel (and the alpha) times a / 255, rounded.
std::uint32_t ByteMul(std::uint32_t x, std::uint32_t a) {
    std::uint32_t t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
    x &= 0xff00ff00;
    return x | t;
}

// Qt blends an antialiased glyph pixel as the text colour weighted by the coverage plus the
// pixel below weighted by what the coverage leaves of it, each channel rounded on its own
// (ByteMul). The sum never passes 255 in a channel.
QRgb Blend(QRgb text, unsigned coverage, QRgb below) {
    return ByteMul(text, coverage) + ByteMul(below, 255 - coverage);
}

#if defined(__SSE2__)
// ByteMul of eight 16-bit channel values by eight weights.
__m128i ByteMul16(__m128i values, __m128i weights) {
    __m128i t = _mm_mullo_epi16(values, weights);
    t = _mm_add_epi16(t, _mm_srli_epi16(t, 8));
    t = _mm_add_epi16(t, _mm_set1_epi16(0x80));
    return _mm_srli_epi16(t, 8);
}

// Blend of four pixels at once, the same arithmetic as Blend.
void Blend4(QRgb* dst, const std::uint8_t* coverage, __m128i text16) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    std::uint32_t four;
    std::memcpy(&four, coverage, sizeof four);
    if (four == 0) return;  // nothing covered: the pixels stay as they are
    // Each pixel's coverage over its four channels: c0 c0 c0 c0 c1 c1 c1 c1 and c2..., c3...
    __m128i c = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), zero);
    c = _mm_unpacklo_epi16(c, c);
    const __m128i c01 = _mm_unpacklo_epi32(c, c);
    const __m128i c23 = _mm_unpackhi_epi32(c, c);
    const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
    const __m128i lo =
        _mm_add_epi16(ByteMul16(text16, c01),
                      ByteMul16(_mm_unpacklo_epi8(below, zero), _mm_sub_epi16(full, c01)));
    const __m128i hi =
        _mm_add_epi16(ByteMul16(text16, c23),
                      ByteMul16(_mm_unpackhi_epi8(below, zero), _mm_sub_epi16(full, c23)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_packus_epi16(lo, hi));
}

#if defined(__x86_64__)
// Eight pixels at a time where the processor has AVX2: the same arithmetic as Blend.
__attribute__((target("avx2"))) __m256i ByteMul16x16(__m256i values, __m256i weights) {
    __m256i t = _mm256_mullo_epi16(values, weights);
    t = _mm256_add_epi16(t, _mm256_srli_epi16(t, 8));
    t = _mm256_add_epi16(t, _mm256_set1_epi16(0x80));
    return _mm256_srli_epi16(t, 8);
}

// Blends `count` pixels of a row from dst on; returns how many it blended (a multiple of 8).
__attribute__((target("avx2"))) int BlendRowAvx2(QRgb* dst, const std::uint8_t* coverage, int count,
                                                 QRgb colour) {
    const __m256i text16 = _mm256_cvtepu8_epi16(_mm_set1_epi32(static_cast<int>(colour)));
    const __m256i full = _mm256_set1_epi16(255);
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, coverage + x, sizeof eight);
        if (eight == 0) continue;  // nothing covered: the pixels stay as they are
        // Each pixel's coverage over its four channels, four pixels to a register.
        const __m128i twice = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(eight)),
                                                _mm_cvtsi64_si128(static_cast<long long>(eight)));
        const __m256i w0 = _mm256_cvtepu8_epi16(_mm_unpacklo_epi16(twice, twice));
        const __m256i w1 = _mm256_cvtepu8_epi16(_mm_unpackhi_epi16(twice, twice));
        auto* p = reinterpret_cast<__m128i*>(dst + x);
        const __m256i b0 = _mm256_cvtepu8_epi16(_mm_loadu_si128(p));
        const __m256i b1 = _mm256_cvtepu8_epi16(_mm_loadu_si128(p + 1));
        const __m256i r0 = _mm256_add_epi16(ByteMul16x16(text16, w0),
                                            ByteMul16x16(b0, _mm256_sub_epi16(full, w0)));
        const __m256i r1 = _mm256_add_epi16(ByteMul16x16(text16, w1),
                                            ByteMul16x16(b1, _mm256_sub_epi16(full, w1)));
        // Packing works lane by lane: put the four pairs of pixels back in their order.
        const __m256i packed =
            _mm256_permute4x64_epi64(_mm256_packus_epi16(r0, r1), _MM_SHUFFLE(3, 1, 2, 0));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), packed);
    }
    return x;
}

bool HasAvx2() {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}
#else
bool HasAvx2() {
    return false;
}
int BlendRowAvx2(QRgb*, const std::uint8_t*, int, QRgb) {
    return 0;
}
#endif
#endif

QRect GlyphBounds(const QList<QGlyphRun>& runs) {
    QRectF bounds;
    for (const QGlyphRun& run : runs) bounds |= run.boundingRect();
    return bounds.toAlignedRect();
}

// A background of many colours for comparing text drawn both ways.
QImage PatternImage(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            row[x] =
                qRgb((x * 37 + y * 11) & 255, (x * 13 + y * 71) & 255, (x * 91 + y * 29) & 255);
    }
    return image;
}

std::uint8_t CoverageAt(const GlyphCoverage& g, int x, int y) {
    if (!g.box.contains(x, y)) return 0;
    return g.coverage[static_cast<std::size_t>(y - g.box.top()) *
                          static_cast<std::size_t>(g.box.width()) +
                      static_cast<std::size_t>(x - g.box.left())];
}

// Blending two glyphs that cover no pixel in common one after the other is blending their
// coverages together: the next glyph joins the layer unless they share a covered pixel.
bool MergeDisjoint(GlyphCoverage& layer, const GlyphCoverage& next) {
    const QRect common = layer.box & next.box;
    for (int y = common.top(); y <= common.bottom(); ++y)
        for (int x = common.left(); x <= common.right(); ++x)
            if (CoverageAt(layer, x, y) != 0 && CoverageAt(next, x, y) != 0) return false;
    GlyphCoverage merged;
    merged.box = layer.box | next.box;
    merged.coverage.reserve(static_cast<std::size_t>(merged.box.width()) *
                            static_cast<std::size_t>(merged.box.height()));
    for (int y = merged.box.top(); y <= merged.box.bottom(); ++y)
        for (int x = merged.box.left(); x <= merged.box.right(); ++x)
            merged.coverage.push_back(
                static_cast<std::uint8_t>(CoverageAt(layer, x, y) | CoverageAt(next, x, y)));
    layer = std::move(merged);
    return true;
}

// Adds the coverage of one glyph drawn in white on black; false when its colour channels
// differ (colour antialiasing, which a single coverage cannot stand for).
bool AddCoverage(const QImage& scratch, QPoint origin, TextStamp& stamp) {
    QRect covered;
    for (int y = 0; y < scratch.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x) {
            if (row[x] == Black()) continue;
            const int c = qRed(row[x]);
            if (qGreen(row[x]) != c || qBlue(row[x]) != c) return false;
            covered |= QRect(x, y, 1, 1);
        }
    }
    if (covered.isEmpty()) return true;
    GlyphCoverage glyph;
    glyph.box = covered.translated(-origin);
    glyph.coverage.reserve(static_cast<std::size_t>(covered.width()) *
                           static_cast<std::size_t>(covered.height()));
    for (int y = covered.top(); y <= covered.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = covered.left(); x <= covered.right(); ++x)
            glyph.coverage.push_back(static_cast<std::uint8_t>(qRed(row[x])));
    }
    stamp.bounds |= glyph.box;
    if (stamp.glyphs.empty() || !MergeDisjoint(stamp.glyphs.back(), glyph))
        stamp.glyphs.push_back(std::move(glyph));
    return true;
}

}  // namespace

const ShapeStamp* LineStamp(Point from, Point to, const QPen& pen) {
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    const bool straight =
        (dx == 0 || dy == 0) && std::max(std::abs(dx), std::abs(dy)) <= kMaxStampedStraightLine;
    if ((!straight && !Fits(std::abs(dx), std::abs(dy))) || !OnApplicationThread()) return nullptr;
    ShapeCache& cache = ShapeCache::instance();
    ShapeCache::Key& key = cache.probe(kLine, &pen, false);
    key.push_back(dx);
    key.push_back(dy);
    if (const ShapeStamp* kept = cache.find()) return kept;

    const int margin = MarginFor(&pen);
    const QPoint origin(margin + std::max(0, -dx), margin + std::max(0, -dy));
    const QPen white = WhitePen(pen);
    return cache.keep(StampOf(
        ScratchSize(QSize(std::abs(dx), std::abs(dy)), margin), origin,
        [](QPainter&) { return false; },
        [&](QPainter& p) {
            if (pen.width() <= 1) {
                p.setPen(white);
                p.drawLine(origin, origin + QPoint(dx, dy));
            } else {
                QPainterPath line(origin);
                line.lineTo(origin + QPoint(dx, dy));
                p.strokePath(line, white);
            }
            return true;
        }));
}

const ShapeStamp* RectangleOutlineStamp(int width, int height, const QPen& pen) {
    if (!Fits(width, height) || !OnApplicationThread()) return nullptr;
    ShapeCache& cache = ShapeCache::instance();
    ShapeCache::Key& key = cache.probe(kRectangleOutline, &pen, false);
    key.push_back(width);
    key.push_back(height);
    if (const ShapeStamp* kept = cache.find()) return kept;

    const QPoint origin(kScratchMargin, kScratchMargin);
    const QPen white = WhitePen(pen);
    return cache.keep(StampOf(
        ScratchSize(QSize(width, height), kScratchMargin), origin, [](QPainter&) { return false; },
        [&](QPainter& p) {
            p.setPen(white);
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRect(origin.x(), origin.y(), width - 1, height - 1));
            return true;
        }));
}

const ShapeStamp* PolygonStamp(std::span<const Point> points, bool fill, const QPen* pen) {
    if (points.empty() || !OnApplicationThread()) return nullptr;
    ShapeCache& cache = ShapeCache::instance();
    ShapeCache::Key& key = cache.probe(kPolygon, pen, fill);
    int minX = 0;
    int minY = 0;
    int maxX = 0;
    int maxY = 0;
    for (const Point& p : points) {
        const int x = p.x - points[0].x;
        const int y = p.y - points[0].y;
        key.push_back(x);
        key.push_back(y);
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    if (!Fits(maxX - minX, maxY - minY)) return nullptr;
    if (const ShapeStamp* kept = cache.find()) return kept;

    const QPoint origin(kScratchMargin - minX, kScratchMargin - minY);
    QPolygon shape(static_cast<int>(points.size()));
    for (int i = 0; i < shape.size(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        shape[i] = origin + QPoint(points[k].x - points[0].x, points[k].y - points[0].y);
    }
    const QPen white = pen != nullptr ? WhitePen(*pen) : QPen(Qt::NoPen);
    return cache.keep(StampOf(
        ScratchSize(QSize(maxX - minX, maxY - minY), kScratchMargin), origin,
        [&](QPainter& p) {
            if (!fill) return false;
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawPolygon(shape, Qt::OddEvenFill);
            return true;
        },
        [&](QPainter& p) {
            if (pen == nullptr) return false;
            p.setPen(white);
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(shape, Qt::OddEvenFill);
            return true;
        }));
}

const ShapeStamp* EllipseStamp(int width, int height, bool fill, const QPen* pen) {
    if (!Fits(width, height) || width < 1 || height < 1 || !OnApplicationThread()) return nullptr;
    ShapeCache& cache = ShapeCache::instance();
    ShapeCache::Key& key = cache.probe(kEllipse, pen, fill);
    key.push_back(width);
    key.push_back(height);
    if (const ShapeStamp* kept = cache.find()) return kept;

    const int margin = MarginFor(pen);
    const QPoint origin(margin, margin);
    QPainterPath path;
    path.addEllipse(QRectF(origin.x(), origin.y(), width - 1, height - 1));
    const QPen white = pen != nullptr ? WhitePen(*pen) : QPen(Qt::NoPen);
    return cache.keep(StampOf(
        ScratchSize(QSize(width, height), margin), origin,
        [&](QPainter& p) {
            if (!fill) return false;
            p.fillPath(path, Qt::white);
            return true;
        },
        [&](QPainter& p) {
            if (pen == nullptr) return false;
            p.strokePath(path, white);
            return true;
        }));
}

// Qt blends glyph after glyph, so that where two glyphs overlap the second is blended over
// the first: each glyph is kept apart, in drawing order.
TextStamp MakeTextStamp(const QList<QGlyphRun>& runs) {
    TextStamp stamp;
    const QRect glyphs = GlyphBounds(runs);
    if (glyphs.isEmpty() || glyphs.width() > 4 * kMaxStampSide || glyphs.height() > kMaxStampSide)
        return stamp;
    const QPoint origin(kScratchMargin - glyphs.left(), kScratchMargin - glyphs.top());
    for (const QGlyphRun& run : runs) {
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype g = 0; g < indexes.size() && g < positions.size(); ++g) {
            QGlyphRun one(run);
            one.setGlyphIndexes({indexes[g]});
            one.setPositions({positions[g]});
            Scratch scratch(glyphs.width() + 2 * kScratchMargin,
                            glyphs.height() + 2 * kScratchMargin);
            scratch.painter.setPen(Qt::white);
            scratch.painter.drawGlyphRun(origin, one);
            scratch.painter.end();
            if (!AddCoverage(scratch.image, origin, stamp)) return TextStamp{};
        }
    }
    return stamp;
}

bool TextStampMatchesQt(const TextStamp& stamp, const QList<QGlyphRun>& runs) {
    if (stamp.glyphs.empty()) return false;
    const QRect glyphs = GlyphBounds(runs) | stamp.bounds;
    const QPoint origin(kScratchMargin - glyphs.left(), kScratchMargin - glyphs.top());
    const QSize size(glyphs.width() + 2 * kScratchMargin, glyphs.height() + 2 * kScratchMargin);
    const QImage background = PatternImage(size);
    const QRect all(QPoint(0, 0), size);
    constexpr std::array<QRgb, 4> kColours = {0xff000000, 0xffffffff, 0xffc81e5a, 0xff0000ff};
    for (QRgb colour : kColours) {
        QImage byQt = background.copy();
        {
            QPainter p(&byQt);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setPen(QColor::fromRgb(colour));
            for (const QGlyphRun& run : runs) p.drawGlyphRun(origin, run);
        }
        QImage stamped = background.copy();
        StampTarget(stamped).blendText(stamp, origin, colour, all);
        if (byQt != stamped) return false;
    }
    return true;
}

std::size_t ShapeStampMemo::Hash(int kind, int penWidth, bool fill, std::span<const Point> points) {
    std::size_t h = static_cast<std::size_t>(kind) * 0x9E3779B97F4A7C15ull ^
                    static_cast<std::size_t>(penWidth + 7) * 0xC2B2AE3D27D4EB4Full ^
                    (fill ? 0x165667B19E3779F9ull : 0);
    for (const Point& p : points) {
        h ^= static_cast<std::size_t>(static_cast<unsigned>(p.x)) + 0x9E3779B97F4A7C15ull +
             (h << 6) + (h >> 2);
        h ^= static_cast<std::size_t>(static_cast<unsigned>(p.y)) + 0x9E3779B97F4A7C15ull +
             (h << 6) + (h >> 2);
    }
    return h;
}

template <typename Make>
const ShapeStamp* ShapeStampMemo::find(int kind, int penWidth, bool fill,
                                       std::span<const Point> points, Make make) {
    if (points.size() > kMemoPoints) return make();
    const std::uint64_t generation = ShapeCache::instance().generation();
    Entry& e = entries_[Hash(kind, penWidth, fill, points) % entries_.size()];
    if (e.stamp != nullptr && e.generation == generation && e.kind == kind &&
        e.penWidth == penWidth && e.fill == fill && e.count == points.size() &&
        std::equal(points.begin(), points.end(), e.points.begin()))
        return e.stamp;
    const ShapeStamp* stamp = make();
    if (stamp == nullptr) return nullptr;
    e.generation = ShapeCache::instance().generation();
    e.kind = kind;
    e.penWidth = penWidth;
    e.fill = fill;
    e.count = points.size();
    std::copy(points.begin(), points.end(), e.points.begin());
    e.stamp = stamp;
    return stamp;
}

const ShapeStamp* ShapeStampMemo::line(Point from, Point to, const QPen& pen) {
    const Point d{to.x - from.x, to.y - from.y};
    return find(kLine, pen.width(), false, std::span<const Point>(&d, 1),
                [&] { return LineStamp(from, to, pen); });
}

const ShapeStamp* ShapeStampMemo::rectangleOutline(int width, int height, const QPen& pen) {
    const Point size{width, height};
    return find(kRectangleOutline, pen.width(), false, std::span<const Point>(&size, 1),
                [&] { return RectangleOutlineStamp(width, height, pen); });
}

const ShapeStamp* ShapeStampMemo::ellipse(int width, int height, bool fill, const QPen* pen) {
    const Point size{width, height};
    return find(kEllipse, pen != nullptr ? pen->width() : -1, fill,
                std::span<const Point>(&size, 1),
                [&] { return EllipseStamp(width, height, fill, pen); });
}

const ShapeStamp* ShapeStampMemo::polygon(std::span<const Point> points, bool fill,
                                          const QPen* pen) {
    if (points.empty() || points.size() > kMemoPoints) return PolygonStamp(points, fill, pen);
    std::array<Point, kMemoPoints> relative;
    for (std::size_t i = 0; i < points.size(); ++i)
        relative[i] = Point{points[i].x - points[0].x, points[i].y - points[0].y};
    return find(kPolygon, pen != nullptr ? pen->width() : -1, fill,
                std::span<const Point>(relative.data(), points.size()),
                [&] { return PolygonStamp(points, fill, pen); });
}

void StampTarget::fillRect(const QRect& r, QRgb colour, const QRect& clip) {
    const QRect area = r & clip;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QRgb* line = row(y);
        std::fill(line + area.left(), line + area.left() + area.width(), colour);
    }
}

void StampTarget::stampSpans(const std::vector<StampSpan>& spans, QPoint origin, QRgb colour) {
    for (const StampSpan& s : spans) {
        QRgb* line = row(origin.y() + s.y) + origin.x();
        for (int x = s.x0; x < s.x1; ++x) line[x] = colour;
    }
}

void StampTarget::blendText(const TextStamp& stamp, QPoint baselineStart, QRgb colour,
                            const QRect& clip) {
#if defined(__SSE2__)
    const __m128i text16 =
        _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), _mm_setzero_si128());
#endif
    for (const GlyphCoverage& glyph : stamp.glyphs) {
        const QRect box = glyph.box.translated(baselineStart);
        const QRect area = box & clip;
        if (area.isEmpty()) continue;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            QRgb* line = row(y);
            const std::uint8_t* coverage =
                glyph.coverage.data() +
                static_cast<std::size_t>(y - box.top()) * static_cast<std::size_t>(box.width()) +
                static_cast<std::size_t>(area.left() - box.left());
            int x = area.left();
            const int end = area.right() + 1;
#if defined(__SSE2__)
            if (HasAvx2()) {
                const int done = BlendRowAvx2(line + x, coverage, end - x, colour);
                x += done;
                coverage += done;
            }
            for (; x + 4 <= end; x += 4, coverage += 4) Blend4(line + x, coverage, text16);
#endif
            // No coverage leaves a pixel as it is; full coverage gives the colour itself.
            for (; x < end; ++x, ++coverage) line[x] = Blend(colour, *coverage, line[x]);
        }
    }
}

}  // namespace korvane::platform::qt
