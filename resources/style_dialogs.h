#pragma once
// The text style dialogs: Set Type Style and Size (the selected element), Set Default Type
// Style and Size (a default kind of text), Set Default Chart Type Style and Size (the chart's
// default, without sizes), and Set Individual Text Size and Set Individual Symbol Text Size
// (the selected lines' descriptions or the selected symbols' texts).
#include "platform/dialogs.h"

namespace korvane {

// Control numbers of "FONTSET", "DEFTEXT", "DEFTEXT2", "SIZESET" and "SIZESET2".
namespace fontset_dialog {
inline constexpr int kFaceList = 1601;
inline constexpr int kSizeList = 1602;  // absent in "DEFTEXT2"
inline constexpr int kColour = 1609;    // absent in "SIZESET2"
inline constexpr int kBold = 1604;
inline constexpr int kItalic = 1603;
inline constexpr int kUnderline = 1611;
inline constexpr int kReset = 111;       // only in "FONTSET"
inline constexpr int kFaceLabel = 1607;  // the individual dialogs show their face here
inline constexpr int kSizeReset = 1608;  // "Reset to Default" of the individual dialogs
inline constexpr int kOk = 1605;
inline constexpr int kCancel = 1606;
inline constexpr int kColourItemHeight = 20;  // pixels of a colour list item
inline constexpr int kFirstColourData = 100;  // item data of palette colour 0
}  // namespace fontset_dialog

const platform::DialogTemplate& FontSetTemplate();
const platform::DialogTemplate& DefTextTemplate();
const platform::DialogTemplate& DefText2Template();
const platform::DialogTemplate& SizeSetTemplate();
const platform::DialogTemplate& SizeSet2Template();

}  // namespace korvane
