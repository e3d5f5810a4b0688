#pragma once
// The Page Layout dialog (paper and chart size, column widths, legend height, lines per page)
// and the Go To Page dialog.
#include "platform/dialogs.h"

namespace korvane {

// Control numbers of "LAYOUT".
namespace layout_dialog {
inline constexpr int kPaperWidth = 1800;
inline constexpr int kPaperHeight = 1801;
inline constexpr int kChartWidth = 1820;
inline constexpr int kChartHeight = 1821;
inline constexpr int kDescWidth = 1802;
inline constexpr int kOptCol1Width = 1805;
inline constexpr int kOptCol2Width = 1806;
inline constexpr int kLegendHeight = 1804;
inline constexpr int kLinesPerPage = 1803;
inline constexpr int kOk = 1809;
inline constexpr int kCancel = 1810;
inline constexpr int kLengthLimit = 4;  // characters of a length field
inline constexpr int kLinesLimit = 2;   // characters of the lines-per-page field
}  // namespace layout_dialog

// Control numbers of "GOTOPAGE".
namespace gotopage_dialog {
inline constexpr int kPage = 5001;
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kPageLimit = 3;
}  // namespace gotopage_dialog

// "Page Layout": paper size, chart size, the three column widths, the legend height and the
// lines per page.
const platform::DialogTemplate& LayoutTemplate();
// "Go To Page #": the page number field.
const platform::DialogTemplate& GoToPageTemplate();

}  // namespace korvane
