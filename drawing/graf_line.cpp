// One task line of the drawing pass (RedrawLine) and the two-line split of metafile texts.
#include <algorithm>
#include <array>
#include <optional>

#include "drawing/graf.h"
#include "drawing/graphst.h"
#include "drawing/makefnts.h"
#include "drawing/plotconn.h"
#include "drawing/plotsym.h"
#include "drawing/text_heights.h"
#include "drawing/text_lines.h"
#include "platform/text.h"
#include "resources/message_table.h"
#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "shell/columinf.h"
#include "shell/okmessag.h"
#include "timescale/getxy.h"

namespace korvane {

namespace {

using platform::DrawingContext;
using platform::Point;
using platform::Rect;

constexpr std::string_view kHeightSample = "AAAA";
constexpr std::size_t kTwoLinesMaxChars = 79;  // 80 bytes with the terminating zero
constexpr int kColumnInset = 50;               // logical units between a column and its text

struct ColumnText {
    int item;  // GetColumnInfo item: 1 description, 2 and 3 the optional columns
    int left;  // logical edges of the column
    int right;
    bool shown;
};

bool IsMetafileOutput(const OutputDevice& dev) {
    return dev.hdctyp >= kOutMetafile;
}

std::optional<Rect> Intersect(const Rect& a, const std::optional<Rect>& b) {
    if (!b) return a;
    return Rect{std::max(a.left, b->left), std::max(a.top, b->top), std::min(a.right, b->right),
                std::min(a.bottom, b->bottom)};
}

// Draws the lines of a text inside its box (page coordinates), clipped to the box within the
// pass's own clip.
void DrawInBox(AppState& app, const Rect& box, const std::vector<std::string_view>& lines,
               int firstY, int lineHeight) {
    DrawingContext& dc = *app.device.hDCTmp;
    const Point origin = dc.windowOrigin();
    const Rect deviceBox{box.left - origin.x, box.top - origin.y, box.right - origin.x,
                         box.bottom - origin.y};
    dc.setClipRect(Intersect(deviceBox, app.pass.passClip));
    int y = firstY;
    for (std::string_view line : lines) {
        dc.textOut(Point{box.left, y}, ExpandTabs(line));
        y += lineHeight;
    }
    dc.setClipRect(app.pass.passClip);
}

// Screen and printer: the cell is two text heights tall. A text with line breaks stands from
// its top, one line at a time, so that a two-line description shows both lines (as its
// highlight and the edit field do); a single line is centred in it, on the line's symbol row.
void DrawColumnOnDevice(AppState& app, Rect box, std::string_view text, int h) {
    const std::vector<std::string_view> lines = SplitLines(text);
    const int needed = static_cast<int>(lines.size()) * h;
    const bool oneLine = needed <= box.height();
    box.bottom = box.top + 2 * h + h / 8;
    DrawInBox(app, box, lines, oneLine ? box.top + (box.height() - h) / 2 : box.top, h);
}

// Metafiles: at most two lines, written without clipping.
void DrawColumnOnMetafile(AppState& app, const Rect& box, std::string_view text,
                          const TwoLines& two, int h) {
    DrawingContext& dc = *app.device.hDCTmp;
    if (two.linecount > 0) {
        dc.textOut(Point{box.left, box.top}, two.line1);
        dc.textOut(Point{box.left, box.top + h}, two.line2);
    } else {
        dc.textOut(Point{box.left, box.top + h / 2}, text);
    }
}

void DrawColumnTexts(AppState& app, int n, int h) {
    const PageGeometry& g = app.geometry;
    const ChartFormat& f = app.format;
    const std::array<ColumnText, 3> columns = {
        ColumnText{1, g.COL1_LEFT, g.COL1_RT, true},
        ColumnText{2, g.OPTCOL1_LEFT, g.OPTCOL1_RT, f.OptCol1_Width > 0},
        ColumnText{3, g.OPTCOL2_LEFT, g.OPTCOL2_RT, f.OptCol2_Width > 0}};
    const bool metafile = IsMetafileOutput(app.device);
    const int lineMid = Line(app.stores, n).line_mid;
    DrawingContext& dc = *app.device.hDCTmp;

    for (const ColumnText& column : columns) {
        if (!column.shown) continue;
        std::string text;
        GetColumnInfo(app, column.item, n, text);
        // An empty column draws nothing: its padding of blanks would not show.
        if (text.empty()) continue;
        const TwoLines two = metafile ? GetTwoLines(text) : TwoLines{};
        if (text.size() < kMinColumnTextChars) text.resize(kMinColumnTextChars, ' ');

        if (app.device.hdctyp == kOutScreen) {
            dc.setWindowOrigin(Point{app.view.xChar * app.view.nHscrollPos,
                                     app.view.yChar * app.view.nVscrollPos});
        }
        Rect box;
        box.left = getx(app, column.left + kColumnInset);
        box.right = getx(app, column.right - kColumnInset);
        box.top = lineMid - h - h / 10;
        box.bottom = box.top + h + h / 12;
        if (metafile) {
            DrawColumnOnMetafile(app, box, text, two, h);
        } else {
            DrawColumnOnDevice(app, box, text, h);
        }
    }
}

// The description's text colour: the line's own when it is 0-12, else the chart's.
int DescriptionColour(const AppState& app, const LineRec& rec) {
    if (rec.EachDesc_Color >= 0 && rec.EachDesc_Color <= 12) return rec.EachDesc_Color;
    return app.format.GlobDesc_Color;
}

int DescriptionHeight(AppState& app, const FontHandle& lineFont) {
    DrawingContext& dc = *app.device.hDCTmp;
    if (IsMetafileOutput(app.device) && app.device.hDCdum != nullptr)
        return TextHeightIn(*app.device.hDCdum, app.objects.hDescFont, kHeightSample);
    return TextHeightIn(dc, lineFont, kHeightSample);
}

}  // namespace

TwoLines GetTwoLines(std::string_view text) {
    TwoLines two;
    const std::size_t brk = platform::FindLineBreak(text);
    two.line1 = std::string(text.substr(0, std::min(brk, text.size())));
    if (brk != std::string_view::npos) {
        two.linecount = 1;
        for (char c : text.substr(brk))
            if (c != '\r' && c != '\n') two.line2.push_back(c);
    }
    two.line1 = platform::CutTo(std::move(two.line1), kTwoLinesMaxChars);
    two.line2 = platform::CutTo(std::move(two.line2), kTwoLinesMaxChars);
    return two;
}

void RedrawLine(AppState& app, int /*mode*/, int n) {
    if (!app.stores.bTaskLocked) {
        ShowMessage(app, kMsgProgramError03, kPlainMessage);
        return;
    }
    if (app.device.hDCTmp == nullptr || !ValidLine(app.stores, n)) return;
    DrawingContext& dc = *app.device.hDCTmp;
    const LineRec& rec = Line(app.stores, n);

    if (app.device.hdctyp < kOutMetafile) dc.setRop2(platform::RasterOp::CopyPen);
    const FontHandle font = LineDescFont(app, rec);
    SelectObj(dc, font);
    SelectObj(dc, app.objects.hWhiteBrushG);
    KvnSetTxtColor(app, dc, DescriptionColour(app, rec));
    const int h = DescriptionHeight(app, font);
    dc.setTextAlign(platform::text_align::kLeft | platform::text_align::kTop);
    DrawColumnTexts(app, n, h);

    SelectObj(dc, app.objects.hBlackPenG);
    PlotConn(app, n);

    SelectObj(dc, app.objects.hBlackPenG);
    SelectObj(dc, app.objects.hSymTextFont);
    const int lastSym = std::min<int>(Line(app.stores, n).last_sym, kSlotsPerLine - 1);
    SymbolLabelHeights heights;
    for (int slot = 0; slot <= lastSym; ++slot) PlotSym(app, n, slot, kPlotSymNormal, heights);
}

}  // namespace korvane
