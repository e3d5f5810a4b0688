/*
 * Draws the text around the top of the chart: page number, current date, up to three title lines
 * and the column headings. The vertical layout passes through the shared page geometry: PutPageNo
 * sets Titl3_Ypos, PutCurDate may move it further up, and PutTitle stacks the titles upward from
 * it, storing Titl2_Ypos and Titl1_Ypos on the way. The calls therefore have to come in that
 * order. The Hilite functions redraw single items on a scrolled window, reusing the same placement
 * so that the new text lands on the old.
 */
#include "timescale/grtopinf.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "drawing/font.h"
#include "drawing/graphst.h"
#include "drawing/makeobjs.h"
#include "drawing/text_heights.h"
#include "shell/app_state.h"
#include "timescale/convert.h"
#include "timescale/getxy.h"

namespace korvane {

namespace {

constexpr std::string_view kHeightSample = "AAAA";

// Clamps instead of wrapping, so a position of 40000 is stored as 32767 and does not turn
// negative. Callers do the arithmetic in 64 bits first.
std::int16_t ToInt16(std::int64_t v) {
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

// One title line with its style.
struct TitleLine {
    const std::string& text;
    const FontHandle& font;
    std::int16_t colour;
    const std::string& face;
    int style;
    int size;
    int underline;
    // Copied when the line is looked up, unlike the text, font and face, which refer into the
    // AppState and must not outlive it.
    std::int16_t ypos;  // the bottom of its slot
};

TitleLine TitleOf(const AppState& app, int line) {
    const ChartFormat& f = app.format;
    const DrawingObjects& o = app.objects;
    const PageGeometry& g = app.geometry;
    switch (line) {
        case 1:
            return {f.Titl1,          o.hTitl1Font, f.Titl1_Color, f.Titl1_Font,
                    f.Titl1_BoldItal, f.Titl1_Size, f.Titl1_Under, g.Titl1_Ypos};
        case 2:
            return {f.Titl2,          o.hTitl2Font, f.Titl2_Color, f.Titl2_Font,
                    f.Titl2_BoldItal, f.Titl2_Size, f.Titl2_Under, g.Titl2_Ypos};
        default:
            return {f.Titl3,          o.hTitl3Font, f.Titl3_Color, f.Titl3_Font,
                    f.Titl3_BoldItal, f.Titl3_Size, f.Titl3_Under, g.Titl3_Ypos};
    }
}

// One column heading with its column.
struct ColumnHeading {
    double width;
    std::int16_t left;
    std::int16_t right;
    const std::string& lineA;
    const std::string& lineB;
    // Not const, because HiliteColHead exchanges the chart's own font handle through it for the
    // length of one drawing.
    FontHandle& font;
    std::int16_t colour;
    const std::string& face;
    int style;
    int size;
    int underline;
};

// Headings 2 and 3 belong to optional columns 1 and 2, so the numbers are one apart. Every other
// number is taken as heading 1; the callers refuse numbers outside 1-3 beforehand.
ColumnHeading HeadingOf(AppState& app, int heading) {
    const ChartFormat& f = app.format;
    DrawingObjects& o = app.objects;
    const PageGeometry& g = app.geometry;
    switch (heading) {
        case 2:
            return {f.OptCol1_Width,     g.OPTCOL1_LEFT,  g.OPTCOL1_RT,     f.ColHead2A,
                    f.ColHead2B,         o.hColHead2Font, f.ColHead2_Color, f.ColHead2_Font,
                    f.ColHead2_BoldItal, f.ColHead2_Size, f.ColHead2_Under};
        case 3:
            return {f.OptCol2_Width,     g.OPTCOL2_LEFT,  g.OPTCOL2_RT,     f.ColHead3A,
                    f.ColHead3B,         o.hColHead3Font, f.ColHead3_Color, f.ColHead3_Font,
                    f.ColHead3_BoldItal, f.ColHead3_Size, f.ColHead3_Under};
        default:
            return {f.Col1_Width,        g.COL1_LEFT,     g.COL1_RT,        f.ColHead1A,
                    f.ColHead1B,         o.hColHead1Font, f.ColHead1_Color, f.ColHead1_Font,
                    f.ColHead1_BoldItal, f.ColHead1_Size, f.ColHead1_Under};
    }
}

// Titl_Just as drawn: 0 left, 1 centre, 2 right; anything else as left.
int TitleAlignment(const AppState& app) {
    const int just = app.format.Titl_Just;
    return (just >= 0 && just <= 2) ? just : 0;
}

// Returns the anchor that goes with the alignment: the middle of the chart for centred text, its
// right edge for right-aligned text, otherwise its left edge. GraphString must be given the same
// alignment, or the text is shifted against the anchor.
int TitleX(const AppState& app, int alignment) {
    const PageGeometry& g = app.geometry;
    switch (alignment) {
        case 1:
            return getx(app, (g.CHART_RT - g.CHART_LEFT) / 2) + getx(app, g.CHART_LEFT);
        case 2:
            return getx(app, g.CHART_RT);
        default:
            return getx(app, g.CHART_LEFT);
    }
}

// Draws one title line with its bottom at `bottom`; returns its height.
int DrawTitleLine(AppState& app, platform::DrawingContext& dc, const TitleLine& line, int bottom) {
    // The font has to be selected before measuring, since the height both places this line and
    // tells PutTitle where the next one up may end.
    SelectTextFont(app, dc, line.font);
    KvnSetTxtColor(app, dc, line.colour);
    const platform::Size size = MeasureText(app, dc, line.text);
    const int alignment = TitleAlignment(app);
    GraphString(dc, line.text, TitleX(app, alignment), bottom - size.cy, size.cx, alignment);
    return size.cy;
}

// The scroll positions count character cells; multiplied by the cell size they give the offset of
// the window within the page.
platform::Point ScrollOrigin(const AppState& app) {
    return platform::Point{app.view.xChar * app.view.nHscrollPos,
                           app.view.yChar * app.view.nVscrollPos};
}

// The page-number label of CUR_PAGE, left-aligned at CHART_LEFT with its bottom 50 units
// above MAJ_TOP, in the font and colours selected.
void DrawPageNoText(AppState& app, platform::DrawingContext& dc) {
    const PageGeometry& g = app.geometry;
    // CUR_PAGE is used as it stands. PutPageNo brings it into range before calling; HilitePnum
    // does not check it again.
    const std::string text = PageNumberText(app, app.view.CUR_PAGE, LabelPageCount(app));
    const platform::Size size = MeasureText(app, dc, text);
    const int top = gety(app, g.MAJ_TOP) - gety(app, 50) - size.cy;
    GraphString(dc, text, getx(app, g.CHART_LEFT), top, size.cx, 0);
}

// The current-date label, right-aligned 200 units left of CHART_RT on the same row; returns
// its size.
platform::Size DrawCurDateText(AppState& app, platform::DrawingContext& dc) {
    const PageGeometry& g = app.geometry;
    const std::string text = CurDateText(app);
    const platform::Size size = MeasureText(app, dc, text);
    const int x = getx(app, g.CHART_RT - 200);
    GraphString(dc, text, x, gety(app, g.MAJ_TOP) - gety(app, 50) - size.cy, size.cx, 2);
    return size;
}

// A label drawn again on the window: mode 1 white on black, else its colour on the chart
// background, in its font made for the moment.
void HiliteLabel(AppState& app, platform::DrawingContext& dc, int mode, const std::string& face,
                 int style, int size, int underline, int colour) {
    // The labels are placed in page coordinates, so the origin has to follow the scroll bars for
    // the redraw to meet the text already on the window.
    dc.setWindowOrigin(ScrollOrigin(app));
    SelectObj(dc, DoFont(app, face, style, size, underline));
    if (mode == kDrawHighlighted) {
        dc.setBkColor(platform::kBlack);
        dc.setTextColor(platform::kWhite);
        // The black background is painted behind the letters only in opaque mode; without it white
        // text would stand on whatever is there.
        dc.setBkMode(platform::BkMode::Opaque);
    } else {
        SetTxtCol2(app, dc, colour);
    }
}

}  // namespace

// Counts Num_Lines + 1 lines and rounds up: with 20 lines a page, Num_Lines of 39 gives 2 pages
// and 40 gives 3. A page size below 1 gives one page, which also keeps the division from a zero
// divisor.
int LabelPageCount(const AppState& app) {
    const int lines = app.stores.Num_Lines + 1;
    const int perPage = app.format.Lines_Per_Page;
    if (perPage < 1 || lines < 1) return 1;
    return std::max(1, (lines + perPage - 1) / perPage);
}

std::string PageNumberText(const AppState& app, int page, int pages) {
    return app.names.Page_Word + " " + std::to_string(page) + " " + app.names.Of_Word + " " +
           std::to_string(pages);
}

std::string CurDateText(const AppState& app) {
    const DateRec& d = app.calendar.CurDate;
    // A negative month means that no fixed date is set, and today's date is shown instead. A fixed
    // date follows the international settings; today's is written as month/day/year whatever they
    // are.
    if (d.month >= 0) {
        WorkDate w{d.month, d.day, d.year, d.cum, 0};
        return DateToString(w, app.intl);
    }
    // Without a clock the label is built from a default CivilDate, so the call still returns text.
    const platform::CivilDate today =
        app.sys.clock != nullptr ? app.sys.clock->today() : platform::CivilDate{};
    char text[16];
    // The remainders cut each part to two digits: 4 July 1995 becomes "07/04/95", eight
    // characters, well within the buffer.
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", today.month % 100, today.day % 100,
                  today.year % 100);
    return text;
}

// Besides drawing the label, sets the starting point of the title stack and corrects CUR_PAGE in
// the view itself. Calling it after PutCurDate would overwrite the room made there for the date.
void PutPageNo(AppState& app, platform::DrawingContext& dc) {
    PageGeometry& g = app.geometry;
    SelectTextFont(app, dc, app.objects.hPnumFont);
    KvnSetTxtColor(app, dc, app.format.PnumText_Color);
    // The fixed sample gives the line height of the font, so the title position does not depend on
    // the page text.
    const int h = MeasureText(app, dc, kHeightSample).cy;
    g.Titl3_Ypos = ToInt16(std::int64_t{gety(app, g.MAJ_TOP - 100)} - h);

    const int pages = LabelPageCount(app);
    std::int16_t& page = app.view.CUR_PAGE;
    // Page 9 of a 3-page chart becomes 3, and 0 becomes 1. The cast cannot overflow, because pages
    // is smaller here than a value that already fits.
    if (page > pages) page = static_cast<std::int16_t>(pages);
    if (page < 1) page = 1;
    DrawPageNoText(app, dc);
}

void PutCurDate(AppState& app, platform::DrawingContext& dc) {
    PageGeometry& g = app.geometry;
    SelectTextFont(app, dc, app.objects.hCurdFont);
    KvnSetTxtColor(app, dc, app.format.CurdText_Color);
    const platform::Size size = DrawCurDateText(app, dc);
    const int x = getx(app, g.CHART_RT - 200);
    const int majTop = gety(app, g.MAJ_TOP);

    const platform::Point scroll = ScrollOrigin(app);
    // x is the right edge of the label, so its width comes off to get the left one, and the scroll
    // offset turns it into a window position: 900 - 100 - 80 gives 720.
    g.Curd_left = ToInt16(std::int64_t{x} - scroll.x - size.cx);
    g.Curd_top = ToInt16(std::int64_t{majTop} - scroll.y - size.cy);
    // The label was drawn 50 units above MAJ_TOP; taking 80 here leaves about 30 units between its
    // top and the title slot.
    const std::int64_t labelTop = std::int64_t{majTop} - gety(app, 80) - size.cy;
    // Only ever moves the titles up, when the date is taller than the room PutPageNo left. It
    // compares with the value already stored, so that must be set first.
    if (labelTop < g.Titl3_Ypos) g.Titl3_Ypos = ToInt16(labelTop);
}

// Works from the lowest line to the highest, because each slot ends where the one below begins.
// With Titl3_Ypos 500 and heights 40 and 30, the second title gets 460 and the first 430. An empty
// line takes no room: without a third title the second gets 500.
void PutTitle(AppState& app, platform::DrawingContext& dc) {
    ChartFormat& f = app.format;
    PageGeometry& g = app.geometry;
    if (f.Titl_Just < -1) f.Titl_Just = 0;
    // Lifts the text off the bottom of its slot. The stored positions do not include it, so
    // HiliteTitl has to subtract the same 20 units.
    const int gap = gety(app, 20);

    g.Titl2_Ypos = g.Titl3_Ypos;
    if (!f.Titl3.empty()) {
        const int h = DrawTitleLine(app, dc, TitleOf(app, 3), g.Titl3_Ypos - gap);
        g.Titl2_Ypos = ToInt16(std::int64_t{g.Titl3_Ypos} - h);
    }
    g.Titl1_Ypos = g.Titl2_Ypos;
    if (!f.Titl2.empty()) {
        const int h = DrawTitleLine(app, dc, TitleOf(app, 2), g.Titl2_Ypos - gap);
        g.Titl1_Ypos = ToInt16(std::int64_t{g.Titl2_Ypos} - h);
    }
    if (!f.Titl1.empty()) DrawTitleLine(app, dc, TitleOf(app, 1), g.Titl1_Ypos - gap);
}

// Draws nothing for a column of zero width. The font is taken from the chart's current handles on
// each call, which HiliteColHead relies on.
void PutColHead(AppState& app, platform::DrawingContext& dc, int mode, int heading) {
    if (heading < 1 || heading > 3) return;
    const ColumnHeading col = HeadingOf(app, heading);
    if (col.width <= 0.0) return;

    ChartFormat& f = app.format;
    if (mode == kColHeadHighlighted) {
        dc.setBkColor(platform::kBlack);
        dc.setTextColor(platform::kWhite);
    } else {
        // An invalid background is replaced in the chart format itself, so white stays in force
        // after this call.
        if (!ValidColorIndex(f.Background_Color)) f.Background_Color = kWhiteIndex;
        dc.setBkColor(PaletteColor(f, f.Background_Color));
        // The heading's own colour comes first, then the global text colour, then black; unlike
        // the background, the choice is not written back.
        int colour = col.colour;
        if (!ValidColorIndex(colour)) colour = f.GlobalText_Color;
        if (!ValidColorIndex(colour)) colour = kBlackIndex;
        dc.setTextColor(PaletteColor(f, colour));
    }

    SelectTextFont(app, dc, col.font);
    const int x = getx(app, (col.left + col.right) / 2);
    const platform::Size sizeA = MeasureText(app, dc, col.lineA);
    // The top of the lower line of a pair, whose bottom is to lie 20 units above THRD_BOT. The
    // height of the first line is used for it, both lines being in the same font.
    const int yb = gety(app, app.geometry.THRD_BOT - 20) - sizeA.cy;
    // An empty first line ends the drawing, even if the second holds text.
    if (col.lineA.empty()) return;
    const int gap = gety(app, 20);
    // With yb 370, a gap of 5 and a height of 30, a single line has its top at 365, while a pair
    // has its tops at 335 and 370. A single line thus sits one gap higher than the lower line of a
    // pair.
    if (col.lineB.empty()) {
        GraphString(dc, col.lineA, x, yb - gap, sizeA.cx, 1);
        return;
    }
    const platform::Size sizeB = MeasureText(app, dc, col.lineB);
    GraphString(dc, col.lineA, x, yb - gap - sizeA.cy, sizeA.cx, 1);
    GraphString(dc, col.lineB, x, yb, sizeB.cx, 1);
}

// Uses the slot positions stored by the last PutTitle, so that must have run for the current
// layout. A null context, a line outside 1-3 or an empty title is ignored.
void HiliteTitl(AppState& app, platform::DrawingContext* dc, int line, int mode) {
    if (dc == nullptr || line < 1 || line > 3) return;
    const TitleLine title = TitleOf(app, line);
    if (title.text.empty()) return;
    HiliteLabel(app, *dc, mode, title.face, title.style, title.size, title.underline, title.colour);
    // Over the line as PutTitle drew it, so that the highlight covers it exactly.
    const platform::Size size = dc->textExtent(title.text);
    const int alignment = TitleAlignment(app);
    const int bottom = title.ypos - gety(app, 20);
    GraphString(*dc, title.text, TitleX(app, alignment), bottom - size.cy, size.cx, alignment);
}

void HiliteColHead(AppState& app, platform::DrawingContext* dc, int heading, int mode) {
    if (dc == nullptr || heading < 1 || heading > 3) return;
    dc->setWindowOrigin(ScrollOrigin(app));
    ColumnHeading col = HeadingOf(app, heading);
    // A copy is needed: col.font refers to the handle in the AppState, which the next line
    // replaces. PutColHead looks the heading up again and so finds the temporary font; the old
    // handle must go back afterwards, or later drawing would use the temporary one.
    const FontHandle saved = col.font;
    col.font = DoFont(app, col.face, col.style, col.size, col.underline);
    PutColHead(app, *dc, mode, heading);
    col.font = saved;
}

void HilitePnum(AppState& app, platform::DrawingContext* dc, int mode) {
    if (dc == nullptr || !app.format.bPageNo) return;
    const ChartFormat& f = app.format;
    HiliteLabel(app, *dc, mode, f.Pnum_Font, f.Pnum_BoldItal, f.Pnum_Size, f.Pnum_Under,
                f.PnumText_Color);
    DrawPageNoText(app, *dc);
}

// Drops the size returned by the drawing, so Curd_left, Curd_top and the title positions stay as
// PutCurDate left them.
void HiliteCurd(AppState& app, platform::DrawingContext* dc, int mode) {
    if (dc == nullptr || !app.format.bCurDate) return;
    const ChartFormat& f = app.format;
    HiliteLabel(app, *dc, mode, f.Curd_Font, f.Curd_BoldItal, f.Curd_Size, f.Curd_Under,
                f.CurdText_Color);
    DrawCurDateText(app, *dc);
}

}  // namespace korvane
