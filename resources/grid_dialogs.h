#pragma once
// The grid-line dialogs: Vertical Grid Options (which calendar boundaries carry a line, how
// often, in which line type and colour), and Horizontal Grid Options and Set Task Line Grid
// Options (the lines under the task lines, for the chart or for the selected lines).
#include "platform/dialogs.h"

namespace korvane {

// Control numbers of "VERTGRID": one row per kind of boundary.
namespace vertgrid_dialog {
struct Row {
    int check;
    int frequency;
    int lineType;
    int colour;
};
// Yearly, fiscal yearly, quarterly, monthly, weekly, daily, hourly.
inline constexpr int kKinds = 7;
inline constexpr Row kRows[kKinds] = {
    {1501, 1509, 1510, 1522}, {1530, 1531, 1533, 1532}, {1502, 1513, 1514, 1523},
    {1503, 1511, 1512, 1524}, {1504, 1515, 1516, 1525}, {1505, 1517, 1518, 1526},
    {1508, 1519, 1520, 1527},
};
inline constexpr int kOk = 1506;
inline constexpr int kCancel = 1507;
inline constexpr int kFrequencyLimit = 5;  // digits of a frequency
}  // namespace vertgrid_dialog

// Control numbers of "HORZGRID" and "HORZGRIDLINE".
namespace horzgrid_dialog {
inline constexpr int kGraph = 1508;
inline constexpr int kDesc = 1509;
inline constexpr int kOptCol1 = 1510;
inline constexpr int kOptCol2 = 1511;
inline constexpr int kLineType = 1513;
inline constexpr int kColour = 1515;
inline constexpr int kReset = 1516;  // only in "HORZGRIDLINE"
inline constexpr int kOk = 1506;
inline constexpr int kCancel = 1507;
}  // namespace horzgrid_dialog

// Pixels of an owner-drawn item of the grid dialogs' lists.
inline constexpr int kGridItemHeight = 25;
// The line types (pattern codes 0-3) a line-type list offers.
inline constexpr int kGridLineTypes = 4;

// "Vertical Grid Options".
const platform::DialogTemplate& VertGridTemplate();
// "Horizontal Grid Options": the chart's default.
const platform::DialogTemplate& HorzGridTemplate();
// "Set Task Line Grid Options": the selected lines, with "Reset to Default".
const platform::DialogTemplate& HorzGridLineTemplate();

}  // namespace korvane
