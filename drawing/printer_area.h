#pragma once
// The printable size of the current printer (xptr_inch, yptr_inch), against which the screen
// decides whether the page is shown at full size or at 95 percent.
namespace korvane {

struct AppState;

// Letter paper less quarter-inch margins, used when no printer can be asked.
inline constexpr double kLetterPrintableLong = 10.5;
inline constexpr double kLetterPrintableShort = 8.0;

// Asks the printer service for the printable area of the current printer (CurPrinter; the
// default printer when that is empty). Without a printer service, without a printer or with
// an area that is not above 0 in both directions, the printable area of letter paper is
// taken, turned like the chart's paper (landscape when the paper is wider than high).
void ReadPrintableArea(AppState& app);

}  // namespace korvane
