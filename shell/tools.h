#pragma once
// The toolbox's tools: the layout of its four areas (the mode row, 16 symbol tools, 10
// connector tools, 4 task-link tools) as values in its client coordinates (80 x 244), which
// cell a point falls in, and the painting of each area with the chart's own shape code.
#include <optional>

#include "platform/drawing_context.h"
#include "platform/geometry.h"

namespace korvane {

struct AppState;

// The areas of the toolbox, top to bottom; the number is the ToolMode a click there sets.
enum class ToolArea { ModeRow = 0, Symbols = 1, Connectors = 2, TaskLinks = 3 };

inline constexpr int kToolboxClientWidth = 80;
inline constexpr int kToolCell = 20;
inline constexpr int kModeRowBottom = 24;
inline constexpr int kSymbolsBottom = 104;
inline constexpr int kConnectorsBottom = 204;
inline constexpr int kTaskLinksBottom = 244;
inline constexpr int kModeCellWidth = 26;  // a click's mode is x / 26

// The cell under a client point: its area and its tool (the mode, in the mode row).
struct ToolHit {
    ToolArea area = ToolArea::ModeRow;
    int tool = 0;
    friend bool operator==(const ToolHit&, const ToolHit&) = default;
};

// The cell at (x, y); none below the task-link tools or outside the toolbox's width.
std::optional<ToolHit> HitTool(int x, int y);

// The rectangle of an area, and of one cell of it.
platform::Rect ToolAreaRect(ToolArea area);
platform::Rect ToolCellRect(ToolHit cell);

// Where the samples stand: a symbol tool's centre, a connector tool's span (left, right and
// the top of its band) and a task link's top and bottom corners.
platform::Point SymbolToolCentre(int tool);
struct ConnectorToolSample {
    int x1 = 0;
    int x2 = 0;
    int y = 0;
};
ConnectorToolSample ConnectorToolSpan(int tool);
platform::Rect TaskLinkToolSpan(int tool);

// The mode row: the current mode's cell black with its icon in white, the others white
// with black icons (a cross, an arrow, the letter "T", with a caret before it while insert
// mode is on), and the thick line under the row.
void DrawTools(AppState& app, platform::DrawingContext& dc);
// The tools of each kind with the current one's cell light grey, the lines between cells.
void DrawSymbols(AppState& app, platform::DrawingContext& dc);
void DrawConnectors(AppState& app, platform::DrawingContext& dc);
void DrawVertConnectors(AppState& app, platform::DrawingContext& dc);

// Paints the areas that the update rectangle reaches (the task-link tools always), with
// bDialog set and the symbol-mark font at 6 points meanwhile. While a modal operation holds
// the main window (bChildWindow) nothing is drawn and false is returned.
bool PaintToolbox(AppState& app, platform::DrawingContext& dc, platform::Rect update);

// Marks a rectangle of the toolbox's tools (its client coordinates; nullopt: all of them)
// for repainting.
void InvalidateToolbox(AppState& app, std::optional<platform::Rect> rect = std::nullopt);

}  // namespace korvane
