#pragma once
// The small text helpers every layer shares: ASCII case (names of files, fonts, settings and
// options compare without regard to case, and never through the locale), trimming blanks,
// cutting a text to the characters a buffer keeps, and reading decimal digits. One home, so
// that every reader of the same kind of field reads it the same way.
#include <charconv>
#include <climits>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace korvane::platform {

constexpr char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The text with A-Z lowered; every other byte as it is.
inline std::string LoweredAscii(std::string s) {
    for (char& c : s) c = LowerAscii(c);
    return s;
}

constexpr bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

constexpr bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualNoCase(text.substr(0, prefix.size()), prefix);
}

constexpr bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           EqualNoCase(text.substr(text.size() - suffix.size()), suffix);
}

// Orders as if both texts were lowered.
constexpr bool LessNoCase(std::string_view a, std::string_view b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const char x = LowerAscii(a[i]);
        const char y = LowerAscii(b[i]);
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}

// Blanks of typed names and settings lines: space, tab, carriage return and line feed.
constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

constexpr std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Where the first carriage return or line feed at or after `from` stands; npos when none does.
// A plain scan: find_first_of would look every character up in the set of the two.
constexpr std::size_t FindLineBreak(std::string_view text, std::size_t from = 0) {
    for (std::size_t i = from; i < text.size(); ++i)
        if (text[i] == '\r' || text[i] == '\n') return i;
    return std::string_view::npos;
}

// The text with no more than `keep` characters.
inline std::string CutTo(std::string text, std::size_t keep) {
    if (text.size() > keep) text.resize(keep);
    return text;
}

// Whether the byte continues a UTF-8 sequence rather than starting a character.
constexpr bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The characters of a UTF-8 text, not its bytes: a sequence counts once.
constexpr int CharacterCount(std::string_view text) {
    int n = 0;
    for (char c : text)
        if (!IsContinuationByte(c)) ++n;
    return n;
}

// At most `count` characters of a UTF-8 text: a sequence counts as one character and is never
// split, as in the edit fields' own limit. A count below 0 keeps the whole text.
inline std::string FirstCharacters(std::string_view text, int count) {
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuationByte(text[i])) continue;
        if (characters == count) return std::string(text.substr(0, i));
        ++characters;
    }
    return std::string(text);
}

// The text up to its first zero byte, as a zero-terminated buffer holds it.
inline std::string UpToZeroByte(std::string_view text) {
    return std::string(text.substr(0, text.find('\0')));
}

// What a zero-terminated buffer of `keep` characters keeps of the text.
inline std::string KeptText(std::string_view text, std::size_t keep) {
    return CutTo(UpToZeroByte(text), keep);
}

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The whole text as a decimal int (an optional minus sign, digits, nothing else).
inline std::optional<int> WholeInt(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A run of decimal digits and an optional sign before it, read from `at` on.
struct SignedDigits {
    long long value = 0;    // without its sign; held at the cap so that it never overflows
    bool negative = false;  // a "-" stood before the digits
    std::size_t first = 0;  // where the digits start
    std::size_t end = 0;    // just after the last digit
    constexpr bool any() const { return end > first; }
    constexpr long long signedValue() const { return negative ? -value : value; }
};

// Skips the characters for which `skip` holds, reads an optional "+" or "-" and the digits
// after it; their value is held at `cap`.
template <typename Skip>
constexpr SignedDigits ReadSignedDigits(std::string_view text, Skip skip, long long cap,
                                        std::size_t at = 0) {
    SignedDigits d;
    while (at < text.size() && skip(text[at])) ++at;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) d.negative = text[at++] == '-';
    d.first = at;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        d.value = d.value * 10 + (text[at] - '0');
        if (d.value > cap) d.value = cap;
    }
    d.end = at;
    return d;
}

constexpr bool IsSpace(char c) {
    return c == ' ';
}

// The digits after blanks, with an optional sign; defaultValue when there are none. Values
// beyond the range of int are cut to its limits.
constexpr int ParseLeadingInt(std::string_view text, int defaultValue) {
    const SignedDigits d = ReadSignedDigits(text, IsBlank, static_cast<long long>(INT_MAX) + 1);
    if (!d.any()) return defaultValue;
    const long long v = d.signedValue();
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace korvane::platform
