/*
 * Reads an int out of a dialog item's text and finds the place of a string in a sorted list,
 * keeping no state between calls.
 */
#include "platform/dialog_rules.h"

#include <climits>
#include <cstddef>

namespace korvane::platform {

bool ParseDialogInt(const std::string& text, int* value) {
    const SignedDigits d = ReadSignedDigits(text, IsSpace, static_cast<long long>(INT_MAX) + 2);
    if (!d.any()) return false;
    std::size_t i = d.end;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i != text.size()) return false;
    const long long v = d.signedValue();
    if (v > INT_MAX || v < INT_MIN) return false;
    *value = static_cast<int>(v);
    return true;
}

int SortedInsertIndex(const std::vector<std::string>& items, const std::string& text) {
    const std::string key = LoweredAscii(text);
    std::size_t at = 0;
    while (at < items.size() && LoweredAscii(items[at]) <= key) ++at;
    return static_cast<int>(at);
}

}  // namespace korvane::platform
