/*
 * Converts between UTF-8 and Windows-1252 one character at a time. Both string converters try
 * DecodeOne at the front of what is left; when it fails they take a single byte as Windows-1252
 * and go on after it, so each pass uses up at least one byte and the loop ends. ByteOf and
 * FromWindows1252 share the table for 0x80-0x9F, one searching it by character and the other
 * indexing it by byte.
 */
#include "platform/ansi_text.h"

#include <array>
#include <cstdint>
#include <optional>

namespace korvane::platform {

namespace {

// The characters that Windows-1252 puts at 0x80-0x9F, by byte; 0 where the set has none.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

struct Decoded {
    char32_t code;
    std::size_t length;
};

// One UTF-8 sequence at the start of text; nullopt when the bytes are not one (stray
// continuation byte, cut-off sequence, overlong form, surrogate).
std::optional<Decoded> DecodeOne(std::string_view text) {
    // The first byte is read without a check, so text must not be empty; both callers loop only
    // while bytes remain.
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return Decoded{lead, 1};
    std::size_t length = 0;
    char32_t code = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
    } else {
        return std::nullopt;
    }
    if (text.size() < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the euro
        // sign.
        code = (code << 6) | (next & 0x3F);
    }
    // Indexed by sequence length, the smallest code that needs that many bytes. C1 81 decodes to
    // 0x41, below 0x80, and is refused as overlong.
    constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF) return std::nullopt;
    if (code >= 0xD800 && code <= 0xDFFF) return std::nullopt;
    return Decoded{code, length};
}

std::optional<char> ByteOf(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<char>(code);
    // Zero marks an unassigned slot and must never match; U+0081, for one, has no byte here
    // although FromWindows1252 can return it.
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] != 0 && kHighControls[i] == code) return static_cast<char>(0x80 + i);
    return std::nullopt;
}

// Three bytes are the longest form needed, because the characters passed in come from
// FromWindows1252 and none lies above 0xFFFF.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

char32_t FromWindows1252(unsigned char byte) {
    if (byte < 0x80 || byte >= 0xA0) return byte;
    const char32_t code = kHighControls[byte - 0x80];
    return code != 0 ? code : char32_t{byte};
}

std::string ToWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        if (std::optional<Decoded> d = DecodeOne(utf8)) {
            out.push_back(ByteOf(d->code).value_or('?'));
            utf8.remove_prefix(d->length);
        } else {
            out.push_back(utf8[0]);
            utf8.remove_prefix(1);
        }
    }
    return out;
}

bool InWindows1252(char32_t code) {
    return ByteOf(code).has_value();
}

std::string StoredTextToUtf8(std::string_view stored) {
    std::string out;
    out.reserve(stored.size());
    while (!stored.empty()) {
        if (std::optional<Decoded> d = DecodeOne(stored)) {
            out.append(stored.substr(0, d->length));
            stored.remove_prefix(d->length);
        } else {
            // A lone byte 0x80 becomes U+20AC and is written as E2 82 AC, so the result can be
            // longer than the reserved size.
            AppendUtf8(out, FromWindows1252(static_cast<unsigned char>(stored[0])));
            stored.remove_prefix(1);
        }
    }
    return out;
}

}  // namespace korvane::platform
