#pragma once
// The symbol label dialogs: Symbol/Date Text (one symbol's date, hour, text and placements, or
// the placements of the selected symbols), Default Symbol/Date Text Placement and Set Symbol
// Date Display (the form every symbol date is shown in).
#include "platform/dialogs.h"

namespace korvane {

// The radio buttons of the four placement codes: placement runs Above, Middle, Below, Hide
// from its first number, justification Left, Center, Right from its first number.
struct PlacementButtons {
    int dateDisp;
    int dateJust;
    int textDisp;
    int textJust;
};
inline constexpr int kPlacementChoices = 4;      // Above, Middle, Below, Hide
inline constexpr int kJustificationChoices = 3;  // Left, Center, Right

// Control numbers of "SYMTEXT".
namespace symtext_dialog {
inline constexpr int kDate = 1600;
inline constexpr int kTime = 1601;
inline constexpr int kText = 1500;
inline constexpr int kOrder = 139;  // the date order beside the date field
inline constexpr PlacementButtons kButtons{1615, 1619, 1515, 1519};
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kDateLimit = 10;
inline constexpr int kTimeLimit = 4;
inline constexpr int kTextLimit = 60;
}  // namespace symtext_dialog

// Control numbers of "DSYMTEXT".
namespace dsymtext_dialog {
inline constexpr PlacementButtons kButtons{1614, 1618, 1514, 1518};
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
}  // namespace dsymtext_dialog

// Control numbers of "SYMDOPTS": button 100 + form for the forms -1 (hour) to 4.
namespace symdopts_dialog {
inline constexpr int kFormBase = 100;
inline constexpr int kFirst = 99;  // "Hour"
inline constexpr int kLast = 104;  // "Month "
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
}  // namespace symdopts_dialog

// "Symbol/Date Text".
const platform::DialogTemplate& SymTextTemplate();
// "Default Symbol/Date Text Placement".
const platform::DialogTemplate& DSymTextTemplate();
// "Set Symbol Date Display".
const platform::DialogTemplate& SymDOptsTemplate();

}  // namespace korvane
