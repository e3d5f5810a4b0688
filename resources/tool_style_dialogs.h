#pragma once
// The dialogs of the toolbox's styles: Symbol Options ("SymSel"), Connector Options
// ("ConnSel") and Vertical Connector Options ("VertConnSel"). Every list is an owner-drawn
// drop-down list without strings: each entry carries its code (0, 1, 2, ...) or, in colour
// lists, 100 + the palette index, and shows what it stands for as the chart draws it.
#include "platform/dialogs.h"

namespace korvane {

// Item data of a colour list entry: kColourEntryBase + the palette index.
inline constexpr int kColourEntryBase = 100;

// Control numbers of "SymSel".
namespace symsel_dialog {
inline constexpr int kType = 1000;
inline constexpr int kMark = 1001;
inline constexpr int kLetter = 1002;
inline constexpr int kFillColour = 1005;
inline constexpr int kOutColour = 1006;
inline constexpr int kSample = 1007;
inline constexpr int kMarkColour = 1009;
inline constexpr int kFillPattern = 1011;
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
// Entries of the lists: shape types 0-36, marks 0-8, fill patterns 0-7.
inline constexpr int kTypes = 37;
inline constexpr int kMarks = 9;
inline constexpr int kFillPatterns = 8;
// Pixels of an entry: the shape lists, the colour lists.
inline constexpr int kShapeItemHeight = 30;
inline constexpr int kColourItemHeight = 25;
}  // namespace symsel_dialog

// Control numbers of "ConnSel" and "VertConnSel" (the vertical dialog has the line colour,
// the line pattern and the sample).
namespace connsel_dialog {
inline constexpr int kType = 1000;
inline constexpr int kLineColour = 1001;
inline constexpr int kFillColour = 1002;
inline constexpr int kLinePattern = 1005;
inline constexpr int kFillPattern = 1006;
inline constexpr int kSample = 1008;
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
// Entries of the lists: connector shapes 0-22, line patterns 0-3, fill patterns 0-5.
inline constexpr int kTypes = 23;
inline constexpr int kLinePatterns = 4;
inline constexpr int kFillPatterns = 6;
// Pixels of an entry: the shape list, every other list, any other owner-drawn item.
inline constexpr int kTypeItemHeight = 40;
inline constexpr int kItemHeight = 20;
inline constexpr int kOtherItemHeight = 35;
}  // namespace connsel_dialog

// "Symbol Options".
const platform::DialogTemplate& SymSelTemplate();
// "Connector Options".
const platform::DialogTemplate& ConnSelTemplate();
// "Vertical Connector Options".
const platform::DialogTemplate& VertConnSelTemplate();

}  // namespace korvane
