#pragma once
// Windows metafile files with the placeable header: 22 bytes in front of the metafile that
// tell where it sits (its bounding box in metafile units) and how many of those units make
// an inch, guarded by a checksum. And the checking reader: whether bytes are a complete,
// self-consistent metafile, with every size inside the bytes, so that nothing ever reads
// past them whatever they hold.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/geometry.h"

namespace korvane::platform {

inline constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
inline constexpr std::size_t kPlaceableHeaderBytes = 22;

struct PlaceableHeader {
    Rect bbox;     // metafile units
    int inch = 0;  // metafile units per inch
    friend bool operator==(const PlaceableHeader&, const PlaceableHeader&) = default;
};

// The XOR of the ten 16-bit words at the start of a placeable header (its first 20 bytes).
std::uint16_t PlaceableChecksum(std::span<const std::uint8_t> header);

// The 22 header bytes: key, handle 0, the box, units per inch, reserved 0, checksum. The
// box and the unit count are held to the header's 16 bits.
std::vector<std::uint8_t> PlaceableHeaderBytes(const Rect& bbox, int inch);

// The header followed by the metafile's bytes.
std::vector<std::uint8_t> MakePlaceable(std::span<const std::uint8_t> metafile, const Rect& bbox,
                                        int inch);

// What the metafile header says, and how many records follow it.
struct MetafileInfo {
    std::uint16_t type = 0;
    std::uint16_t version = 0;
    std::uint32_t sizeWords = 0;
    std::uint16_t objects = 0;
    std::uint32_t maxRecordWords = 0;
    std::size_t records = 0;  // the end record included
};

// True when bytes are one standard metafile and nothing else: type 1, a 9-word header of a
// known version, a size that is exactly the bytes given, records that each lie inside what
// remains and are no larger than the header's largest record, object handles inside the
// header's object table, and the end record last. info, when given, is filled on success.
bool CheckMetafile(std::span<const std::uint8_t> bytes, MetafileInfo* info = nullptr);

// A placeable file: the key, a checksum that holds, then CheckMetafile on the rest.
bool CheckPlaceable(std::span<const std::uint8_t> bytes, PlaceableHeader* header = nullptr,
                    MetafileInfo* info = nullptr);

}  // namespace korvane::platform
