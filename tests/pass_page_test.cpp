// The page a screen pass draws: the empty initial page where the geometry puts it, the frame
// variants, the output device set-up (95 percent rule, zoom, fit in window, scroll origin)
// and the pass's refusals.
#include <gtest/gtest.h>

#include "drawing/graffont.h"
#include "drawing/outdev.h"
#include "pass_fixture.h"
#include "platform/testing/test_printer_info.h"
#include "timescale/date.h"
#include "timescale/grafcalc.h"

namespace korvane::pass_test {
namespace {

using platform::testing::PolygonOp;
using platform::testing::RoundRectOp;

std::vector<RectOp> RectsAt(const RecordingContext& dc, const Rect& r) {
    std::vector<RectOp> out;
    for (const RectOp& op : dc.ops<RectOp>())
        if (op.rect == r) out.push_back(op);
    return out;
}

TEST_F(PassTest, EmptyInitialPageStandsWhereTheGeometrySaysIt) {
    Pass();
    const PageGeometry& g = app.geometry;
    // The initial page's areas.
    ASSERT_EQ(g.CHART_LEFT, 454);
    ASSERT_EQ(g.GRAPH_LEFT, 3181);
    ASSERT_EQ(g.GRAPH_RT, 9545);
    ASSERT_EQ(g.GRAPH_BOT, 9411);
    ASSERT_GT(g.THRD_BOT, g.MAJ_TOP);  // the start-up chart has top date headings

    // The chart frame with the thick frame pen.
    const Rect frame{X(454), Y(g.MAJ_TOP), X(9545), Y(9411)};
    EXPECT_EQ(frame.left, 47);
    EXPECT_EQ(frame.right, 1008);
    EXPECT_EQ(frame.bottom, 768);
    const std::vector<RectOp> frames = RectsAt(dc, frame);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].pen, *app.objects.hThickFramePen);

    // The separator between description and schedule, drawn under and over the grids.
    const std::vector<LineOp> separators =
        LinesBetween({X(3181), Y(g.MAJ_TOP)}, {X(3181), Y(9411)});
    ASSERT_EQ(separators.size(), 2u);
    EXPECT_EQ(separators[0].pen, *app.objects.hThinFramePen);
    // Its stretch along the top of the task area over the description column.
    EXPECT_EQ(LinesBetween({X(g.COL1_LEFT), Y(g.THRD_BOT)}, {X(g.COL1_RT), Y(g.THRD_BOT)}).size(),
              2u);
    // The heading line along the top of the schedule.
    EXPECT_FALSE(LinesBetween({X(3181), Y(g.THRD_BOT)}, {X(9545), Y(g.THRD_BOT)}).empty());

    // The page border guide near the paper's edge.
    const std::vector<Point> guide = {
        {X(10), Y(10)}, {X(9990), Y(10)}, {X(9990), Y(9990)}, {X(10), Y(9990)}, {X(10), Y(10)}};
    int guides = 0;
    for (const PolylineOp& op : dc.ops<PolylineOp>())
        if (op.points == guide) ++guides;
    EXPECT_EQ(guides, 1);

    // The current-date line at the end of 12/22/2026, across the task area, dotted.
    DateRec today = app.calendar.CurDate;
    const int x = X(DayEndLogicalX(app, CalcCum(app.calendar, today)));
    EXPECT_EQ(g.Cum_CurdPos, x);
    const std::vector<LineOp> curd = LinesBetween({x, Y(g.THRD_BOT)}, {x, Y(9411)});
    ASSERT_EQ(curd.size(), 1u);
    EXPECT_EQ(curd[0].pen.style, platform::PenStyle::Dot);

    // Empty lines write no text of their own.
    for (int line = 0; line <= 6; ++line)
        EXPECT_EQ(Line(app.stores, line).line_mid,
                  Y(static_cast<int>(g.THRD_BOT + (line + 0.5) * g.yinckeep)));
}

TEST_F(PassTest, OnTheScreenTheBackgroundFillsThePage) {
    app.format.Background_Color = 3;  // yellow
    Pass();
    const Rect page{0, 0, X(10000), Y(10000)};
    int fills = 0;
    for (const auto& op : dc.ops<platform::testing::FillRectOp>())
        if (op.rect == page) {
            ++fills;
            EXPECT_EQ(op.brush.color, (platform::Color{255, 255, 0}));
        }
    EXPECT_EQ(fills, 1);
    // On the screen the page is filled, not outlined.
    EXPECT_TRUE(RectsAt(dc, page).empty());
}

// A chart whose palette differs from the one the start-up made the screen's pens and brushes
// from is drawn in its own colours from its first paint on, and again after its colours
// change: a triangle filled in palette entry 3 joined by a bar filled in entry 4.
TEST_F(PassTest, TheScreenDrawsInThePaletteInForce) {
    constexpr int kFill = 3, kBar = 4;
    ChartFormat& f = app.format;
    f.Tool_Sym_Type[0] = 0;  // a triangle: one polygon
    f.Tool_Sym_FillColor[0] = kFill;
    f.Tool_Sym_FillPatt[0] = 0;
    f.Tool_Conn_Type[0] = 1;  // a bar
    f.Tool_Conn_FillColor[0] = kBar;
    f.Tool_Conn_FillPatt[0] = 0;
    ChartStores& st = app.stores;
    LockTaskData(app);
    for (int month : {2, 4}) {
        ASSERT_EQ(GetMoreSymMemory(app), 1);
        const std::int32_t s = ++st.LastSym;
        SymbolSlot(st, 0, ++Line(st, 0).last_sym) = s;
        Sym(st, s).Sym_Type = 0;
        Sym(st, s).Sym_Date =
            DateRec{static_cast<std::int16_t>(month), 10, app.calendar.StartDate.year, 0};
    }
    SymLink(st, SymbolAt(st, 0, 0)).Conn1_To = 1;
    SymLink(st, SymbolAt(st, 0, 0)).Conn1_Type = 0;
    UnlockTaskData(app);

    const auto setColour = [&](int i, platform::Color c) {
        const auto k = static_cast<std::size_t>(i);
        f.redval[k] = c.r;
        f.greenval[k] = c.g;
        f.blueval[k] = c.b;
    };
    const struct {
        platform::Color fill, bar;
    } palettes[] = {{{10, 200, 30}, {220, 120, 0}}, {{90, 0, 160}, {0, 90, 200}}};
    for (const auto& palette : palettes) {
        setColour(kFill, palette.fill);
        setColour(kBar, palette.bar);
        ASSERT_TRUE(Paint());
        std::vector<platform::Color> fills, bars;
        for (const PolygonOp& op : dc.ops<PolygonOp>()) fills.push_back(op.brush.color);
        for (const RectOp& op : dc.ops<RectOp>()) bars.push_back(op.brush.color);
        EXPECT_EQ(fills, (std::vector<platform::Color>{palette.fill, palette.fill}));
        EXPECT_NE(std::count(bars.begin(), bars.end(), palette.bar), 0);
    }
}

TEST_F(PassTest, BorderGuideOnlyOnTheScreenAndOnlyWhenShown) {
    app.view.bHideBorder = true;
    Pass();
    for (const PolylineOp& op : dc.ops<PolylineOp>())
        EXPECT_NE(op.points.front(), (Point{X(10), Y(10)}));
}

TEST_F(PassTest, PrinterPageHasNoBorderGuide) {
    app.device.hdctyp = kOutPrinter;
    platform::DeviceCaps printer{
        platform::Technology::RasterPrinter, 300, 300, 3300, 2550, 279, 216, 2, false};
    dc.setCaps(printer);
    app.device.Dev_Type = 2;
    app.device.Num_Colors = 2;
    app.device.device_pixinch_x = app.device.device_pixinch_y = 300;
    SetMapping100(app.device, 11.0, 8.5);
    app.device.hDCTmp = &dc;
    LockTaskData(app);
    ASSERT_EQ(MakeObjects(app), 1);
    PlotMC(app);
    EXPECT_TRUE(dc.ops<PolylineOp>().empty());
    EXPECT_EQ(app.view.RedrawType, 0);
    // A black-and-white printer fills its frame white.
    const PageGeometry& g = app.geometry;
    const std::vector<RectOp> frames =
        RectsAt(dc, Rect{X(g.CHART_LEFT), Y(g.MAJ_TOP), X(g.CHART_RT), Y(g.GRAPH_BOT)});
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].brush.color, platform::kWhite);
}

TEST_F(PassTest, OptionalColumnSeparatorsOnlyForColumnsWithAWidth) {
    Pass();
    const PageGeometry& g0 = app.geometry;
    EXPECT_EQ(VerticalLinesAt(X(g0.COL1_LEFT)).size(), 0u);

    app.format.OptCol1_Width = 1.0f;
    app.format.OptCol2_Width = 1.5f;
    Pass();
    const PageGeometry& g = app.geometry;
    EXPECT_EQ(LinesBetween({X(g.COL1_LEFT), Y(g.MAJ_TOP)}, {X(g.COL1_LEFT), Y(g.GRAPH_BOT)}).size(),
              2u);
    EXPECT_EQ(
        LinesBetween({X(g.OPTCOL2_LEFT), Y(g.MAJ_TOP)}, {X(g.OPTCOL2_LEFT), Y(g.GRAPH_BOT)}).size(),
        2u);
    EXPECT_EQ(
        LinesBetween({X(g.CHART_LEFT), Y(g.THRD_BOT)}, {X(g.OPTCOL1_RT), Y(g.THRD_BOT)}).size(),
        2u);
    EXPECT_EQ(
        LinesBetween({X(g.OPTCOL2_LEFT), Y(g.THRD_BOT)}, {X(g.CHART_RT), Y(g.THRD_BOT)}).size(),
        2u);
}

TEST_F(PassTest, RoundedFrameOnAShortChartHasCornersOfAtLeastFiveUnits) {
    app.format.bFrame_Rounded = 1;
    Pass();
    const PageGeometry& g = app.geometry;
    std::vector<RoundRectOp> frames = dc.ops<RoundRectOp>();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].cornerWidth, Y(g.GRAPH_BOT - g.MAJ_TOP) / 10);
    EXPECT_EQ(frames[0].cornerHeight, frames[0].cornerWidth);

    app.format.Chart_Vert = 0.9;  // about the shortest chart the layout keeps
    app.view.Mag_Factor = 50;
    Pass();
    frames = dc.ops<RoundRectOp>();
    ASSERT_EQ(frames.size(), 1u);
    ASSERT_LT(Y(app.geometry.GRAPH_BOT - app.geometry.MAJ_TOP) / 10, 5);
    EXPECT_EQ(frames[0].cornerWidth, 5);
    EXPECT_EQ(app.pass.Frame_Angle, 5);
}

// ---- output device ----

struct PrintableCase {
    double printerW, printerH, paperW, paperH;
    bool reduced;
};

class ScreenScaleTest : public PassTest, public ::testing::WithParamInterface<PrintableCase> {};

TEST_P(ScreenScaleTest, PageShowsAt95PercentWhenThePrinterCannotPrintItWhole) {
    const PrintableCase c = GetParam();
    app.device.xptr_inch = c.printerW;
    app.device.yptr_inch = c.printerH;
    app.format.xuser_inch = c.paperW;
    app.format.yuser_inch = c.paperH;
    app.device.hDCTmp = &dc;
    LockTaskData(app);  // the drawing objects it makes need the line group
    ASSERT_EQ(StartScreen(app), 1);
    const double scale = c.reduced ? 0.95 : 1.0;
    EXPECT_EQ(app.device.facdivx, static_cast<int>(10000.0 / (c.paperW * scale)));
    EXPECT_EQ(app.device.facdivy, static_cast<int>(10000.0 / (c.paperH * scale)));
    EXPECT_EQ(app.device.factimx, 96);
    // The chart's paper size is left as it was.
    EXPECT_EQ(app.format.xuser_inch, c.paperW);
    EXPECT_EQ(app.format.yuser_inch, c.paperH);
    EXPECT_EQ(app.device.keepxinch, c.paperW);
}

INSTANTIATE_TEST_SUITE_P(PrintableAreas, ScreenScaleTest,
                         ::testing::Values(PrintableCase{10, 7.5, 11, 8.5, true},
                                           PrintableCase{10, 7.5, 10.5, 8, false},
                                           PrintableCase{10.5, 8, 11, 8.5, false},
                                           PrintableCase{11, 7.7, 11, 8.5, true},  // too low
                                           PrintableCase{8, 10.5, 11, 8.5, true}));

TEST_F(PassTest, PrintableAreaComesFromThePrinterOrFromLetterPaper) {
    platform::testing::TestPrinterInfo printers;
    printers.area = platform::PrintableArea{7.9, 10.4};
    tp.services.printers = &printers;
    app.env.CurPrinter = "Office Laser";
    GetPrinterSize(app);
    EXPECT_EQ(app.device.xptr_inch, 7.9);
    EXPECT_EQ(app.device.yptr_inch, 10.4);
    EXPECT_EQ(printers.asked, (std::vector<std::string>{"Office Laser"}));

    printers.area.reset();  // no printer installed: letter, turned like the paper
    GetPrinterSize(app);
    EXPECT_EQ(app.device.xptr_inch, 10.5);
    EXPECT_EQ(app.device.yptr_inch, 8.0);
    app.format.xuser_inch = 8.5;
    app.format.yuser_inch = 11.0;
    tp.services.printers = nullptr;
    GetPrinterSize(app);
    EXPECT_EQ(app.device.xptr_inch, 8.0);
    EXPECT_EQ(app.device.yptr_inch, 10.5);
}

struct ZoomCase {
    int mag;
    int factim;  // factimx and factimy
    int maxX;    // scroll maxima in cells
    int maxY;
};

class ZoomTest : public PassTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(ZoomTest, ZoomScalesTheMappingTheScrollRangesAndThePage) {
    const ZoomCase c = GetParam();
    app.view.Mag_Factor = static_cast<std::int16_t>(c.mag);
    Pass();
    EXPECT_EQ(app.device.factimx, c.factim);
    EXPECT_EQ(app.device.factimy, c.factim);
    EXPECT_EQ(app.device.facdivx, 909);
    EXPECT_EQ(app.device.facdivy, 1176);
    EXPECT_EQ(app.device.scroll_max_x, c.maxX);
    EXPECT_EQ(app.device.scroll_max_y, c.maxY);
    EXPECT_EQ(tp.window.hRangeMax, c.maxX);
    EXPECT_EQ(tp.window.vRangeMax, c.maxY);
    const PageGeometry& g = app.geometry;
    const Rect frame{454 * c.factim / 909, g.MAJ_TOP * c.factim / 1176, 9545 * c.factim / 909,
                     9411 * c.factim / 1176};
    EXPECT_EQ(RectsAt(dc, frame).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Zooms, ZoomTest,
                         ::testing::Values(ZoomCase{50, 48, 66, 25}, ZoomCase{75, 72, 99, 38},
                                           ZoomCase{100, 96, 132, 51}, ZoomCase{200, 192, 264, 102},
                                           ZoomCase{400, 384, 528, 204}));

TEST_F(PassTest, FitInWindowScalesThePageToTheWindowAndNeverScrolls) {
    app.view.Mag_Factor = 0;
    app.view.nHscrollPos = 5;
    app.view.nVscrollPos = 3;
    Pass();
    // 11 x 8.5 inches in 1000 x 700 pixels: the height decides.
    EXPECT_EQ(app.device.factimy, 700);
    EXPECT_EQ(app.device.facdivy, 10000);
    EXPECT_EQ(app.device.factimx, 86964);
    EXPECT_EQ(app.device.facdivx, 960000);
    EXPECT_EQ(dc.windowOrigin(), (Point{0, 0}));
    EXPECT_EQ(app.view.nHscrollPos, 0);
    EXPECT_EQ(app.view.nVscrollPos, 0);
    EXPECT_EQ(tp.window.hRangeMax, 1000);
    EXPECT_EQ(tp.window.vRangeMax, 700);
    EXPECT_EQ(tp.window.hPos, 0);
    const PageGeometry& g = app.geometry;
    EXPECT_EQ(RectsAt(dc, Rect{X(454), Y(g.MAJ_TOP), X(9545), Y(9411)}).size(), 1u);
    EXPECT_LE(Y(9411), 700);
}

TEST_F(PassTest, AWindowWiderThanThePageGetsTheWholePageAsItsScrollRange) {
    tp.window.client = {1200, 900};  // 150 x 56 cells, the page 132 x 51
    Pass();
    EXPECT_EQ(app.device.scroll_max_x, 132);
    EXPECT_EQ(app.device.scroll_max_y, 51);
    EXPECT_EQ(ScrollMaximum(96, 11, 8, 300), 95);  // 132 - 37: more than a window beyond
}

TEST_F(PassTest, ScrolledViewDrawsThePageShiftedByWholeCells) {
    app.view.nHscrollPos = 4;
    app.view.nVscrollPos = 10;
    Pass();
    EXPECT_EQ(dc.windowOrigin(), (Point{32, 160}));
    EXPECT_EQ(tp.window.hPos, 4);
    EXPECT_EQ(tp.window.vPos, 10);
    const PageGeometry& g = app.geometry;
    EXPECT_EQ(
        RectsAt(dc, Rect{X(454) - 32, Y(g.MAJ_TOP) - 160, X(9545) - 32, Y(9411) - 160}).size(), 1u);
    // Hit testing reads window positions: the line tops carry the scroll, the mids do not.
    EXPECT_EQ(Line(app.stores, 0).line_top, Line(app.stores, 0).line_mid - 160);
}

TEST_F(PassTest, ScrollPositionBeyondTheRangeIsBroughtBack) {
    app.view.nVscrollPos = 200;
    Pass();
    EXPECT_EQ(app.view.nVscrollPos, app.device.scroll_max_y);
}

// ---- refusals ----

TEST_F(PassTest, PassNeedsTheStoresLocked) {
    dc.clear();
    app.device.hDCTmp = &dc;
    UnlockTaskData(app);
    DoTheGraph(app);
    EXPECT_TRUE(dc.all().empty());
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Program Error 03 - Contact Technical Support"}));
}

TEST_F(PassTest, OutputThatCannotStartDrawsNothingAndIsReported) {
    app.device.hdctyp = kOutScreen;
    app.device.hDCTmp = nullptr;
    PlotMC(app);
    EXPECT_TRUE(app.pass.bMemoryLow);

    // Clipboard output with nothing connected to start it.
    dc.clear();
    app.pass.bMemoryLow = false;
    app.device.hdctyp = kOutClipboard;
    app.device.hDCTmp = &dc;
    PlotMC(app);
    EXPECT_TRUE(app.pass.bMemoryLow);
    EXPECT_TRUE(dc.all().empty());
}

TEST_F(PassTest, PaintDrawsNothingWhileAnotherOutputOrAChildOperationHoldsTheWindow) {
    app.device.hdctyp = kOutPrinter;
    EXPECT_FALSE(Paint());
    EXPECT_TRUE(dc.all().empty());
    app.device.hdctyp = kOutScreen;
    app.view.bChildWindow = true;
    EXPECT_FALSE(Paint());
    app.view.bChildWindow = false;
    EXPECT_TRUE(Paint());
    EXPECT_FALSE(dc.all().empty());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(PassTest, MetafileIsDrawnAtThePrinterResolutionWithoutZoomOrScroll) {
    platform::testing::TestPrinterInfo printers;
    tp.services.printers = &printers;
    app.view.Mag_Factor = 200;
    app.view.nVscrollPos = 7;
    RecordingContext metafile;
    app.device.hdctyp = kOutMetafile;
    app.device.hDCTmp = &metafile;
    int closed = 0;
    app.pass.hooks.CloseMetafile = [&](AppState& a) {
        ++closed;
        EXPECT_EQ(a.device.hDCTmp, &metafile);
        // Text was measured on the printer context while the pass ran.
        EXPECT_NE(a.device.hDCdum, nullptr);
        EXPECT_EQ(a.device.Dev_Type, 5);
        EXPECT_EQ(a.device.factimx, 300);
        EXPECT_EQ(a.device.facdivx, 909);
        EXPECT_EQ(a.device.factimy, 300);
        EXPECT_EQ(a.device.facdivy, 1176);
    };
    PlotMC(app);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(app.pass.bMemoryLow);
    EXPECT_EQ(app.device.hDCTmp, nullptr);
    EXPECT_EQ(app.device.hDCdum, nullptr);
    EXPECT_EQ(metafile.windowOrigin(), (Point{0, 0}));
    const PageGeometry& g = app.geometry;
    const Rect frame{g.CHART_LEFT * 300 / 909, g.MAJ_TOP * 300 / 1176, g.CHART_RT * 300 / 909,
                     g.GRAPH_BOT * 300 / 1176};
    EXPECT_EQ(RectsAt(metafile, frame).size(), 1u);
    // The page is outlined on a metafile only for a coloured background.
    EXPECT_TRUE(RectsAt(metafile, Rect{0, 0, 3300, 2551}).empty());

    // Without a printer to measure on, no metafile is made.
    printers.canOpen = false;
    metafile.clear();
    app.device.hdctyp = kOutMetafile;
    app.device.hDCTmp = &metafile;
    PlotMC(app);
    EXPECT_TRUE(app.pass.bMemoryLow);
    EXPECT_TRUE(metafile.all().empty());
}

}  // namespace
}  // namespace korvane::pass_test
