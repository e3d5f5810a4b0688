#pragma once
// A drawing context for tests: every primitive is logged as a plain value with the pen,
// brush, font, colours and raster operation in force when it was drawn, in device
// coordinates (device = logical - window origin), and with the clip rectangle of that moment
// (primitives are logged even when they lie outside it).
//
// Text is measured deterministically: for a font of height h (|h|, 16 when 0) every
// character is `width` wide when the font gives one, else round(h / 2); the cell is h high,
// the ascent round(0.8 h), the descent h - ascent, no leading.
#include <optional>
#include <ostream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/drawing_context.h"

namespace korvane::platform::testing {

using Clip = std::optional<Rect>;

struct LineOp {
    Point from;
    Point to;
    Pen pen;
    RasterOp rop = RasterOp::CopyPen;
    Clip clip;
    friend bool operator==(const LineOp&, const LineOp&) = default;
};

struct PolylineOp {
    std::vector<Point> points;
    Pen pen;
    RasterOp rop = RasterOp::CopyPen;
    Clip clip;
    friend bool operator==(const PolylineOp&, const PolylineOp&) = default;
};

struct PolygonOp {
    std::vector<Point> points;
    Pen pen;
    Brush brush;
    RasterOp rop = RasterOp::CopyPen;
    Clip clip;
    friend bool operator==(const PolygonOp&, const PolygonOp&) = default;
};

struct RectOp {
    Rect rect;
    Pen pen;
    Brush brush;
    RasterOp rop = RasterOp::CopyPen;
    Clip clip;
    friend bool operator==(const RectOp&, const RectOp&) = default;
};

struct RoundRectOp {
    Rect rect;
    int cornerWidth = 0;
    int cornerHeight = 0;
    Pen pen;
    Brush brush;
    RasterOp rop = RasterOp::CopyPen;
    Clip clip;
    friend bool operator==(const RoundRectOp&, const RoundRectOp&) = default;
};

struct EllipseOp {
    Rect rect;
    Pen pen;
    Brush brush;
    RasterOp rop = RasterOp::CopyPen;
    Clip clip;
    friend bool operator==(const EllipseOp&, const EllipseOp&) = default;
};

struct ArcOp {
    Rect rect;
    Point start;
    Point end;
    Pen pen;
    RasterOp rop = RasterOp::CopyPen;
    Clip clip;
    friend bool operator==(const ArcOp&, const ArcOp&) = default;
};

struct PieOp {
    Rect rect;
    Point start;
    Point end;
    Pen pen;
    Brush brush;
    RasterOp rop = RasterOp::CopyPen;
    Clip clip;
    friend bool operator==(const PieOp&, const PieOp&) = default;
};

struct ChordOp {
    Rect rect;
    Point start;
    Point end;
    Pen pen;
    Brush brush;
    RasterOp rop = RasterOp::CopyPen;
    Clip clip;
    friend bool operator==(const ChordOp&, const ChordOp&) = default;
};

// Filling paints with its own brush and no pen; the raster operation does not apply to it.
struct FillRectOp {
    Rect rect;
    Brush brush;
    Clip clip;
    friend bool operator==(const FillRectOp&, const FillRectOp&) = default;
};

// pos is the reference point as given, in device coordinates; align says how the text stands
// to it. Text is not affected by the raster operation.
struct TextOp {
    Point pos;
    std::string text;
    Font font;
    Color color = kBlack;
    BkMode bkMode = BkMode::Opaque;
    Color bkColor = kWhite;
    unsigned align = text_align::kLeft | text_align::kTop;
    Clip clip;
    friend bool operator==(const TextOp&, const TextOp&) = default;
};

using DrawOp = std::variant<LineOp, PolylineOp, PolygonOp, RectOp, RoundRectOp, EllipseOp, ArcOp,
                            PieOp, ChordOp, FillRectOp, TextOp>;

class RecordingContext : public DrawingContext {
  public:
    RecordingContext();

    // Defaults: raster display, 96 pixels per inch, 1000 x 800 pixels, 16M colours.
    void setCaps(const DeviceCaps& caps) { caps_ = caps; }
    DeviceCaps caps() const override { return caps_; }

    void selectPen(const Pen& pen) override { pen_ = pen; }
    void selectBrush(const Brush& brush) override { brush_ = brush; }
    void selectFont(const Font& font) override { font_ = font; }
    Pen pen() const override { return pen_; }
    Brush brush() const override { return brush_; }
    Font font() const override { return font_; }

    TextMetrics textMetrics() override;
    Size textExtent(std::string_view text) override;

    void setTextColor(Color color) override { textColor_ = color; }
    void setBkColor(Color color) override { bkColor_ = color; }
    void setBkMode(BkMode mode) override { bkMode_ = mode; }
    void setTextAlign(unsigned flags) override { align_ = flags; }
    void setRop2(RasterOp op) override { rop_ = op; }
    void setClipRect(std::optional<Rect> rect) override { clip_ = rect; }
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

    // The current state, for tests that check what a drawing routine left behind.
    Color textColor() const { return textColor_; }
    Color bkColor() const { return bkColor_; }
    BkMode bkMode() const { return bkMode_; }
    unsigned textAlign() const { return align_; }
    RasterOp rop() const { return rop_; }
    Clip clipRect() const { return clip_; }
    Point currentPosition() const { return current_; }  // logical

    // Everything drawn since the start or the last clear(), in order.
    const std::vector<DrawOp>& all() const { return ops_; }
    // The primitives of one kind, in order.
    template <class Op>
    std::vector<Op> ops() const {
        std::vector<Op> out;
        for (const DrawOp& op : ops_)
            if (const Op* p = std::get_if<Op>(&op)) out.push_back(*p);
        return out;
    }
    std::vector<TextOp> texts() const { return ops<TextOp>(); }
    // Forgets what was drawn; the selected objects and settings stay.
    void clear() { ops_.clear(); }

  private:
    Point device(Point p) const { return Point{p.x - origin_.x, p.y - origin_.y}; }
    Rect device(const Rect& r) const;

    DeviceCaps caps_;
    Pen pen_;
    Brush brush_;
    Font font_;
    Color textColor_ = kBlack;
    Color bkColor_ = kWhite;
    BkMode bkMode_ = BkMode::Opaque;
    unsigned align_ = text_align::kLeft | text_align::kTop;
    RasterOp rop_ = RasterOp::CopyPen;
    Clip clip_;
    Point origin_;
    Point current_;
    std::vector<DrawOp> ops_;
};

// Readable failure messages in tests.
std::ostream& operator<<(std::ostream& os, const LineOp& op);
std::ostream& operator<<(std::ostream& os, const PolylineOp& op);
std::ostream& operator<<(std::ostream& os, const PolygonOp& op);
std::ostream& operator<<(std::ostream& os, const RectOp& op);
std::ostream& operator<<(std::ostream& os, const RoundRectOp& op);
std::ostream& operator<<(std::ostream& os, const EllipseOp& op);
std::ostream& operator<<(std::ostream& os, const ArcOp& op);
std::ostream& operator<<(std::ostream& os, const PieOp& op);
std::ostream& operator<<(std::ostream& os, const ChordOp& op);
std::ostream& operator<<(std::ostream& os, const FillRectOp& op);
std::ostream& operator<<(std::ostream& os, const TextOp& op);

}  // namespace korvane::platform::testing
