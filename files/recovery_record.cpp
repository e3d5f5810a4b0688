/*
 * Turns a RecoveryCopy into the bytes of one file and back. EncodeRecoveryCopy writes the header
 * lines in a fixed order, and DecodeRecoveryCopy asks HeaderReader for the same keys in the same
 * order, so a change to one needs the same change in the other. Decoding goes from header to
 * lengths to sums, and a RecoveryCopy is filled only when all of them hold.
 */
#include "files/recovery_record.h"

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "platform/text.h"

namespace korvane {

namespace {

constexpr std::string_view kMagic = "KORVANE RECOVERY 1";
// Two names of at most 4096 bytes and the short lines fit in 12288. The search for the empty line
// stops there, however long the file is.
constexpr std::size_t kHeaderLimit = 3 * kRecoveryNameLimit;  // more than any header written
constexpr int kMaxDigits = 19;                                // within a signed 64-bit value

// The product wraps modulo 2^64, as the sum is defined. An empty part gives the starting value, so
// it has a sum to check as well.
std::uint64_t Fnv1a64(std::span<const std::uint8_t> bytes) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const std::uint8_t b : bytes) {
        h ^= b;
        h *= 0x100000001b3ULL;
    }
    return h;
}

std::string Hex(std::uint64_t v) {
    // Sixteen digits and the closing NUL. The zeros in front matter: Part accepts exactly 16
    // digits, and sums are compared as text, so 255 must read "00000000000000ff".
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

std::string SizeAndSum(std::span<const std::uint8_t> bytes) {
    return std::to_string(bytes.size()) + " " + Hex(Fnv1a64(bytes));
}

// A name that a header line can carry: no line breaks, no NUL, not too long.
bool Storable(std::string_view name) {
    // The length 3 is given because a view made from the literal alone would end at its NUL. A
    // line break in a name would start a false header line.
    return name.size() <= kRecoveryNameLimit &&
           name.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// Reads the header's lines one by one, each "<key>" or "<key> <value>".
class HeaderReader {
  public:
    // The values handed out are views into this text, so its bytes must outlive them.
    explicit HeaderReader(std::string_view text) : text_(text) {}

    // The value after `key` on the next line; nullopt when the line is another.
    std::optional<std::string_view> Next(std::string_view key) {
        const std::size_t end = text_.find('\n', pos_);
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view line = text_.substr(pos_, end - pos_);
        // Moves on even when the line turns out to be another, so a key cannot be tried twice on
        // one line.
        pos_ = end + 1;
        if (line == key) return std::string_view();
        // The blank test keeps a key from matching a longer one: "chart" meets "chart-bytes 5120
        // ..." and finds '-' at that place, which gives nullopt.
        if (line.size() <= key.size() || !line.starts_with(key) || line[key.size()] != ' ')
            return std::nullopt;
        return line.substr(key.size() + 1);
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

std::optional<std::uint64_t> Number(std::string_view text) {
    // Nineteen nines still fit an unsigned 64-bit value, so the sum below cannot wrap. They exceed
    // INT64_MAX, though, which is why the kept time is tested again by the decoder.
    if (text.empty() || text.size() > static_cast<std::size_t>(kMaxDigits)) return std::nullopt;
    std::uint64_t v = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return v;
}

std::optional<bool> Flag(std::optional<std::string_view> text) {
    // A missing line compares unequal to both texts and comes out as nullopt, like any other
    // value.
    if (text == "0") return false;
    if (text == "1") return true;
    return std::nullopt;
}

struct SizedPart {
    std::uint64_t size = 0;
    std::string sum;
};

std::optional<SizedPart> Part(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    const std::size_t blank = text->find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    const std::optional<std::uint64_t> size = Number(text->substr(0, blank));
    const std::string_view sum = text->substr(blank + 1);
    // A second blank or a capital digit fails here; Hex writes small letters, and the later
    // comparison is by text.
    if (!size || sum.size() != 16 || sum.find_first_not_of("0123456789abcdef") != sum.npos)
        return std::nullopt;
    return SizedPart{*size, std::string(sum)};
}

// A chart is named by an absolute path of a chart file, as the program names charts.
bool ChartPathAcceptable(std::string_view path) {
    return path.empty() || (path.front() == '/' && platform::EndsWithNoCase(path, "kv3"));
}

}  // namespace

std::vector<std::uint8_t> EncodeRecoveryCopy(const RecoveryCopy& copy) {
    std::string head(kMagic);
    // Each line starts with the break that ends the one before. As names hold no breaks, the first
    // empty line is the one that closes the header.
    head += "\nchart";
    // A name the reader would refuse is left out: the copy then restores as untitled.
    if (!copy.chartPath.empty() && Storable(copy.chartPath) && ChartPathAcceptable(copy.chartPath))
        head += " " + copy.chartPath;
    head += "\ntemplate";
    if (!copy.templateName.empty() && Storable(copy.templateName)) head += " " + copy.templateName;
    head += "\nnamed-template " + std::string(copy.namedTemplate ? "1" : "0");
    head += "\ntemplate-changed " + std::string(copy.templateChanged ? "1" : "0");
    // Number reads no sign, so a negative time would make the whole copy unreadable.
    head += "\nkept " + std::to_string(copy.keptMs < 0 ? 0 : copy.keptMs);
    head += "\nchart-bytes " + SizeAndSum(copy.chart);
    head += "\ntemplate-bytes " + SizeAndSum(copy.templ);
    head += "\n\n";
    std::vector<std::uint8_t> out(head.begin(), head.end());
    out.insert(out.end(), copy.chart.begin(), copy.chart.end());
    out.insert(out.end(), copy.templ.begin(), copy.templ.end());
    return out;
}

std::optional<RecoveryCopy> DecodeRecoveryCopy(std::span<const std::uint8_t> bytes) {
    const std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::size_t headEnd = all.substr(0, kHeaderLimit).find("\n\n");
    if (headEnd == std::string_view::npos) return std::nullopt;
    // One past headEnd takes in the break that ends the last line; without it HeaderReader would
    // not find that line.
    HeaderReader in(all.substr(0, headEnd + 1));
    // Only the bare first line gives an empty value: "KORVANE RECOVERY 10" gives nullopt, and text
    // after a blank gives that text.
    if (in.Next(kMagic) != std::string_view()) return std::nullopt;

    const std::optional<std::string_view> chart = in.Next("chart");
    const std::optional<std::string_view> templ = in.Next("template");
    if (!chart || !templ || !Storable(*chart) || !Storable(*templ) || !ChartPathAcceptable(*chart))
        return std::nullopt;
    const std::optional<bool> named = Flag(in.Next("named-template"));
    const std::optional<bool> changed = Flag(in.Next("template-changed"));
    if (!named || !changed) return std::nullopt;
    const std::optional<std::string_view> kept = in.Next("kept");
    const std::optional<std::uint64_t> keptMs = kept ? Number(*kept) : std::nullopt;
    if (!keptMs || *keptMs > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
    const std::optional<SizedPart> chartPart = Part(in.Next("chart-bytes"));
    const std::optional<SizedPart> templPart = Part(in.Next("template-bytes"));
    if (!chartPart || !templPart) return std::nullopt;

    const std::size_t bodyStart = headEnd + 2;
    const std::uint64_t body = bytes.size() - bodyStart;
    // Subtracting after the first test avoids a sum of two read lengths that could wrap. With 7168
    // bytes of body and a chart of 5120, the template must be exactly 2048. The subspan calls
    // below rely on this, as they check no range themselves.
    if (chartPart->size > body || templPart->size != body - chartPart->size) return std::nullopt;
    const std::span<const std::uint8_t> chartBytes = bytes.subspan(bodyStart, chartPart->size);
    const std::span<const std::uint8_t> templBytes =
        bytes.subspan(bodyStart + chartPart->size, templPart->size);
    if (Hex(Fnv1a64(chartBytes)) != chartPart->sum || Hex(Fnv1a64(templBytes)) != templPart->sum)
        return std::nullopt;

    RecoveryCopy copy;
    // From here on the data is copied, so the result does not depend on the caller's bytes.
    copy.chartPath = std::string(*chart);
    copy.templateName = std::string(*templ);
    copy.namedTemplate = *named;
    copy.templateChanged = *changed;
    copy.keptMs = static_cast<std::int64_t>(*keptMs);
    copy.chart.assign(chartBytes.begin(), chartBytes.end());
    copy.templ.assign(templBytes.begin(), templBytes.end());
    return copy;
}

}  // namespace korvane
