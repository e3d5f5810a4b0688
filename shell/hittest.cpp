/*
 * Finds what lies under the pointer by comparing window coordinates with stored positions.
 * GetSymbol builds on GetLine: the line is settled first from y, then the nearest symbol on that
 * line from x. Both leave their answer in the selection fields of the view, which they clear
 * before searching so that a miss does not keep an old hit. Free-form text items are searched
 * separately by GetTheWindow, which reads the pointer from the gesture state and also prepares a
 * drag.
 */
#include "shell/hittest.h"

#include <algorithm>
#include <cstdlib>

#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "shell/window_pos.h"

namespace korvane {

namespace {

// Serves as both the start value of a search and the "nothing found" value of Select_Diff: a
// candidate must be nearer than this, so the distance stored also fits 16 bits.
constexpr int kNoDistance = 9999;

// The date lies before the chart start, compared field by field.
bool BeforeStart(const DateRec& date, const DateRec& start) {
    // A lower field counts only when the higher ones are equal. A date equal to the start is not
    // before it, so a symbol on the first day can be hit.
    if (date.year != start.year) return date.year < start.year;
    if (date.month != start.month) return date.month < start.month;
    return date.day < start.day;
}

}  // namespace

int GetLine(AppState& app, int y, int /*tol*/) {
    ViewState& v = app.view;
    const PageGeometry& g = app.geometry;
    v.Select_Flag = -1;
    v.Select_KvnNo = -1;
    v.Select_LineNo = -1;
    v.Select_Diff = kNoDistance;
    const std::int32_t top = WinY(app, g.THRD_BOT);
    const std::int32_t bottom = WinY(app, g.GRAPH_BOT);
    if (y < top || y > bottom) return 0;

    int best = -1;
    int bestDistance = kNoDistance;
    for (int line = g.first_kvn; line <= g.last_kvn; ++line) {
        if (!ValidLine(app.stores, line)) break;
        const int d = std::abs(Line(app.stores, line).line_top - y);
        // The strict comparison keeps the earlier line on a tie: with tops at 100 and 120 and y at
        // 110, both are 10 away and the first stays.
        if (d < bestDistance) {
            bestDistance = d;
            best = line;
        }
    }
    if (best < 0) return 0;
    const int lineTop = Line(app.stores, best).line_top;
    // The pointer may be inside the line area while the nearest line's top is outside it, for
    // instance scrolled above it; such a line is refused.
    if (lineTop < top || lineTop > bottom) return 0;
    v.Select_LineNo = static_cast<std::int16_t>(best);
    v.Select_Diff = static_cast<std::int16_t>(bestDistance);
    v.Select_Flag = 1;
    return 1;
}

std::int32_t SymbolTolerance(const AppState& app, std::int32_t tol) {
    // Select mode is tested before the zoom, so its wider reach applies at every magnification.
    if (app.view.tools.Selected_Tool_Mode == 1) return getx(app, 300);
    switch (app.view.Mag_Factor) {
        case 0:
        case 50:
        case 75:
            return getx(app, 150);
        case 100:
            return getx(app, 50);
        case 200:
        case 400:
            return getx(app, 25);
        default:
            return tol;
    }
}

int GetSymbol(AppState& app, int x, int y, int tol) {
    ViewState& v = app.view;
    if (GetLine(app, y, tol) == 0) {
        v.Select_KvnNo = -1;
        return 0;
    }
    // GetLine has just set the flag to 1. Resetting it means that a miss from here on leaves
    // Select_Flag at -1 although Select_LineNo still names the line.
    v.Select_Diff = kNoDistance;
    v.Select_Flag = -1;
    v.Select_KvnNo = -1;
    const std::int32_t tolerance = SymbolTolerance(app, tol);
    const int line = v.Select_LineNo;
    const LineRec& rec = Line(app.stores, line);
    if (!HasSymbols(rec)) return 0;

    const std::int32_t left = WinX(app, app.geometry.GRAPH_LEFT);
    int best = -1;
    int bestDistance = kNoDistance;
    for (int slot = 0; slot <= rec.last_sym; ++slot) {
        const std::int32_t s = SymbolAt(app.stores, line, slot);
        if (!ValidSymbol(app.stores, s)) continue;
        const int winX = SymLink(app.stores, s).Win_X;
        // Left of the schedule, or scrolled out of the window: not there to be clicked.
        if (winX + 2 < left || winX < 0) continue;
        const int d = std::abs(winX - x);
        if (d < bestDistance) {
            bestDistance = d;
            best = slot;
        }
    }
    if (best < 0) return 0;
    const SymRec& sym = Sym(app.stores, SymbolAt(app.stores, line, best));
    // These tests apply to the nearest symbol alone; when it is refused, the next nearest is not
    // tried.
    if (sym.Sym_Date.month < 0 || BeforeStart(sym.Sym_Date, app.calendar.StartDate) ||
        line > app.stores.Num_Lines || bestDistance > tolerance)
        return 0;
    v.Select_Diff = static_cast<std::int16_t>(bestDistance);
    v.Select_KvnNo = static_cast<std::int16_t>(best);
    v.Select_Flag = 2;
    return 1;
}

// `item` must be a valid index into TextData; it is not checked here.
platform::Rect TextBoxWindowRect(const AppState& app, int item) {
    const TextRec& rec = app.stores.TextData[static_cast<std::size_t>(item)];
    return platform::Rect{WinX(app, rec.Box_Left), WinY(app, rec.Box_Top), WinX(app, rec.Box_Right),
                          WinY(app, rec.Box_Bottom)};
}

int GetTheWindow(AppState& app) {
    ViewState& v = app.view;
    GestureState& gs = v.gesture;
    v.nFocus = -1;
    gs.DragMode = 0;
    const int x = gs.mousex;
    const int y = gs.mousey;
    // nWindows is the index of the last item, -1 for none, and is capped to the size of the array.
    // With -1 the loop does not run and the result is -1.
    const int items =
        std::min<int>(app.stores.nWindows, static_cast<int>(app.stores.TextData.size()) - 1);
    for (int i = 0; i <= items; ++i) {
        const TextRec& rec = app.stores.TextData[static_cast<std::size_t>(i)];
        if (rec.Char_Len <= 0) continue;
        // A Show_Page of -1 puts the item on every page.
        if (rec.Show_Page != -1 && rec.Show_Page != v.CUR_PAGE) continue;
        const platform::Rect r = TextBoxWindowRect(app, i);
        const struct {
            int cx;
            int cy;
            std::int16_t mode;
        } corners[4] = {
            {r.left, r.top, 1}, {r.left, r.bottom, 2}, {r.right, r.top, 3}, {r.right, r.bottom, 4}};
        for (const auto& c : corners) {
            // Corners come before the inside test, and reach up to 4 pixels beyond the box, so a
            // corner can be caught from just outside. The hit returns at once, even if an earlier
            // item's inside had already matched.
            if (std::abs(x - c.cx) < 5 && std::abs(y - c.cy) < 5) {
                gs.DragMode = c.mode;
                gs.difx = static_cast<std::int16_t>(x - r.left);
                gs.dify = static_cast<std::int16_t>(y - r.top);
                v.nFocus = static_cast<std::int16_t>(i);
                return v.nFocus;
            }
        }
        // No return here: a later item that also holds the pointer replaces this one, together
        // with its offsets.
        if (x > r.left && x < r.right && y > r.top && y < r.bottom) {
            gs.difx = static_cast<std::int16_t>(x - r.left);
            gs.dify = static_cast<std::int16_t>(y - r.top);
            v.nFocus = static_cast<std::int16_t>(i);
        }
    }
    return v.nFocus;
}

}  // namespace korvane
