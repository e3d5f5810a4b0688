// CSV import and export of a full chart: 3000 task lines with 20 dated symbols each (target:
// each under 50 ms). The text itself, and the whole round through a file on disk.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <sstream>
#include <string>

#include "files/csv_export_writer.h"
#include "files/csv_import_reader.h"
#include "files/export.h"
#include "files/import.h"
#include "platform/testing/test_platform.h"
#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "shell/columinf.h"
#include "shell/lock.h"
#include "shell/memory.h"
#include "shell/records.h"

namespace {

using namespace korvane;

constexpr int kLines = 3000;
constexpr int kSymbolsPerLine = 20;

// A chart of 3000 lines, each with a two-line description, both optional columns and 20
// symbols a week apart.
struct FullChart {
    // Must stay ahead of `app`, which is built from its services: members are constructed in the
    // order of declaration and destroyed in reverse.
    platform::testing::TestPlatform tp;
    AppState app{tp.services};

    FullChart() {
        app.view.bNewSession = 0;
        AllocMinMemory(app);
        app.calendar.StartDate = {1, 1, 1991, 0};
        app.calendar.EndDate = {12, 31, 1992, 0};
        ChartStores& st = app.stores;
        while (st.Memory_Lines < kLines - 1) GetMoreMemory(app);
        LockTaskData(app);
        for (int line = 0; line < kLines; ++line) {
            clrentry(app, line);
            PutColumnInfo(app, 1, line, "Task " + std::to_string(line) + "\rsecond line");
            PutColumnInfo(app, 2, line, "Owner");
            // The comma inside the text makes this a field that CSV has to quote.
            PutColumnInfo(app, 3, line, "Phase, part 2");
            for (int k = 0; k < kSymbolsPerLine; ++k) {
                GetMoreSymMemory(app);
                LockTaskData(app);
                // The index of the new symbol in the store shared by all lines. The slot table
                // below maps the line and its own slot number to this index.
                const std::int32_t s = ++st.LastSym;
                // Taken anew for each symbol, after the call that gets more symbol memory, so no
                // reference is held across that call.
                LineRec& rec = Line(st, line);
                ++rec.last_sym;
                SymbolSlot(st, line, rec.last_sym) = s;
                const int day = (line + 7 * k) % 700;  // within the two years
                Sym(st, s).Sym_Date = {static_cast<std::int16_t>(1 + day / 31 % 12),
                                       static_cast<std::int16_t>(1 + day % 28),
                                       static_cast<std::int16_t>(1991 + day / 372), 0};
                Sym(st, s).Sym_Type = 1;
            }
        }
        // Holds the index of the last line, not the number of lines; the "lines" counter below
        // adds the 1 back.
        st.Num_Lines = kLines - 1;
        UnlockTaskData(app);
    }
};

FullChart& Chart() {
    // Built on the first call and then shared by the benchmarks, so one that changed it would
    // alter what later ones measure.
    static FullChart chart;
    return chart;
}

void BM_CsvExportText(benchmark::State& state) {
    const auto layout = static_cast<CsvLayout>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(CsvExportText(Chart().app, layout));
}
// Each Arg is a CsvLayout number that the benchmark reads back through range(0), giving one
// separate result per layout.
BENCHMARK(BM_CsvExportText)->Arg(0)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_CsvImportText(benchmark::State& state) {
    const auto layout = static_cast<CsvLayout>(state.range(0));
    // Made before the loop, so the time measured is that of the import alone.
    const std::string text = CsvExportText(Chart().app, layout);
    CsvImportOptions options;
    // Both optional columns are imported only with the layout that carries them.
    options.bImpOptCol1 = options.bImpOptCol2 = layout == CsvLayout::BasicOptCol12;
    // A chart of its own, so the imports leave the shared one that supplies the text untouched.
    FullChart target;
    for (auto _ : state) {
        // A fresh stream for each pass, since the pass before has already read from its own.
        std::istringstream in(text);
        if (ImportCsvStream(target.app, in, layout, options) != 1) state.SkipWithError("stopped");
    }
    state.counters["lines"] = target.app.stores.Num_Lines + 1;
}
BENCHMARK(BM_CsvImportText)->Arg(0)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

std::string BenchFile() {
    // The process number keeps two benchmark runs on one machine apart.
    return (std::filesystem::temp_directory_path() /
            ("korvane-csv-bench-" + std::to_string(::getpid()) + ".csv"))
        .string();
}

void BM_CsvExportFile(benchmark::State& state) {
    const std::string path = BenchFile();
    for (auto _ : state)
        if (ExportCsvFile(Chart().app, path, CsvLayout::BasicOptCol12) != 1)
            state.SkipWithError("not written");
    // Removed after the loop, so deleting the file is not part of the time.
    std::filesystem::remove(path);
}
BENCHMARK(BM_CsvExportFile)->Unit(benchmark::kMillisecond);

void BM_CsvImportFile(benchmark::State& state) {
    const std::string path = BenchFile();
    // Writes its own input, because the export benchmark deletes its file and either benchmark may
    // be run alone.
    ExportCsvFile(Chart().app, path, CsvLayout::BasicOptCol12);
    CsvImportOptions options;
    options.bImpOptCol1 = options.bImpOptCol2 = true;
    FullChart target;
    for (auto _ : state)
        if (ImportCsvFile(target.app, path, CsvLayout::BasicOptCol12, options) != 1)
            state.SkipWithError("stopped");
    std::filesystem::remove(path);
}
BENCHMARK(BM_CsvImportFile)->Unit(benchmark::kMillisecond);

}  // namespace
