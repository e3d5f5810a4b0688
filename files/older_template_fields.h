#pragma once
// Reading rules that the older template version and the version-2 chart file (which holds its
// format itself) share with the current template: the zoom, the display switches, the paper
// and column sizes, the background colour, the lines per page and the legend height.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "files/file_fields.h"
#include "shell/app_state.h"

namespace korvane {

// Mag_Factor: negative fails; the View menu's item of the zoom read is checked.
bool ReadZoomField(AppState& app, FieldReader& in);

// bPageNo, bCurDate, bSymDateSens, bConnDateSens: below -1 fails; "Page &Numbers" is checked
// when bPageNo is not 0.
bool ReadDisplaySwitches(AppState& app, FieldReader& in);

// xuser_inch, yuser_inch, Col1_Width, OptCol1_Width, OptCol2_Width, Sym_Size: below -1.0 fails.
// The chart's size follows from the paper (0.7 inch less each way), since these files hold
// none.
bool ReadPaperAndSizes(ChartFormat& f, FieldReader& in);

// The connector and symbol tools, as read: no value of theirs fails.
void ReadToolDefaults(ChartFormat& f, FieldReader& in);

// DefaultSym1, DefaultMark, DefaultConn, the four symbol date and text placements,
// DefaultSymDate_Type, bFrame_Rounded, Frame_Thickness: taken as read.
void ReadSymbolDefaults(ChartFormat& f, FieldReader& in);

// A colour read where 0 stands for the palette's black.
std::int16_t BlackIfZero(const AppState& app, int color);

// The background colour read: after start-up, one outside the palette, or any on a display
// of fewer than 3 colours, becomes white, and the window is painted again in it.
void SetBackgroundColor(AppState& app, int color);

// LegEnts, then each legend entry's two texts, symbol and connector types and switches. A
// count below -1 or past the last entry, or a damaged text, fails.
bool ReadLegendEntries(AppState& app, FieldReader& in);

// Lines_Per_Page: below 2 it becomes 2 and the read fails.
bool ReadLinesPerPage(ChartFormat& f, FieldReader& in);

// Legend_Ht: negative becomes 0 and fails; below 0.1 is 0 (no legend); above half the paper
// height is half the paper height.
bool ReadLegendHeight(ChartFormat& f, FieldReader& in);

// The part of a file from which on it may end: older, shorter files stopped there. Each read
// gives nothing once the file holds no complete field any more.
class OptionalFields {
  public:
    explicit OptionalFields(FieldReader& in) : in_(in) {}

    std::optional<int> Num();
    std::optional<double> Real();
    // A string field kept to its first `keep` bytes (and up to a zero byte). Nothing at the
    // end of the file, and nothing with `refused` set for a count above `limit` or below -1.
    std::optional<std::string> Text(int limit, std::size_t keep, bool& refused);

  private:
    FieldReader& in_;
};

// Each of the reads below, over the part of a template that may end, gives true to go on and
// false where the file (or a value that marks its end) stopped the read.

// HorzGrid_Type and HorzGrid_Color, then the grid switches, types, frequencies and colours,
// where a negative value marks the end of an older file.
bool ReadGridFields(ChartFormat& f, OptionalFields& tail);

// The date heading levels; a frequency outside 1 to 200 becomes 1.
bool ReadHeadingLevels(ChartFormat& f, OptionalFields& tail);

// A negative value read into `word` is replaced by `fallback` (if any) and ends the read.
bool ReadOrEnd(OptionalFields& tail, std::int16_t& word, std::optional<std::int16_t> fallback);

// The legend's layout and marks, the title justification and GenStartMon (negative is 1).
bool ReadLegendLayout(AppState& app, OptionalFields& tail);

}  // namespace korvane
