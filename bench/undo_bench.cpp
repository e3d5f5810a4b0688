// Speed of the undo history on a typical chart (50 lines) and the largest one (3000 lines of
// 20 symbols joined by connectors): the copy of the chart taken before an action, a whole
// action that changes one description (copy, comparison and the step kept), and an undo.
// Targets: a copy and an undo under 0.2 ms for the typical chart, under 20 ms for the largest.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_chart.h"
#include "shell/undo.h"

namespace korvane {
namespace {

using bench::BenchChart;
using bench::EnsureGuiApplication;

constexpr int kSymbolsPerLine = 20;

// One action of the user: the description of `line` changed between the action's start and
// its end.
void ChangeDescription(AppState& app, int line, int n) {
    BeginUndoStep(app);
    LockTaskData(app);
    PutColumnInfo(app, 1, line, "Changed " + std::to_string(n));
    UnlockTaskData(app);
    EndUndoStep(app);
}

void BM_TakeSnapshot(benchmark::State& state) {
    EnsureGuiApplication();
    BenchChart chart(static_cast<int>(state.range(0)), kSymbolsPerLine, true);
    for (auto _ : state) {
        ChartSnapshot snapshot = TakeSnapshot(chart.app);
        benchmark::DoNotOptimize(snapshot);
    }
    state.counters["snapshot_bytes"] = static_cast<double>(TakeSnapshot(chart.app).bytes);
}
BENCHMARK(BM_TakeSnapshot)->Arg(50)->Arg(kMaxLines)->Unit(benchmark::kMicrosecond);

void BM_UndoableAction(benchmark::State& state) {
    EnsureGuiApplication();
    BenchChart chart(static_cast<int>(state.range(0)), kSymbolsPerLine, true);
    int n = 0;
    for (auto _ : state) ChangeDescription(chart.app, 3, ++n);
    if (!CanUndo(chart.app)) state.SkipWithError("the action made no step");
}
BENCHMARK(BM_UndoableAction)->Arg(50)->Arg(kMaxLines)->Unit(benchmark::kMicrosecond);

// Each round undoes the last action (timed) and redoes it again (not timed).
void BM_Undo(benchmark::State& state) {
    EnsureGuiApplication();
    BenchChart chart(static_cast<int>(state.range(0)), kSymbolsPerLine, true);
    AppState& app = chart.app;
    ChangeDescription(app, 3, 1);
    for (auto _ : state) {
        if (!UndoLastStep(app)) state.SkipWithError("nothing to undo");
        state.PauseTiming();
        RedoLastStep(app);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Undo)->Arg(50)->Arg(kMaxLines)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane
