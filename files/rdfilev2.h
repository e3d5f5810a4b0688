#pragma once
// Reading a version-2 chart file ("KORVA", "KV2C ", "KV214"): one file that holds the chart's
// format and its lines, with the old numbering of symbols, connectors, legend entries and date
// headings converted into the current settings.
#include <array>
#include <cstdint>

#include "files/file_fields.h"
#include "shell/app_state.h"

namespace korvane {

inline constexpr int kV2DateHeadingSwitches = 11;

// Reads a version-2 chart whose tag has been taken already, replacing the chart: its format
// (the settings the file does not name keep the values the read started with), its toolbox
// rebuilt from the styles the file uses, and its lines. The file names no template, so the
// format read is marked as an unsaved template without a name. Lines past the 3000-line
// limit are skipped after message 74.
// 1 when read, also when it ends where older files end: after the lines (the legend layout
// keeps its values) or, in a file without lines, before them. 0 when read in part, quietly:
// the file ends before the lines it counts (a negative heading or grid switch; the chart then
// has no lines), or, after message 45, the line store could not be enlarged (the lines read so
// far stay). -1 when the file is damaged or a store could not be had. A version-2 file is never
// merged: the tag dispatch refuses that first (its own format and toolbox could not carry the
// chart's symbols over).
int RdFileV2(AppState& app, FieldReader& in, bool merge);

// The version numbers of version-2 charts: "KORVA" 10, "KV2C " and "KV214" 21.
bool IsVersion2Chart(int versno);

// Tells the user that a version-2 chart can't be merged into the open chart, and gives -2
// (nothing read).
int RefuseVersion2Merge(AppState& app);

// The old fixed date-heading rows, in file order: years, fiscal years, numbered years,
// quarters, month names, month numbers, week numbers, week end days, week start days, days of
// the month, weekdays. Each switch that is on takes the next heading level, up to level 2,
// which later ones replace; the units of the other levels become 0 (none).
void ApplyV2DateHeadings(ChartFormat& f,
                         const std::array<std::int16_t, kV2DateHeadingSwitches>& switches);

}  // namespace korvane
