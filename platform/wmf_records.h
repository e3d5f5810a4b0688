/*
 * Gives metafile writers and readers one vocabulary: named record numbers, sizes and drawing
 * values, plus helpers that move 16-bit and 32-bit values between integers and bytes. The Put
 * functions append to a growing vector, the Set functions overwrite bytes that are already there,
 * and the Get functions read them back. The 32-bit helpers are built on the 16-bit ones with the
 * low word first, so the byte order is decided in the 16-bit ones. Sizes here count words while
 * the helpers take byte offsets, so word n starts at byte 2n.
 */
#pragma once
// The Windows metafile format at the byte level: record function numbers, the header's size,
// the constants the records carry, and little-endian reading and writing of its words.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace korvane::platform::wmf {

// Sizes in 16-bit words, as the format counts them.
inline constexpr std::uint16_t kHeaderWords = 9;      // METAHEADER
// A record's size counts these three words too: a kMoveTo with its two coordinates is 3 + 2 = 5
// words, and a kEof without parameters is 3.
inline constexpr std::uint32_t kRecordHeadWords = 3;  // rdSize (2 words) + rdFunction
inline constexpr std::uint16_t kMemoryMetafile = 1;   // mtType
inline constexpr std::uint16_t kVersion300 = 0x0300;
inline constexpr std::uint16_t kVersion100 = 0x0100;

// Record functions.
inline constexpr std::uint16_t kEof = 0x0000;
inline constexpr std::uint16_t kSaveDC = 0x001E;
inline constexpr std::uint16_t kSetBkMode = 0x0102;
inline constexpr std::uint16_t kSetMapMode = 0x0103;
inline constexpr std::uint16_t kSetRop2 = 0x0104;
inline constexpr std::uint16_t kRestoreDC = 0x0127;
inline constexpr std::uint16_t kSelectObject = 0x012D;
inline constexpr std::uint16_t kSetTextAlign = 0x012E;
inline constexpr std::uint16_t kDeleteObject = 0x01F0;
inline constexpr std::uint16_t kSetBkColor = 0x0201;
inline constexpr std::uint16_t kSetTextColor = 0x0209;
inline constexpr std::uint16_t kSetWindowOrg = 0x020B;
inline constexpr std::uint16_t kSetWindowExt = 0x020C;
inline constexpr std::uint16_t kLineTo = 0x0213;
inline constexpr std::uint16_t kMoveTo = 0x0214;
// The create records carry no object number. A player puts each new object in the lowest free slot
// of its table, and kSelectObject and kDeleteObject name that slot, so a writer has to count slots
// the same way.
inline constexpr std::uint16_t kCreatePenIndirect = 0x02FA;
inline constexpr std::uint16_t kCreateFontIndirect = 0x02FB;
inline constexpr std::uint16_t kCreateBrushIndirect = 0x02FC;
inline constexpr std::uint16_t kPolygon = 0x0324;
inline constexpr std::uint16_t kPolyline = 0x0325;
inline constexpr std::uint16_t kIntersectClipRect = 0x0416;
inline constexpr std::uint16_t kEllipse = 0x0418;
inline constexpr std::uint16_t kRectangle = 0x041B;
inline constexpr std::uint16_t kTextOut = 0x0521;
inline constexpr std::uint16_t kRoundRect = 0x061C;
inline constexpr std::uint16_t kArc = 0x0817;
inline constexpr std::uint16_t kPie = 0x081A;
inline constexpr std::uint16_t kChord = 0x0830;

// Mapping modes.
inline constexpr std::uint16_t kMapText = 1;
inline constexpr std::uint16_t kMapAnisotropic = 8;

// Pen, brush and font values.
inline constexpr std::uint16_t kPenSolid = 0;
inline constexpr std::uint16_t kPenDash = 1;
inline constexpr std::uint16_t kPenDot = 2;
inline constexpr std::uint16_t kPenNull = 5;
inline constexpr std::uint16_t kBrushSolid = 0;
inline constexpr std::uint16_t kBrushNull = 1;
inline constexpr std::uint16_t kBrushHatched = 2;
inline constexpr std::uint8_t kAnsiCharset = 0;
// Leaves 31 bytes for the name itself.
inline constexpr std::size_t kFaceNameBytes = 32;  // LOGFONT face name, NUL included

// Binary raster operations.
inline constexpr std::uint16_t kRopNot = 6;
// Drawing the same shape twice with this operation restores what was below it.
inline constexpr std::uint16_t kRopNotXorPen = 10;
inline constexpr std::uint16_t kRopCopyPen = 13;

// Low byte first: 0x0214 is appended as 14 02.
inline void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

inline void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    PutU16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    PutU16(out, static_cast<std::uint16_t>(v >> 16));
}

// Never grows the buffer, so both bytes must exist already; it suits a size that is known only
// after the data behind it has been written.
inline void SetU16(std::span<std::uint8_t> at, std::size_t offset, std::uint16_t v) {
    at[offset] = static_cast<std::uint8_t>(v & 0xFF);
    at[offset + 1] = static_cast<std::uint8_t>(v >> 8);
}

inline void SetU32(std::span<std::uint8_t> at, std::size_t offset, std::uint32_t v) {
    SetU16(at, offset, static_cast<std::uint16_t>(v & 0xFFFF));
    SetU16(at, offset + 2, static_cast<std::uint16_t>(v >> 16));
}

// The caller makes sure offset + 2 (or + 4) lies inside the bytes.
inline std::uint16_t GetU16(std::span<const std::uint8_t> in, std::size_t offset) {
    return static_cast<std::uint16_t>(in[offset] | (in[offset + 1] << 8));
}

inline std::uint32_t GetU32(std::span<const std::uint8_t> in, std::size_t offset) {
    // The high word is widened before the shift; as a promoted int, a word of 0x8000 or more would
    // be shifted into the sign bit.
    return GetU16(in, offset) | (static_cast<std::uint32_t>(GetU16(in, offset + 2)) << 16);
}

}  // namespace korvane::platform::wmf
