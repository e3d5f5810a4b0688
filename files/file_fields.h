#pragma once
// The fields chart and template files are made of. A file is a five-byte version tag and then
// fields with no separators:
//   number field: 8 bytes of signed decimal text, left-aligned, filled with spaces;
//   string field: a number field with the byte count n, then exactly n raw bytes;
//   real field:   8 bytes of fixed-point text with two decimals, left-aligned, filled with
//                 spaces, the sign not written (templates only).
// FieldWriter collects a file in memory; FieldReader reads one from a span of bytes and
// treats it as hostile: nothing is read or allocated that the remaining bytes cannot hold,
// and running out of bytes is remembered, never fatal.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

inline constexpr std::size_t kFieldBytes = 8;
inline constexpr std::size_t kTagBytes = 5;

class FieldWriter {
  public:
    // A writer that refuses every write that would take the file past `capacity` bytes (the
    // default is no limit); a refused write leaves the writer failed for good.
    explicit FieldWriter(std::size_t capacity = std::numeric_limits<std::size_t>::max())
        : capacity_(capacity) {}

    // Each gives 0, or -1 when the write failed (then and ever after).
    int PutBytes(std::string_view bytes);
    int PutNum(std::int16_t value);
    // Writes the smaller of the text's length and `limit` as the count, then that many bytes.
    int PutString(std::string_view text, int limit);
    // Writes |value| with two decimals; a text longer than 8 bytes keeps its first 8.
    int PutNumFP(double value);

    bool failed() const { return failed_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

  private:
    std::vector<std::uint8_t> bytes_;
    std::size_t capacity_;
    bool failed_ = false;
};

class FieldReader {
  public:
    explicit FieldReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // The five tag bytes; "" (and ranOut) when the file is shorter.
    std::string GetTag();

    // One number field, read as the C library's decimal conversion reads it (leading blanks,
    // an optional sign, digits up to the first non-digit) and held within 16 bits. -1 when
    // the file holds no complete field any more.
    int GetNum();

    // One real field, read as plain fixed-point text (blanks, sign, digits, a point and
    // digits); -1.0 when the file holds no complete field any more.
    double GetNumFP();

    // One string field: the count, then the bytes into `text` (empty for a count of 0 or -1).
    // Refused: a count above `limit` or below -1; `text` stays empty and no text bytes are
    // taken. RanOut: the file ended within the field; what was left is taken.
    enum class StringRead { Ok, Refused, RanOut };
    StringRead ReadString(std::string& text, int limit);

    // The same with the result as a count: -1 for a refused count or one that ran out.
    int GetString(std::string& text, int limit);

    // Whether `count` records of at least `bytesEach` bytes each can still follow.
    bool CanHold(long long count, std::size_t bytesEach) const;

    bool ranOut() const { return ranOut_; }  // a read found the file ended
    bool atEnd() const { return pos_ >= bytes_.size(); }
    std::size_t remaining() const { return bytes_.size() - pos_; }
    std::size_t position() const { return pos_; }

  private:
    // The next n bytes, or an empty view (with the rest consumed and ranOut set) when fewer
    // remain.
    std::string_view Take(std::size_t n);

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    bool ranOut_ = false;
    int lastCount_ = -1;  // the count of the last string field
};

// The number and real texts of the fields, without their filling (exposed for the tests).
std::string NumberFieldText(std::int16_t value);
std::string RealFieldText(double value);
int ParseNumberField(std::string_view field);
double ParseRealField(std::string_view field);

}  // namespace korvane
