// Speed of clicking on the largest page (99 lines of 300 symbols joined by connectors) at
// 100 percent, drawing on the page's image as the main window draws its feedback: one mouse
// move of a drag (the guide line erased and drawn again, the date under it worked out and the
// date window's text updated), and a click that selects a symbol (the last one's highlight
// taken down, the new one's box and symbol drawn).
#include <benchmark/benchmark.h>

#include <QImage>
#include <memory>

#include "bench_chart.h"
#include "shell/wndproc.h"

namespace korvane {
namespace {

using bench::BenchChart;
using bench::EnsureGuiApplication;
using bench::kPageHeight;
using bench::kPageWidth;

// A window whose picture is an image: every context drawn on outside a paint draws on it.
class ImageWindow : public platform::testing::TestMainWindow {
  public:
    explicit ImageWindow(QImage& image) : image_(image) { client = {kPageWidth, kPageHeight}; }
    platform::DrawingContext* getWindowDC() override {
        if (held_++ == 0) dc_ = platform::qt::MakeImageContext(image_, 96);
        return dc_.get();
    }
    void releaseWindowDC(platform::DrawingContext*) override {
        if (held_ > 0 && --held_ == 0) dc_.reset();
    }

  private:
    QImage& image_;
    std::unique_ptr<platform::DrawingContext> dc_;
    int held_ = 0;
};

// The largest page painted, with its image as the window's picture.
struct ClickPage {
    ClickPage()
        : chart(99, kSlotsPerLine, true),
          image(kPageWidth, kPageHeight, QImage::Format_RGB32),
          window(image) {
        image.fill(Qt::white);
        chart.tp.services.window = &window;
        ConnectInput(chart.app);
        chart.Paint(image);
    }
    int LineY(int line) const { return Line(chart.app.stores, line).line_top; }
    int SymX(int line, int slot) const {
        return SymLink(chart.app.stores, SymbolAt(chart.app.stores, line, slot)).Win_X;
    }

    BenchChart chart;
    QImage image;
    ImageWindow window;
};

void BM_DragStepOnLargestPage(benchmark::State& state) {
    EnsureGuiApplication();
    ClickPage page;
    AppState& app = page.chart.app;
    const int y = page.LineY(40);
    const int x = (page.SymX(40, 100) + page.SymX(40, 101)) / 2;
    OnLeftButtonDown(app, MouseInput{x, y, false, MouseKind::Press});
    for (int i = 1; i <= 10; ++i) OnMouseMove(app, x + i, y);
    if (!app.view.bMoving) state.SkipWithError("the drag did not start");
    int step = 0;
    for (auto _ : state) {
        OnMouseMove(app, x + 10 + (step++ % 40), y);
        benchmark::DoNotOptimize(page.window.dateWindowSecond.data());
    }
    OnLeftButtonUp(app, x, y);
}
BENCHMARK(BM_DragStepOnLargestPage)->Unit(benchmark::kMicrosecond);

void BM_ClickSelectingASymbolOnLargestPage(benchmark::State& state) {
    EnsureGuiApplication();
    ClickPage page;
    AppState& app = page.chart.app;
    app.view.tools.Selected_Tool_Mode = 1;  // select and move
    const int lines[2] = {20, 60};
    int turn = 0;
    for (auto _ : state) {
        const int line = lines[turn++ % 2];
        const int x = page.SymX(line, 150);
        const int y = page.LineY(line);
        OnLeftButtonDown(app, MouseInput{x, y, false, MouseKind::Press});
        OnLeftButtonUp(app, x, y);
        if (app.view.Select_Flag != 2) state.SkipWithError("no symbol selected");
    }
}
BENCHMARK(BM_ClickSelectingASymbolOnLargestPage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane
