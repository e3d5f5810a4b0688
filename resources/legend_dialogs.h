#pragma once
// The legend's dialogs: Legend Entry Edit (an entry's two text lines, its two symbol styles
// and its connector style, each with its switch) and Legend Options (entries per row and the
// frame).
#include "platform/dialogs.h"

namespace korvane {

// Control numbers of "LEGEDIT".
namespace legedit_dialog {
inline constexpr int kFirstLine = 2300;
inline constexpr int kSecondLine = 2307;
inline constexpr int kSymbol1Style = 2301;
inline constexpr int kConnectorStyle = 2302;
inline constexpr int kSymbol2Style = 2303;
inline constexpr int kSymbol1 = 2304;
inline constexpr int kConnector = 2305;
inline constexpr int kSymbol2 = 2306;
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kLineLimit = 49;   // characters of a text line
inline constexpr int kItemHeight = 30;  // pixels of a list entry
}  // namespace legedit_dialog

// Control numbers of "LEGOPTS".
namespace legopts_dialog {
inline constexpr int kPerRow = 102;
inline constexpr int kFrame = 101;
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kPerRowLimit = 2;
}  // namespace legopts_dialog

// "Legend Entry Edit": the two text lines, and the symbol 1, connector and symbol 2 styles
// as owner-drawn lists under their check boxes.
const platform::DialogTemplate& LegEditTemplate();
// "Legend Options": the entries per row and the legend frame.
const platform::DialogTemplate& LegOptsTemplate();

}  // namespace korvane
