// Reads any bytes as a chart file. The chart must come out usable, and it must survive a
// save and a new read unchanged: writing it, reading that file and writing again gives the
// same bytes.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz_round_trips.h"

using namespace korvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EnterEmptyDirectory();
    fuzz::CheckChartFile(std::span<const std::uint8_t>(data, size));
    return 0;
}
