#pragma once
// The geometry of a symbol shape as plain values: the 37 shape types, the marks drawn behind
// and after them and the place of the letter, each part with the pen and brush it is drawn
// with named by role. Painting (drawing/showsym.h) turns the roles into the pens and brushes
// of the symbol's colours.
//
// Shapes are given in symbol units around the centre, y growing downward: 100 units are the
// half-size of a symbol. ShowSymGeometry maps them to device units with the symbol size and
// the device's pixel proportions (getxfac, getyfac).
#include <cstdint>
#include <vector>

#include "platform/geometry.h"

namespace korvane {

struct AppState;

inline constexpr int kSymbolShapeTypes = 37;
inline constexpr int kSymbolMarks = 9;

enum class SymPartKind {
    Polygon,    // filled and outlined, closed
    Rectangle,  // points: top-left and bottom-right corner
    Ellipse,    // points: the corners of its bounding rectangle
    Lines,      // a chain of lines from the first point through the others
    Letter,     // points: the letter's anchor (centre x, bottom y)
};

// The pens of a symbol, by role.
enum class SymPen {
    Outline,     // the outline colour
    Mark,        // the mark colour
    ThickFill,   // thick, in the fill colour
    ThickMark,   // thick, in the mark colour
    DottedFill,  // dotted, in the fill colour (black in dialogs)
    White,
};

// The brushes of a symbol, by role.
enum class SymBrush {
    None,   // lines and letters
    Fill,   // the fill colour and pattern (the background when the symbol is hollow)
    White,  // the white brush of the output
};

struct SymbolPart {
    SymPartKind kind = SymPartKind::Lines;
    SymPen pen = SymPen::Outline;
    SymBrush brush = SymBrush::None;
    std::vector<platform::Point> points;
    friend bool operator==(const SymbolPart&, const SymbolPart&) = default;
};

// The parts of one symbol in drawing order: a circle mark behind the shape, the shape, the
// letter, the marks over the shape.
struct SymbolShape {
    std::vector<SymbolPart> parts;
    friend bool operator==(const SymbolShape&, const SymbolShape&) = default;
};

// The shape of type `type` (0-36; 41-59 draw as 0, anything else draws nothing) with mark
// `mark` (0-8; any other draws none), in symbol units. With `letter` the letter's anchor
// (0, 90) stands between the shape and the marks.
SymbolShape SymbolShapeUnits(int type, int mark, bool letter);

// The same shape in device units for a symbol centred at logical (X, Y): the point (u, v)
// becomes (getx(X) + getxfac(u), gety(Y) + getyfac(v)).
SymbolShape ShowSymGeometry(const AppState& app, std::int32_t X, std::int32_t Y, int type, int mark,
                            bool letter);

}  // namespace korvane
