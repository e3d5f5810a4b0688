// Speed of the structural edits: on a line of the largest page (99 lines of symbols joined by
// connectors) a symbol added at a date, moved to another and deleted again, each with the
// repaint region it names; and in a chart of 3000 lines, 100 lines cut (in selections of at
// most 40, as the selection holds) and pasted elsewhere.
#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>

#include "bench_chart.h"
#include "resources/command_ids.h"
#include "shell/addsymb.h"
#include "shell/delsym.h"
#include "shell/draw.h"
#include "shell/edit_commands.h"
#include "shell/linepaste.h"
#include "shell/memory.h"
#include "shell/select.h"
#include "shell/sortsym.h"
#include "shell/window_pos.h"
#include "timescale/grafcalc.h"

namespace korvane {
namespace {

using bench::BenchChart;
using bench::EnsureGuiApplication;
using bench::kPageHeight;
using bench::kPageWidth;

void BM_AddMoveDeleteSymbolOnLargestPage(benchmark::State& state) {
    EnsureGuiApplication();
    BenchChart chart(99, kSlotsPerLine - 1, true);
    QImage image(kPageWidth, kPageHeight, QImage::Format_RGB32);
    chart.Paint(image);
    AppState& app = chart.app;
    ConnectEditing(app);
    const PageGeometry& g = app.geometry;
    const int left = WinX(app, g.GRAPH_LEFT);
    const int width = WinX(app, g.GRAPH_RT) - left;
    constexpr int kLine = 40;
    for (auto _ : state) {
        ViewState& v = app.view;
        // Add at 30 % of the span.
        GetMoreSymMemory(app);
        v.Select_LineNo = kLine;
        v.Select_KvnNo = -1;
        v.gesture.GlobMousex = static_cast<std::int16_t>(left + width * 3 / 10);
        LockTaskData(app);
        AddNewSymbol(app, 0, 0);
        SortSym(app, kLine);
        UnlockTaskData(app);
        RefreshSchedLine(app);
        // Move the new symbol (the last of its day) to 70 %.
        int slot = 0;
        const DateRec added = Sym(app.stores, app.stores.LastSym).Sym_Date;
        for (int i = 0; i <= Line(app.stores, kLine).last_sym; ++i)
            if (SymbolAt(app.stores, kLine, i) == app.stores.LastSym) slot = i;
        v.Select_Flag = select_kind::kSymbol;
        v.Select_LineNo = kLine;
        v.Select_KvnNo = static_cast<std::int16_t>(slot);
        v.gesture.rDate = PointerToDate(app, left + width * 7 / 10);
        LockTaskData(app);
        SetDateInfo(app);
        SortSym(app, kLine);
        const bool linked = IsVertConnection(app, kLine, v.Select_KvnNo);
        UnlockTaskData(app);
        if (linked) {
            RefreshSchedArea(app);
        } else {
            RefreshSchedLine(app);
        }
        // Delete it.
        LockTaskData(app);
        DeleteSym(app, kLine, v.Select_KvnNo);
        UnlockTaskData(app);
        RefreshSchedLine(app);
        benchmark::DoNotOptimize(added);
        if (Line(app.stores, kLine).last_sym != kSlotsPerLine - 2)
            state.SkipWithError("the line did not come back to its symbols");
    }
}
BENCHMARK(BM_AddMoveDeleteSymbolOnLargestPage)->Unit(benchmark::kMicrosecond);

void BM_CutAndPasteHundredLinesOfThreeThousand(benchmark::State& state) {
    BenchChart chart(kMaxLines, 20, true);
    AppState& app = chart.app;
    ConnectEditing(app);
    ViewState& v = app.view;
    for (auto _ : state) {
        for (const int count : {40, 40, 20}) {
            v.Select_Flag = select_kind::kLine;
            v.NumSelectedLines = static_cast<std::int16_t>(count - 1);
            for (int i = 0; i < count; ++i)
                v.sel.SelectedLines[static_cast<std::size_t>(i)] =
                    static_cast<std::int16_t>(100 + i);
            v.Select_LineNo = 100;
            EditCommand(app, kCmdCut);
            v.Select_Flag = select_kind::kLine;
            v.Select_LineNo = 2000;
            Line(app.stores, 2000).line_top = 0;  // the press below its centre: after it
            app.input.PasteCutLine(app, 0, 10);
        }
        if (app.stores.Num_Lines != kMaxLines - 1) state.SkipWithError("lines lost");
    }
}
BENCHMARK(BM_CutAndPasteHundredLinesOfThreeThousand)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane
