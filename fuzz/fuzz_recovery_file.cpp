// Reads any bytes as a recovery file. What it reads must write back as a file that reads the
// same; a copy it takes is restored into a session, which must then hold a usable chart.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "files/recovery_offer.h"
#include "files/recovery_record.h"
#include "fuzz_session.h"

using namespace korvane;

namespace {

bool Same(const RecoveryCopy& a, const RecoveryCopy& b) {
    return a.chartPath == b.chartPath && a.templateName == b.templateName &&
           a.namedTemplate == b.namedTemplate && a.templateChanged == b.templateChanged &&
           a.keptMs == b.keptMs && a.chart == b.chart && a.templ == b.templ;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EnterEmptyDirectory();
    const std::optional<RecoveryCopy> copy =
        DecodeRecoveryCopy(std::span<const std::uint8_t>(data, size));
    if (!copy) return 0;
    const std::optional<RecoveryCopy> again = DecodeRecoveryCopy(EncodeRecoveryCopy(*copy));
    if (!again || !Same(*copy, *again)) fuzz::Broken("recovery file written back reads otherwise");
    fuzz::Session s;
    UnlockTaskData(s.app);
    RestoreRecoveryCopy(s.app, *copy);
    fuzz::CheckUsableChart(s.app);
    return 0;
}
