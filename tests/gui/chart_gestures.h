#pragma once
// The real window with four described lines, ready for gestures on the chart: real mouse
// events sent to the client area at positions computed from the chart's geometry (a press, a
// release, a drag along a line, a click), and the chart read back through its stores. The
// toolbox is hidden, out of the way of the clicks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <memory>
#include <string>

#include "chart_view.h"
#include "shell/chart_access.h"
#include "shell/columinf.h"
#include "shell/draw.h"
#include "shell/lock.h"
#include "shell/window_pos.h"
#include "shown_window.h"
#include "timescale/grafcalc.h"

namespace korvane::gui_testing {

class ChartGesturesTest : public ::testing::Test {
  protected:
    ChartGesturesTest() : window(shown.window), boxes(shown.boxes) {
        EXPECT_TRUE(shown.started);
        window->toolbox()->hide();
        AppState& a = app();
        LockTaskData(a);
        for (int line = 0; line < 4; ++line)
            PutColumnInfo(a, 1, line, "Task " + std::to_string(line));
        UnlockTaskData(a);
        a.format.DefaultSymDate_Disp = 3;
        a.format.DefaultSymText_Disp = 3;
        a.stores.bNeedSave = false;
        Repaint();
    }
    AppState& app() { return window->state(); }
    QWidget* client() { return window->chartView()->clientArea(); }

    void Repaint() {
        RefreshWholeWindow(app());
        client()->repaint();
        Settle();
    }
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButtons held,
               Qt::KeyboardModifiers mods = Qt::NoModifier) {
        const QPointF p(at);
        QMouseEvent event(type, p, client()->mapToGlobal(p),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, mods);
        QApplication::sendEvent(client(), &event);
    }
    void Press(QPoint at) { Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton); }
    void Release(QPoint at) { Mouse(QEvent::MouseButtonRelease, at, Qt::NoButton); }
    // A press, eight moves to `to` and the release there; then the repaint.
    void Drag(QPoint from, QPoint to) {
        Press(from);
        for (int i = 1; i <= 8; ++i)
            Mouse(QEvent::MouseMove, from + (to - from) * i / 8, Qt::LeftButton);
        Release(to);
        Repaint();
    }
    void Click(QPoint at) {
        Press(at);
        Release(at);
        Settle();
    }

    int LineY(int line) { return Line(app().stores, line).line_top; }
    // The window x a fraction of the way across the schedule.
    int ScheduleX(int percent) {
        const PageGeometry& g = app().geometry;
        return WinX(app(), g.GRAPH_LEFT + (g.GRAPH_RT - g.GRAPH_LEFT) * percent / 100);
    }
    QPoint OnDescription(int line) {
        return {WinX(app(), app().geometry.COL1_LEFT + 120), LineY(line)};
    }
    int Last(int line) { return Line(app().stores, line).last_sym; }
    const SymRec& SymAt(int line, int slot) {
        return Sym(app().stores, SymbolAt(app().stores, line, slot));
    }
    int SymX(int line, int slot) {
        return SymLink(app().stores, SymbolAt(app().stores, line, slot)).Win_X;
    }
    // The day under window x, and the day of a symbol (the cached day number left out).
    DateRec DateAt(int x) {
        const WorkDate w = PointerToDate(app(), x);
        return DateRec{w.month, w.day, w.year, 0};
    }
    DateRec DayOf(int line, int slot) {
        DateRec d = SymAt(line, slot).Sym_Date;
        d.cum = 0;
        return d;
    }
    std::string Desc(int line) {
        std::string text;
        GetColumnInfo(app(), 1, line, text);
        return text;
    }

    ShownWindow shown;
    std::unique_ptr<KorvaneMainWindow>& window;
    platform::testing::TestMessageBoxes& boxes;
};

}  // namespace korvane::gui_testing
