// Writing and reading the largest chart: 3000 lines of 20 symbols each (target: each under
// 100 ms).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "files/readfil.h"
#include "files/wrfile.h"
#include "platform/testing/test_platform.h"
#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "shell/columinf.h"
#include "shell/init.h"
#include "shell/lock.h"
#include "shell/memory.h"
#include "shell/packline.h"
#include "shell/records.h"

namespace korvane {
namespace {

constexpr int kLines = 3000;
constexpr int kSymbolsPerLine = 20;

// Members are built in the order they are declared, so tp must stay above app, whose initialiser
// uses tp.services. The constructor body runs after both and leaves the stores locked.
struct BenchSession {
    BenchSession() {
        app.view.bNewSession = 0;
        initvars(app);
        app.env.KorvaPath = "/nonexistent-korvane-bench";
        AllocCharMemory(app);
        AllocMinMemory(app);
        app.stores.Num_Lines = static_cast<std::int16_t>(LinesPerPage(app) - 1);
        LockTaskData(app);
        // Memory_Lines is the index of the last allocated line, hence the inclusive bound.
        for (int line = 0; line <= app.stores.Memory_Lines; ++line) clrentry(app, line);
    }
    platform::testing::TestPlatform tp;
    AppState app{tp.services};
};

void BuildLargestChart(AppState& app) {
    ChartStores& st = app.stores;
    app.files.TemplateName = "BENCH.KTP";
    for (int line = 0; line < kLines; ++line) {
        while (st.Memory_Lines < line) GetMoreMemory(app);
        // The lock is taken again after each call that grows the stores, before any record is
        // written.
        LockTaskData(app);
        PutColumnInfo(app, 1, line, "Task number " + std::to_string(line));
        PutColumnInfo(app, 2, line, "Crew " + std::to_string(line % 17));
        for (int k = 0; k < kSymbolsPerLine; ++k) {
            GetMoreSymMemory(app);
            LockTaskData(app);
            const std::int32_t s = ++st.LastSym;
            // The reference is fetched after the growth call and anew for each symbol, so it is
            // not carried over a later GetMoreSymMemory.
            LineRec& rec = Line(st, line);
            ++rec.last_sym;
            SymbolSlot(st, line, rec.last_sym) = s;
            Sym(st, s).Sym_Type = static_cast<std::int16_t>(k % 16);
            // The first field runs from 1 to 12 and starts again, so k = 12 has the same date as k
            // = 0.
            Sym(st, s).Sym_Date = DateRec{static_cast<std::int16_t>(1 + k % 12), 15, 2026, 0};
            // The link names the next slot of the same line: slot 0 points to 1, slot 18 to 19,
            // and slot 19 ends the chain with -1.
            SymLink(st, s).Conn1_To =
                static_cast<std::int16_t>(k + 1 < kSymbolsPerLine ? k + 1 : -1);
            PutSymText(app, s, "S" + std::to_string(k));
        }
    }
    // Num_Lines holds the index of the last line, so 3000 lines give 2999.
    st.Num_Lines = kLines - 1;
}

std::vector<std::uint8_t> ChartFileBytes(AppState& app) {
    FieldWriter out;
    wrfile(app, out);
    PackLines(app, 1);
    return out.bytes();
}

void BM_WriteLargestChart(benchmark::State& state) {
    BenchSession s;
    BuildLargestChart(s.app);
    std::size_t bytes = 0;
    for (auto _ : state) {
        FieldWriter out;
        benchmark::DoNotOptimize(wrfile(s.app, out));
        // Packing is inside the timed loop, so the reported time covers it as well as the writing.
        PackLines(s.app, 1);
        bytes = out.bytes().size();
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteLargestChart)->Unit(benchmark::kMillisecond);

void BM_ReadLargestChart(benchmark::State& state) {
    // The writing session ends with the inner block, so only the file's bytes remain when the
    // timing starts.
    std::vector<std::uint8_t> file;
    {
        BenchSession s;
        BuildLargestChart(s.app);
        file = ChartFileBytes(s.app);
    }
    // One reader serves all rounds, so from the second round on the chart is read into a session
    // that has already been used.
    BenchSession reader;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadChartBytes(reader.app, file, false));
    }
    state.counters["symbols"] = static_cast<double>(reader.app.stores.LastSym + 1);
}
BENCHMARK(BM_ReadLargestChart)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane
