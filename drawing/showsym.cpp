#include "drawing/showsym.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <map>
#include <span>
#include <tuple>
#include <vector>

#include "drawing/makeobjs.h"
#include "drawing/symbol_geometry.h"
#include "shell/app_state.h"
#include "timescale/getxy.h"

namespace korvane {

namespace {

using platform::DrawingContext;

std::size_t Index(int colour) {
    return static_cast<std::size_t>(colour);
}

bool InDialog(const AppState& app) {
    return app.device.bDialog != 0;
}

bool OnPlotter(const AppState& app) {
    return app.device.Dev_Type == static_cast<int>(platform::Technology::Plotter);
}

// The white brush of the chart: the background colour on colour devices (and when printing in
// grey scale), the plain white brush elsewhere; the fixed white brush in dialogs.
BrushHandle WhiteBrush(const AppState& app) {
    const DrawingObjects& o = app.objects;
    if (InDialog(app)) return o.hWhiteBrushD;
    if (!IsMonochrome(app.device) || app.format.bGrayScale != 0) return o.hBackgroundBrushG;
    return o.hWhiteBrushG;
}

BrushHandle FillBrush(const AppState& app, const SymbolLook& look, bool hollow) {
    const DrawingObjects& o = app.objects;
    if (hollow) return o.hBackgroundBrushG;
    const std::size_t fill = Index(look.fillColor);
    if (look.fillPatt >= 1 && look.fillPatt <= kHatchStyles)
        return o.hHatchBrush[Index(look.fillPatt - 1)][fill];
    if (look.fillPatt == kSymbolFillWhite) return o.hWhiteBrushD;
    return o.hColorBrush[fill];
}

const PenHandle& PenOf(const SymbolObjects& o, SymPen role) {
    switch (role) {
        case SymPen::Mark:
            return o.mark;
        case SymPen::ThickFill:
            return o.thickFill;
        case SymPen::ThickMark:
            return o.thickMark;
        case SymPen::DottedFill:
            return o.dottedFill;
        case SymPen::White:
            return o.whitePen;
        case SymPen::Outline:
            break;
    }
    return o.outline;
}

void DrawLines(DrawingContext& dc, std::span<const platform::Point> points) {
    if (points.empty()) return;
    dc.moveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) dc.lineTo(points[i]);
}

platform::Rect Bounds(std::span<const platform::Point> points) {
    return platform::Rect{points[0].x, points[0].y, points[1].x, points[1].y};
}

// The letter stands centred on the symbol with its bottom 90 units below the centre; in a
// dialog sample it stands half its own height below the centre.
void DrawLetter(AppState& app, DrawingContext& dc, platform::Point anchor, std::int32_t X,
                std::int32_t Y, char letter) {
    SelectObj(dc, app.objects.hSymMarkFont);
    const char text[] = {letter, '\0'};
    platform::Point at = anchor;
    if (InDialog(app)) {
        at = platform::Point{getx(app, X), gety(app, Y) + dc.textExtent(text).cy / 2};
    }
    dc.setTextAlign(platform::text_align::kCenter | platform::text_align::kBottom);
    dc.setBkMode(platform::BkMode::Transparent);
    dc.textOut(at, text);
}

void DrawPart(DrawingContext& dc, const SymbolPart& part, std::span<const platform::Point> points,
              const SymbolObjects& o) {
    SelectObj(dc, PenOf(o, part.pen));
    if (part.brush == SymBrush::Fill) SelectObj(dc, o.fill);
    if (part.brush == SymBrush::White) SelectObj(dc, o.white);
    switch (part.kind) {
        case SymPartKind::Polygon:
            dc.polygon(points);
            break;
        case SymPartKind::Rectangle:
            dc.rectangle(Bounds(points));
            break;
        case SymPartKind::Ellipse:
            dc.ellipse(Bounds(points));
            break;
        case SymPartKind::Lines:
            DrawLines(dc, points);
            break;
        case SymPartKind::Letter:
            break;
    }
}

// The parts of a shape in symbol units (SymbolShapeUnits) are the same for every symbol of a
// type, mark and letter: they are made once, and every symbol only maps their points.
const SymbolShape& UnitShape(int type, int mark, bool letter) {
    // Types and marks outside their ranges draw like some inside them (or like nothing):
    // they are kept under their own numbers, which stay few.
    static std::map<std::tuple<int, int, bool>, SymbolShape> shapes;
    const auto key = std::make_tuple(type, mark, letter);
    auto it = shapes.find(key);
    if (it == shapes.end()) it = shapes.emplace(key, SymbolShapeUnits(type, mark, letter)).first;
    return it->second;
}

std::int32_t SaturatedSum(std::int32_t a, std::int32_t b) {
    const std::int64_t s = std::int64_t{a} + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        s, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The device points of a part of the symbol centred at device (cx, cy), as ShowSymGeometry
// maps them.
std::span<const platform::Point> DevicePoints(const AppState& app, const SymbolPart& part,
                                              std::int32_t cx, std::int32_t cy,
                                              std::vector<platform::Point>& out) {
    out.clear();
    for (const platform::Point& p : part.points)
        out.push_back(platform::Point{SaturatedSum(cx, getxfac(app, p.x)),
                                      SaturatedSum(cy, getyfac(app, p.y))});
    return out;
}

}  // namespace

SymbolLook ToolSymbolLook(const ChartFormat& f, int style) {
    if (style < 0 || style >= kSymbolTools) return SymbolLook{};
    const auto k = static_cast<std::size_t>(style);
    return SymbolLook{f.Tool_Sym_Type[k],     f.Tool_Sym_FillColor[k], f.Tool_Sym_Mark[k],
                      f.Tool_Sym_OutColor[k], f.Tool_Sym_MarkColor[k], f.Tool_Sym_FillPatt[k],
                      f.Tool_Sym_MarkLet[k]};
}

bool HasLetter(char letter) {
    return static_cast<unsigned char>(letter) > 32;
}

SymbolLook CorrectedLook(const AppState& app, const SymbolLook& look) {
    SymbolLook l = look;
    if (l.fillPatt < 0 || l.fillPatt > kHighestSymbolFill) l.fillPatt = 0;
    l.fillColor = static_cast<std::int16_t>(DrawColorIndex(app, l.fillColor));
    l.outColor = static_cast<std::int16_t>(DrawColorIndex(app, l.outColor));
    l.markColor = static_cast<std::int16_t>(DrawColorIndex(app, l.markColor));
    return l;
}

SymbolObjects SymObjects(const AppState& app, const SymbolLook& look, bool hollow) {
    const DrawingObjects& o = app.objects;
    const bool dialog = InDialog(app);
    const int black = ColorIndexOrBlack(app.format, app.format.black_index);
    SymbolObjects s;
    s.outline = o.hColorPen[Index(look.outColor)];
    s.mark = o.hColorPen[Index(look.markColor)];
    s.thickFill = o.hThickColorPen[Index(look.fillColor)];
    s.thickMark = o.hThickColorPen[Index(look.markColor)];
    s.dottedFill = o.hDottedColorPen[Index(dialog ? black : look.fillColor)];
    s.whitePen = dialog ? PenHandle{o.hWhitePenD} : o.hWhitePenG;
    s.fill = FillBrush(app, look, hollow);
    s.white = WhiteBrush(app);
    return s;
}

void ShowSym(AppState& app, DrawingContext& dc, std::int32_t X, std::int32_t Y, bool afterCurDate,
             const SymbolLook& look) {
    const SymbolLook l = CorrectedLook(app, look);
    const bool hollow = app.format.bSymDateSens != 0 && afterCurDate;
    const SymbolObjects objects = SymObjects(app, l, hollow);
    const SymbolShape& shape = UnitShape(l.type, l.mark, HasLetter(l.letter));
    const std::int32_t cx = getx(app, X);
    const std::int32_t cy = gety(app, Y);
    // Kept between calls, so that mapping the points allocates nothing.
    thread_local std::vector<platform::Point> points;

    dc.setBkMode(OnPlotter(app) ? platform::BkMode::Transparent : platform::BkMode::Opaque);
    for (const SymbolPart& part : shape.parts) {
        const std::span<const platform::Point> at = DevicePoints(app, part, cx, cy, points);
        if (part.kind == SymPartKind::Letter) {
            DrawLetter(app, dc, at.front(), X, Y, l.letter);
        } else {
            DrawPart(dc, part, at, objects);
        }
    }
    SelectObj(dc, objects.outline);
}

}  // namespace korvane
