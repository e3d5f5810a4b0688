// Reads any bytes as an older template ("KV30 " is put in front of them). The format read,
// saved as the current template, must read back, and after one such save and read every
// further save gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "files/readfil.h"
#include "files/wrtemp.h"
#include "fuzz_session.h"

using namespace korvane;

namespace {

constexpr std::string_view kOlderTemplateTag = "KV30 ";

std::vector<std::uint8_t> Saved(AppState& app) {
    FieldWriter out;
    if (wrtemp(app, out) != 0) fuzz::Broken("write");
    return out.bytes();
}

std::vector<std::uint8_t> ReadAndSave(const std::vector<std::uint8_t>& bytes) {
    fuzz::Session s;
    if (ReadTemplateBytes(s.app, bytes) != 0) fuzz::Broken("saved template unreadable");
    return Saved(s.app);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EnterEmptyDirectory();
    std::vector<std::uint8_t> file(kOlderTemplateTag.begin(), kOlderTemplateTag.end());
    file.insert(file.end(), data, data + size);
    fuzz::Session first;
    ReadTemplateBytes(first.app, file);
    fuzz::CheckUsableChart(first.app);
    const std::vector<std::uint8_t> once = ReadAndSave(Saved(first.app));
    if (ReadAndSave(once) != once) fuzz::Broken("saved template changed by a new read");
    return 0;
}
