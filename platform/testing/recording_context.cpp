/*
 * Logs drawing calls as values and prints the logged values for test failures. Each primitive
 * shifts its coordinates by the window origin and copies the state it uses into an op, so later
 * changes of pen, font or origin leave earlier entries as they were. State therefore has to be set
 * before the primitive it is meant for. Text measures come from the font's numbers alone, with no
 * real font behind them. The stream operators build each line through Out, which fixes one
 * notation for points, colours and tools.
 */
#include "platform/testing/recording_context.h"

#include <cstdlib>

#include "platform/text.h"

namespace korvane::platform::testing {

namespace {

constexpr int kDefaultFontHeight = 16;

// The sign of the height makes no difference here: -12 and 12 both give a cell of 12.
int cellHeight(const Font& f) {
    int h = std::abs(f.height);
    return h == 0 ? kDefaultFontHeight : h;
}

int charWidth(const Font& f) {
    if (f.width > 0) return f.width;
    // Adding 1 before the integer division rounds halves up: a height of 13 gives 7, a height of
    // 16 gives 8.
    return (cellHeight(f) + 1) / 2;  // round(h / 2)
}

const char* name(PenStyle s) {
    switch (s) {
        case PenStyle::Solid:
            return "solid";
        case PenStyle::Dot:
            return "dot";
        case PenStyle::Dash:
            return "dash";
        case PenStyle::Null:
            return "null";
    }
    // Reached only by a value that is none of the enumerators, such as one made by a cast.
    return "?";
}

const char* name(BrushStyle s) {
    switch (s) {
        case BrushStyle::Solid:
            return "solid";
        case BrushStyle::Hollow:
            return "hollow";
        case BrushStyle::Hatched:
            return "hatched";
    }
    return "?";
}

const char* name(RasterOp op) {
    switch (op) {
        case RasterOp::CopyPen:
            return "copy";
        case RasterOp::NotXorPen:
            return "notxor";
        case RasterOp::Invert:
            return "invert";
    }
    return "?";
}

// Wraps a stream so that the ops print their parts with the overloads below. Literals come in as
// const char* and print bare, while std::string is taken for logged data and gets quotes.
struct Out {
    std::ostream& os;
    Out& operator<<(const char* s) {
        os << s;
        return *this;
    }
    Out& operator<<(const std::string& s) {
        os << '"' << s << '"';
        return *this;
    }
    Out& operator<<(int v) {
        os << v;
        return *this;
    }
    Out& operator<<(Point p) {
        os << '(' << p.x << ',' << p.y << ')';
        return *this;
    }
    Out& operator<<(const Rect& r) {
        os << '[' << r.left << ',' << r.top << ' ' << r.right << ',' << r.bottom << ']';
        return *this;
    }
    Out& operator<<(Color c) {
        // The int{} makes a channel print as a number even where its type is a character type.
        os << "rgb(" << int{c.r} << ',' << int{c.g} << ',' << int{c.b} << ')';
        return *this;
    }
    Out& operator<<(const Pen& p) {
        os << "pen " << name(p.style) << ' ' << p.width << ' ';
        return *this << p.color;
    }
    Out& operator<<(const Brush& b) {
        os << "brush " << name(b.style) << ' ';
        *this << b.color;
        // The hatch number is printed only for the style that uses it.
        if (b.style == BrushStyle::Hatched) os << " hatch " << static_cast<int>(b.hatch);
        return *this;
    }
    Out& operator<<(const Font& f) {
        os << "font ";
        *this << f.face;
        os << ' ' << f.height << 'x' << f.width << " w" << f.weight << (f.italic ? " italic" : "")
           << (f.underline ? " underline" : "");
        if (f.escapement) os << " esc " << f.escapement;
        return *this;
    }
    Out& operator<<(const std::vector<Point>& pts) {
        os << '{';
        for (Point p : pts) *this << p;
        os << '}';
        return *this;
    }
    // Ends a line with what differs from the default: a plain copy operation and an absent clip
    // print nothing. NotXorPen with a clip gives " rop notxor clip [0,0 10,10]".
    Out& tail(RasterOp rop, const Clip& clip) {
        if (rop != RasterOp::CopyPen) os << " rop " << name(rop);
        return clipOnly(clip);
    }
    // Used directly by the ops that carry no raster operation, fills and text.
    Out& clipOnly(const Clip& clip) {
        if (clip) {
            os << " clip ";
            *this << *clip;
        }
        return *this;
    }
};

}  // namespace

RecordingContext::RecordingContext() {
    caps_.technology = Technology::RasterDisplay;
    caps_.logPixelsX = 96;
    caps_.logPixelsY = 96;
    caps_.horzRes = 1000;
    caps_.vertRes = 800;
    // 1000 / 96 * 25.4 is 264.6, rounded to 265; the height below is 800 / 96 * 25.4 = 211.7,
    // rounded to 212.
    caps_.horzSizeMM = 265;  // 1000 pixels at 96 per inch
    caps_.vertSizeMM = 212;
    // 2 to the power of 24, for 8 bits in each of three channels.
    caps_.numColors = 16777216;
}

// Moves all edges by the origin and keeps the size: with origin (10,20), [15,25 40,60] becomes
// [5,5 30,40].
Rect RecordingContext::device(const Rect& r) const {
    return Rect{r.left - origin_.x, r.top - origin_.y, r.right - origin_.x, r.bottom - origin_.y};
}

TextMetrics RecordingContext::textMetrics() {
    TextMetrics m;
    m.height = cellHeight(font_);
    // A height of 16 gives (128 + 5) / 10 = 13. The descent is the remainder, 3, so the two add up
    // to the height whatever the rounding.
    m.ascent = (8 * m.height + 5) / 10;  // round(0.8 h)
    m.descent = m.height - m.ascent;
    m.aveCharWidth = charWidth(font_);
    m.maxCharWidth = m.aveCharWidth;
    return m;
}

// Counts characters, not bytes: "Hello" in a font of height 16 without a width measures 5 * 8 = 40
// by 16.
Size RecordingContext::textExtent(std::string_view text) {
    return Size{CharacterCount(text) * charWidth(font_), cellHeight(font_)};
}

void RecordingContext::lineTo(Point p) {
    // current_ is kept in logical coordinates and converted only here, so an origin set after
    // moveTo shifts the start of the line as well.
    ops_.push_back(LineOp{device(current_), device(p), pen_, rop_, clip_});
    current_ = p;
}

// Neither reads nor moves the current position; an empty span still logs an op, with no points.
void RecordingContext::polyline(std::span<const Point> points) {
    PolylineOp op{{}, pen_, rop_, clip_};
    for (Point p : points) op.points.push_back(device(p));
    ops_.push_back(std::move(op));
}

void RecordingContext::polygon(std::span<const Point> points) {
    PolygonOp op{{}, pen_, brush_, rop_, clip_};
    for (Point p : points) op.points.push_back(device(p));
    ops_.push_back(std::move(op));
}

void RecordingContext::rectangle(const Rect& r) {
    ops_.push_back(RectOp{device(r), pen_, brush_, rop_, clip_});
}

void RecordingContext::roundRect(const Rect& r, int cornerWidth, int cornerHeight) {
    // The corner values are sizes, not positions, so the origin does not apply to them.
    ops_.push_back(RoundRectOp{device(r), cornerWidth, cornerHeight, pen_, brush_, rop_, clip_});
}

void RecordingContext::ellipse(const Rect& r) {
    ops_.push_back(EllipseOp{device(r), pen_, brush_, rop_, clip_});
}

void RecordingContext::arc(const Rect& r, Point start, Point end) {
    // An arc encloses no area to fill, so its op has no brush, unlike pie and chord.
    ops_.push_back(ArcOp{device(r), device(start), device(end), pen_, rop_, clip_});
}

void RecordingContext::pie(const Rect& r, Point start, Point end) {
    ops_.push_back(PieOp{device(r), device(start), device(end), pen_, brush_, rop_, clip_});
}

void RecordingContext::chord(const Rect& r, Point start, Point end) {
    ops_.push_back(ChordOp{device(r), device(start), device(end), pen_, brush_, rop_, clip_});
}

void RecordingContext::fillRect(const Rect& r, const Brush& brush) {
    // The brush given is logged and the selected one stays selected.
    ops_.push_back(FillRectOp{device(r), brush, clip_});
}

void RecordingContext::textOut(Point p, std::string_view text) {
    // The view is copied into a string, because the log may outlive the caller's text. The
    // alignment is only recorded; the point is not moved by it.
    ops_.push_back(
        TextOp{device(p), std::string(text), font_, textColor_, bkMode_, bkColor_, align_, clip_});
}

// A line from (1,2) to (5,2) prints as "Line (1,2)-(5,2) pen solid 1 rgb(0,0,0)" with a solid
// black pen of width 1.
std::ostream& operator<<(std::ostream& os, const LineOp& op) {
    Out o{os};
    (o << "Line " << op.from << "-" << op.to << " " << op.pen).tail(op.rop, op.clip);
    return os;
}

std::ostream& operator<<(std::ostream& os, const PolylineOp& op) {
    Out o{os};
    (o << "Polyline " << op.points << " " << op.pen).tail(op.rop, op.clip);
    return os;
}

std::ostream& operator<<(std::ostream& os, const PolygonOp& op) {
    Out o{os};
    (o << "Polygon " << op.points << " " << op.pen << " " << op.brush).tail(op.rop, op.clip);
    return os;
}

std::ostream& operator<<(std::ostream& os, const RectOp& op) {
    Out o{os};
    (o << "Rect " << op.rect << " " << op.pen << " " << op.brush).tail(op.rop, op.clip);
    return os;
}

std::ostream& operator<<(std::ostream& os, const RoundRectOp& op) {
    Out o{os};
    (o << "RoundRect " << op.rect << " corner " << op.cornerWidth << "x" << op.cornerHeight << " "
       << op.pen << " " << op.brush)
        .tail(op.rop, op.clip);
    return os;
}

std::ostream& operator<<(std::ostream& os, const EllipseOp& op) {
    Out o{os};
    (o << "Ellipse " << op.rect << " " << op.pen << " " << op.brush).tail(op.rop, op.clip);
    return os;
}

std::ostream& operator<<(std::ostream& os, const ArcOp& op) {
    Out o{os};
    (o << "Arc " << op.rect << " " << op.start << "-" << op.end << " " << op.pen)
        .tail(op.rop, op.clip);
    return os;
}

std::ostream& operator<<(std::ostream& os, const PieOp& op) {
    Out o{os};
    (o << "Pie " << op.rect << " " << op.start << "-" << op.end << " " << op.pen << " " << op.brush)
        .tail(op.rop, op.clip);
    return os;
}

std::ostream& operator<<(std::ostream& os, const ChordOp& op) {
    Out o{os};
    (o << "Chord " << op.rect << " " << op.start << "-" << op.end << " " << op.pen << " "
       << op.brush)
        .tail(op.rop, op.clip);
    return os;
}

std::ostream& operator<<(std::ostream& os, const FillRectOp& op) {
    Out o{os};
    (o << "FillRect " << op.rect << " " << op.brush).clipOnly(op.clip);
    return os;
}

std::ostream& operator<<(std::ostream& os, const TextOp& op) {
    Out o{os};
    o << "Text " << op.pos << " " << op.text << " " << op.font << " " << op.color;
    // The background colour follows in both modes, although only the opaque one paints it; the
    // alignment prints as the number of its combined flags.
    os << (op.bkMode == BkMode::Opaque ? " opaque " : " transparent ");
    (o << op.bkColor << " align " << static_cast<int>(op.align)).clipOnly(op.clip);
    return os;
}

}  // namespace korvane::platform::testing
