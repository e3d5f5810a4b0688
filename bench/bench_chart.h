#pragma once
// The charts the benchmarks work on: a chart of task lines with descriptions, each carrying
// symbols spread over 2026 in the toolbox's styles, painted as the main window paints its
// backing image; and the GUI application that fonts and painting need.
#include <QGuiApplication>
#include <QImage>
#include <cstdint>
#include <memory>
#include <string>

#include "drawing/graffont.h"
#include "drawing/makeobjs.h"
#include "platform/qt/qpainter_context.h"
#include "platform/testing/test_platform.h"
#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "shell/columinf.h"
#include "shell/init.h"
#include "shell/lock.h"
#include "shell/paint.h"
#include "timescale/date.h"

namespace korvane::bench {

// Fonts and painting need a GUI application; the offscreen platform serves without a display.
inline void EnsureGuiApplication() {
    static int argc = 1;
    static char name[] = "korvane_bench";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance() != nullptr) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
}

// The page at 100 percent on a 96 pixels-per-inch screen: 11 x 8.5 inches.
constexpr int kPageWidth = 1056;
constexpr int kPageHeight = 816;

// A chart of `lines` task lines with descriptions, each carrying `symbols` symbols spread over
// 2026 in the toolbox's 16 styles, optionally each joined to the next by a connector.
class BenchChart {
  public:
    BenchChart(int lines, int symbols, bool connectors) {
        initvars(app);
        app.view.bNewSession = 0;
        tp.window.client = {kPageWidth, kPageHeight};
        app.format.Lines_Per_Page = static_cast<std::int16_t>(lines);
        app.format.bHorzGraph = 1;
        app.format.bHorzDesc = 1;
        BuildStores(lines, symbols, connectors);
        app.device.hdctyp = kOutScreen;
        FontList(app);
        app.device.hdctyp = kOutPrinter;
        FontList(app);
        app.device.hdctyp = kOutScreen;
        MakeScreenPens(app);
    }

    // One paint of the whole page, as the window's paint handler does it.
    void Paint(QImage& image) {
        std::unique_ptr<platform::DrawingContext> dc = platform::qt::MakeImageContext(image, 96);
        PaintMainWindow(app, *dc, platform::Rect{0, 0, kPageWidth, kPageHeight});
    }

    platform::testing::TestPlatform tp;
    AppState app{tp.services};

  private:
    void BuildStores(int lines, int symbols, bool connectors) {
        ChartStores& st = app.stores;
        st.TaskData.assign(static_cast<std::size_t>(lines), LineRec{});
        st.SymPtr.assign(static_cast<std::size_t>(lines) * kSlotsPerLine, -1);
        st.Memory_Lines = st.Num_Lines = static_cast<std::int16_t>(lines - 1);
        LockTaskData(app);
        for (int line = 0; line < lines; ++line) {
            PutColumnInfo(app, 1, line, "Task line " + std::to_string(line + 1));
            for (int slot = 0; slot < symbols; ++slot) AddSymbol(line, slot, symbols, connectors);
        }
        st.LastSym = static_cast<std::int32_t>(st.SymData.size()) - 1;
        UnlockTaskData(app);
    }

    void AddSymbol(int line, int slot, int symbols, bool connectors) {
        ChartStores& st = app.stores;
        SymRec sym;
        sym.Sym_Type = static_cast<std::int16_t>(slot % kSymbolTools);
        const int day = 1 + slot * 360 / symbols;
        WorkDate date;
        ReverDate3(app.calendar, day * 24 + 12, date);
        sym.Sym_Date = DateRec{date.month, date.day, date.year, 0};
        SymLinkRec link;
        if (connectors && slot + 1 < symbols) {
            link.Conn1_To = static_cast<std::int16_t>(slot + 1);
            link.Conn1_Type = static_cast<std::int16_t>(slot % kConnectorTools);
        }
        st.SymData.push_back(sym);
        st.SymData2.push_back(link);
        SymbolSlot(st, line, slot) = static_cast<std::int32_t>(st.SymData.size() - 1);
        Line(st, line).last_sym = static_cast<std::int16_t>(slot);
    }
};

}  // namespace korvane::bench
