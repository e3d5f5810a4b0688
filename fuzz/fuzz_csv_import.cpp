// Fuzzing the CSV import. The first byte picks the layout, the options and the date order;
// the rest is the file. Whatever the bytes, the import must leave a consistent chart (every
// line's symbols in valid, distinct records, the span in order), and what the export writes of
// that chart must read back to the same export.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "files/csv_export_writer.h"
#include "files/csv_import_reader.h"
#include "platform/testing/test_platform.h"
#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "shell/lock.h"
#include "shell/memory.h"
#include "shell/records.h"

namespace {

using korvane::AppState;
using korvane::CsvImportOptions;
using korvane::CsvLayout;

void Require(bool condition) {
    if (!condition) std::abort();
}

void StartChart(AppState& app) {
    app.view.bNewSession = 0;
    Require(korvane::AllocMinMemory(app) == 1);
    korvane::LockTaskData(app);
    for (int line = 0; line <= app.stores.Memory_Lines; ++line) korvane::clrentry(app, line);
    korvane::UnlockTaskData(app);
}

void CheckChart(const AppState& app) {
    const korvane::ChartStores& st = app.stores;
    Require(st.Num_Lines >= -1 && st.Num_Lines < korvane::kMaxLines);
    std::set<std::int32_t> seen;
    for (int line = 0; line <= st.Num_Lines; ++line) {
        Require(korvane::ValidLine(st, line));
        const int last = korvane::Line(st, line).last_sym;
        Require(last >= -1 && last < korvane::kSlotsPerLine);
        for (int slot = 0; slot <= last; ++slot) {
            const std::int32_t s = korvane::SymbolAt(st, line, slot);
            Require(korvane::ValidSymbol(st, s) && s <= st.LastSym);
            Require(seen.insert(s).second);
            const korvane::SymLinkRec& link = korvane::SymLink(st, s);
            Require(link.Conn1_To <= last);
            Require(link.Link1_Line <= st.Num_Lines);
        }
    }
    const auto& cal = app.calendar;
    Require(std::tuple(cal.StartDate.year, cal.StartDate.month, cal.StartDate.day) <=
            std::tuple(cal.EndDate.year, cal.EndDate.month, cal.EndDate.day));
    Require(cal.Cum_End >= 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t control = data[0];
    const CsvLayout layout = korvane::CsvLayoutFromIndex(control % 5);
    CsvImportOptions options;
    options.bImpAutoConn = (control & 0x08) != 0;
    options.bImpAltSymT1 = (control & 0x10) != 0;
    options.bImpAltSymT2 = (control & 0x20) != 0;
    options.bImpOptCol1 = (control & 0x40) != 0;
    options.bImpOptCol2 = (control & 0x80) != 0;
    const std::string file(reinterpret_cast<const char*>(data + 1), size - 1);

    korvane::platform::testing::TestPlatform tp;
    AppState app(tp.services);
    app.intl.DateFmt = control % 3;
    StartChart(app);
    std::istringstream in(file);
    korvane::ImportCsvStream(app, in, layout, options);
    CheckChart(app);

    // The export of what was read is a fixed point of import and export. It is written in a
    // layout that carries everything the reading may have stored: all three text columns.
    const CsvLayout written = layout == CsvLayout::Expanded || layout == CsvLayout::ProjectCsv
                                  ? CsvLayout::Expanded
                                  : CsvLayout::BasicOptCol12;
    CsvImportOptions again = options;
    again.bImpOptCol1 = again.bImpOptCol2 = written == CsvLayout::BasicOptCol12;
    const std::string first = korvane::CsvExportText(app, written);

    AppState copy(tp.services);
    copy.intl = app.intl;
    StartChart(copy);
    std::istringstream back(first);
    Require(korvane::ImportCsvStream(copy, back, written, again) == 1);
    CheckChart(copy);
    Require(korvane::CsvExportText(copy, written) == first);
    return 0;
}
