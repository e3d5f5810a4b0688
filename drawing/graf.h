#pragma once
// The drawing pass: one page of the chart on the current output (hdctyp: the main window, a
// printer page or band, a metafile file, the clipboard), in a fixed order: background and
// frame, date headings and vertical grid, horizontal grid, column separators, legend, page
// number, current-date label, titles and column headings, every task line of the page with
// its texts, connectors and symbols, the current-date line and the free-text boxes. On the
// screen only what the repaint rectangle (UpdateRect) needs is drawn.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace korvane {

struct AppState;

// RedrawType: what a screen repaint covers.
inline constexpr std::int16_t kRedrawAll = 0;
inline constexpr std::int16_t kRedrawTaskArea = 1;
inline constexpr std::int16_t kRedrawHeadings = 2;
inline constexpr std::int16_t kRedrawLegend = 3;
inline constexpr std::int16_t kRedrawHeadingsAndTop = 4;

// Descriptions shorter than this are padded with spaces to it.
inline constexpr std::size_t kMinColumnTextChars = 10;

// The entry point of every output: locks the line group and the font lists, runs
// DoTheGraph and leaves the locks as they were.
void PlotMC(AppState& app);

// The pass. Needs the line group and the font lists locked: otherwise "Program Error 03 -
// Contact Technical Support" and nothing is drawn. An output that cannot be started sets
// bMemoryLow and draws nothing.
void DoTheGraph(AppState& app);

// What a screen repaint of UpdateRect covers, from the window positions of THRD_BOT,
// GRAPH_BOT and MAJ_TOP of the previous layout: 0 when UpdateRect is the whole client area.
std::int16_t ClassifyRepaint(const AppState& app);

// Draws task line n: its description and optional column texts, its connectors and task
// links, its symbols. Needs the line group locked. `mode` is not used.
void RedrawLine(AppState& app, int mode, int n);

// A column text split at its first line break: line1 up to it, line2 every later character
// that is not a line break (each at most 79 characters); linecount 0 without a break, else 1.
struct TwoLines {
    std::string line1;
    std::string line2;
    int linecount = 0;
};
TwoLines GetTwoLines(std::string_view text);

}  // namespace korvane
