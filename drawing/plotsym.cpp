#include "drawing/plotsym.h"

#include <string>
#include <string_view>

#include "drawing/graphst.h"
#include "drawing/makefnts.h"
#include "drawing/makeobjs.h"
#include "drawing/plotconn.h"
#include "drawing/showsym.h"
#include "resources/message_table.h"
#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "shell/columinf.h"
#include "shell/okmessag.h"
#include "timescale/date.h"
#include "timescale/getxy.h"
#include "timescale/grafcalc.h"
#include "timescale/symd.h"

namespace korvane {

namespace {

using platform::BkMode;
using platform::DrawingContext;

bool OnPlotter(const AppState& app) {
    return app.device.Dev_Type == static_cast<int>(platform::Technology::Plotter);
}

// Metafiles cannot measure: their text is measured on the measuring context.
DrawingContext& MeasuringContext(AppState& app, DrawingContext& dc) {
    if (app.device.hdctyp >= kOutMetafile && app.device.hDCdum != nullptr)
        return *app.device.hDCdum;
    return dc;
}

void SetLabelColours(AppState& app, DrawingContext& dc, int mode) {
    if (mode == kPlotSymHighlight) {
        dc.setTextColor(platform::kWhite);
        dc.setBkColor(platform::kBlack);
    } else if (!IsMonochrome(app.device)) {
        SetTxtCol2(app, dc, app.format.GlobSymText_Color);
    } else {
        dc.setTextColor(platform::kBlack);
        dc.setBkColor(platform::kWhite);
    }
}

// On the screen a symbol is drawn only when its window x lies inside the task area (with
// 3 pixels to spare on either side).
bool ShowsOnScreen(const AppState& app, const SymLinkRec& link) {
    if (app.device.hdctyp != kOutScreen) return true;
    const std::int32_t scroll = app.view.xChar * app.view.nHscrollPos;
    const std::int32_t right = getx(app, app.geometry.GRAPH_RT) - scroll + 3;
    const std::int32_t left = getx(app, app.geometry.GRAPH_LEFT) - scroll - 3;
    return link.Win_X <= right && link.Win_X > left;
}

void DrawLabel(AppState& app, DrawingContext& dc, DrawingContext& measure, std::string_view text,
               int disp, int just, std::int32_t lineMid, std::int32_t symbolX, int h) {
    if (text.empty() || disp == kLabelHidden) return;
    const int w = measure.textExtent(text).cx;
    const std::int32_t top = SymLabelTop(app, disp, lineMid, h);
    const std::int32_t left = SymLabelLeft(app, just, symbolX, w);
    GraphString(dc, text, left, top, w, 0);
}

// The height of "AAAA" in the font selected on `measure`, which is `font`.
int LabelHeight(DrawingContext& measure, const FontHandle& font, SymbolLabelHeights& heights) {
    const platform::Font selected = font ? *font : measure.font();
    for (const auto& [f, h] : heights.measured)
        if (f == selected) return h;
    const int h = measure.textExtent("AAAA").cy;
    heights.measured.emplace_back(selected, h);
    return h;
}

}  // namespace

void PlotSym(AppState& app, int line, int slot, int mode) {
    SymbolLabelHeights heights;
    PlotSym(app, line, slot, mode, heights);
}

void PlotSym(AppState& app, int line, int slot, int mode, SymbolLabelHeights& heights) {
    ChartStores& st = app.stores;
    if (!st.bTaskLocked) {
        ShowMessage(app, kMsgProgramError03, kPlainMessage);
        return;
    }
    DrawingContext* out = app.device.hDCTmp;
    if (out == nullptr || !ValidSlot(st, line, slot)) return;
    const std::int32_t s = SymbolAt(st, line, slot);
    if (!ValidSymbol(st, s)) return;
    DrawingContext& dc = *out;
    const bool plotter = OnPlotter(app);

    dc.setRop2(platform::RasterOp::CopyPen);
    dc.setBkMode(plotter ? BkMode::Transparent : BkMode::Opaque);

    SymRec& sym = Sym(st, s);
    const SymbolLabelCodes codes = LabelCodes(app.format, sym);

    const FontHandle font = SymbolTextFont(app, sym);
    DrawingContext& measure = MeasuringContext(app, dc);
    SelectObj(dc, font);
    SelectObj(measure, font);
    SetLabelColours(app, dc, mode);
    const int h = LabelHeight(measure, font, heights);

    // Before the start, or more than a day after the end: not on the chart.
    const std::int32_t d = CalcCum(app.calendar, sym.Sym_Date);
    if (d < 0 || d > std::int64_t{app.calendar.Cum_End} + 1) return;

    const std::int32_t X = SymbolLogicalX(app, sym.Sym_Date, sym.Sym_Hour);
    const std::int32_t symbolX = getx(app, X);
    const bool afterCurDate = symbolX > LineCurrentDatePos(app, line);
    if (!ShowsOnScreen(app, SymLink(st, s))) return;

    const std::int32_t lineMid = Line(st, line).line_mid;
    const std::int32_t Y = getinvy(app, lineMid);
    if (mode == kPlotSymNormal && sym.Sym_Type >= 0 && sym.Sym_Type < kSymbolTools) {
        ShowSym(app, dc, X, Y, afterCurDate, ToolSymbolLook(app.format, sym.Sym_Type));
    }

    SelectObj(dc, font);
    if (mode == kPlotSymNormal) {
        dc.setBkMode(BkMode::Transparent);
    } else if (!plotter) {
        dc.setBkMode(BkMode::Opaque);
    }

    DrawLabel(app, dc, measure, SymDateText(app.format, app.intl, sym), codes.Date_Disp,
              codes.Date_Just, lineMid, symbolX, h);

    std::string text;
    GetSymText(app, s, text);
    if (!text.empty() && codes.Text_Disp != kLabelHidden) {
        if (!plotter) dc.setBkMode(BkMode::Opaque);
        DrawLabel(app, dc, measure, text, codes.Text_Disp, codes.Text_Just, lineMid, symbolX, h);
    }
}

}  // namespace korvane
