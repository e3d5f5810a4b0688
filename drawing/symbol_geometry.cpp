/*
 * Builds a symbol as a list of parts in units around its centre, where most shapes reach 100 units
 * and positive y lies below, and can map that list to device points. List order is painting order,
 * so a filled part can cover what came before it: the disc of mark 2 comes first, then the shape,
 * the letter and the other marks. Parts name only pen and brush roles, and the drawing code picks
 * the real objects. SymbolShapeUnits depends on its arguments alone, so its result can be kept and
 * reused at any position.
 */
#include "drawing/symbol_geometry.h"

#include <initializer_list>
#include <limits>

#include "shell/app_state.h"
#include "timescale/getxy.h"

namespace korvane {

namespace {

using platform::Point;

// Parts are built in symbol units, where every coordinate is a small integer.
SymbolPart Poly(std::initializer_list<Point> pts, SymBrush brush = SymBrush::Fill,
                SymPen pen = SymPen::Outline) {
    // The outlines given here do not repeat their first point, unlike the closed chains below.
    return SymbolPart{SymPartKind::Polygon, pen, brush, pts};
}

SymbolPart Box(int halfWidth, int halfHeight, SymBrush brush = SymBrush::Fill,
               SymPen pen = SymPen::Outline) {
    // Only the upper left and lower right corners are stored, and the drawing code reads exactly
    // these two points. Box(100, 40) runs from (-100, -40) to (100, 40).
    return SymbolPart{SymPartKind::Rectangle,
                      pen,
                      brush,
                      {Point{-halfWidth, -halfHeight}, Point{halfWidth, halfHeight}}};
}

SymbolPart Oval(int halfWidth, int halfHeight, SymBrush brush = SymBrush::Fill,
                SymPen pen = SymPen::Outline) {
    return SymbolPart{SymPartKind::Ellipse,
                      pen,
                      brush,
                      {Point{-halfWidth, -halfHeight}, Point{halfWidth, halfHeight}}};
}

SymbolPart Chain(std::initializer_list<Point> pts, SymPen pen = SymPen::Outline) {
    // A chain has no fill and is not closed by itself: a closed figure has to end on its first
    // point again.
    return SymbolPart{SymPartKind::Lines, pen, SymBrush::None, pts};
}

SymbolPart Diamond(int r, SymPen pen = SymPen::Outline) {
    return Poly({{-r, 0}, {0, -r}, {r, 0}, {0, r}}, SymBrush::Fill, pen);
}

void Add(SymbolShape& shape, std::initializer_list<SymbolPart> parts) {
    // Parts are appended, so each call paints over those before it.
    shape.parts.insert(shape.parts.end(), parts);
}

void AddCross(SymbolShape& shape, SymPen pen) {
    Add(shape, {Chain({{-100, -100}, {100, 100}}, pen), Chain({{-100, 100}, {100, -100}}, pen)});
}

void AddAsterisk(SymbolShape& shape, SymPen pen) {
    Add(shape, {Chain({{-100, 0}, {100, 0}}, pen), Chain({{0, 100}, {0, -100}}, pen),
                Chain({{100, 100}, {-100, -100}}, pen), Chain({{-100, 100}, {100, -100}}, pen)});
}

// The diamond of types 29 and 30 with its four arrow heads in the thick fill pen.
void AddTarget(SymbolShape& shape, SymPen diamondPen) {
    // The diamond reaches only 70 units, which leaves room for the arrow heads, whose tips stand
    // at 100 on each axis.
    const SymPen thick = SymPen::ThickFill;
    Add(shape, {Diamond(70, diamondPen), Chain({{-80, 20}, {-100, 0}, {-80, -20}}, thick),
                Chain({{-20, 80}, {0, 100}, {20, 80}}, thick),
                Chain({{80, 20}, {100, 0}, {80, -20}}, thick),
                Chain({{20, -80}, {0, -100}, {-20, -80}}, thick)});
}

void AddShape(SymbolShape& shape, int type) {
    // Types 41 to 59 draw the triangle of type 0, so 45 looks like 0, while 40 and 60 reach the
    // default case and add no shape.
    if (type >= 41 && type <= 59) type = 0;
    switch (type) {
        case 0:
            // Positive y is down, so this triangle points down and the one of type 1 points up.
            Add(shape, {Poly({{-100, -100}, {0, 100}, {100, -100}})});
            break;
        case 1:
            Add(shape, {Poly({{0, -100}, {-100, 100}, {100, 100}})});
            break;
        case 2:
            Add(shape, {Diamond(100)});
            break;
        case 3:
            Add(shape, {Oval(100, 100)});
            break;
        case 4:
            // Five tips and five inner corners alternate around the star, starting from the top
            // tip.
            Add(shape, {Poly({{0, -100},
                              {-21, -31},
                              {-95, -31},
                              {-35, 10},
                              {-55, 80},
                              {0, 38},
                              {55, 80},
                              {35, 10},
                              {95, -31},
                              {21, -31}})});
            break;
        case 5:
            Add(shape, {Box(100, 100)});
            break;
        case 6:
            AddCross(shape, SymPen::Outline);
            break;
        case 7:
            AddCross(shape, SymPen::ThickFill);
            break;
        case 8:
            Add(shape, {Poly({{100, -20},
                              {20, -20},
                              {20, -100},
                              {-20, -100},
                              {-20, -20},
                              {-100, -20},
                              {-100, 20},
                              {-20, 20},
                              {-20, 100},
                              {20, 100},
                              {20, 20},
                              {100, 20}})});
            break;
        case 9:
            Add(shape, {Poly({{95, -60},
                              {-30, 40},
                              {-35, 5},
                              {-70, -20},
                              {-90, 0},
                              {-52, 33},
                              {-50, 90},
                              {95, -15}})});
            break;
        case 10:
            // Types 10 and 13 are the same block arrow mirrored, pointing left and right. Types 11
            // and 12 are a second pair, pointing up and down.
            Add(shape, {Poly({{-20, -60},
                              {-100, 0},
                              {-20, 60},
                              {-20, 30},
                              {100, 30},
                              {100, -30},
                              {-20, -30}})});
            break;
        case 11:
            Add(shape,
                {Poly({{-40, 0}, {-80, 0}, {0, -100}, {80, 0}, {40, 0}, {40, 100}, {-40, 100}})});
            break;
        case 12:
            Add(shape,
                {Poly({{40, 0}, {80, 0}, {0, 100}, {-80, 0}, {-40, 0}, {-40, -100}, {40, -100}})});
            break;
        case 13:
            Add(shape, {Poly({{20, -60},
                              {100, 0},
                              {20, 60},
                              {20, 30},
                              {-100, 30},
                              {-100, -30},
                              {20, -30}})});
            break;
        case 14:
            Add(shape, {Box(100, 40)});
            break;
        case 15:
            // The white box has to come before the diagonals, or its filling would cover them.
            Add(shape, {Box(100, 100, SymBrush::White), Chain({{100, 100}, {-100, -100}}),
                        Chain({{-100, 100}, {100, -100}})});
            break;
        case 16:
            Add(shape, {Box(20, 100)});
            break;
        case 17:
            Add(shape, {Box(20, 50)});
            break;
        case 18:
            // The second polygon is drawn over the box and sticks out past its edge at 70, up to
            // 100 on the right.
            Add(shape,
                {Box(70, 70, SymBrush::White),
                 Poly({{90, -90}, {-10, -10}, {-20, -50}, {-42, -21}, {-22, 40}, {100, -45}})});
            break;
        case 19:
            // Both triangles are filled first, then both outlined, so that neither filling
            // covers the other's outline.
            Add(shape, {Poly({{0, -100}, {-100, 100}, {100, 100}}, SymBrush::White),
                        Poly({{-100, -100}, {0, 100}, {100, -100}}, SymBrush::White),
                        Chain({{0, -100}, {-100, 100}, {100, 100}, {0, -100}}),
                        Chain({{-100, -100}, {0, 100}, {100, -100}, {-100, -100}})});
            break;
        case 20:
            Add(shape, {Diamond(100), Chain({{0, 100}, {0, -100}}), Chain({{-100, 0}, {100, 0}})});
            break;
        case 21:
            // The outline crosses itself at the centre, which makes two triangles, left and right,
            // that meet at their tips. Putting the corners in order around the edge would give a
            // plain rectangle.
            Add(shape, {Poly({{100, -70}, {-100, 70}, {-100, -70}, {100, 70}})});
            break;
        case 22:
            AddAsterisk(shape, SymPen::Outline);
            break;
        case 23:
            AddAsterisk(shape, SymPen::ThickFill);
            break;
        case 24:
            // The box has a white pen as well as a white brush, so it clears the ground without a
            // visible frame. The closed triangle and the pole below it are drawn on top.
            Add(shape, {Box(100, 100, SymBrush::White, SymPen::White),
                        Chain({{30, -80}, {-70, -50}, {30, -20}, {30, -80}}),
                        Chain({{30, -20}, {30, 80}})});
            break;
        case 25:
            Add(shape, {Chain({{0, -100}, {0, 100}})});
            break;
        case 26:
            Add(shape, {Chain({{0, -40}, {0, 40}})});
            break;
        case 28:
            Add(shape, {Diamond(100, SymPen::DottedFill)});
            break;
        case 29:
            AddTarget(shape, SymPen::DottedFill);
            break;
        case 30:
            AddTarget(shape, SymPen::Outline);
            break;
        case 31:
            Add(shape, {Oval(60, 100)});
            break;
        case 33:
            Add(shape, {Oval(80, 100)});
            break;
        case 34:
            Add(shape, {Oval(100, 80)});
            break;
        case 35:
            // Types 35 and 36 are the right and left halves of the type 1 triangle, each closed
            // along the vertical middle line.
            Add(shape, {Poly({{0, -100}, {0, 100}, {100, 100}})});
            break;
        case 36:
            Add(shape, {Poly({{0, -100}, {-100, 100}, {0, 100}})});
            break;
        default:  // 27 and 32 (mark and letter only), 37-40, 60 and above, negative types
            break;
    }
}

// Adds the marks that lie over the shape. They are chains without filling, so the shape stays
// visible, and they reach past 100 units so that they show outside it. Marks 5 and 6 are mirrored
// strokes in the thick pen, and mark 1 is the stroke of 5 in the normal pen.
void AddMark(SymbolShape& shape, int mark) {
    const SymPen pen = SymPen::Mark;
    const SymPen thick = SymPen::ThickMark;
    switch (mark) {
        case 1:
            Add(shape, {Chain({{-80, -130}, {80, 130}}, pen)});
            break;
        case 3:
            // The fifth point repeats the first to close the square frame.
            Add(shape,
                {Chain({{-120, -120}, {-120, 120}, {120, 120}, {120, -120}, {-120, -120}}, pen)});
            break;
        case 4:
            Add(shape, {Chain({{-145, -145}, {145, -145}, {0, 145}, {-145, -145}}, pen)});
            break;
        case 5:
            Add(shape, {Chain({{-80, -130}, {80, 130}}, thick)});
            break;
        case 6:
            Add(shape, {Chain({{80, -130}, {-80, 130}}, thick)});
            break;
        case 7:
            // Two parallel strokes stand 100 units apart. Together they run from -100 to 160, so
            // the pair sits 30 units right of the centre.
            Add(shape,
                {Chain({{-100, -130}, {60, 130}}, thick), Chain({{0, -130}, {160, 130}}, thick)});
            break;
        case 8:
            Add(shape, {Chain({{-145, 145}, {145, 145}, {0, -145}, {-145, 145}}, pen)});
            break;
        default:  // 0 none; 2 is drawn behind the shape
            break;
    }
}

std::int32_t Sum(std::int32_t a, std::int32_t b) {
    // The sum is made in 64 bits and held to the int range, so 2147483600 plus 100 gives
    // 2147483647 and does not overflow.
    const std::int64_t s = std::int64_t{a} + b;
    if (s > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (s < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<std::int32_t>(s);
}

}  // namespace

SymbolShape SymbolShapeUnits(int type, int mark, bool letter) {
    SymbolShape shape;
    // This disc is filled white and, at 150 units, is larger than the shapes. Added any later, it
    // would hide the symbol.
    if (mark == 2) Add(shape, {Oval(150, 150, SymBrush::White, SymPen::Mark)});
    AddShape(shape, type);
    // The letter part carries one point, the anchor for the bottom of the text. The character
    // itself is not kept here, only whether there is one.
    if (letter)
        Add(shape, {SymbolPart{SymPartKind::Letter, SymPen::Outline, SymBrush::None, {{0, 90}}}});
    AddMark(shape, mark);
    return shape;
}

// Maps the unit shape in place, part by part, keeping the order. ShowSym does the same sums on its
// stored shapes, so a change to the mapping has to be made in both places.
SymbolShape ShowSymGeometry(const AppState& app, std::int32_t X, std::int32_t Y, int type, int mark,
                            bool letter) {
    SymbolShape shape = SymbolShapeUnits(type, mark, letter);
    // The centre is converted as a position and each point as a distance from it. With a centre at
    // 400 and -100 units scaled to -12, the point lands at 388.
    const std::int32_t cx = getx(app, X);
    const std::int32_t cy = gety(app, Y);
    for (SymbolPart& part : shape.parts) {
        for (Point& p : part.points) {
            p = Point{Sum(cx, getxfac(app, p.x)), Sum(cy, getyfac(app, p.y))};
        }
    }
    return shape;
}

}  // namespace korvane
