#pragma once
// The program's numbered message texts. Numbers 0-11 are the month names and 12-15 the
// quarter numerals of the date headings; the others are the texts of the message boxes.
#include <string>
#include <string_view>

namespace korvane {

inline constexpr int kMaxMessageId = 100;    // the highest number the table holds
inline constexpr int kMaxMessageChars = 70;  // a text is cut to this length when loaded

// The stored text of message `id`; "" for a number the table does not hold.
std::string_view MessageText(int id);

// The text as loaded for display: at most kMaxMessageChars characters.
std::string LoadMessageText(int id);

}  // namespace korvane
