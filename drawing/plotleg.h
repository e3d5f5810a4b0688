#pragma once
// The legend band of the page: its frame and, in rows and columns, each entry's symbols,
// connector sample and text lines. The places are computed as values (ComputeLegendLayout)
// and painted in a separate step (PlotLegend). The entries' text positions are kept in
// EachLeg_Plotx and EachLeg_Ploty for finding and highlighting them in the window.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace korvane {

struct AppState;

// Entries per row when LegAccross is 0 or above 10.
inline constexpr int kDefaultLegendAcross = 4;
inline constexpr int kMaxLegendAcross = 10;
// Characters of a legend text line.
inline constexpr int kLegendLineChars = 49;

enum class LegendFrame { None, Sides, Rounded };

// Where one entry is drawn. Symbols are placed in logical units; the connector's ends and
// the text's left edge are device x, the row is a device y.
struct LegendEntryPlace {
    int entry = 0;
    std::int32_t x = 0;           // logical x of the entry's column
    std::int32_t y = 0;           // logical y of the entry's row
    bool single = false;          // one symbol alone (symbol 1 or symbol 2), at symbolX
    std::int32_t symbolX = 0;     // logical x of the lone symbol: x + A
    std::int32_t left = 0;        // device x of symbol 1 and the connector's left end: x - A
    std::int32_t right = 0;       // device x of symbol 2 and the connector's right end: x + A
    std::int32_t connectorY = 0;  // device y of the connector: y x scaley
    std::int32_t textX = 0;       // device x of the text: x + B
    std::int32_t rowY = 0;        // device y of the row
};

struct LegendLayout {
    LegendFrame frame = LegendFrame::None;
    platform::Rect band;  // device units
    int across = kDefaultLegendAcross;
    int rows = 1;
    std::int32_t columnWidth = 0;  // logical
    std::int32_t rowHeight = 0;    // logical
    std::vector<LegendEntryPlace> entries;
};

// The number of entries in use (LegEnts + 1, within 0-15).
int LegendEntryCount(const AppState& app);

// The legend's places on the output of the pass, from the page areas of the last layout.
LegendLayout ComputeLegendLayout(const AppState& app);

// The y of a legend entry's first and second text line, from the y of the entry's text and
// the text height h: a lone first line stands at y; with a second line the first moves up by
// half a line and the second follows one line and a pixel lower.
struct LegendTextRows {
    int first = 0;
    int second = 0;
};
LegendTextRows LegendTextRowsAt(int y, int h, bool twoLines);

// A legend text line as shown: at most kLegendLineChars characters.
std::string LegendLine(const std::string& text);

// Draws the legend on the output of the pass (hDCTmp) and, on the screen, keeps each entry's
// text position (window coordinates) in EachLeg_Plotx and EachLeg_Ploty.
void PlotLegend(AppState& app);

}  // namespace korvane
