#pragma once
// The dialogs of the title block and its neighbours in the Setup and Text menus: the title
// lines, the column headings, the frame and background, and the options of a free-form text
// box.
#include "platform/dialogs.h"

namespace korvane {

// Control numbers of "TITLSCREEN".
namespace title_dialog {
inline constexpr int kFirstLine = 1600;  // 1600-1602, title lines 1-3
inline constexpr int kLeft = 1603;
inline constexpr int kCenter = 1604;
inline constexpr int kRight = 1605;
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kLineLimit = 99;  // characters of a title line
}  // namespace title_dialog

// Control numbers of "COLHEAD": the upper and lower line of each column's heading.
namespace colhead_dialog {
inline constexpr int kDescA = 101;
inline constexpr int kDescB = 102;
inline constexpr int kOpt1A = 103;
inline constexpr int kOpt1B = 104;
inline constexpr int kOpt2A = 105;
inline constexpr int kOpt2B = 106;
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kFieldLimit = 60;   // characters a field accepts
inline constexpr int kStoredLimit = 59;  // characters a heading line keeps
}  // namespace colhead_dialog

// Control numbers of "FRAME".
namespace frame_dialog {
inline constexpr int kBackground = 108;
inline constexpr int kFrameColor = 113;
inline constexpr int kThickness = 105;
inline constexpr int kRounded = 101;
inline constexpr int kSquare = 102;
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kItemHeight = 20;  // pixels of an owner-drawn list item
}  // namespace frame_dialog

// Control numbers of "FREETEXT".
namespace freetext_dialog {
inline constexpr int kBackground = 104;
inline constexpr int kDrawBorder = 106;
inline constexpr int kAllPages = 100;
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kItemHeight = 20;
}  // namespace freetext_dialog

// "Specify Title ": three title lines and their justification.
const platform::DialogTemplate& TitleScreenTemplate();
// "Column Headings": two lines for each of the three text columns.
const platform::DialogTemplate& ColHeadTemplate();
// "Frame/Background Options": background and frame colours, frame thickness and corners.
const platform::DialogTemplate& FrameTemplate();
// "Freeform Text Options": background colour, border and pages of a text box.
const platform::DialogTemplate& FreeTextTemplate();

}  // namespace korvane
