// Reads any bytes as a template file. The template written from the settings read must read
// back, and after one such save and read every further save gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <span>

#include "files/readfil.h"
#include "files/wrtemp.h"
#include "fuzz_session.h"

using namespace korvane;

namespace {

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
    fuzz::Session first;
    ReadTemplateBytes(first.app, std::span<const std::uint8_t>(data, size));
    fuzz::CheckUsableChart(first.app);
    const std::vector<std::uint8_t> once = ReadAndSave(Saved(first.app));
    if (ReadAndSave(once) != once) fuzz::Broken("saved template changed by a new read");
    return 0;
}
