#pragma once
// Shared set-up of the drawing-pass tests: a fresh chart as the program starts one (the
// start-up settings with today 12/22/2026, so the chart spans 2026 and the current date lies
// inside it; seven empty lines; both font catalogues), a main window of 1000 x 700 pixels with
// 8 x 16 character cells, and a recording context as the window's paint context (96 pixels
// per inch, full colour).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "drawing/graf.h"
#include "drawing/graffont.h"
#include "drawing/makeobjs.h"
#include "platform/testing/recording_context.h"
#include "platform/testing/test_platform.h"
#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "shell/columinf.h"
#include "shell/init.h"
#include "shell/lock.h"
#include "shell/memory.h"
#include "shell/paint.h"
#include "shell/records.h"
#include "timescale/getxy.h"
#include "window_chart_fixture.h"

namespace korvane::pass_test {

using platform::Point;
using platform::Rect;
using platform::testing::LineOp;
using platform::testing::PolylineOp;
using platform::testing::RecordingContext;
using platform::testing::RectOp;
using platform::testing::TextOp;

class PassTest : public ::testing::Test {
  protected:
    PassTest() { window_chart::StartChart(app, tp); }

    void BuildCatalogues() { window_chart::BuildCatalogues(app); }

    Rect Client() const { return Rect{0, 0, tp.window.client.cx, tp.window.client.cy}; }

    // The paint handler over `update` (the whole client area by default).
    bool Paint(std::optional<Rect> update = std::nullopt) {
        dc.clear();
        return PaintMainWindow(app, dc, update.value_or(Client()));
    }

    // One screen pass without the paint handler: the drawing objects stay for inspection.
    void Pass(std::optional<Rect> update = std::nullopt) {
        dc.clear();
        app.device.hdctyp = kOutScreen;
        app.device.hDCTmp = &dc;
        app.pass.UpdateRect = update.value_or(Client());
        PlotMC(app);
    }

    void SetDescription(int line, const std::string& text) {
        LockTaskData(app);
        EXPECT_EQ(PutColumnInfo(app, 1, line, text), 1);
        UnlockTaskData(app);
    }

    // Appends an item with its text laid out in the given lines (joined by CR LF) in a box of
    // logical corners (left, top) - (right, bottom); returns its number.
    int AddItem(const std::vector<std::string>& lines, int left, int top, int right, int bottom) {
        ChartStores& st = app.stores;
        TextRec rec;
        std::strcpy(rec.Face_Name.data(), "Roman");
        rec.Font_Size = 12;
        rec.Box_Left = static_cast<std::int16_t>(left);
        rec.Box_Top = static_cast<std::int16_t>(top);
        rec.Box_Right = static_cast<std::int16_t>(right);
        rec.Box_Bottom = static_cast<std::int16_t>(bottom);
        std::string text;
        rec.Last_TextLine = static_cast<std::int16_t>(lines.size() - 1);
        for (std::size_t k = 0; k < lines.size(); ++k) {
            if (k > 0) text += "\r\n";
            text += lines[k];
            rec.LineLens[k] = static_cast<std::int16_t>(lines[k].size() - 1);
        }
        rec.Char_Pos = static_cast<std::int16_t>(st.CharData.size());
        rec.Char_Len = static_cast<std::int16_t>(text.size());
        st.CharData.insert(st.CharData.end(), text.begin(), text.end());
        st.TextData.push_back(rec);
        st.nWindows = static_cast<std::int16_t>(st.TextData.size() - 1);
        return st.nWindows;
    }
    int X(int logical) const { return getx(app, logical); }
    int Y(int logical) const { return gety(app, logical); }

    // Lines drawn between the two points (either direction).
    std::vector<LineOp> LinesBetween(Point a, Point b) const {
        std::vector<LineOp> out;
        for (const LineOp& op : dc.ops<LineOp>())
            if ((op.from == a && op.to == b) || (op.from == b && op.to == a)) out.push_back(op);
        return out;
    }

    // Vertical lines at device x.
    std::vector<LineOp> VerticalLinesAt(int x) const {
        std::vector<LineOp> out;
        for (const LineOp& op : dc.ops<LineOp>())
            if (op.from.x == x && op.to.x == x && op.from.y != op.to.y) out.push_back(op);
        return out;
    }

    std::vector<TextOp> TextsContaining(const std::string& part) const {
        std::vector<TextOp> out;
        for (const TextOp& op : dc.texts())
            if (op.text.find(part) != std::string::npos) out.push_back(op);
        return out;
    }

    std::vector<TextOp> TextsEqual(const std::string& text) const {
        std::vector<TextOp> out;
        for (const TextOp& op : dc.texts())
            if (op.text == text) out.push_back(op);
        return out;
    }

    std::vector<std::string> Messages() const { return tp.messageBoxes.texts(); }

    platform::testing::TestPlatform tp;
    AppState app{tp.services};
    RecordingContext dc;
};

}  // namespace korvane::pass_test
