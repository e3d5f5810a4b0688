#pragma once
// Shared set-up of the clicking tests: the drawing-pass chart (seven lines on a 1000 x 700
// window spanning 2026) painted once so that the positions of lines and symbols are known,
// the selection connected to paints and scrolls, and helpers that press, move and release at
// window positions computed from that geometry. What is drawn outside a paint lands on the
// test window's recording context.
#include "pass_fixture.h"
#include "shell/hittest.h"
#include "shell/select.h"
#include "shell/window_pos.h"
#include "shell/wndproc.h"

namespace korvane::click_test {

using pass_test::PassTest;
using platform::Point;
using platform::Rect;
using platform::testing::RecordingContext;

inline DateRec Day(int month, int day, int year = 2026) {
    return DateRec{static_cast<std::int16_t>(month), static_cast<std::int16_t>(day),
                   static_cast<std::int16_t>(year), 0};
}

class ClickTest : public PassTest {
  protected:
    ClickTest() {
        ConnectInput(app);
        app.format.DefaultSymDate_Disp = 3;  // no labels: the symbols alone
        app.format.DefaultSymText_Disp = 3;
    }

    // Appends a symbol at `date` to the line; returns its slot.
    int AddSymbol(int line, DateRec date, int style = 0) {
        ChartStores& st = app.stores;
        EXPECT_EQ(GetMoreSymMemory(app), 1);
        const std::int32_t s = ++st.LastSym;
        LineRec& rec = Line(st, line);
        ++rec.last_sym;
        SymbolSlot(st, line, rec.last_sym) = s;
        Sym(st, s).Sym_Type = static_cast<std::int16_t>(style);
        Sym(st, s).Sym_Date = date;
        return rec.last_sym;
    }

    // Paints the whole window, then forgets what was drawn on it outside the paint.
    void Show() {
        ASSERT_TRUE(Paint());
        Win().clear();
    }

    void Press(int x, int y, bool shift = false, MouseKind kind = MouseKind::Press) {
        OnLeftButtonDown(app, MouseInput{x, y, shift, kind});
    }
    void Click(int x, int y, bool shift = false) {
        Press(x, y, shift);
        OnLeftButtonUp(app, x, y);
    }
    // A press at `from`, `moves` moves along the line to `to` (the last at `to`).
    void Drag(Point from, Point to, int moves) {
        Press(from.x, from.y);
        for (int i = 1; i <= moves; ++i)
            OnMouseMove(app, from.x + (to.x - from.x) * i / moves,
                        from.y + (to.y - from.y) * i / moves);
    }

    int LineY(int line) const { return Line(app.stores, line).line_top; }
    int SymX(int line, int slot) const {
        return SymLink(app.stores, SymbolAt(app.stores, line, slot)).Win_X;
    }
    int WX(int logical) const { return WinX(app, logical); }
    int WY(int logical) const { return WinY(app, logical); }
    // Inside the schedule, clear of any symbol: a tenth of its width from its left edge.
    int EmptyScheduleX() const {
        const PageGeometry& g = app.geometry;
        return WX(g.GRAPH_LEFT + (g.GRAPH_RT - g.GRAPH_LEFT) / 10);
    }

    RecordingContext& Win() { return tp.window.windowDc; }
    const ViewState& View() const { return app.view; }
};

}  // namespace korvane::click_test
