/*
 * Works out the shapes of connectors, their samples and task links as lists of parts, without
 * painting anything. Each public drawing function makes a Builder with the two x ends, adds parts
 * in the order they are to appear in the list, and moves the result out at the end. Chart
 * connectors are measured from the symbol row in the middle of the band, samples from the top of
 * theirs, so the two switches use different offsets for the same type and have to be changed
 * together. Heights stay in double until the Builder turns them into whole device positions.
 */
#include "drawing/connector_geometry.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace korvane {

namespace {

using platform::Point;

// Device positions are truncated toward zero; NaN gives 0 and values beyond int the limit.
int Trunc(double v) {
    // This test has to come first: every comparison with NaN is false, so NaN would pass both
    // limit checks and reach a cast whose result is undefined.
    if (std::isnan(v)) return 0;
    if (v >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// Builds the parts of one connector between x1 and x2.
class Builder {
  public:
    Builder(int x1, int x2) : x1_(x1), x2_(x2) {}

    // Each edge is truncated by itself, so the height can differ by a pixel from the exact one.
    // Type 6 at y = 100 with h = 0.5 runs from 99 to 101.75, which becomes 99 to 101.
    void bar(double top, double bottom, ConnBrush brush, ConnPen pen = ConnPen::Line) {
        rect(Trunc(top), Trunc(bottom), x1_, x2_, brush, pen);
    }

    void rect(int top, int bottom, int left, int right, ConnBrush brush, ConnPen pen) {
        geometry_.parts.push_back(
            ConnectorPart{ConnPartKind::Bar, pen, brush, {Point{left, top}, Point{right, bottom}}});
    }

    void line(double level, ConnPen pen) {
        const int y = Trunc(level);
        chain({Point{x1_, y}, Point{x2_, y}}, pen);
    }

    // End ticks from the base level to the tip level, joined at the tip.
    void bracket(double base, double tip, int endMode, ConnPen pen) {
        // The tip may lie above or below the base. Type 2 at y = 100 with h = 1 has base 90 and
        // tip 80, giving (x1,90), (x1,80), (x2,80), (x2,90). A mode other than the two open ones
        // draws both ticks.
        const int b = Trunc(base);
        const int t = Trunc(tip);
        switch (endMode) {
            case kEndsOpenRight:
                chain({Point{x1_, b}, Point{x1_, t}, Point{x2_, t}}, pen);
                break;
            case kEndsOpenLeft:
                chain({Point{x1_, t}, Point{x2_, t}, Point{x2_, b}}, pen);
                break;
            default:
                chain({Point{x1_, b}, Point{x1_, t}, Point{x2_, t}, Point{x2_, b}}, pen);
                break;
        }
    }

    // The diagonals are two chains because a single chain would also draw a line between the end
    // of one and the start of the other.
    void cross(double top, double bottom, ConnPen pen) {
        const int t = Trunc(top);
        const int b = Trunc(bottom);
        chain({Point{x1_, t}, Point{x2_, b}}, pen);
        chain({Point{x1_, b}, Point{x2_, t}}, pen);
    }

    void chain(std::vector<Point> points, ConnPen pen) {
        geometry_.parts.push_back(
            ConnectorPart{ConnPartKind::Lines, pen, ConnBrush::None, std::move(points)});
    }

    // Moves the parts out, so it must be the last call on a Builder.
    ConnectorGeometry take() { return std::move(geometry_); }

  private:
    int x1_;
    int x2_;
    ConnectorGeometry geometry_;
};

// Both -1 and 23 become 0, so the switches below see types 0 to 22 only.
int ValidType(int type) {
    return type >= 0 && type < kConnectorShapes ? type : 0;
}

// The pen of the bars with their side lines (types 12, 13, 15).
ConnPen SideLinePen(int type) {
    if (type == 13) return ConnPen::Dashed;
    if (type == 15) return ConnPen::Dotted;
    return ConnPen::Line;
}

}  // namespace

// The list has to match the cases of ShowConnGeometry that call bar(). A type out of range gives
// false, which agrees with its being drawn as type 0, a plain line.
bool IsBarConnector(int type) {
    switch (type) {
        case 1:
        case 4:
        case 6:
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
        case 15:
        case 18:
        case 19:
        case 22:
            return true;
        default:
            return false;
    }
}

// The late flag dots the plain lines and brackets and gives bars the Late brush, while the outline
// of a bar stays solid. Types 14, 16, 17 and 21 look the same either way, as do the side lines of
// 12, 13 and 15.
ConnectorGeometry ShowConnGeometry(int type, int x1, int y, int x2, double h, bool late,
                                   int endMode, bool plotter, int pixel) {
    type = ValidType(type);
    Builder b(x1, x2);
    // With y = 100 and h = 0.5 the band runs from 95 to 105.
    const double T = y - 10 * h;
    const double B = y + 10 * h;
    const ConnPen linePen = late ? ConnPen::Dotted : ConnPen::Line;
    const ConnBrush barBrush = late ? ConnBrush::Late : ConnBrush::Fill;
    // The whole condition is evaluated before the question mark. The result is passed on by types
    // 1 and 22 alone; other bars use the default pen of bar().
    const ConnPen barPen =
        plotter && !late && (type == 1 || type == 22) ? ConnPen::Keep : ConnPen::Line;

    switch (type) {
        case 0:
            b.line(T, linePen);
            break;
        case 1:
            b.bar(T, B, barBrush, barPen);
            break;
        case 2:
            b.bracket(T, T - 10 * h, endMode, linePen);
            break;
        case 3:
            b.bracket(B, B + 10 * h, endMode, linePen);
            break;
        case 4:
            b.bar(y - 5 * h, y + 5 * h, barBrush);
            break;
        case 5:
            b.bracket(T, T - 20 * h, endMode, linePen);
            break;
        case 6:
            b.bar(y - 2 * h, y + 3.5 * h, barBrush);
            break;
        case 7:
            b.line(y, linePen);
            break;
        case 8:
            b.line(B, linePen);
            break;
        case 9:
            b.bar(y, B, barBrush);
            break;
        case 10:
            // At y = 100 and h = 1 the normal form is a bar from 105 to 110 under a line at 100.
            // The late form is one hollow bar over the same extent, 100 to 110, with no separate
            // line.
            if (late) {
                b.bar(y, B, barBrush);
            } else {
                b.bar(y + 5 * h, B, barBrush);
                b.line(y, ConnPen::Line);
            }
            break;
        case 11:
            if (late) {
                b.bar(T, B, barBrush);
            } else {
                b.bar(y, B, barBrush);
                b.line(T, ConnPen::Line);
            }
            break;
        case 12:
        case 13:
        case 15:
            b.bar(y - 2 * h, y + 3.5 * h, barBrush);
            b.line(y + 7 * h, SideLinePen(type));
            b.line(y - 7 * h, SideLinePen(type));
            break;
        case 14:
            b.line(y + 7 * h, ConnPen::Line);
            b.line(y - 7 * h, ConnPen::Line);
            break;
        case 16:
            b.cross(T, B, ConnPen::Line);
            break;
        case 17:
            b.cross(T, B, ConnPen::Dotted);
            break;
        case 18:
            b.bar(B, B + 10 * h, barBrush);
            break;
        case 19:
            b.bar(T, y, barBrush);
            break;
        case 20:
            b.bracket(B, B + 20 * h, endMode, linePen);
            break;
        case 21:
            // The spacing comes from pixel and not from h, so the three lines do not spread as the
            // row grows.
            b.line(y - pixel, ConnPen::Dashed);
            b.line(y, ConnPen::Dashed);
            b.line(y + pixel, ConnPen::Dashed);
            break;
        case 22:
            b.bar(y - 20 * h, y + 20 * h, barBrush, barPen);
            break;
        default:
            break;
    }
    return b.take();
}

ConnectorGeometry ShowConnSampleGeometry(int type, int x1, int y, int x2, double h, double scalex,
                                         double scaley, int endMode, bool frame) {
    type = ValidType(type);
    const int left = Trunc(x1 * scalex);
    const int right = Trunc(x2 * scalex);
    // The top is truncated before the offsets in h are added, so all parts start from the same
    // whole position. The vertical scale applies to y only; h is used as given.
    const int top = Trunc(y * scaley);
    const double T = top;
    const ConnBrush fill = ConnBrush::Fill;
    const ConnPen pen = ConnPen::Line;
    Builder b(left, right);

    if (frame) {
        // The frame reaches 40h to each side of the band's middle at T + 15h. That leaves 5h
        // beyond the tallest brackets, type 5 at T - 20h and type 20 at T + 50h.
        b.rect(Trunc(T - 25 * h), Trunc(T + 55 * h), Trunc(left - 15 * scalex),
               Trunc(right + 15 * scalex), ConnBrush::None, ConnPen::Line);
    }

    switch (type) {
        case 0:
            b.line(T, pen);
            break;
        case 7:
            b.line(T + 15 * h, pen);
            break;
        case 8:
            b.line(T + 30 * h, pen);
            break;
        case 1:
            b.bar(T, T + 30 * h, fill);
            break;
        case 2:
            b.bracket(T, T - 10 * h, endMode, pen);
            break;
        case 5:
            b.bracket(T, T - 20 * h, endMode, pen);
            break;
        case 3:
            b.bracket(T + 30 * h, T + 40 * h, endMode, pen);
            break;
        case 20:
            b.bracket(T + 30 * h, T + 50 * h, endMode, pen);
            break;
        case 4:
            b.bar(T + 5 * h, T + 25 * h, fill);
            break;
        case 6:
            b.bar(T + 10 * h, T + 20 * h, fill);
            break;
        case 9:
            b.bar(T + 15 * h, T + 30 * h, fill);
            break;
        case 10:
            b.bar(T + 22.5 * h, T + 30 * h, fill);
            b.line(T + 15 * h, pen);
            break;
        case 11:
            b.bar(T + 15 * h, T + 30 * h, fill);
            b.line(T, pen);
            break;
        case 12:
        case 13:
        case 15:
            b.bar(T + 10 * h, T + 20 * h, fill);
            b.line(T + 2 * h, SideLinePen(type));
            b.line(T + 28 * h, SideLinePen(type));
            break;
        case 14:
            b.line(T + 2 * h, pen);
            b.line(T + 28 * h, pen);
            break;
        case 16:
            b.cross(T, T + 30 * h, pen);
            break;
        case 17:
            b.cross(T, T + 30 * h, ConnPen::Dotted);
            break;
        case 18:
            b.bar(T + 30 * h, T + 50 * h, fill);
            break;
        case 19:
            b.bar(T, T + 15 * h, fill);
            break;
        case 21: {
            // The middle is truncated once and the neighbours are set one pixel from it, so the
            // three lines stay evenly spaced.
            const int mid = Trunc(T + 15 * h);
            b.line(mid - 1, ConnPen::Dashed);
            b.line(mid, ConnPen::Dashed);
            b.line(mid + 1, ConnPen::Dashed);
            break;
        }
        case 22:
            b.bar(T - 10 * h, T + 40 * h, fill);
            break;
        default:
            break;
    }

    // Blocks in place of the two joined symbols.
    const int blockTop = top;
    const int blockBottom = Trunc(T + 30 * h);
    const double half = 5 * scalex;
    // The blocks are added last, so painting in list order puts them over the connector's ends.
    // Each is centred on an end: with left = 40 and scalex = 1 the first spans 35 to 45.
    b.rect(blockTop, blockBottom, Trunc(left - half), Trunc(left + half), ConnBrush::White,
           ConnPen::Black);
    b.rect(blockTop, blockBottom, Trunc(right - half), Trunc(right + half), ConnBrush::White,
           ConnPen::Black);
    return b.take();
}

ConnectorGeometry ShowVconnGeometry(int x1, int y1, int x2, int y2, int d) {
    Builder b(x1, x2);
    // Integer division drops the half, so d = 15 goes down by 7. The last leg runs from this level
    // to y2 whichever of them is lower.
    const int across = y1 + d / 2;
    b.chain({Point{x1, y1}, Point{x1, across}, Point{x2, across}, Point{x2, y2}}, ConnPen::Line);
    return b.take();
}

}  // namespace korvane
