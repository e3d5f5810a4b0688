/*
 * Lays out the legend band and paints it. ComputeLegendLayout turns the page areas and the chart
 * format into a frame and a list of entry places without changing the program's state, and
 * PlotLegend paints from that list: the frame first, then each entry's connector, symbols and
 * text. The places depend on the current device mapping, so the output of the pass must be set up
 * first. On the screen, painting also records where each text stands in the window.
 */
#include "drawing/plotleg.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "drawing/connector_geometry.h"
#include "drawing/graphst.h"
#include "drawing/showconn.h"
#include "drawing/showsym.h"
#include "drawing/text_heights.h"
#include "shell/app_state.h"
#include "timescale/getxy.h"

namespace korvane {

namespace {

using platform::Point;

// Logical units taken off the band's width before it is divided into columns.
constexpr std::int32_t kColumnMargin = 30;
constexpr std::int32_t kRowMargin = 50;  // per tenth of the symbol size
// Logical units; keeps rows apart when many of them share a low band.
constexpr std::int32_t kMinRowHeight = 100;
constexpr std::int32_t kSymbolReach = 300;  // A: from the column to each symbol
constexpr std::int32_t kTextReach = 600;    // B: from the column to the text
// Only the height of this sample is used, so each entry gets the same line height whatever its own
// text is.
constexpr std::string_view kHeightSample = "ZZZZZZZZZZZZZZZZZZZZZZZZZ";

// Truncation toward zero, kept within 32 bits (a symbol size from a damaged template can be
// any number).
std::int32_t Trunc(double v) {
    constexpr double kLow = std::numeric_limits<std::int32_t>::min();
    constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
    // The negated tests also catch a value that is not a number, which fails each comparison and
    // so ends at the low limit. Casting such a value, or one out of range, would be undefined.
    if (!(v > kLow)) return std::numeric_limits<std::int32_t>::min();
    if (!(v < kHigh)) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v);
}

// The stored text positions are 16-bit, so a far position saturates: 40000 becomes 32767 instead
// of turning negative.
std::int16_t Word(std::int32_t v) {
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(v, -32768, 32767));
}

std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

// The result lies within 1 to kMaxLegendAcross, so the layout can divide by it. A setting of 0 or
// 12 gives 4.
int Across(const AppState& app) {
    const int a = app.format.LegAccross;
    return (a <= 0 || a > kMaxLegendAcross) ? kDefaultLegendAcross : a;
}

LegendFrame FrameOf(const ChartFormat& f) {
    if (f.LegOrient != 1) return LegendFrame::None;
    return f.bFrame_Rounded != 0 ? LegendFrame::Rounded : LegendFrame::Sides;
}

// Takes x and y in logical units but A and B as device distances, so x is mapped before they are
// added. With a device x of 100 and A 24.5, the left end is 75 and the right end 124.
LegendEntryPlace PlaceEntry(const AppState& app, int j, std::int32_t x, std::int32_t y, double A,
                            double B) {
    const ChartFormat& f = app.format;
    const std::size_t e = Index(j);
    LegendEntryPlace p;
    p.entry = j;
    p.x = x;
    p.y = y;
    const bool sym1 = f.bLegSym1[e] != 0;
    const bool sym2 = f.bLegSym2[e] != 0;
    const bool conn = f.bLegConn[e] != 0;
    // A lone symbol is centred in the sample's right half only without a connector; with one, it
    // stays at its own end of the line.
    p.single = !conn && (sym1 != sym2);
    const std::int32_t dx = getx(app, x);
    p.symbolX = getinvx(app, Trunc(dx + A));
    p.left = Trunc(dx - A);
    p.right = Trunc(dx + A);
    p.connectorY = Trunc(y * app.device.scaley);
    p.textX = Trunc(dx + B);
    p.rowY = gety(app, y);
    return p;
}

void PaintFrame(AppState& app, platform::DrawingContext& dc, const LegendLayout& layout) {
    SelectObj(dc, app.objects.hThickFramePen);
    const platform::Rect& b = layout.band;
    if (layout.frame == LegendFrame::Rounded) {
        SelectObj(dc, app.objects.hBackgroundBrushG);
        dc.roundRect(b, app.pass.Frame_Angle, app.pass.Frame_Angle);
    } else if (layout.frame == LegendFrame::Sides) {
        // Draws all four edges as an outline: down the left, along the bottom, up the right and
        // back along the top.
        dc.moveTo(Point{b.left, b.top});
        dc.lineTo(Point{b.left, b.bottom});
        dc.lineTo(Point{b.right, b.bottom});
        dc.lineTo(Point{b.right, b.top});
        dc.lineTo(Point{b.left, b.top});
    }
}

void PaintSymbols(AppState& app, platform::DrawingContext& dc, const LegendEntryPlace& p) {
    const ChartFormat& f = app.format;
    const std::size_t e = Index(p.entry);
    const bool sym1 = f.bLegSym1[e] != 0;
    // A lone symbol is drawn at symbolX, and the return keeps it from being drawn a second time at
    // its end place below.
    if (p.single) {
        const int style = sym1 ? f.EachLeg_SymType1[e] : f.EachLeg_SymType2[e];
        ShowSym(app, dc, p.symbolX, p.y, false, ToolSymbolLook(f, style));
        return;
    }
    // The connector comes before the symbols, so that these lie over its ends.
    if (f.bLegConn[e] != 0) {
        ConnectorSpan span;
        span.scalex = app.device.scalex;
        span.scaley = app.device.scaley;
        span.x1 = p.left;
        span.y = p.connectorY;
        span.x2 = p.right;
        span.h = app.device.scaley * 10.0 * f.Sym_Size;
        span.endMode = kEndsBoth;
        span.legend = true;
        ShowConn(app, dc, ToolConnectorLook(f, f.EachLeg_ConnType[e]), span);
    }
    if (sym1)
        ShowSym(app, dc, getinvx(app, p.left), p.y, false,
                ToolSymbolLook(f, f.EachLeg_SymType1[e]));
    if (f.bLegSym2[e] != 0)
        ShowSym(app, dc, getinvx(app, p.right), p.y, false,
                ToolSymbolLook(f, f.EachLeg_SymType2[e]));
}

void PaintText(AppState& app, platform::DrawingContext& dc, const LegendEntryPlace& p, int h) {
    ChartFormat& f = app.format;
    const ViewState& v = app.view;
    const std::size_t e = Index(p.entry);
    const std::string first = LegendLine(f.EachLeg_Text[e]);
    const std::string second = LegendLine(f.EachLegLine2_Text[e]);
    const std::int32_t scrollX = v.xChar * v.nHscrollPos;
    const std::int32_t scrollY = v.yChar * v.nVscrollPos;
    const std::int32_t plotx = p.textX - scrollX;
    // Raises the text by a third of its height from the row and takes off the scroll. With rowY
    // 300, h 16 and no scroll it is 295.
    const std::int32_t ploty = p.rowY - h / 3 - scrollY;
    // Only the screen's positions are the window's: finding and highlighting read them.
    if (app.device.hdctyp == kOutScreen) {
        f.EachLeg_Plotx[e] = Word(plotx);
        f.EachLeg_Ploty[e] = Word(ploty);
    }
    if (app.device.Num_Colors > 2) KvnSetTxtColor(app, dc, f.LegText_Color);
    // The scroll is added back because drawing uses page positions, while the stored pair uses
    // window positions. With textX 500 and a scroll of 80, 420 is stored and 500 is drawn at.
    const LegendTextRows rows = LegendTextRowsAt(ploty + scrollY, h, !second.empty());
    const int x = plotx + scrollX;
    if (!first.empty()) GraphString(dc, first, x, rows.first, 0, 0);
    if (!second.empty()) GraphString(dc, second, x, rows.second, 0, 0);
}

}  // namespace

// LegEnts is the index of the last entry, so -1 means none and 3 means four. The limits keep entry
// numbers inside the legend arrays.
int LegendEntryCount(const AppState& app) {
    return std::clamp<int>(app.view.LegEnts, -1, kLegendEntries - 1) + 1;
}

LegendTextRows LegendTextRowsAt(int y, int h, bool twoLines) {
    // For y 100 and h 16, two lines stand at 92 and 109. A single line leaves both at 100, and the
    // second is not used.
    if (!twoLines) return LegendTextRows{y, y};
    const int first = y - h / 2;
    return LegendTextRows{first, first + h + 1};
}

std::string LegendLine(const std::string& text) {
    const std::string line = text.substr(0, std::min<std::size_t>(text.size(), kLegendLineChars));
    // Stops at a NUL inside the text; without one, find returns npos and the whole line is kept.
    return line.substr(0, line.find('\0'));
}

LegendLayout ComputeLegendLayout(const AppState& app) {
    const PageGeometry& g = app.geometry;
    const ChartFormat& f = app.format;
    LegendLayout layout;
    layout.frame = FrameOf(f);
    layout.band = platform::Rect{getx(app, g.CHART_LEFT), gety(app, g.LEG_TOP),
                                 getx(app, g.CHART_RT), gety(app, g.LEG_BOT)};
    const int count = LegendEntryCount(app);
    // Frame and band are already filled in, so an empty legend still gets its frame.
    if (count == 0) return layout;

    const int a = Across(app);
    layout.across = a;
    // Rounds up to whole rows: 10 entries at 4 across need 3.
    layout.rows = std::max(1, count / a + (count % a != 0 ? 1 : 0));
    layout.columnWidth = Trunc(static_cast<double>(g.CHART_RT - g.CHART_LEFT - kColumnMargin) / a);
    const std::int32_t top = g.LEG_TOP + kRowMargin * app.device.Sym_SizeT;
    // When the division gives less than the minimum, the rows keep it and may run past the band's
    // bottom: 250 units for 3 rows give 83, raised to 100.
    layout.rowHeight = std::max(kMinRowHeight, (g.LEG_BOT - top) / layout.rows);

    const double A = gety(app, kSymbolReach) * f.Sym_Size;
    const double B = gety(app, kTextReach) * f.Sym_Size;
    // The first column starts B inside the band. As B is twice A before rounding, the left symbol,
    // A to the left of the column, still falls within the band.
    const std::int32_t x0 = getinvx(app, Trunc(getx(app, g.CHART_LEFT) + B));
    std::int32_t x = x0;
    std::int32_t y = top;
    int column = 0;
    for (int j = 0; j < count; ++j) {
        layout.entries.push_back(PlaceEntry(app, j, x, y, A, B));
        x += layout.columnWidth;
        // Entries fill a row from left to right, then go back to x0 one row lower.
        if (++column >= a) {
            column = 0;
            x = x0;
            y += layout.rowHeight;
        }
    }
    return layout;
}

void PlotLegend(AppState& app) {
    if (app.device.hDCTmp == nullptr) return;
    platform::DrawingContext& dc = *app.device.hDCTmp;
    const LegendLayout layout = ComputeLegendLayout(app);
    PaintFrame(app, dc, layout);
    if (layout.entries.empty()) return;
    for (const LegendEntryPlace& p : layout.entries) {
        PaintSymbols(app, dc, p);
        // The legend font has to be selected before the sample is measured, since the height h
        // places the text.
        SelectTextFont(app, dc, app.objects.hLegendFont);
        const int h = MeasureText(app, dc, kHeightSample).cy;
        PaintText(app, dc, p, h);
    }
}

}  // namespace korvane
