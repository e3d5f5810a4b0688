// Reads any bytes as an older template ("KV30 " is put in front of them). The format read,
// saved as the current template, must read back, and after one such save and read every
// further save gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz_round_trips.h"

using namespace korvane;

namespace {

constexpr std::string_view kOlderTemplateTag = "KV30 ";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EnterEmptyDirectory();
    std::vector<std::uint8_t> file(kOlderTemplateTag.begin(), kOlderTemplateTag.end());
    file.insert(file.end(), data, data + size);
    fuzz::CheckTemplateFile(file);
    return 0;
}
