#pragma once
// The Date Headings dialog: one drop-down list of heading formats per level, with the level's
// frequency and start number, and where the rows are shown.
#include <array>
#include <string_view>

#include "platform/dialogs.h"

namespace korvane {

// Control numbers of "DATEHEAD".
namespace datehead_dialog {
inline constexpr int kFirstLevelList = 2011;  // 2011-2014, levels 1-4
inline constexpr int kFirstFrequency = 2015;  // 2015-2018
inline constexpr int kFirstStart = 2019;      // 2019-2022
inline constexpr int kShowAtTop = 2023;
inline constexpr int kShowAtBottom = 2024;
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kNumberLimit = 6;  // characters of a frequency or start number
}  // namespace datehead_dialog

// The entries of each level's list, in list order: "(None)" and the 29 heading formats.
inline constexpr int kHeadingFormatEntries = 30;
const std::array<std::string_view, kHeadingFormatEntries>& HeadingFormatNames();

// "Date Headings".
const platform::DialogTemplate& DateHeadTemplate();

}  // namespace korvane
