// Speed of the drawing pass: one full page at 100 percent painted into an image through the
// QPainter drawing context, as the main window paints its backing image, for a small page
// (7 lines of 20 symbols) and the largest page (99 lines of 300 symbols joined by
// connectors; and without its symbols, to tell the page furniture from the symbols), and the
// line and symbol placement (ReCalc) of the largest page alone.
#include <benchmark/benchmark.h>

#include <QImage>
#include <string>

#include "bench_chart.h"
#include "timescale/grafcalc.h"

namespace korvane {
namespace {

using bench::BenchChart;
using bench::EnsureGuiApplication;
using bench::kPageHeight;
using bench::kPageWidth;

void DrawPage(benchmark::State& state, int lines, int symbols, bool connectors) {
    EnsureGuiApplication();
    BenchChart chart(lines, symbols, connectors);
    QImage image(kPageWidth, kPageHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    chart.Paint(image);  // the first paint builds what later paints reuse (font look-ups)
    for (auto _ : state) {
        chart.Paint(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(std::to_string(lines) + " lines x " + std::to_string(symbols) + " symbols");
}

void BM_DrawSmallPage(benchmark::State& state) {
    DrawPage(state, 7, 20, false);
}
BENCHMARK(BM_DrawSmallPage)->Unit(benchmark::kMillisecond);

void BM_DrawLargestPage(benchmark::State& state) {
    DrawPage(state, 99, kSlotsPerLine, true);
}
BENCHMARK(BM_DrawLargestPage)->Unit(benchmark::kMillisecond);

// The same page without symbols: frame, headings, grids, titles and the 99 descriptions.
void BM_DrawLargestPageWithoutSymbols(benchmark::State& state) {
    DrawPage(state, 99, 0, false);
}
BENCHMARK(BM_DrawLargestPageWithoutSymbols)->Unit(benchmark::kMillisecond);

void BM_ReCalcLargestPage(benchmark::State& state) {
    EnsureGuiApplication();
    BenchChart chart(99, kSlotsPerLine, true);
    QImage image(kPageWidth, kPageHeight, QImage::Format_RGB32);
    chart.Paint(image);  // lays out the page
    LockTaskData(chart.app);
    for (auto _ : state) ReCalc(chart.app, 0, 98);
    UnlockTaskData(chart.app);
}
BENCHMARK(BM_ReCalcLargestPage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane
