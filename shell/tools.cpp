/*
 * Lays out the toolbox as fixed geometry and paints it. HitTool turns a client point into an area
 * and a tool number, and ToolCellRect turns such a pair into the cell's rectangle, so the
 * numbering in the two has to stay in step. The Draw functions put down the background, the
 * highlighted cell, the samples or icons and then the grid lines, in that order. PaintToolbox runs
 * them from top to bottom with bDialog and hSymMarkFont changed for the duration, then puts both
 * back.
 */
#include "shell/tools.h"

#include <array>
#include <cstddef>

#include "drawing/font.h"
#include "drawing/makeobjs.h"
#include "drawing/showconn.h"
#include "drawing/showsym.h"
#include "shell/app_state.h"

namespace korvane {

namespace {

using platform::Point;
using platform::Rect;

constexpr int kSymbolColumns = 4;
constexpr int kConnectorRows = 5;
constexpr int kConnectorSplit = 40;  // right column from here
// Only the third centre is the exact middle of its 20-pixel cell (50); the others stand a pixel or
// two off 10, 30 and 70.
constexpr std::array<int, kSymbolColumns> kSymbolX = {8, 31, 50, 69};
constexpr int kSymbolFirstY = 36;
// Both columns leave 9 pixels on either side of the sample: 9 to 31 in the cell 0 to 40, and 49 to
// 71 in the cell 40 to 80. Moving kConnectorSplit means moving the right pair too.
constexpr int kConnectorLeftX1 = 9;
constexpr int kConnectorLeftX2 = 31;
constexpr int kConnectorRightX1 = 49;
constexpr int kConnectorRightX2 = 71;
constexpr double kConnectorBand = 0.4;  // band unit of a connector tool's sample
constexpr int kConnectorBandRise = 6;   // the band's top above the cell's middle
constexpr int kTaskLinkTop = 209;
constexpr int kTaskLinkBottom = 239;
constexpr int kTaskLinkInset = 5;
constexpr int kMarkFontSize = 6;
constexpr int kThickLine = 2;
const platform::Color kLightGrey{192, 192, 192};

// The column of a symbol tool by x, its row by y (a y on a row's bottom belongs to it).
int SymbolColumn(int x) {
    if (x < 20) return 0;
    if (x < 40) return 1;
    if (x < 60) return 2;
    return 3;
}
int SymbolRow(int y) {
    // The bounds are 24 plus multiples of 20, written out, so a change to kModeRowBottom or
    // kToolCell has to be carried over here by hand.
    if (y <= 44) return 0;
    if (y <= 64) return 1;
    if (y <= 84) return 2;
    return 3;
}

// The current position stays at b, so a further lineTo carries the stroke on, as DrawLetterT does
// for its caret.
void Line(platform::DrawingContext& dc, Point a, Point b) {
    dc.moveTo(a);
    dc.lineTo(b);
}

void FillCell(platform::DrawingContext& dc, Rect r, platform::Color c) {
    dc.fillRect(r, platform::Brush{platform::BrushStyle::Solid, c});
}

// The mode icons, drawn in `ink`.
void DrawCross(platform::DrawingContext& dc, platform::Color ink) {
    constexpr int cx = 12;
    constexpr int cy = 12;
    constexpr int arm = 8;
    constexpr int half = 2;  // arms 4 pixels wide
    // The outline runs clockwise from the upper arm's left corner and spans 4 to 20 in both
    // directions.
    const std::array<Point, 12> p = {
        Point{cx - half, cy - arm}, {cx + half, cy - arm}, {cx + half, cy - half},
        {cx + arm, cy - half},      {cx + arm, cy + half}, {cx + half, cy + half},
        {cx + half, cy + arm},      {cx - half, cy + arm}, {cx - half, cy + half},
        {cx - arm, cy + half},      {cx - arm, cy - half}, {cx - half, cy - half}};
    dc.selectPen(platform::Pen{platform::PenStyle::Solid, 1, ink});
    dc.selectBrush(platform::Brush{platform::BrushStyle::Solid, ink});
    dc.polygon(p);
}

void DrawArrow(platform::DrawingContext& dc, platform::Color ink) {
    const std::array<Point, 7> p = {Point{31, 2}, {31, 19}, {35, 15}, {39, 22},
                                    {42, 20},     {38, 13}, {44, 13}};
    dc.selectPen(platform::Pen{platform::PenStyle::Solid, 1, ink});
    dc.selectBrush(platform::Brush{platform::BrushStyle::Solid, ink});
    dc.polygon(p);
}

void DrawLetterT(AppState& app, platform::DrawingContext& dc, platform::Color ink) {
    const bool insert = app.view.bInsertKeyOn;
    dc.selectPen(platform::Pen{platform::PenStyle::Solid, 1, ink});
    if (insert) {
        Line(dc, {55, 20}, {59, 14});
        dc.lineTo({63, 20});
    }
    dc.selectFont(platform::Font{"Arial", 16, 0, platform::kFontWeightBold});
    // Transparent, so that the cell's black or white fill shows round the letter.
    dc.setBkMode(platform::BkMode::Transparent);
    dc.setTextColor(ink);
    dc.setTextAlign(platform::text_align::kLeft | platform::text_align::kTop);
    // The caret ends at x 63, so the letter moves from 61 to 64 to clear it. The alignment set
    // above makes this point the text's top left corner.
    dc.textOut(insert ? Point{64, 5} : Point{61, 5}, "T");
}

}  // namespace

std::optional<ToolHit> HitTool(int x, int y) {
    // Past this test x is at most 79 and y at most 243, which keeps the tool numbers computed
    // below within their areas.
    if (x < 0 || x >= kToolboxClientWidth || y < 0 || y >= kTaskLinksBottom) return std::nullopt;
    // x 78 and 79 divide to 3, which min brings back to the last mode, 2.
    if (y < kModeRowBottom) return ToolHit{ToolArea::ModeRow, std::min(x / kModeCellWidth, 2)};
    if (y < kSymbolsBottom)
        return ToolHit{ToolArea::Symbols, SymbolRow(y) * kSymbolColumns + SymbolColumn(x)};
    if (y < kConnectorsBottom) {
        // Tools run down the left column, then down the right. For (50, 150) the row is (150 -
        // 104) / 20 = 2 and the right column adds 5, giving tool 7.
        const int row = (y - kSymbolsBottom) / kToolCell;
        return ToolHit{ToolArea::Connectors, row + (x > kConnectorSplit ? kConnectorRows : 0)};
    }
    return ToolHit{ToolArea::TaskLinks, x / kToolCell};
}

// Neighbouring areas share an edge: the bottom of one is the top of the next.
Rect ToolAreaRect(ToolArea area) {
    switch (area) {
        case ToolArea::ModeRow:
            return {0, 0, kToolboxClientWidth, kModeRowBottom};
        case ToolArea::Symbols:
            return {0, kModeRowBottom, kToolboxClientWidth, kSymbolsBottom};
        case ToolArea::Connectors:
            return {0, kSymbolsBottom, kToolboxClientWidth, kConnectorsBottom};
        case ToolArea::TaskLinks:
            break;
    }
    return {0, kConnectorsBottom, kToolboxClientWidth, kTaskLinksBottom};
}

// Symbols are numbered row by row, connectors column by column. The caller must pass a tool within
// the area's count, since the mode row uses it as an array index.
Rect ToolCellRect(ToolHit cell) {
    const int t = cell.tool;
    switch (cell.area) {
        case ToolArea::ModeRow: {
            // Mode m runs from edges[m] to edges[m + 1], hence four edges for three cells; their
            // widths are 27, 26 and 27.
            constexpr std::array<int, 4> edges = {0, 27, 53, kToolboxClientWidth};
            const auto m = static_cast<std::size_t>(t);
            return {edges[m], 0, edges[m + 1], kModeRowBottom};
        }
        case ToolArea::Symbols: {
            // Tool 6 is column 2 of row 1: left 40 and top 24 + 20 = 44, so its cell ends at 60
            // and 64.
            const int left = (t % kSymbolColumns) * kToolCell;
            const int top = kModeRowBottom + (t / kSymbolColumns) * kToolCell;
            return {left, top, left + kToolCell, top + kToolCell};
        }
        case ToolArea::Connectors: {
            const int left = t >= kConnectorRows ? kConnectorSplit : 0;
            const int top = kSymbolsBottom + (t % kConnectorRows) * kToolCell;
            return {left, top, left + kConnectorSplit, top + kToolCell};
        }
        case ToolArea::TaskLinks:
            break;
    }
    return {t * kToolCell, kConnectorsBottom, (t + 1) * kToolCell, kTaskLinksBottom};
}

// Tool 6 gives (50, 56), two pixels below the middle of its cell.
Point SymbolToolCentre(int tool) {
    return {kSymbolX[static_cast<std::size_t>(tool % kSymbolColumns)],
            kSymbolFirstY + kToolCell * (tool / kSymbolColumns)};
}

// For tool 7 the cell is 144 to 164 high, so its middle is 154 and the band's top 148; x runs from
// 49 to 71.
ConnectorToolSample ConnectorToolSpan(int tool) {
    const Rect cell = ToolCellRect({ToolArea::Connectors, tool});
    const bool right = tool >= kConnectorRows;
    return {right ? kConnectorRightX1 : kConnectorLeftX1,
            right ? kConnectorRightX2 : kConnectorLeftX2,
            (cell.top + cell.bottom) / 2 - kConnectorBandRise};
}

// Tool 2 gives 45 to 55 across and 209 to 239 down, five pixels inside its cell on every side.
Rect TaskLinkToolSpan(int tool) {
    return {kToolCell * tool + kTaskLinkInset, kTaskLinkTop,
            kToolCell * tool + kToolCell - kTaskLinkInset, kTaskLinkBottom};
}

void DrawTools(AppState& app, platform::DrawingContext& dc) {
    const int mode = app.view.tools.Selected_Tool_Mode;
    for (int m = 0; m < 3; ++m)
        FillCell(dc, ToolCellRect({ToolArea::ModeRow, m}),
                 m == mode ? platform::kBlack : platform::kWhite);
    // The ink is the opposite of the cell's fill, so an icon shows in either state.
    const auto ink = [mode](int m) { return m == mode ? platform::kWhite : platform::kBlack; };
    DrawCross(dc, ink(0));
    DrawArrow(dc, ink(1));
    DrawLetterT(app, dc, ink(2));
    dc.selectPen(platform::Pen{platform::PenStyle::Solid, 1, platform::kBlack});
    Line(dc, {26, 0}, {26, kModeRowBottom});
    Line(dc, {53, 0}, {53, kModeRowBottom});
    dc.selectPen(platform::Pen{platform::PenStyle::Solid, kThickLine, platform::kBlack});
    Line(dc, {0, kModeRowBottom}, {kToolboxClientWidth, kModeRowBottom});
}

void DrawSymbols(AppState& app, platform::DrawingContext& dc) {
    const Rect area = ToolAreaRect(ToolArea::Symbols);
    // Filling the whole area also removes the previous highlight; anything drawn before this fill
    // would be lost.
    FillCell(dc, area, platform::kWhite);
    const int current = app.view.tools.SelectedSymbol;
    // A number out of range leaves the area without a highlighted cell.
    if (current >= 0 && current < kSymbolTools)
        FillCell(dc, ToolCellRect({ToolArea::Symbols, current}), kLightGrey);
    for (int t = 0; t < kSymbolTools; ++t) {
        const Point c = SymbolToolCentre(t);
        ShowSym(app, dc, c.x, c.y, false, ToolSymbolLook(app.format, t));
    }
    dc.selectPen(platform::Pen{platform::PenStyle::Solid, 1, platform::kBlack});
    for (int k = 1; k < 4; ++k) {
        Line(dc, {k * kToolCell, area.top}, {k * kToolCell, area.bottom});
        Line(dc, {0, area.top + k * kToolCell}, {kToolboxClientWidth, area.top + k * kToolCell});
    }
    Line(dc, {0, area.bottom}, {kToolboxClientWidth, area.bottom});
    // The white fill above starts at kModeRowBottom, where the thick line lies, so the line is
    // drawn again here; DrawTools may not run in the same paint.
    dc.selectPen(platform::Pen{platform::PenStyle::Solid, kThickLine, platform::kBlack});
    Line(dc, {0, kModeRowBottom}, {kToolboxClientWidth, kModeRowBottom});
}

void DrawConnectors(AppState& app, platform::DrawingContext& dc) {
    const Rect area = ToolAreaRect(ToolArea::Connectors);
    FillCell(dc, area, platform::kWhite);
    const int current = app.view.tools.SelectedConn;
    if (current >= 0 && current < kConnectorTools)
        FillCell(dc, ToolCellRect({ToolArea::Connectors, current}), kLightGrey);
    for (int t = 0; t < kConnectorTools; ++t) {
        const ConnectorToolSample s = ConnectorToolSpan(t);
        ConnectorSpan span;
        span.sample = true;
        span.x1 = s.x1;
        span.x2 = s.x2;
        span.y = s.y;
        span.h = kConnectorBand;
        ShowConn(app, dc, ToolConnectorLook(app.format, t), span);
    }
    dc.selectPen(platform::Pen{platform::PenStyle::Solid, 1, platform::kBlack});
    Line(dc, {kConnectorSplit, area.top}, {kConnectorSplit, area.bottom});
    for (int k = 1; k <= kConnectorRows; ++k)
        Line(dc, {0, area.top + k * kToolCell}, {kToolboxClientWidth, area.top + k * kToolCell});
}

void DrawVertConnectors(AppState& app, platform::DrawingContext& dc) {
    const Rect area = ToolAreaRect(ToolArea::TaskLinks);
    FillCell(dc, area, platform::kWhite);
    const int current = app.view.tools.SelectedVConn;
    if (current >= 0 && current < kTaskLinkTools)
        FillCell(dc, ToolCellRect({ToolArea::TaskLinks, current}), kLightGrey);
    for (int t = 0; t < kTaskLinkTools; ++t) {
        const Rect s = TaskLinkToolSpan(t);
        // The format's pattern and colour tables are indexed by tool number, so they need an entry
        // for each task-link tool.
        const auto k = static_cast<std::size_t>(t);
        ShowVconn(app, dc, s.left, s.top, s.right, s.bottom, true,
                  app.format.Tool_Vconn_LinePatt[k], app.format.Tool_Vconn_Color[k]);
    }
    dc.selectPen(platform::Pen{platform::PenStyle::Solid, 1, platform::kBlack});
    for (int k = 1; k < kTaskLinkTools; ++k)
        Line(dc, {k * kToolCell, area.top}, {k * kToolCell, area.bottom});
}

bool PaintToolbox(AppState& app, platform::DrawingContext& dc, Rect update) {
    if (app.view.bChildWindow) return false;
    // Both values are shared with other drawing code through app, so they are saved here and
    // restored before returning. The early return above comes before any change.
    const std::int16_t wasDialog = app.device.bDialog;
    const FontHandle wasFont = app.objects.hSymMarkFont;
    app.device.bDialog = 1;
    app.objects.hSymMarkFont = DoFont(app, app.format.SymMark_Font, 0, kMarkFontSize, 0);
    // The areas are stacked, so the top of the update alone decides: with a top of 110 the mode
    // row and the symbols are skipped. Its bottom is not looked at, so an update near the top
    // repaints everything.
    if (update.top < kModeRowBottom) DrawTools(app, dc);
    if (update.top < kSymbolsBottom) DrawSymbols(app, dc);
    if (update.top < kConnectorsBottom) DrawConnectors(app, dc);
    DrawVertConnectors(app, dc);
    app.objects.hSymMarkFont = wasFont;
    app.device.bDialog = wasDialog;
    return true;
}

void InvalidateToolbox(AppState& app, std::optional<Rect> rect) {
    if (app.sys.window != nullptr) app.sys.window->invalidateToolbox(rect);
}

}  // namespace korvane
