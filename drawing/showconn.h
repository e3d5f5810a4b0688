#pragma once
// Painting one connector or one task link: the style's colours and patterns corrected for the
// output, the pens and brushes of each role, and the parts of its geometry
// (drawing/connector_geometry.h). Used by the chart (drawing/plotconn.h), the legend, the
// toolbox and the connector dialogs.
#include <cstdint>
#include <limits>

#include "drawing/drawing_objects.h"
#include "platform/drawing_context.h"

namespace korvane {

struct AppState;
struct ChartFormat;

// What a connector style says about the look of a connector.
struct ConnectorLook {
    std::int16_t type = 0;  // shape 0-22; above 99: a legend sample of type - 100
    std::int16_t fillColor = kBlackIndex;
    std::int16_t fillPatt = 0;  // 0 solid, 1-5 hatch styles 0-4
    std::int16_t linePatt = 0;  // 0 solid, 1 dotted, 2 dashed, 3 thick
    std::int16_t lineColor = kBlackIndex;
    friend bool operator==(const ConnectorLook&, const ConnectorLook&) = default;
};

inline constexpr int kLegendConnectorOffset = 100;

// The look of toolbox connector style `style` (0-9); an unknown style gives the default look.
ConnectorLook ToolConnectorLook(const ChartFormat& format, int style);

// Where and how one connector is drawn.
struct ConnectorSpan {
    double scalex = 1.0;  // sample mode: multiply x1 and x2
    double scaley = 1.0;  // sample mode: multiply y
    int x1 = 0;           // device units on the chart, sample units in sample mode
    int y = 0;            // the symbol row; in sample mode the top of the band
    int x2 = 0;
    double h = 1.0;  // band unit in device pixels
    bool sample = false;
    int endMode = 0;      // brackets: kEndsBoth, kEndsOpenRight, kEndsOpenLeft
    bool frame = false;   // sample mode: frame the sample
    bool legend = false;  // a legend sample: never drawn as after the current date
    // The line's current-date position: a segment starting at or right of it is late
    // (drawn hollow or dotted) when bConnDateSens is set.
    std::int32_t curDatePos = std::numeric_limits<std::int32_t>::max();
};

// The pens and brushes a connector is drawn with, by role.
struct ConnectorObjects {
    PenHandle line;
    PenHandle dotted;
    PenHandle dashed;
    BrushHandle fill;
    BrushHandle late;
};

// The look as drawn: a fill pattern outside 0-11 and a line pattern outside 0-3 as 0, invalid
// colours black, the legend offset and an unknown type (as 0) taken off. Printing in colour
// on a printer of fewer than 3 colours makes every non-white colour black, and a device of 2
// colours or fewer fills in black unless bGrayScale is set.
ConnectorLook CorrectedLook(const AppState& app, const ConnectorLook& look);

// The objects of a corrected look.
ConnectorObjects ConnObjects(const AppState& app, const ConnectorLook& look);

// Draws one connector of the look over the span.
void ShowConn(AppState& app, platform::DrawingContext& dc, const ConnectorLook& look,
              const ConnectorSpan& span);

// Draws one task link from (x1, y1) to (x2, y2) with the pen of the line pattern and colour:
// down half a row, across, down. A row is 40 pixels in sample mode, else the height of a task
// line (at least 5 pixels); a negative y2 stands for the bottom of the task area.
void ShowVconn(AppState& app, platform::DrawingContext& dc, int x1, int y1, int x2, int y2,
               bool sample, int linePatt, int lineColor);

}  // namespace korvane
