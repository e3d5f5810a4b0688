// Reads any bytes as a chart of one of the older versions: the input's first byte picks the
// version's tag, the rest follows it. The chart must come out usable, save as the current
// version, and read back from that save unchanged; merged into a chart with lines of its own
// it must leave that chart usable too.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "files/readfil.h"
#include "files/wrfile.h"
#include "fuzz_session.h"
#include "shell/packline.h"

using namespace korvane;

namespace {

constexpr std::array<std::string_view, 6> kOlderTags = {"KORVA", "KV2C ", "KV214",
                                                        "KV30 ", "KV30A", "KV30B"};

std::vector<std::uint8_t> Saved(AppState& app) {
    FieldWriter out;
    if (wrfile(app, out) != 0) fuzz::Broken("write");
    PackLines(app, 1);
    return out.bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::EnterEmptyDirectory();
    const std::string_view tag = kOlderTags[data[0] % kOlderTags.size()];
    std::vector<std::uint8_t> file(tag.begin(), tag.end());
    file.insert(file.end(), data + 1, data + size);

    fuzz::Session first;
    ReadChartBytes(first.app, file, false);
    fuzz::CheckUsableChart(first.app);
    const std::vector<std::uint8_t> saved = Saved(first.app);

    fuzz::Session second;
    if (ReadChartBytes(second.app, saved, false) != 1) fuzz::Broken("saved chart unreadable");
    fuzz::CheckUsableChart(second.app);
    if (Saved(second.app) != saved) fuzz::Broken("saved chart changed by a new read");

    fuzz::Session merged;
    ReadChartBytes(merged.app, saved, false);
    ReadChartBytes(merged.app, file, true);
    fuzz::CheckUsableChart(merged.app);
    Saved(merged.app);
    return 0;
}
