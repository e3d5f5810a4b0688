/*
 * Builds the placeable header in front of a metafile and walks metafile bytes record by record to
 * check them. The walk trusts no size before comparing it with the bytes that remain, and
 * simulates the object table so that creations and handles can be held against the header's count.
 * CheckPlaceable tests the outer header first and leaves the rest to CheckMetafile. Output
 * parameters are written only once everything has passed, so a failed check leaves them as they
 * were.
 */
#include "platform/placeable_metafile.h"

#include <algorithm>
#include <limits>

#include "platform/wmf_records.h"

namespace korvane::platform {

namespace {

constexpr std::size_t kMetaHeaderBytes = static_cast<std::size_t>(wmf::kHeaderWords) * 2;
constexpr std::size_t kRecordHeadBytes = static_cast<std::size_t>(wmf::kRecordHeadWords) * 2;

// Clamps before narrowing, so 40000 is stored as 32767 instead of wrapping to -25536. The result
// carries the bit pattern of the signed value, which AsSigned turns back.
std::uint16_t Signed16(int v) {
    const int clamped = std::clamp(v, static_cast<int>(std::numeric_limits<std::int16_t>::min()),
                                   static_cast<int>(std::numeric_limits<std::int16_t>::max()));
    return static_cast<std::uint16_t>(static_cast<std::int16_t>(clamped));
}

std::uint16_t Unsigned16(int v) {
    return static_cast<std::uint16_t>(
        std::clamp(v, 0, static_cast<int>(std::numeric_limits<std::uint16_t>::max())));
}

// Patterns from 0x8000 up come back negative, 0xFFFF as -1, so a box left of or above the origin
// keeps its sign.
int AsSigned(std::uint16_t v) {
    return static_cast<std::int16_t>(v);
}

bool CreatesObject(std::uint16_t function) {
    switch (function) {
        case 0x00F7:  // CreatePalette
        case 0x0142:  // DibCreatePatternBrush
        case 0x01F9:  // CreatePatternBrush
        case wmf::kCreatePenIndirect:
        case wmf::kCreateFontIndirect:
        case wmf::kCreateBrushIndirect:
        case 0x06FF:  // CreateRegion
            return true;
        default:
            return false;
    }
}

bool NamesObject(std::uint16_t function) {
    return function == wmf::kSelectObject || function == wmf::kDeleteObject ||
           function == 0x0234;  // SelectPalette
}

// Keeps track of the object table as a player fills it: a new object takes the lowest free
// slot; a table that would grow past the header's count is an inconsistent metafile.
class ObjectTable {
  public:
    explicit ObjectTable(std::uint16_t size) : used_(size, false) {}
    bool create() {
        auto free = std::find(used_.begin(), used_.end(), false);
        if (free == used_.end()) return false;
        *free = true;
        return true;
    }
    bool inside(std::uint16_t handle) const { return handle < used_.size(); }
    // The handle must have passed inside() first, as the vector's index is not checked. Freeing a
    // free slot changes nothing.
    void remove(std::uint16_t handle) { used_[handle] = false; }

  private:
    std::vector<bool> used_;
};

}  // namespace

std::uint16_t PlaceableChecksum(std::span<const std::uint8_t> header) {
    std::uint16_t sum = 0;
    // The limit of ten words keeps the checksum field out of the sum even when all 22 bytes are
    // passed.
    const std::size_t words = std::min<std::size_t>(header.size() / 2, 10);
    for (std::size_t i = 0; i < words; ++i) sum ^= wmf::GetU16(header, 2 * i);
    return sum;
}

std::vector<std::uint8_t> PlaceableHeaderBytes(const Rect& bbox, int inch) {
    std::vector<std::uint8_t> out;
    out.reserve(kPlaceableHeaderBytes);
    wmf::PutU32(out, kPlaceableKey);
    wmf::PutU16(out, 0);  // metafile handle
    wmf::PutU16(out, Signed16(bbox.left));
    wmf::PutU16(out, Signed16(bbox.top));
    wmf::PutU16(out, Signed16(bbox.right));
    wmf::PutU16(out, Signed16(bbox.bottom));
    wmf::PutU16(out, Unsigned16(inch));
    wmf::PutU32(out, 0);  // reserved
    // Has to come last: out holds exactly the 20 summed bytes at this point, and the sum is taken
    // before its own word is appended.
    wmf::PutU16(out, PlaceableChecksum(out));
    return out;
}

std::vector<std::uint8_t> MakePlaceable(std::span<const std::uint8_t> metafile, const Rect& bbox,
                                        int inch) {
    std::vector<std::uint8_t> out = PlaceableHeaderBytes(bbox, inch);
    out.insert(out.end(), metafile.begin(), metafile.end());
    return out;
}

bool CheckMetafile(std::span<const std::uint8_t> bytes, MetafileInfo* info) {
    if (bytes.size() < kMetaHeaderBytes) return false;
    MetafileInfo got;
    got.type = wmf::GetU16(bytes, 0);
    got.version = wmf::GetU16(bytes, 4);
    got.sizeWords = wmf::GetU32(bytes, 6);
    got.objects = wmf::GetU16(bytes, 10);
    got.maxRecordWords = wmf::GetU32(bytes, 12);
    if (got.type != wmf::kMemoryMetafile) return false;
    if (wmf::GetU16(bytes, 2) != wmf::kHeaderWords) return false;
    if (got.version != wmf::kVersion300 && got.version != wmf::kVersion100) return false;
    // Widened to 64 bits because doubling 0x80000000 words would wrap to 0 in 32.
    if (static_cast<std::uint64_t>(got.sizeWords) * 2 != bytes.size()) return false;

    ObjectTable table(got.objects);
    std::size_t at = kMetaHeaderBytes;
    while (at < bytes.size()) {
        const std::size_t remaining = bytes.size() - at;
        if (remaining < kRecordHeadBytes) return false;
        const std::uint32_t words = wmf::GetU32(bytes, at);
        const std::uint16_t function = wmf::GetU16(bytes, at + 4);
        // The lower bound keeps the loop moving; a record of size 0 would leave the position
        // unchanged forever.
        if (words < wmf::kRecordHeadWords || words > got.maxRecordWords) return false;
        if (static_cast<std::uint64_t>(words) * 2 > remaining) return false;
        ++got.records;
        if (function == wmf::kEof) {
            // The end record must be a bare head filling the last bytes, so anything after it
            // makes the check fail.
            if (words != wmf::kRecordHeadWords || remaining != kRecordHeadBytes) return false;
            if (info) *info = got;
            return true;
        }
        // With a table of one, a pen takes slot 0 and a brush created next fails, unless a
        // DeleteObject for handle 0 came between them.
        if (CreatesObject(function) && !table.create()) return false;
        if (NamesObject(function)) {
            // The handle is the first word after the head; without this test it could be read from
            // the next record or from beyond the end.
            if (words < wmf::kRecordHeadWords + 1) return false;
            const std::uint16_t handle = wmf::GetU16(bytes, at + kRecordHeadBytes);
            if (!table.inside(handle)) return false;
            if (function == wmf::kDeleteObject) table.remove(handle);
        }
        at += static_cast<std::size_t>(words) * 2;
    }
    return false;  // no end record
}

bool CheckPlaceable(std::span<const std::uint8_t> bytes, PlaceableHeader* header,
                    MetafileInfo* info) {
    if (bytes.size() < kPlaceableHeaderBytes) return false;
    if (wmf::GetU32(bytes, 0) != kPlaceableKey) return false;
    // The length test above makes both the 20-byte view and the stored checksum at offset 20
    // readable.
    if (PlaceableChecksum(bytes.first(20)) != wmf::GetU16(bytes, 20)) return false;
    if (!CheckMetafile(bytes.subspan(kPlaceableHeaderBytes), info)) return false;
    if (header) {
        header->bbox = Rect{AsSigned(wmf::GetU16(bytes, 6)), AsSigned(wmf::GetU16(bytes, 8)),
                            AsSigned(wmf::GetU16(bytes, 10)), AsSigned(wmf::GetU16(bytes, 12))};
        header->inch = wmf::GetU16(bytes, 14);
    }
    return true;
}

}  // namespace korvane::platform
