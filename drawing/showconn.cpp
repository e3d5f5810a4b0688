/*
 * Turns a connector style or a task link into pen, brush and line calls on the drawing context.
 * ShowConn corrects the style, picks the objects for the corrected look, gets the parts from the
 * geometry functions and draws them in the order given. The correction has to come first, because
 * the colours then index the object tables without a further check. ShowVconn takes a shorter
 * path, with one pen for the whole link and lines only.
 */
#include "drawing/showconn.h"

#include <algorithm>
#include <cstddef>

#include "drawing/connector_geometry.h"
#include "drawing/makeobjs.h"
#include "shell/app_state.h"
#include "timescale/getxy.h"

namespace korvane {

namespace {

using platform::DrawingContext;

constexpr int kHighestConnectorFill = 11;
constexpr int kConnectorHatches = 5;
constexpr int kSampleLinkRow = 40;
constexpr int kMinLinkRow = 5;

std::size_t Index(int colour) {
    return static_cast<std::size_t>(colour);
}

bool OnPlotter(const AppState& app) {
    return app.device.Dev_Type == static_cast<int>(platform::Technology::Plotter);
}

const PenHandle& PenOf(const ConnectorObjects& o, ConnPen role, const PenHandle& black) {
    switch (role) {
        case ConnPen::Dotted:
            return o.dotted;
        case ConnPen::Dashed:
            return o.dashed;
        case ConnPen::Black:
            return black;
        case ConnPen::Line:
        case ConnPen::Keep:
            break;
    }
    return o.line;
}

void DrawPart(AppState& app, DrawingContext& dc, const ConnectorPart& part,
              const ConnectorObjects& o) {
    // PenOf may return a reference to this handle, so it has to live until the pen is selected.
    const PenHandle black{app.objects.hBlackPenD};
    // A part marked Keep is drawn with the pen an earlier part selected, so the parts cannot be
    // reordered freely.
    if (part.pen != ConnPen::Keep) SelectObj(dc, PenOf(o, part.pen, black));
    if (part.kind == ConnPartKind::Lines) {
        dc.moveTo(part.points.front());
        for (std::size_t i = 1; i < part.points.size(); ++i) dc.lineTo(part.points[i]);
        return;
    }
    switch (part.brush) {
        case ConnBrush::Fill:
            SelectObj(dc, o.fill);
            break;
        case ConnBrush::Late:
            SelectObj(dc, o.late);
            break;
        case ConnBrush::White:
            dc.selectBrush(app.objects.hWhiteBrushD);
            break;
        case ConnBrush::None:
            dc.selectBrush(platform::Brush{platform::BrushStyle::Hollow, platform::kWhite});
            break;
    }
    // A part that is not a chain of lines holds two opposite corners of a rectangle.
    const platform::Point a = part.points[0];
    const platform::Point b = part.points[1];
    dc.rectangle(platform::Rect{a.x, a.y, b.x, b.y});
}

// The height of one task row in device units, for the horizontal run of a task link.
int LinkRow(const AppState& app) {
    // The lower limit of 1 keeps the division below from dividing by zero.
    const int perPage = std::max<int>(1, app.format.Lines_Per_Page);
    const std::int64_t span =
        std::int64_t{gety(app, app.geometry.GRAPH_BOT)} - gety(app, app.geometry.THRD_BOT);
    // With 30 lines per page, a span of 600 gives a row of 20, while a span of 100 gives 3 and is
    // raised to 5.
    return static_cast<int>(std::max<std::int64_t>(kMinLinkRow, span / perPage));
}

}  // namespace

ConnectorLook ToolConnectorLook(const ChartFormat& f, int style) {
    if (style < 0 || style >= kConnectorTools) return ConnectorLook{};
    const auto k = static_cast<std::size_t>(style);
    return ConnectorLook{f.Tool_Conn_Type[k], f.Tool_Conn_FillColor[k], f.Tool_Conn_FillPatt[k],
                         f.Tool_Conn_LinePatt[k], f.Tool_Conn_OutColor[k]};
}

ConnectorLook CorrectedLook(const AppState& app, const ConnectorLook& look) {
    ConnectorLook l = look;
    if (l.fillPatt < 0 || l.fillPatt > kHighestConnectorFill) l.fillPatt = 0;
    if (l.linePatt < kLineSolid || l.linePatt > kLineThick) l.linePatt = 0;
    l.fillColor = static_cast<std::int16_t>(DrawColorIndex(app, l.fillColor));
    l.lineColor = static_cast<std::int16_t>(DrawColorIndex(app, l.lineColor));
    // The offset comes off before the range check, so 103 becomes type 3. In the other order every
    // legend type would fail the check and turn into 0.
    if (l.type >= kLegendConnectorOffset) l.type = static_cast<std::int16_t>(l.type - 100);
    if (l.type < 0 || l.type >= kConnectorShapes) l.type = 0;
    // This tests the colour already corrected above. Index 0 is left as it is, and only higher
    // indexes turn black.
    if (IsMonochrome(app.device) && app.format.bGrayScale == 0 && l.fillColor > 0) {
        l.fillColor =
            static_cast<std::int16_t>(ColorIndexOrBlack(app.format, app.format.black_index));
    }
    return l;
}

ConnectorObjects ConnObjects(const AppState& app, const ConnectorLook& look) {
    const DrawingObjects& o = app.objects;
    ConnectorObjects c;
    c.line = GetPen(app, look.linePatt, look.lineColor);
    c.dotted = o.hDottedColorPen[Index(look.lineColor)];
    c.dashed = o.hDashedColorPen[Index(look.lineColor)];
    // Patterns 1 to 5 pick hatches 0 to 4. Pattern 0 and patterns 6 to 11, which CorrectedLook
    // lets through, fill solid.
    if (look.fillPatt >= 1 && look.fillPatt <= kConnectorHatches) {
        c.fill = o.hHatchBrush[Index(look.fillPatt - 1)][Index(look.fillColor)];
    } else {
        c.fill = o.hColorBrush[Index(look.fillColor)];
    }
    c.late = o.hWhiteBrushG;
    // On a monochrome device the late brush is the background brush with grey scale on, else the
    // solid brush of the format's white index.
    if (IsMonochrome(app.device)) {
        const int white = ColorIndexOrBlack(app.format, app.format.white_index);
        c.late = app.format.bGrayScale != 0 ? o.hBackgroundBrushG : o.hColorBrush[Index(white)];
    }
    return c;
}

void ShowConn(AppState& app, DrawingContext& dc, const ConnectorLook& look,
              const ConnectorSpan& span) {
    // This reads the look as passed in, because CorrectedLook takes off the offset that marks a
    // legend type.
    const bool legend = span.legend || look.type >= kLegendConnectorOffset;
    const ConnectorLook l = CorrectedLook(app, look);
    const ConnectorObjects objects = ConnObjects(app, l);
    dc.setBkMode(platform::BkMode::Opaque);

    ConnectorGeometry geometry;
    if (span.sample) {
        geometry = ShowConnSampleGeometry(l.type, span.x1, span.y, span.x2, span.h, span.scalex,
                                          span.scaley, span.endMode, span.frame);
    } else {
        // The test is on the left end alone: a segment that starts before the current date and
        // runs past it is not late. Sample mode has no late state.
        const bool late = span.x1 >= span.curDatePos && app.format.bConnDateSens != 0 && !legend;
        // Type 21's three lines stand a logical unit apart, at least a pixel.
        const int pixel = std::max(1, gety(app, 1));
        geometry = ShowConnGeometry(l.type, span.x1, span.y, span.x2, span.h, late, span.endMode,
                                    OnPlotter(app), pixel);
    }
    for (const ConnectorPart& part : geometry.parts) DrawPart(app, dc, part, objects);
}

void ShowVconn(AppState& app, DrawingContext& dc, int x1, int y1, int x2, int y2, bool sample,
               int linePatt, int lineColor) {
    SelectObj(dc, GetPen(app, linePatt, DrawColorIndex(app, lineColor)));
    // The geometry gets the whole row height, and the half-row steps of the link are worked out
    // from it.
    const int d = sample ? kSampleLinkRow : LinkRow(app);
    if (y2 < 0) y2 = gety(app, app.geometry.GRAPH_BOT);
    const ConnectorGeometry geometry = ShowVconnGeometry(x1, y1, x2, y2, d);
    for (const ConnectorPart& part : geometry.parts) {
        dc.moveTo(part.points.front());
        for (std::size_t i = 1; i < part.points.size(); ++i) dc.lineTo(part.points[i]);
    }
}

}  // namespace korvane
