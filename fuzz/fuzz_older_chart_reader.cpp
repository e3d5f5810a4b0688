// Reads any bytes as a chart of one of the older versions: the input's first byte picks the
// version's tag, the rest follows it. The chart must come out usable, save as the current
// version, and read back from that save unchanged; merged into a chart with lines of its own
// it must leave that chart usable too.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz_round_trips.h"

using namespace korvane;

namespace {

constexpr std::array<std::string_view, 6> kOlderTags = {"KORVA", "KV2C ", "KV214",
                                                        "KV30 ", "KV30A", "KV30B"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::EnterEmptyDirectory();
    const std::string_view tag = kOlderTags[data[0] % kOlderTags.size()];
    std::vector<std::uint8_t> file(tag.begin(), tag.end());
    file.insert(file.end(), data + 1, data + size);
    fuzz::CheckChartFile(file);
    return 0;
}
