/*
 * Draws what joins the symbols of one task line: connectors along the line, then task links down
 * to later lines. PlotConn is the entry and runs the connectors before the two numbered sets of
 * links, which share DoVerticalLinks. Everything is placed from line_mid and Dev_X, so these must
 * be up to date for the page before a call. A link is drawn by the line that owns it. When its
 * owner stands on the previous page, the target's line draws the arriving end instead.
 */
#include "drawing/plotconn.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

#include "drawing/connector_geometry.h"
#include "drawing/makeobjs.h"
#include "drawing/showconn.h"
#include "resources/message_table.h"
#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "shell/okmessag.h"
#include "timescale/date.h"
#include "timescale/getxy.h"
#include "timescale/grafcalc.h"

namespace korvane {

namespace {

using platform::DrawingContext;

// Narrows a 64-bit day number by saturating, so an extreme offset stops at the 32-bit limit
// instead of wrapping to the other side of the chart.
std::int32_t Clamp32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Reports the error itself, so a caller just returns on false. PlotConn and DoVerticalLinks both
// ask, because the link functions can also be called on their own.
bool TaskStoreLocked(AppState& app) {
    if (app.stores.bTaskLocked) return true;
    ShowMessage(app, kMsgProgramError03, kPlainMessage);
    return false;
}

// The symbol number in a slot of a line, or -1 when there is no symbol record there.
std::int32_t SymbolIn(const ChartStores& st, int line, int slot) {
    if (!ValidSlot(st, line, slot)) return -1;
    const std::int32_t s = SymbolAt(st, line, slot);
    return ValidSymbol(st, s) ? s : -1;
}

// The -1 for a line without symbols keeps loops up to the last slot from running and makes each
// slot number too high when a link's target is checked.
int LastSlot(const LineRec& rec) {
    return HasSymbols(rec) ? rec.last_sym : -1;
}

// One connector of a symbol: its target slot and style.
struct ConnectorEnd {
    std::int16_t to;
    std::int16_t style;
};

// One task link of a symbol: its target line, target slot and style.
struct LinkEnd {
    std::int16_t line;
    std::int16_t slot;
    std::int16_t style;
};

LinkEnd LinkOf(const SymLinkRec& link, int which) {
    if (which == 1) return LinkEnd{link.Link1_Line, link.Link1_Sym, link.Link1_Type};
    return LinkEnd{link.Link2_Line, link.Link2_Sym, link.Link2_Type};
}

// A task-link style outside the four tools is drawn in the first one's style.
std::size_t LinkStyle(int style) {
    return static_cast<std::size_t>(style >= 0 && style < kTaskLinkTools ? style : 0);
}

void DrawLink(AppState& app, DrawingContext& dc, int style, int x1, int y1, int x2, int y2) {
    const std::size_t k = LinkStyle(style);
    ShowVconn(app, dc, x1, y1, x2, y2, false, app.format.Tool_Vconn_LinePatt[k],
              app.format.Tool_Vconn_Color[k]);
}

// A straight link arriving from a line of the previous page: from the top of the task area
// down to the symbol.
void DrawArrivingLink(AppState& app, DrawingContext& dc, int style, int x, int y) {
    const std::size_t k = LinkStyle(style);
    SelectObj(dc, GetPen(app, app.format.Tool_Vconn_LinePatt[k],
                         DrawColorIndex(app, app.format.Tool_Vconn_Color[k])));
    // THRD_BOT is a logical position and goes through gety, while x and y are already device units
    // and must not be mapped again.
    dc.moveTo(platform::Point{x, gety(app, app.geometry.THRD_BOT)});
    dc.lineTo(platform::Point{x, y});
}

// The styles of the links numbered `which` that come from the lines of the previous page to
// each slot of `line`, in the order of their lines and slots.
std::vector<std::vector<int>> ArrivingLinks(const AppState& app, int line, int which) {
    // Each slot has a list, so several links that arrive at the same symbol are all kept and
    // drawn.
    std::vector<std::vector<int>> bySlot(kSlotsPerLine);
    const ChartStores& st = app.stores;
    const int first = app.geometry.first_kvn;
    const int from = std::max(0, first - app.format.Lines_Per_Page);
    for (int j = from; j < first; ++j) {
        if (!ValidLine(st, j)) continue;
        const int last = LastSlot(Line(st, j));
        for (int k = 0; k <= last; ++k) {
            const std::int32_t s = SymbolIn(st, j, k);
            if (s < 0) continue;
            const LinkEnd link = LinkOf(SymLink(st, s), which);
            // Besides picking the links to this line, the range test on the slot protects the
            // index into bySlot below.
            if (link.line != line || link.slot < 0 || link.slot >= kSlotsPerLine) continue;
            bySlot[static_cast<std::size_t>(link.slot)].push_back(link.style);
        }
    }
    return bySlot;
}

void DoVerticalLinks(AppState& app, int n, int which) {
    if (!TaskStoreLocked(app)) return;
    ChartStores& st = app.stores;
    DrawingContext* out = app.device.hDCTmp;
    if (out == nullptr || n > st.Num_Lines || !ValidLine(st, n)) return;
    DrawingContext& dc = *out;
    const LineRec& rec = Line(st, n);
    const int y = rec.line_mid;
    const int last = LastSlot(rec);
    // Leaves before the scan of the previous page, since a line without symbols has no slot that a
    // link could reach.
    if (last < 0) return;
    const std::vector<std::vector<int>> arriving = ArrivingLinks(app, n, which);

    for (int i = 0; i <= last; ++i) {
        const std::int32_t s = SymbolIn(st, n, i);
        if (s < 0) continue;
        const SymLinkRec& link = SymLink(st, s);
        const int x = link.Dev_X;
        for (int style : arriving[static_cast<std::size_t>(i)])
            DrawArrivingLink(app, dc, style, x, y);

        const LinkEnd target = LinkOf(link, which);
        // Links run downward, so a target on the same line or an earlier one is passed over, as is
        // one beyond the last line of the chart.
        if (target.line <= n || target.line > st.Num_Lines || !ValidLine(st, target.line)) continue;
        if (target.slot < 0 || target.slot > LastSlot(Line(st, target.line))) continue;
        const std::int32_t t = SymbolIn(st, target.line, target.slot);
        if (t < 0) continue;
        // Start with the target's place on this page; both values are replaced below when the
        // target lies past last_kvn.
        int x2 = SymLink(st, t).Dev_X;
        int y2 = Line(st, target.line).line_mid;
        if (target.line > app.geometry.last_kvn) {
            // The target is on a later page: the link ends at the bottom of the task area,
            // at the target's date.
            x2 = GetXPos(app, target.line, target.slot);
            y2 = gety(app, app.geometry.GRAPH_BOT);
        }
        // A Dev_X of -1 gives no usable start, so the link borrows the target's x and runs
        // straight down.
        const int x1 = x == -1 ? x2 : x;
        DrawLink(app, dc, target.style, x1, y, x2, y2);
    }
}

}  // namespace

// Works in days first and converts to device x at the end. With the current date on day 100 and
// offset_days 5, type 0 gives day 95 and type 1 gives day 105. An invalid line or another offset
// type keeps Cum_CurdPos, and the limits at the end apply in each case.
std::int32_t LineCurrentDatePos(AppState& app, int line) {
    const PageGeometry& g = app.geometry;
    std::int32_t pos = g.Cum_CurdPos;
    if (ValidLine(app.stores, line)) {
        const LineRec& rec = Line(app.stores, line);
        if (rec.offset_type == 0 || rec.offset_type == 1) {
            DateRec today = app.calendar.CurDate;
            std::int64_t d = CalcCum(app.calendar, today);
            d += rec.offset_type == 1 ? rec.offset_days : -rec.offset_days;
            pos = getx(app, DayEndLogicalX(app, Clamp32(d)));
        }
    }
    const std::int32_t left = getx(app, g.GRAPH_LEFT);
    const std::int32_t right = getx(app, g.GRAPH_RT);
    // Taking the minimum first and the maximum last lets the left edge win if the area has no
    // width.
    return std::max(left, std::min(pos, right));
}

void PlotConn(AppState& app, int line) {
    if (!TaskStoreLocked(app)) return;
    if (!ValidLine(app.stores, line) || !HasSymbols(Line(app.stores, line))) return;
    DoRasterConns(app, line);
    if (app.view.bHideTaskLinks == 0) {
        // The flag hides the task links alone; the connectors above are drawn either way.
        DoVerticalConns(app, line);
        DoVerticalConns2(app, line);
    }
}

// Draws each connector from its left slot to a higher slot of the same line. It does not check the
// task lock itself; PlotConn does so before calling it.
void DoRasterConns(AppState& app, int n) {
    ChartStores& st = app.stores;
    DrawingContext* out = app.device.hDCTmp;
    if (out == nullptr || !ValidLine(st, n)) return;
    const LineRec& rec = Line(st, n);
    const int last = LastSlot(rec);
    const PageGeometry& g = app.geometry;
    const std::int32_t xmax = getx(app, g.GRAPH_RT - 50);
    const std::int32_t left = getx(app, g.COL1_RT);
    const std::int32_t curDate = LineCurrentDatePos(app, n);
    const bool dateSensitive = app.format.bConnDateSens != 0;

    ConnectorSpan span;
    span.scalex = app.device.scalex;
    span.scaley = app.device.scaley;
    span.y = rec.line_mid;
    // Connector height follows the symbol size and the vertical scale: with scaley 0.0816 and
    // Sym_Size 10 it is 10 x 0.0816 x 10, about 8.2 device units.
    span.h = 10.0 * app.device.scaley * app.format.Sym_Size;
    span.curDatePos = curDate;

    // The last slot is left out because a connector needs a target in a higher slot.
    for (int i = 0; i < last; ++i) {
        const std::int32_t s = SymbolIn(st, n, i);
        if (s < 0) continue;
        const SymLinkRec& link = SymLink(st, s);
        for (const ConnectorEnd c : {ConnectorEnd{link.Conn1_To, link.Conn1_Type},
                                     ConnectorEnd{link.Conn2_To, link.Conn2_Type}}) {
            // A style outside the connector tools means there is nothing to draw, unlike a task
            // link, which falls back to the first style.
            if (c.style < 0 || c.style >= kConnectorTools) continue;
            if (c.to < 0 || c.to <= i || c.to > last) continue;
            const std::int32_t t = SymbolIn(st, n, c.to);
            if (t < 0) continue;
            std::int32_t x1 = link.Dev_X;
            std::int32_t x2 = SymLink(st, t).Dev_X;
            if (x1 >= x2) continue;
            // With both ends beyond the same edge no part of the connector would show. If just one
            // end is outside, it is cut below.
            if (x1 <= left && x2 <= left) continue;
            if (x1 >= xmax && x2 >= xmax) continue;
            // Ends outside the task area are cut a little inside it.
            if (x1 <= left) x1 = getx(app, g.COL1_RT + 30);
            const bool cutRight = x2 >= xmax;
            if (cutRight) x2 = getx(app, g.GRAPH_RT - 30);

            const ConnectorLook look = ToolConnectorLook(app.format, c.style);
            // A date-sensitive connector that crosses the current date is drawn as two pieces with
            // open ends where they meet. From 100 to 400 with the date at 250, they are 100-250
            // and 250-400. The strict comparisons leave a connector that starts or ends exactly on
            // the date in one piece.
            if (dateSensitive && x1 < curDate && curDate < x2) {
                span.x1 = x1;
                span.x2 = curDate;
                span.endMode = kEndsOpenRight;
                ShowConn(app, *out, look, span);
                span.x1 = curDate;
                span.x2 = x2;
                span.endMode = kEndsOpenLeft;
                ShowConn(app, *out, look, span);
            } else {
                span.x1 = x1;
                span.x2 = x2;
                // A right end that was cut stays open, since the symbol it leads to is not at that
                // place.
                span.endMode = cutRight ? kEndsOpenRight : kEndsBoth;
                ShowConn(app, *out, look, span);
            }
        }
    }
}

void DoVerticalConns(AppState& app, int line) {
    DoVerticalLinks(app, line, 1);
}

void DoVerticalConns2(AppState& app, int line) {
    DoVerticalLinks(app, line, 2);
}

}  // namespace korvane
