// Reads any bytes as a chart file. The chart must come out usable, and it must survive a
// save and a new read unchanged: writing it, reading that file and writing again gives the
// same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "files/readfil.h"
#include "files/wrfile.h"
#include "fuzz_session.h"
#include "shell/packline.h"

using namespace korvane;

namespace {

std::vector<std::uint8_t> Saved(AppState& app) {
    FieldWriter out;
    if (wrfile(app, out) != 0) fuzz::Broken("write");
    PackLines(app, 1);
    return out.bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EnterEmptyDirectory();
    const std::span<const std::uint8_t> input(data, size);

    fuzz::Session first;
    ReadChartBytes(first.app, input, false);
    fuzz::CheckUsableChart(first.app);
    const std::vector<std::uint8_t> saved = Saved(first.app);

    fuzz::Session second;
    if (ReadChartBytes(second.app, saved, false) != 1) fuzz::Broken("saved chart unreadable");
    fuzz::CheckUsableChart(second.app);
    if (Saved(second.app) != saved) fuzz::Broken("saved chart changed by a new read");

    // The same bytes merged into a chart that has lines of its own.
    fuzz::Session merged;
    ReadChartBytes(merged.app, saved, false);
    ReadChartBytes(merged.app, input, true);
    fuzz::CheckUsableChart(merged.app);
    Saved(merged.app);
    return 0;
}
