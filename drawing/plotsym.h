#pragma once
// One chart symbol on its task line: its shape at its date on the line's symbol row, and its
// date and text labels at their placements (timescale/symd.h places them as values first, and
// they are drawn from those values). The drawing pass calls it for every slot of a line after
// the line's connectors; highlighting calls it for the labels alone, and can ask where any
// symbol's labels stand (SymbolLabelsAt) to see its neighbours'.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/drawing_context.h"
#include "timescale/symd.h"

namespace korvane {

struct AppState;

// PlotSym modes.
inline constexpr int kPlotSymNormal = 0;
inline constexpr int kPlotSymHighlight = 1;    // labels only, white on black
inline constexpr int kPlotSymDehighlight = 2;  // labels only, opaque in the text colours

// Draws the symbol in slot `slot` of line `line` on the output of the pass (hDCTmp), using the
// positions of the last ReCalc (line_mid, Win_X). Nothing is drawn for a symbol dated before
// the chart start or more than one day after its end, nor on the screen for one outside the
// task area. Needs the line group locked: otherwise "Program Error 03 - Contact Technical
// Support" and nothing is drawn.
void PlotSym(AppState& app, int line, int slot, int mode);

// The height of "AAAA" in each font the labels of one line use, measured once for the line
// rather than for each of its symbols.
struct SymbolLabelHeights {
    std::vector<std::pair<platform::Font, int>> measured;
};

// PlotSym for the symbols of one line in turn (the drawing pass), sharing the label heights.
void PlotSym(AppState& app, int line, int slot, int mode, SymbolLabelHeights& heights);

// Where PlotSym draws the labels of the symbol in slot `slot` of line `line`, measured on the
// output of the pass (its measuring context for metafiles), whose selected font is left as it
// was; nothing when PlotSym would draw nothing or the line group is not locked.
std::optional<SymbolLabels> SymbolLabelsAt(AppState& app, int line, int slot);

}  // namespace korvane
