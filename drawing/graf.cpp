/*
 * Runs one drawing pass of the chart on the screen, a printer, a metafile or the clipboard. PlotMC
 * holds the task and font locks around DoTheGraph, which starts the output, lays out the page,
 * draws the frame, grid and headings, then the task lines, and ends in FinishPass. RedrawType, set
 * as the output starts, decides which parts are drawn: a screen repaint is classified from
 * UpdateRect, while the other outputs draw everything. Layout comes before drawing because the
 * positions are read from the geometry it fills.
 */
#include "drawing/graf.h"

#include <algorithm>

#include "drawing/frame.h"
#include "drawing/graf3.h"
#include "drawing/graphst.h"
#include "drawing/makeobjs.h"
#include "drawing/outdev.h"
#include "drawing/plotleg.h"
#include "drawing/text_heights.h"
#include "resources/message_table.h"
#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "shell/lock.h"
#include "shell/okmessag.h"
#include "timescale/getxy.h"
#include "timescale/grafcalc.h"
#include "timescale/grid.h"
#include "timescale/grtopinf.h"
#include "timescale/symd.h"

namespace korvane {

namespace {

constexpr std::string_view kProgramErrorCaption = "Program Error";
constexpr std::int16_t kMaxLastLine = 2999;

bool IsScreen(const AppState& app) {
    return app.device.hdctyp == kOutScreen;
}

// Starts the output named by hdctyp. False when it could not be started (the pass then
// draws nothing).
bool StartOutput(AppState& app) {
    OutputDevice& dev = app.device;
    dev.bDialog = 0;
    switch (dev.hdctyp) {
        case kOutScreen:
            if (StartScreen(app) == 0) return false;
            app.view.RedrawType = ClassifyRepaint(app);
            return true;
        case kOutPrinter:
            app.view.RedrawType = kRedrawAll;
            // Nothing is started for a printer: its context must already be in hDCTmp.
            return dev.hDCTmp != nullptr;
        case kOutMetafile:
            app.view.RedrawType = kRedrawAll;
            return StartPmaker(app, dev.hDCTmp) != 0;
        case kOutClipboard:
            app.view.RedrawType = kRedrawAll;
            return app.pass.hooks.StartClipMeta(app) != 0 && dev.hDCTmp != nullptr;
        default:
            return false;
    }
}

void LayOutPage(AppState& app) {
    // A failed layout is reported, and the pass goes on with the geometry as it stands.
    if (LayoutPage(app) == 0) KvnErrorMsg(app, "Error #GR-02", kProgramErrorCaption);
    FontTextHeights heights(app, *app.device.hDCTmp);
    CalcTitleArea(app, heights);
    CalcGrid(app, heights);
    app.geometry.Titl3_Ypos =
        static_cast<std::int16_t>(std::clamp(gety(app, app.geometry.MAJ_TOP), -32768, 32767));
}

// Behind text: the chart background on colour devices other than metafiles, else white.
void SetTextBackground(AppState& app) {
    const OutputDevice& dev = app.device;
    const int bg = app.format.Background_Color;
    // Only palette entries 1 to 12 count as a coloured background; with index 0, for example, text
    // gets white behind it.
    const bool coloured = dev.Num_Colors > 2 &&
                          dev.Dev_Type != static_cast<int>(platform::Technology::Metafile) &&
                          bg >= 1 && bg <= 12;
    dev.hDCTmp->setBkColor(coloured ? PaletteColor(app.format, bg) : platform::kWhite);
}

// The line a repaint of one line band is for, which lets the date headings skip the rows the
// band cannot touch; -1 (every row) unless the repaint lies within the task area alone, so
// that heading rows in a larger repaint are never left out.
int RefreshedLine(const AppState& app) {
    if (!app.pass.bRefreshingLine || app.view.RedrawType != kRedrawTaskArea) return -1;
    return app.view.Select_LineNo;
}

void DrawPageFurniture(AppState& app) {
    platform::DrawingContext& dc = *app.device.hDCTmp;
    DrawFrame(app);
    SelectObj(dc, app.objects.hThinFramePen);
    DoGrid(app, dc, RefreshedLine(app));
    DrawHorzGrid(app);
    // DrawFrame has already drawn the separators; they are repeated so that they lie over the grid
    // lines drawn since.
    DrawFrame2(app);

    // A repaint of the task area alone matches neither test below, so it gets the frame and grid
    // but no legend, titles or column headings.
    const std::int16_t redraw = app.view.RedrawType;
    if ((redraw == kRedrawAll || redraw == kRedrawLegend) && app.format.Legend_Ht > 0)
        PlotLegend(app);

    if (redraw == kRedrawAll || redraw == kRedrawHeadings || redraw == kRedrawHeadingsAndTop) {
        if (CurrentDatePosition(app) == 0) KvnErrorMsg(app, "Error #GR-03", kProgramErrorCaption);
        if (app.format.bPageNo) PutPageNo(app, dc);
        if (app.format.bCurDate) PutCurDate(app, dc);
        PutTitle(app, dc);
        for (int column = 1; column <= 3; ++column) PutColHead(app, dc, kDrawNormal, column);
    }
}

// The end of every pass that got its output started.
void FinishPass(AppState& app) {
    DrawCurdLine(app);
    // The lock states are noted first so that a lock the caller already held is still held
    // afterwards. CloseOut comes last because the drawing above it needs the output.
    const bool textWasLocked = app.stores.bTextDataLocked;
    const bool charWasLocked = app.stores.bCharLocked;
    LockTextData(app);
    LockCharData(app);
    DrawFreeText(app);
    if (!charWasLocked) UnlockCharData(app);
    if (!textWasLocked) UnlockTextData(app);
    CloseOut(app);
}

std::int32_t RowDevice(const AppState& app) {
    return gety(app, static_cast<std::int32_t>(app.geometry.yinckeep));
}

std::int16_t LineTop(const AppState& app, int line) {
    return Line(app.stores, line).line_top;
}

// After a scroll, only the lines that meet UpdateRect are drawn again, with one line more on
// either side where the page has one.
void NarrowToScrolledLines(const AppState& app, int& from, int& to) {
    const PageGeometry& g = app.geometry;
    const platform::Rect& u = app.pass.UpdateRect;
    const int first = g.first_kvn;
    const int last = to;
    const std::int32_t row = RowDevice(app);

    int i = from;
    while (i < last && !(LineTop(app, i) + row > u.top)) ++i;
    from = i;
    if (from != first && from != last) --from;

    // The search ran to the page's last line, which is then drawn alone.
    if (from >= last) {
        to = from;
        return;
    }
    int end = from;
    for (int j = from; j <= last; ++j) {
        // The test for a top above 0 keeps a line without a position, marked -1, from becoming the
        // end.
        if (LineTop(app, j) - row <= u.bottom && LineTop(app, j) > 0) end = j;
    }
    if (end != first && end != last && LineTop(app, end + 1) > 0) ++end;
    to = end;
}

// Forgets every line's position, so that hit testing finds only the lines drawn now.
void ForgetLinePositions(AppState& app) {
    for (LineRec& rec : app.stores.TaskData) {
        rec.line_top = -1;
        rec.line_mid = -1;
    }
}

bool PageHasNoLines(const AppState& app) {
    const PageGeometry& g = app.geometry;
    const int numLines = app.stores.Num_Lines;
    return g.first_kvn > numLines || g.last_kvn < g.first_kvn || g.last_kvn > numLines;
}

}  // namespace

std::int16_t ClassifyRepaint(const AppState& app) {
    const platform::Rect& u = app.pass.UpdateRect;
    if (app.sys.window != nullptr) {
        const platform::Size client = app.sys.window->clientSize();
        if (u == platform::Rect{0, 0, client.cx, client.cy}) return kRedrawAll;
    }
    const PageGeometry& g = app.geometry;
    // Page positions are moved up by the scrolled distance to compare with UpdateRect, which is in
    // window coordinates: with yChar 16 and scroll position 5, a position of 500 becomes 420.
    const std::int32_t scrollY = app.view.yChar * app.view.nVscrollPos;
    const std::int32_t yT = gety(app, g.THRD_BOT) - scrollY;
    const std::int32_t yG = gety(app, g.GRAPH_BOT) - scrollY;
    const std::int32_t yM = gety(app, g.MAJ_TOP) - scrollY;
    // The first match wins. With yM 50, yT 100 and yG 400, an update from 10 to 60 is headings, 60
    // to 200 headings and top, 150 to 300 task area, and 450 to 500 legend. One from 150 to 450
    // crosses the lower edge, matches nothing and redraws all.
    if (yT > u.bottom) return kRedrawHeadings;
    if (yT > u.top && yG > u.bottom) return kRedrawHeadingsAndTop;
    if (yM > u.top && yT < u.bottom) return kRedrawAll;
    if (yT < u.top && yG > u.bottom) return kRedrawTaskArea;
    if (yG < u.top) return kRedrawLegend;
    return kRedrawAll;
}

void PlotMC(AppState& app) {
    // Only locks taken here are released at the end, so a caller that holds them can run a pass
    // without losing them.
    const bool taskWasLocked = app.stores.bTaskLocked;
    const bool fontsWereLocked = app.stores.bFontsLocked;
    LockTaskData(app);
    LockFontData(app);
    DoTheGraph(app);
    if (!fontsWereLocked) UnlockFontData(app);
    if (!taskWasLocked) UnlockTaskData(app);
}

void DoTheGraph(AppState& app) {
    // A direct caller must hold both locks; this return comes before any output is started, so
    // there is nothing to close.
    if (!app.stores.bTaskLocked || !app.stores.bFontsLocked) {
        ShowMessage(app, kMsgProgramError03, kPlainMessage);
        return;
    }
    ChartFormat& f = app.format;
    // Kept in tenths as a whole number: 12.5 becomes 125, and a negative size becomes 0.
    app.device.Sym_SizeT = static_cast<std::int16_t>(std::clamp(f.Sym_Size * 10.0, 0.0, 32767.0));
    if (f.xuser_inch == 0.0) f.xuser_inch = 11.0;

    if (!StartOutput(app) || app.device.hDCTmp == nullptr) {
        app.pass.bMemoryLow = true;
        // FinishPass would draw on a missing context, so a failed start goes straight to CloseOut.
        CloseOut(app);
        return;
    }

    SeparateSymbolLabels(f);
    KvnSetTxtColor(app, *app.device.hDCTmp, f.GlobalText_Color);
    LayOutPage(app);
    SetTextBackground(app);
    DrawPageFurniture(app);

    ChartStores& st = app.stores;
    // The cap comes before PageHasNoLines and the range below, which both compare the page with
    // Num_Lines.
    st.Num_Lines = std::min(st.Num_Lines, kMaxLastLine);
    if (PageHasNoLines(app)) {
        FinishPass(app);
        return;
    }

    const PageGeometry& g = app.geometry;
    int from = std::max<int>(g.first_kvn, 0);
    int to = std::min<int>(g.last_kvn, st.Num_Lines);
    // NarrowToScrolledLines reads line_top, so positions are computed before it runs.
    ReCalc(app, from, to);
    if (IsScreen(app)) {
        if (app.pass.bScrolling) NarrowToScrolledLines(app, from, to);
        ForgetLinePositions(app);
        // ForgetLinePositions has also cleared the page's own lines. They are computed again for
        // the whole page, not just the narrowed range, so that lines a scroll leaves undrawn can
        // still be hit.
        ReCalc(app, g.first_kvn, g.last_kvn);
    }

    const std::int16_t redraw = app.view.RedrawType;
    if (redraw != kRedrawHeadings && redraw != kRedrawLegend && from >= 0 && to >= 0) {
        for (int line = from; line <= to; ++line) RedrawLine(app, 0, line);
    }
    FinishPass(app);
}

}  // namespace korvane
