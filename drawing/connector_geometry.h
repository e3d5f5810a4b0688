#pragma once
// The geometry of connectors and task links as plain values, in device units: bars and line
// chains, each with the pen and brush it is drawn with named by role. Painting
// (drawing/showconn.h) turns the roles into the pens and brushes of the style.
//
// A connector runs from x1 to x2 around the line's symbol row y in units of h device pixels:
// its band from y - 10h to y + 10h is the height of a symbol. Samples (toolbox, dialogs) use a
// band from their top T to T + 30h and two blocks that stand for the joined symbols.
#include <vector>

#include "platform/geometry.h"

namespace korvane {

inline constexpr int kConnectorShapes = 23;  // types 0-22

enum class ConnPartKind {
    Bar,    // points: top-left and bottom-right corner
    Lines,  // a chain of lines from the first point through the others
};

enum class ConnPen {
    Line,    // the style's line pen (its pattern and colour)
    Dotted,  // dotted, in the line colour
    Dashed,  // dashed, in the line colour
    Keep,    // the pen already selected (plotters)
    Black,   // the sample's symbol blocks
};

enum class ConnBrush {
    None,   // lines; and outlines without fill
    Fill,   // the fill colour and pattern
    Late,   // the hollow brush of a segment after the current date
    White,  // the sample's symbol blocks
};

struct ConnectorPart {
    ConnPartKind kind = ConnPartKind::Lines;
    ConnPen pen = ConnPen::Line;
    ConnBrush brush = ConnBrush::None;
    std::vector<platform::Point> points;
    friend bool operator==(const ConnectorPart&, const ConnectorPart&) = default;
};

struct ConnectorGeometry {
    std::vector<ConnectorPart> parts;
    friend bool operator==(const ConnectorGeometry&, const ConnectorGeometry&) = default;
};

// Bracket end modes: both end ticks; the left tick only (open on the right); the right tick
// only (open on the left).
inline constexpr int kEndsBoth = 0;
inline constexpr int kEndsOpenRight = 1;
inline constexpr int kEndsOpenLeft = 2;

// Whether a connector type is drawn as a bar (filled, outlined with the line pen).
bool IsBarConnector(int type);

// A connector of type 0-22 on the chart (a type outside that range draws as 0). late: the
// segment lies after the current date. plotter: bars of type 1 and 22 keep the selected pen
// when not late. pixel: the spacing of the three lines of type 21.
ConnectorGeometry ShowConnGeometry(int type, int x1, int y, int x2, double h, bool late,
                                   int endMode, bool plotter, int pixel);

// A connector sample: x1, x2 and the top y are in sample units, multiplied by the horizontal
// and vertical scale. With `frame` a frame outline comes first; two symbol blocks end it.
ConnectorGeometry ShowConnSampleGeometry(int type, int x1, int y, int x2, double h, double scalex,
                                         double scaley, int endMode, bool frame);

// A task link from (x1, y1) down to (x2, y2): down by half a row (d / 2), across, down.
ConnectorGeometry ShowVconnGeometry(int x1, int y1, int x2, int y2, int d);

}  // namespace korvane
