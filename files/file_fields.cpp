/*
 * Converts numbers, reals and strings to and from the fixed-width text fields of chart and
 * template files. The writer appends to a buffer and stays failed after its first failure, so a
 * caller may check once at the end. The reader takes all its bytes through one bounds-checked
 * step, which moves to the end of the data when too little is left. String reading builds on
 * number reading, because the count is itself a number field.
 */
#include "files/file_fields.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <new>
#include <stdexcept>

namespace korvane {

namespace {

// Reals are written with two decimals; beyond this the text would not mean anything in 8
// bytes anyway (sizes in inches are far below it).
constexpr double kLargestReal = 1e15;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

using platform::IsDigit;

// Skips leading blanks and reads an optional sign; returns the position after them.
std::size_t SkipBlanksAndSign(std::string_view field, bool& negative) {
    std::size_t i = 0;
    while (i < field.size() && IsBlank(field[i])) ++i;
    negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) {
        negative = field[i] == '-';
        ++i;
    }
    return i;
}

// Cuts before filling, so the result is exactly 8 bytes: 12.5 is stored as "12.50" and three
// spaces, while 1234567.89 keeps only "1234567.".
std::string Padded(std::string text) {
    if (text.size() > kFieldBytes) text.resize(kFieldBytes);
    text.resize(kFieldBytes, ' ');
    return text;
}

}  // namespace

std::string NumberFieldText(std::int16_t value) {
    std::array<char, 16> buf{};
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    (void)ec;  // a 16-bit value always fits
    return std::string(buf.data(), end);
}

std::string RealFieldText(double value) {
    double v = std::fabs(value);
    // Not-a-number becomes 0, and infinity or anything larger than the limit becomes the limit,
    // which keeps the text well within the buffer.
    if (!std::isfinite(v) || v > kLargestReal) v = std::isnan(v) ? 0.0 : kLargestReal;
    std::array<char, 64> buf{};
    const auto [end, ec] =
        std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed, 2);
    if (ec != std::errc{}) return "0.00";
    return std::string(buf.data(), end);
}

int ParseNumberField(std::string_view field) {
    const long long value = platform::ReadSignedDigits(field, IsBlank, 1'000'000).signedValue();
    // Held at the 16-bit limits rather than wrapped, so that a huge count never comes back
    // small enough to pass a check.
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<std::int16_t>::min(),
                                                  std::numeric_limits<std::int16_t>::max()));
}

// Copies only digits and the first point, so reading stops at anything else: "1.5.2" gives 1.5 and
// "1e3" gives 1.
double ParseRealField(std::string_view field) {
    bool negative = false;
    std::size_t i = SkipBlanksAndSign(field, negative);
    std::string digits;
    bool point = false;
    for (; i < field.size(); ++i) {
        const char c = field[i];
        if (IsDigit(c)) {
            digits.push_back(c);
        } else if (c == '.' && !point) {
            point = true;
            digits.push_back(c);
        } else {
            break;
        }
    }
    double value = 0.0;
    // A field without a digit, such as a lone point or only blanks, stays 0.
    if (digits.find_first_of("0123456789") != std::string::npos) {
        if (digits.front() == '.') digits.insert(digits.begin(), '0');
        std::from_chars(digits.data(), digits.data() + digits.size(), value,
                        std::chars_format::fixed);
    }
    return negative ? -value : value;
}

int FieldWriter::PutBytes(std::string_view bytes) {
    // Refusing everything after a failure keeps later fields from following a gap.
    if (failed_) return -1;
    // bytes_ never holds more than capacity_, so the subtraction cannot wrap.
    if (bytes.size() > capacity_ - bytes_.size()) {
        failed_ = true;
        return -1;
    }
    try {
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    } catch (const std::bad_alloc&) {
        failed_ = true;
    } catch (const std::length_error&) {
        failed_ = true;
    }
    return failed_ ? -1 : 0;
}

// The longest value, -32768, takes 6 of the 8 bytes, so the conversion cannot fail and its result
// needs no check.
int FieldWriter::PutNum(std::int16_t value) {
    // Written in place: charts hold more than a million of these fields.
    std::array<char, kFieldBytes> field;
    field.fill(' ');
    std::to_chars(field.data(), field.data() + field.size(), value);
    return PutBytes(std::string_view(field.data(), field.size()));
}

int FieldWriter::PutString(std::string_view text, int limit) {
    // A negative limit counts as 0. "Design" with a limit of 4 is written as the count 4 and the
    // bytes "Desi".
    const std::size_t n =
        std::min<std::size_t>(text.size(), static_cast<std::size_t>(std::max(limit, 0)));
    if (PutNum(static_cast<std::int16_t>(std::min<std::size_t>(n, INT16_MAX))) != 0) return -1;
    if (n == 0) return 0;
    return PutBytes(text.substr(0, n));
}

int FieldWriter::PutNumFP(double value) {
    return PutBytes(Padded(RealFieldText(value)));
}

// The view points into the caller's bytes and holds only as long as they do.
std::string_view FieldReader::Take(std::size_t n) {
    if (n > remaining()) {
        pos_ = bytes_.size();
        ranOut_ = true;
        return {};
    }
    const auto* start = reinterpret_cast<const char*>(bytes_.data() + pos_);
    pos_ += n;
    return std::string_view(start, n);
}

std::string FieldReader::GetTag() {
    return std::string(Take(kTagBytes));
}

int FieldReader::GetNum() {
    const std::string_view field = Take(kFieldBytes);
    // A stored -1 gives the same result as a file that ended; ranOut() tells them apart.
    if (field.empty()) return -1;
    return ParseNumberField(field);
}

double FieldReader::GetNumFP() {
    const std::string_view field = Take(kFieldBytes);
    if (field.empty()) return -1.0;
    return ParseRealField(field);
}

FieldReader::StringRead FieldReader::ReadString(std::string& text, int limit) {
    text.clear();
    // Checked before GetNum, whose -1 for an ended file would otherwise pass below as a stored
    // count of -1 and be reported as Ok.
    if (remaining() < kFieldBytes) {
        Take(kFieldBytes);
        return StringRead::RanOut;
    }
    const int count = GetNum();
    lastCount_ = count;
    // With a limit of 80, counts of 81 and -2 are refused, while -1 and 0 give an empty text. The
    // count field is already consumed when the refusal is returned.
    if (count > limit || count < -1) return StringRead::Refused;
    if (count <= 0) return StringRead::Ok;
    // Take compares the count with the bytes left before any text is allocated, so a false count
    // of 30000 in a short file costs no memory.
    const std::string_view bytes = Take(static_cast<std::size_t>(count));
    if (bytes.empty()) return StringRead::RanOut;
    text.assign(bytes);
    return StringRead::Ok;
}

int FieldReader::GetString(std::string& text, int limit) {
    const StringRead result = ReadString(text, limit);
    if (result != StringRead::Ok) return -1;
    // A stored count of -1 also comes back as -1, so callers that must tell it from a failure need
    // ReadString.
    return lastCount_;
}

bool FieldReader::CanHold(long long count, std::size_t bytesEach) const {
    if (count <= 0) return true;
    // Dividing avoids the overflow that count times size could cause. With 100 bytes left and 16
    // per record the quotient is 6, so 6 records fit and 7 do not; a record size of 0 is treated
    // as 1.
    const auto most = static_cast<long long>(remaining() / std::max<std::size_t>(bytesEach, 1));
    return count <= most;
}

}  // namespace korvane
