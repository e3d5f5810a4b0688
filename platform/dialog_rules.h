#pragma once
// The small rules dialog controls follow on every backend: how an item's text reads as a
// number, and where a sorted list puts a new string.
#include <string>
#include <vector>

#include "platform/text.h"

namespace korvane::platform {

// Optional spaces, an optional sign, decimal digits, optional spaces; anything else, or a
// value outside int, is not a number.
bool ParseDialogInt(const std::string& text, int* value);

// The position at which a sorted list inserts text: after every item that is not greater,
// compared without regard to (ASCII) case.
int SortedInsertIndex(const std::vector<std::string>& items, const std::string& text);

}  // namespace korvane::platform
