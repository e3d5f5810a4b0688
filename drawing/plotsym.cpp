#include "drawing/plotsym.h"

#include <optional>
#include <string_view>
#include <utility>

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

// The height of "AAAA" in `selected`, the font selected on `measure`.
int LabelHeightIn(DrawingContext& measure, const platform::Font& selected,
                  SymbolLabelHeights& heights) {
    for (const auto& [f, h] : heights.measured)
        if (f == selected) return h;
    const int h = measure.textExtent("AAAA").cy;
    heights.measured.emplace_back(selected, h);
    return h;
}

// The same for `font` selected on `measure` (its own font when there is none).
int LabelHeight(DrawingContext& measure, const FontHandle& font, SymbolLabelHeights& heights) {
    if (font) return LabelHeightIn(measure, *font, heights);
    return LabelHeightIn(measure, measure.font(), heights);
}

// Where a symbol stands on its line and where its labels stand around it.
struct PlacedSymbol {
    std::int32_t X = 0;        // logical x of its date and hour
    std::int32_t symbolX = 0;  // the same in device units
    std::int32_t lineMid = 0;
    bool afterCurDate = false;
    SymbolLabels labels;
};

int LabelWidth(DrawingContext& measure, std::string_view text, int disp) {
    if (text.empty() || disp == kLabelHidden) return 0;
    return measure.textExtent(text).cx;
}

// The placement of symbol s of line `line` with the symbol's font selected on `measure` and
// its label height h, into `placed`; false for a symbol the pass does not draw.
bool PlaceSymbol(AppState& app, DrawingContext& measure, int line, std::int32_t s, int h,
                 PlacedSymbol& placed) {
    ChartStores& st = app.stores;
    SymRec& sym = Sym(st, s);
    // Before the start, or more than a day after the end: not on the chart.
    const std::int32_t d = CalcCum(app.calendar, sym.Sym_Date);
    if (d < 0 || d > std::int64_t{app.calendar.Cum_End} + 1) return false;

    placed.X = SymbolLogicalX(app, sym.Sym_Date, sym.Sym_Hour);
    placed.symbolX = getx(app, placed.X);
    placed.afterCurDate = placed.symbolX > LineCurrentDatePos(app, line);
    if (!ShowsOnScreen(app, SymLink(st, s))) return false;
    placed.lineMid = Line(st, line).line_mid;

    const SymbolLabelCodes codes = LabelCodes(app.format, sym);
    SymDateChars dateChars;
    SymbolLabelInput input;
    input.date = SymDateText(app.format, app.intl, sym, dateChars);
    input.dateWidth = LabelWidth(measure, input.date, codes.Date_Disp);
    input.text = SymTextView(app, s);
    input.textWidth = LabelWidth(measure, input.text, codes.Text_Disp);
    input.height = h;
    input.lineMid = placed.lineMid;
    input.symbolX = placed.symbolX;
    PlaceSymLabels(app, codes, input, placed.labels);
    return true;
}

void DrawLabel(DrawingContext& dc, const SymbolLabel& label) {
    GraphString(dc, label.text, label.left, label.top, label.width, 0);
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

    const SymRec& sym = Sym(st, s);
    const FontHandle font = SymbolTextFont(app, sym);
    DrawingContext& measure = MeasuringContext(app, dc);
    SelectObj(dc, font);
    SelectObj(measure, font);
    SetLabelColours(app, dc, mode);
    const int h = LabelHeight(measure, font, heights);

    PlacedSymbol placed;
    if (!PlaceSymbol(app, measure, line, s, h, placed)) return;

    if (mode == kPlotSymNormal && sym.Sym_Type >= 0 && sym.Sym_Type < kSymbolTools) {
        ShowSym(app, dc, placed.X, getinvy(app, placed.lineMid), placed.afterCurDate,
                ToolSymbolLook(app.format, sym.Sym_Type));
    }

    SelectObj(dc, font);
    if (mode == kPlotSymNormal) {
        dc.setBkMode(BkMode::Transparent);
    } else if (!plotter) {
        dc.setBkMode(BkMode::Opaque);
    }

    const SymbolLabels& labels = placed.labels;
    if (labels.date) DrawLabel(dc, *labels.date);
    if (labels.text) {
        if (!plotter) dc.setBkMode(BkMode::Opaque);
        DrawLabel(dc, *labels.text);
    }
}

std::optional<SymbolLabels> SymbolLabelsAt(AppState& app, int line, int slot) {
    ChartStores& st = app.stores;
    if (!st.bTaskLocked || app.device.hDCTmp == nullptr || !ValidSlot(st, line, slot))
        return std::nullopt;
    const std::int32_t s = SymbolAt(st, line, slot);
    if (!ValidSymbol(st, s)) return std::nullopt;
    DrawingContext& measure = MeasuringContext(app, *app.device.hDCTmp);
    const platform::Font before = measure.font();
    const FontHandle font = SymbolTextFont(app, Sym(st, s));
    SelectObj(measure, font);
    SymbolLabelHeights heights;
    const int h = LabelHeight(measure, font, heights);
    PlacedSymbol placed;
    const bool drawn = PlaceSymbol(app, measure, line, s, h, placed);
    measure.selectFont(before);
    if (!drawn) return std::nullopt;
    return std::move(placed.labels);
}

}  // namespace korvane
