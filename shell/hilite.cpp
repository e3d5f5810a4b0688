/*
 * Redraws the selected line's texts or the selected symbol directly on the window, using the
 * positions held in the line and symbol records. Each call opens its own window context, shifts
 * its origin by the scroll offsets, makes the fonts it needs and then draws. The flags
 * bDescHilited and bSymHilited remember what is shown highlighted, and a later call with mode off
 * consults them before drawing. The task store is locked while fonts are made and records are
 * read, since the fonts depend on the records.
 */
#include "shell/hilite.h"

#include <array>
#include <string>

#include "drawing/graf.h"
#include "drawing/graphst.h"
#include "drawing/makefnts.h"
#include "drawing/makeobjs.h"
#include "drawing/plotsym.h"
#include "drawing/text_heights.h"
#include "drawing/text_lines.h"
#include "resources/message_table.h"
#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "shell/columinf.h"
#include "shell/lock.h"
#include "shell/okmessag.h"
#include "shell/window_dc.h"
#include "shell/window_pos.h"
#include "timescale/grtopinf.h"

namespace korvane {

namespace {

using platform::DrawingContext;
using platform::Point;
using platform::Rect;

constexpr int kColumnInset = 50;
constexpr int kSymbolBoxHalf = 150;

// The page range alone is not enough, since the line is used as an index into the store
// afterwards.
bool LineOnPage(const AppState& app, int line) {
    return line >= app.geometry.first_kvn && line <= app.geometry.last_kvn &&
           ValidLine(app.stores, line);
}

// One column's text in its box, as the pass places it: a text that fits on one line is
// centred in a box two text heights high, a longer one runs line by line from the top.
void DrawHilitedColumn(DrawingContext& dc, Rect box, const std::string& text, int h) {
    const std::vector<std::string_view> lines = SplitLines(text);
    const int needed = static_cast<int>(lines.size()) * h;
    // Decided against the caller's box, before the next line enlarges it. With h 24 the caller's
    // box is 26 high, so one line (24) fits and two (48) do not; against the enlarged height of 51
    // two lines would pass as one.
    const bool oneLine = needed <= box.height();
    box.bottom = box.top + 2 * h + h / 8;
    const Point origin = dc.windowOrigin();
    // The clip rectangle is given with the window origin taken off, while textOut below keeps the
    // unshifted coordinates.
    dc.setClipRect(
        Rect{box.left - origin.x, box.top - origin.y, box.right - origin.x, box.bottom - origin.y});
    // With h 24 and the enlarged height of 51, a single line starts (51 - 24) / 2 = 13 below the
    // top.
    int y = oneLine ? box.top + (box.height() - h) / 2 : box.top;
    for (std::string_view line : lines) {
        dc.textOut(Point{box.left, y}, ExpandTabs(line));
        y += h;
    }
    // The same context draws the next column, which must not be cut to this column's box.
    dc.setClipRect(std::nullopt);
}

// The description's colour for normal drawing: the line's own when 0-12, else the chart's;
// outside the palette, black.
int NormalDescColour(const AppState& app) {
    // For a line that is not valid this is -1, which falls through to the chart's colour.
    const int own = GetTaskColor(app);
    int colour = (own >= 0 && own <= 12) ? own : app.format.GlobDesc_Color;
    if (!ValidColorIndex(colour)) colour = kBlackIndex;
    return colour;
}

}  // namespace

int GetTaskColor(const AppState& app) {
    const int line = app.view.Select_LineNo;
    if (!ValidLine(app.stores, line)) return -1;
    return Line(app.stores, line).EachDesc_Color;
}

void HiliteDesc(AppState& app, int mode) {
    ViewState& v = app.view;
    // Taking down a highlight that is not shown would only draw the texts over the chart again.
    if (mode != kHiliteOn && !v.sel.bDescHilited) return;
    const int line = v.Select_LineNo;
    if (!ValidLine(app.stores, line) || Line(app.stores, line).line_top == -1) return;
    WindowDC dc(app);
    if (!dc) return;

    // The line's own font is made from its record.
    const TaskStoreLock lock(app);
    // Remembered so that the fonts are removed at the end only if this call made them; a caller
    // that already had them active keeps them.
    const bool fontsWereMade = app.objects.bDescFontsActive;
    MakeDescFonts(app);
    const LineRec& rec = Line(app.stores, line);
    const FontHandle font = LineDescFont(app, rec);
    SelectObj(*dc.get(), font);
    dc->setWindowOrigin(ScrollOffsets(app));
    dc->setTextAlign(platform::text_align::kLeft | platform::text_align::kTop);
    if (mode == kHiliteOn) {
        dc->setBkMode(platform::BkMode::Opaque);
        dc->setBkColor(platform::kBlack);
        dc->setTextColor(platform::kWhite);
        v.sel.bDescHilited = true;
    } else {
        SetTxtCol2(app, *dc.get(), NormalDescColour(app));
        v.sel.bDescHilited = false;
    }

    const PageGeometry& g = app.geometry;
    const ChartFormat& f = app.format;
    struct Column {
        int item;
        int left;
        int right;
        bool shown;
    };
    const std::array<Column, 3> columns = {
        Column{1, g.COL1_LEFT, g.COL1_RT, true},
        Column{2, g.OPTCOL1_LEFT, g.OPTCOL1_RT, f.OptCol1_Width > 0},
        Column{3, g.OPTCOL2_LEFT, g.OPTCOL2_RT, f.OptCol2_Width > 0}};
    // Measured in the line's own font; the box and the line spacing below derive from it.
    const int h = TextHeightIn(*dc.get(), font, "AAAA");
    for (const Column& column : columns) {
        if (!column.shown) continue;
        std::string text;
        GetColumnInfo(app, column.item, line, text);
        if (text.size() < kMinColumnTextChars) text.resize(kMinColumnTextChars, ' ');
        Rect box;
        box.left = getx(app, column.left + kColumnInset);
        box.right = getx(app, column.right - kColumnInset);
        // With h 24 the top lies 2 + 24 = 26 above line_mid. DrawHilitedColumn then makes the box
        // 51 high, so it runs from 26 above to 25 below and is centred on the line.
        box.top = rec.line_mid - h / 10 - h;
        box.bottom = box.top + h + h / 12;
        DrawHilitedColumn(*dc.get(), box, text, h);
    }
    if (!fontsWereMade) ElimDescFonts(app);
}

BrushHandle MakeBackgroundBrush(const AppState& app) {
    if (app.device.Dev_Type == 0 || IsMonochrome(app.device))
        return platform::Brush{platform::BrushStyle::Hollow};
    int colour = app.format.Background_Color;
    if (!ValidColorIndex(colour)) colour = app.format.white_index;
    return platform::Brush{platform::BrushStyle::Solid, PaletteColor(app.format, colour)};
}

// Both modes draw the same outline and differ in the flag, the form of the symbol and whether the
// selection is cleared. The outline is worked out afresh each time, so the symbol's position and
// Sym_Size must be unchanged between on and off, or the second drawing will not cancel the first.
void HiliteSym(AppState& app, int mode) {
    ViewState& v = app.view;
    const int line = v.Select_LineNo;
    const int slot = v.Select_KvnNo;
    if (!LineOnPage(app, line) || slot < 0 || slot >= kSlotsPerLine) return;
    // Drawn again, the inverting box would appear rather than go: without a box drawn only a
    // listed symbol (whose box the list stands for) is taken down.
    if (mode == kHiliteOff && !v.sel.bSymHilited && v.NumSelectedSymbols < 1) return;
    const std::int32_t s = SymbolAt(app.stores, line, slot);
    if (!ValidSymbol(app.stores, s)) return;
    WindowDC dc(app);
    if (!dc) return;

    dc->setWindowOrigin(ScrollOffsets(app));
    // Kept in the shared drawing objects only for the length of this call and reset at the end.
    app.objects.hBackgroundBrushG = MakeBackgroundBrush(app);
    const TaskStoreLock lock(app);  // the symbols' fonts are made from their records
    // When the fonts fail, the outline and the flag still change together and just the symbol's
    // own drawing is skipped, so a later call can still remove the box.
    const bool fontsMade = MakeSymFonts(app) != 0;
    if (!fontsMade) ShowMessage(app, kMsgMemoryProblems, kStopMessage);

    // The scaled size is cut to a whole number: 15 device units at a Sym_Size of 1.5 give 22, not
    // 22.5.
    const int half = static_cast<int>(gety(app, kSymbolBoxHalf) * app.format.Sym_Size);
    const int x = SymLink(app.stores, s).Dev_X;
    const int y = Line(app.stores, line).line_mid;
    v.sel.Sym_Sel = Rect{x - half, y - half, x + half, y + half};
    const Rect& r = v.sel.Sym_Sel;
    const std::array<Point, 5> outline = {Point{r.left, r.top}, Point{r.right, r.top},
                                          Point{r.right, r.bottom}, Point{r.left, r.bottom},
                                          Point{r.left, r.top}};
    dc->selectPen(app.objects.hBlackPenD);
    // Inverting twice restores the pixels, which is how mode off erases the box. The copy mode
    // must come back before other drawing uses this context.
    dc->setRop2(platform::RasterOp::NotXorPen);
    dc->polyline(outline);
    dc->setRop2(platform::RasterOp::CopyPen);

    // An outer lock has to survive this call, so the data is unlocked below only if it was found
    // unlocked here.
    const bool wasLocked = app.stores.bTaskLocked;
    LockTaskData(app);
    if (mode == kHiliteOn) {
        v.sel.bSymHilited = true;
        if (fontsMade) PlotSym(app, line, slot, kPlotSymHighlight);
    } else {
        v.sel.bSymHilited = false;
        SelectObj(*dc.get(), app.objects.hBackgroundBrushG);
        if (fontsMade) PlotSym(app, line, slot, kPlotSymDehighlight);
        // Cleared after the symbol has been drawn. A second call with mode off then stops at the
        // slot check and cannot invert the box back into view.
        v.Select_KvnNo = -1;
    }
    if (!wasLocked) UnlockTaskData(app);
    ElimSymFonts(app);
    app.objects.hBackgroundBrushG.reset();
}

// Opens a window context for the length of the call and hands it to the overload that draws into a
// given context; HiliteCurd works the same way.
void HilitePnum(AppState& app, int mode) {
    WindowDC dc(app);
    HilitePnum(app, dc.get(), mode);
}

void HiliteCurd(AppState& app, int mode) {
    WindowDC dc(app);
    HiliteCurd(app, dc.get(), mode);
}

}  // namespace korvane
