#include "platform/dialog_rules.h"

#include <climits>
#include <cstddef>

namespace korvane::platform {

namespace {

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string LoweredAscii(std::string s) {
    for (char& c : s) c = LowerAscii(c);
    return s;
}

bool ParseDialogInt(const std::string& text, int* value) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    const std::size_t firstDigit = i;
    long long v = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        v = v * 10 + (text[i] - '0');
        if (v > static_cast<long long>(INT_MAX) + 1) return false;
        ++i;
    }
    if (i == firstDigit) return false;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i != text.size()) return false;
    if (negative) v = -v;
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

bool EqualNoCase(const std::string& a, const std::string& b) {
    return LoweredAscii(a) == LoweredAscii(b);
}

}  // namespace korvane::platform
