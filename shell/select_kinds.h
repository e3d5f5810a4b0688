#pragma once
// The kinds of selection Select_Flag holds: the one list of their numbers, for every part of
// the program that reads or sets the selection.
namespace korvane {

// Select_Flag values.
namespace select_kind {
inline constexpr int kNothing = -1;
inline constexpr int kLine = 1;
inline constexpr int kSymbol = 2;
inline constexpr int kLegend = 3;
inline constexpr int kTitle1 = 4;
inline constexpr int kTitle2 = 5;
inline constexpr int kTitle3 = 11;
inline constexpr int kTopRow1 = 6;  // the date-heading rows above the chart: 6, 7, 10, 15
inline constexpr int kTopRow2 = 7;
inline constexpr int kTopRow3 = 10;
inline constexpr int kTopRow4 = 15;
inline constexpr int kBottomRow1 = 21;  // the rows below the chart: 21-24
inline constexpr int kPageNumber = 8;
inline constexpr int kCurrentDate = 9;
inline constexpr int kColHead1 = 12;  // the column headings: 12, 13, 14
inline constexpr int kTextBox = 30;
}  // namespace select_kind

}  // namespace korvane
