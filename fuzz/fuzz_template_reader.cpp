// Reads any bytes as a template file. The template written from the settings read must read
// back, and after one such save and read every further save gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz_round_trips.h"

using namespace korvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EnterEmptyDirectory();
    fuzz::CheckTemplateFile(std::span<const std::uint8_t>(data, size));
    return 0;
}
