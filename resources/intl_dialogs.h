#pragma once
// The dialogs of the Setup, International menu: month names, weekday names and the words of
// the page-number label.
#include "platform/dialogs.h"

namespace korvane {

// Control numbers shared by the three dialogs.
namespace intl_dialog {
inline constexpr int kOk = 199;
inline constexpr int kCancel = 200;
inline constexpr int kFirstName = 1;  // month or weekday fields 1..12 / 1..7
inline constexpr int kPageWord = 1;
inline constexpr int kOfWord = 2;
inline constexpr int kNameLimit = 19;  // characters kept of a month or weekday name
inline constexpr int kWordLimit = 9;   // characters kept of "Page" and "of"
}  // namespace intl_dialog

// "Edit Month Names": fields 1-12, January to December, in two columns labelled "1" to "12".
const platform::DialogTemplate& MonthEditTemplate();
// "Edit Weekday Names": fields 1-7, Sunday to Saturday.
const platform::DialogTemplate& WeekEditTemplate();
// "Edit Other": the group "Page Numbers" with field 1, the text "1", field 2, the text "n".
const platform::DialogTemplate& OtherEditTemplate();

}  // namespace korvane
