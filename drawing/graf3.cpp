/*
 * Draws three layers over the task lines on hDCTmp: the current-date line, the horizontal rules
 * with their guides, and the free-text boxes. Positions are kept in the chart's logical units and
 * turned into device units by getx and gety just before drawing, except Cum_CurdPos, which is
 * compared and drawn as it is. The grid settles switches, type and colour row by row before it
 * picks a pen. A free-text box is measured first, refitted if needed, and only then filled,
 * written and bordered, so fill and border follow the new size. The refit writes back into the
 * stored item, so drawing changes chart data.
 */
#include "drawing/graf3.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "drawing/graphst.h"
#include "drawing/makefnts.h"
#include "drawing/makeobjs.h"
#include "drawing/text_heights.h"
#include "drawing/text_lines.h"
#include "resources/message_table.h"
#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "shell/okmessag.h"
#include "timescale/getxy.h"
#include "timescale/grafcalc.h"

namespace korvane {

namespace {

using platform::DrawingContext;
using platform::Point;
using platform::Rect;

constexpr int kLightGrayIndex = 1;
constexpr int kBoxMargin = 30;  // logical units between a free-text box and its fill

void VerticalLine(DrawingContext& dc, int x, int top, int bottom) {
    dc.moveTo(Point{x, top});
    dc.lineTo(Point{x, bottom});
}

// Clamps before the cast because converting a double outside the 32-bit range is undefined in C++;
// NaN passes through clamp unchanged and so is caught first.
std::int32_t Trunc(double v) {
    if (std::isnan(v)) return 0;
    return static_cast<std::int32_t>(std::clamp(v, -2147483648.0, 2147483647.0));
}

// ---- horizontal grid ----

// The rule switches and style of one row: the chart's settings, or the line's own overrides
// (1 on, 0 off, anything else the chart's; a type or colour of 0 or more replaces the
// chart's).
struct RowRules {
    bool graph;
    bool desc;
    bool optCol1;
    bool optCol2;
    int type;
    int colour;
};

bool Override(std::int16_t own, bool chart) {
    if (own == 1) return true;
    if (own == 0) return false;
    return chart;
}

// Starts from the chart's settings and lets a stored line change them; a row beyond Num_Lines, an
// empty one at the foot of the page, keeps the chart's.
RowRules RulesOfRow(const AppState& app, int line) {
    const ChartFormat& f = app.format;
    RowRules r{f.bHorzGraph != 0,   f.bHorzDesc != 0, f.bHorzOptCol1 != 0,
               f.bHorzOptCol2 != 0, f.HorzGrid_Type,  f.HorzGrid_Color};
    if (line <= app.stores.Num_Lines && ValidLine(app.stores, line)) {
        const LineRec& rec = Line(app.stores, line);
        r.graph = Override(rec.LineGrid_Graph, r.graph);
        r.desc = Override(rec.LineGrid_Desc, r.desc);
        r.optCol1 = Override(rec.LineGrid_OptCol1, r.optCol1);
        r.optCol2 = Override(rec.LineGrid_OptCol2, r.optCol2);
        if (rec.LineGrid_Type >= 0) r.type = rec.LineGrid_Type;
        if (rec.LineGrid_Color >= 0) r.colour = rec.LineGrid_Color;
    }
    // An override that is 0 or more but out of range is undone here: a LineGrid_Type of 7 replaces
    // the chart's type above, fails the limit of 4 and gives way to HorzGrid_Type again.
    if (r.type < 0 || r.type > 4) r.type = f.HorzGrid_Type;
    if (r.colour < 0 || r.colour > 13) r.colour = f.HorzGrid_Color;
    return r;
}

// The x edges are logical and converted here, while y must already be in device units.
void Rule(AppState& app, int left, int right, int y) {
    if (left == right) return;  // a column of no width has no rule
    DrawingContext& dc = *app.device.hDCTmp;
    dc.moveTo(Point{getx(app, left), y});
    dc.lineTo(Point{getx(app, right), y});
}

// ---- free text ----

// The laid-out lines of an item: Last_TextLine + 1 lines of LineLens[k] + 1 characters,
// each followed by at most two line-break characters.
std::vector<std::string_view> ItemLines(const TextRec& item, std::string_view text) {
    // The views point into `text`, so they last only as long as the item's stored text stays where
    // it is.
    std::vector<std::string_view> lines;
    const int count = std::min<int>(item.Last_TextLine + 1, kMaxTextLines);
    std::size_t pos = 0;
    for (int k = 0; k < count; ++k) {
        // LineLens holds the length less one, so -1 stands for an empty line. With lengths 1, -1,
        // 1 the text "ab\r\n\r\ncd" gives "ab", "" and "cd". Lengths that run past the end of the
        // text are cut, down to empty lines.
        const std::size_t want = static_cast<std::size_t>(std::max(0, item.LineLens[k] + 1));
        const std::size_t start = std::min(pos, text.size());
        const std::size_t len = std::min(want, text.size() - start);
        lines.push_back(text.substr(start, len));
        pos = start + len;
        // The limit of two takes one CR LF pair and leaves the next pair to the following line;
        // without it a blank line's break would be swallowed here.
        for (int skipped = 0; skipped < 2 && pos < text.size(); ++skipped) {
            if (text[pos] != '\r' && text[pos] != '\n') break;
            ++pos;
        }
    }
    return lines;
}

struct TextBlock {
    int height = 0;
    int widest = 0;
};

// A line of no or one character is measured as "T", so an empty line still adds its height to the
// block.
TextBlock MeasureLines(DrawingContext& dc, const std::vector<std::string_view>& lines) {
    TextBlock block;
    for (std::string_view line : lines) {
        const platform::Size size = dc.textExtent(line.size() < 2 ? std::string_view("T") : line);
        block.height += size.cy;
        block.widest = std::max(block.widest, size.cx);
    }
    return block;
}

int FillColour(const AppState& app, const TextRec& item) {
    return (item.Back_Color >= 0 && item.Back_Color <= 13) ? item.Back_Color
                                                           : app.format.Background_Color;
}

// Unlike the fill, index 0 is not accepted as a text colour: it falls through to the chart's
// free-text colour and then to the chart's black.
int ItemTextColour(const AppState& app, const TextRec& item) {
    if (item.Text_Color >= 1 && item.Text_Color <= 13) return item.Text_Color;
    if (app.format.FreeText_Color >= 1 && app.format.FreeText_Color <= 13)
        return app.format.FreeText_Color;
    return ColorIndexOrBlack(app.format, app.format.black_index);
}

// A Show_Page of -1 puts the item on every page.
bool ShowsOnPage(const AppState& app, int index, const TextRec& item) {
    if (item.Show_Page != -1 && item.Show_Page != app.view.CUR_PAGE) return false;
    return index != app.view.ActiveWindow;
}

// Clamps because a plain narrowing cast would wrap a far corner round to the opposite side.
std::int16_t ToInt16(std::int32_t v) {
    return static_cast<std::int16_t>(std::clamp(v, -32768, 32767));
}

void DrawOneItem(AppState& app, TextRec& item, std::string_view text, bool refitAll) {
    DrawingContext& dc = *app.device.hDCTmp;
    const OutputDevice& dev = app.device;
    const ChartFormat& f = app.format;
    Rect box{getx(app, item.Box_Left), gety(app, item.Box_Top), getx(app, item.Box_Right),
             gety(app, item.Box_Bottom)};
    const int fill = FillColour(app, item);

    dc.setTextAlign(platform::text_align::kLeft | platform::text_align::kTop);
    const FontHandle font = FreeTextFont(app, item);
    SelectObj(dc, font);
    const std::vector<std::string_view> lines = ItemLines(item, text);
    // Sizes may be taken on a different context from the one drawn on, and that one needs the same
    // font selected before MeasureLines runs.
    DrawingContext* measure = &TextMeasuringContext(app, dc);
    if (measure != &dc) SelectObj(*measure, font);
    const TextBlock block = MeasureLines(*measure, lines);

    // One overflow refits both sides. With left 100, right 300 and a widest line of 250 the text
    // would end at 350, so right becomes 353 and bottom is set from the text height as well. With
    // refitAll a box can also shrink.
    if (box.left + block.widest > box.right || refitAll || box.top + block.height > box.bottom) {
        box.bottom = box.top + block.height + 3;
        box.right = box.left + block.widest + 3;
        // The corner is stored in logical units again, so the next drawing starts from the
        // refitted box; the top left corner never moves.
        item.Box_Right = ToInt16(getinvx(app, box.right));
        item.Box_Bottom = ToInt16(getinvy(app, box.bottom));
    }

    KvnSetTxtColor(app, dc, ItemTextColour(app, item));
    const int mx = getx(app, kBoxMargin);
    const int my = gety(app, kBoxMargin);
    const Rect grown{box.left - mx, box.top - my, box.right + mx, box.bottom + my};
    const int validFill = ColorIndexOrBlack(f, fill);
    // The fill has to come before the text, which it would otherwise cover. It is left out on
    // metafile outputs, for colour 0 and where it would equal the chart's background.
    if (dev.hdctyp < kOutMetafile && fill > 0 && fill != f.Background_Color) {
        const BrushHandle& brush = app.objects.hColorBrush[static_cast<std::size_t>(validFill)];
        if (brush) dc.fillRect(grown, *brush);
    }

    // Every line steps down by the same height, taken from the drawing context, whereas the box
    // was fitted to the sum of the measured line heights.
    const int lineHeight = TextHeightIn(dc, font, "XXXX");
    // Opaque mode paints the cells behind the characters in the item's fill colour, also on
    // metafile outputs, where the box itself is not filled.
    dc.setBkColor(PaletteColor(f, validFill));
    dc.setBkMode(platform::BkMode::Opaque);
    const bool expandTabs = dev.hdctyp < kOutMetafile;
    int y = box.top;
    for (std::string_view line : lines) {
        if (expandTabs) {
            dc.textOut(Point{box.left, y}, ExpandTabs(line));
        } else {
            dc.textOut(Point{box.left, y}, line);
        }
        y += lineHeight;
    }

    if (item.Draw_Border == 1) {
        const int black = ColorIndexOrBlack(f, f.black_index);
        SelectObj(dc, app.objects.hColorPen[static_cast<std::size_t>(black)]);
        // The first corner is repeated because a polyline does not close itself.
        const std::array<Point, 5> border = {
            Point{grown.left, grown.top}, Point{grown.right, grown.top},
            Point{grown.right, grown.bottom}, Point{grown.left, grown.bottom},
            Point{grown.left, grown.top}};
        dc.polyline(border);
    }
}

}  // namespace

void DrawCurdLine(AppState& app) {
    const ChartFormat& f = app.format;
    const PageGeometry& g = app.geometry;
    if (f.bShowCurDateLine == 0 || f.CurdLine_Thickness <= 0) return;
    // Already a device position, hence the comparison with converted edges and no getx on x
    // itself.
    const std::int32_t x = g.Cum_CurdPos;
    if (!(x > getx(app, g.GRAPH_LEFT) && x < getx(app, g.GRAPH_RT))) return;
    DrawingContext& dc = *app.device.hDCTmp;

    SelectObj(dc, app.objects.hCurdLinePen);
    const int top = gety(app, g.THRD_BOT);
    const int bottom = gety(app, g.GRAPH_BOT);
    VerticalLine(dc, x, top, bottom);
    if (f.CurdLine_Pattern == kLineDotted || f.CurdLine_Pattern == kLineDashed) {
        // Dotted and dashed pens are one unit wide: more strokes make the thickness.
        const std::array<int, 4> beside = {1, -1, 2, -2};
        // Thickness 3 passes for k = 0 and 1 and adds x + 1 and x - 1, three strokes in all; 5 or
        // more gives five strokes, the most that are drawn.
        for (int k = 0; k < 4; ++k) {
            if (f.CurdLine_Thickness > k + 1) VerticalLine(dc, x + beside[k], top, bottom);
        }
    }
    SelectObj(dc, app.objects.hBlackPenG);
}

void DrawHorzGrid(AppState& app) {
    if (!app.stores.bTaskLocked) {
        ShowMessage(app, kMsgProgramError03, kPlainMessage);
        return;
    }
    const ChartFormat& f = app.format;
    const PageGeometry& g = app.geometry;
    DrawingContext& dc = *app.device.hDCTmp;

    // Light gray dots would vanish on a light gray background, so black is used there.
    const PenHandle guidePen = GetPen(
        app, kLineDotted, f.Background_Color == kLightGrayIndex ? kBlackIndex : kLightGrayIndex);
    SelectObj(dc, app.objects.hThinFramePen);
    const double yinc = TaskLineHeight(app);
    const bool guides = app.device.hdctyp == kOutScreen && f.bShowGuides != 0;
    // Kept in logical units as a double and cut to whole units only when drawn, so fractions of
    // the row height do not add up to a drift down the page.
    double y = g.THRD_BOT;

    for (int i = g.first_kvn; i <= g.first_kvn + f.Lines_Per_Page - 1; ++i) {
        const RowRules rules = RulesOfRow(app, i);
        const PenHandle linePen = GetPen(app, rules.type, rules.colour);
        SelectObj(dc, linePen);
        // Moves to the row's lower edge before the test. With THRD_BOT 1000, GRAPH_BOT 4000 and
        // rows of 1000, y = 3000 leaves 1005 and is drawn, while y = 4000 leaves 5 and is not.
        // Without the extra 5 the rule at 3000 would be lost, as 1000 is not above 1000.
        y += yinc;
        // The last row's rule would lie on the frame.
        if (!((g.GRAPH_BOT + 5) - y > yinc)) continue;
        const int yDev = gety(app, Trunc(y));
        // The guide goes first so that rules switched on for the same columns are drawn over its
        // dots; the row's own pen must then be selected again.
        if (guides) {
            SelectObj(dc, guidePen);
            Rule(app, g.OPTCOL1_LEFT, g.OPTCOL2_RT, yDev);
            SelectObj(dc, linePen);
        }
        if (rules.graph) Rule(app, g.GRAPH_LEFT, g.GRAPH_RT, yDev);
        if (rules.desc) Rule(app, g.COL1_LEFT, g.COL1_RT, yDev);
        if (rules.optCol1) Rule(app, g.OPTCOL1_LEFT, g.OPTCOL1_RT, yDev);
        if (rules.optCol2) Rule(app, g.OPTCOL2_LEFT, g.OPTCOL2_RT, yDev);
    }
}

void DrawFreeText(AppState& app) {
    if (app.device.hDCTmp == nullptr) return;
    // Compared once, before the new factor is stored, so all boxes drawn in this call get the same
    // answer. The return above comes earlier, so a call without a context leaves the change
    // pending.
    const bool magChanged = app.view.Mag_Factor != app.pass.FreeTextMag;
    app.pass.FreeTextMag = app.view.Mag_Factor;
    ChartStores& st = app.stores;
    // nWindows is the index of the last item, not a count; it is held to the vector's size, and an
    // empty vector gives -1 and no pass through the loop.
    const int last = std::min<int>(st.nWindows, static_cast<int>(st.TextData.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        TextRec& item = st.TextData[static_cast<std::size_t>(i)];
        if (!ShowsOnPage(app, i, item)) continue;
        const std::string_view text = ItemText(app.stores, item);
        // An item without text gets neither fill nor border and is not refitted.
        if (text.empty()) continue;
        DrawOneItem(app, item, text, magChanged);
    }
}

}  // namespace korvane
