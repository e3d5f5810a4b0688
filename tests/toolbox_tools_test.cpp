// The toolbox: the cell of every point against the layout table, the painting of every area
// on the recording context for a template with changed styles, the mode switches with their
// cursors, the tool presses with the commands they send, and the restyling of the selected
// symbols in select mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "drawing/font.h"
#include "drawing/showconn.h"
#include "drawing/showsym.h"
#include "pass_fixture.h"
#include "resources/command_ids.h"
#include "shell/toolproc.h"
#include "shell/tools.h"
#include "shell/wndproc.h"

namespace korvane::pass_test {
namespace {

using platform::CursorShape;
using platform::testing::DrawOp;
using platform::testing::FillRectOp;

// The toolbox marks the chosen symbol, connector and task-link tool by filling its cell with this
// grey. The mode row uses black for its chosen cell instead.
const platform::Color kGrey{192, 192, 192};

// Drives the toolbox through ToolPress, ToolButtonUp and PaintToolbox on a PassTest state.
// Commands the tools send are only recorded, so a test sees what the press itself changed and not
// the effect of the command's handler.
class ToolboxTest : public PassTest {
  protected:
    ToolboxTest() {
        ConnectInput(app);
        // Assigned after ConnectInput, so the recorder is the handler in place when a test starts.
        app.input.Command = [this](AppState&, int id) { commands.push_back(id); };
    }
    // A symbol of shape style `type` in the next slot of `line`; its slot.
    int AddSymbol(int line, int type) {
        // Two numberings meet here: s indexes the symbol store shared by the lines, while the
        // returned slot counts within one line. The store is grown until index s exists before the
        // record is looked up, because Sym needs a valid index.
        ChartStores& st = app.stores;
        const std::int32_t s = ++st.LastSym;
        while (static_cast<std::int32_t>(st.SymData.size()) <= s)
            if (GetMoreSymMemory(app) != 1) ADD_FAILURE() << "no symbol memory";
        LineRec& rec = Line(st, line);
        // last_sym is the index of the line's last slot, not a count, so it is raised first and
        // then names the new slot.
        rec.last_sym = static_cast<std::int16_t>(rec.last_sym + 1);
        SymbolSlot(st, line, rec.last_sym) = s;
        Sym(st, s).Sym_Type = static_cast<std::int16_t>(type);
        Sym(st, s).Sym_Date = DateRec{6, 15, app.calendar.StartDate.year, 0};
        return rec.last_sym;
    }
    SymRec& SymOf(int line, int slot) { return Sym(app.stores, SymbolAt(app.stores, line, slot)); }
    SymLinkRec& LinkOf(int line, int slot) {
        return SymLink(app.stores, SymbolAt(app.stores, line, slot));
    }
    // Select_Flag 2 is the value the tests use for a selected symbol; -1 stands for no selection.
    // The slot is the line's own number, as AddSymbol returns it.
    void SelectSymbol(int line, int slot) {
        app.view.Select_Flag = 2;
        app.view.Select_LineNo = static_cast<std::int16_t>(line);
        app.view.Select_KvnNo = static_cast<std::int16_t>(slot);
    }
    // Lists the symbols as selected, in this order.
    void SelectSymbols(const std::vector<std::pair<int, int>>& symbols) {
        // The last symbol listed also becomes the current one. The list must not be empty, since
        // back() has no element to return then.
        SelectSymbol(symbols.back().first, symbols.back().second);
        for (std::size_t k = 0; k < symbols.size(); ++k) {
            app.view.sel.SelectedSymbolsLine[k] = static_cast<std::int16_t>(symbols[k].first);
            app.view.sel.SelectedSymbols[k] = static_cast<std::int16_t>(symbols[k].second);
        }
        // Holds the index of the last entry: two symbols give 1, a single one gives 0, and -1
        // means that the list is empty.
        app.view.NumSelectedSymbols = static_cast<std::int16_t>(symbols.size() - 1);
    }
    void Press(int x, int y, bool shift = false) { ToolPress(app, x, y, MouseKind::Press, shift); }
    // Sends the plain press before the double click, as a window does. The press has its own
    // effect and may send a command of its own, so callers look at the last command and not at the
    // whole list.
    void DoubleClick(int x, int y) {
        Press(x, y);
        ToolPress(app, x, y, MouseKind::DoubleClick, false);
    }
    // What `draw` records on a fresh context, as the toolbox draws it (dialog sizes, its mark
    // font).
    template <class Draw>
    std::vector<DrawOp> Recorded(Draw draw) {
        // The dialog flag and the size 6 mark font must be in force while draw runs, or the
        // operations would differ from those of PaintToolbox. The font is put back afterwards; the
        // flag is set to 0, so it has to be 0 on entry.
        RecordingContext rc;
        app.device.bDialog = 1;
        const FontHandle font = app.objects.hSymMarkFont;
        app.objects.hSymMarkFont = DoFont(app, app.format.SymMark_Font, 0, 6, 0);
        draw(rc);
        app.objects.hSymMarkFont = font;
        app.device.bDialog = 0;
        return rc.all();
    }
    // Looks for part as one unbroken run in all, in the same order. An empty part counts as not
    // found, because std::search would otherwise report a match at once and a tool that draws
    // nothing would pass.
    static bool Contains(const std::vector<DrawOp>& all, const std::vector<DrawOp>& part) {
        return !part.empty() &&
               std::search(all.begin(), all.end(), part.begin(), part.end()) != all.end();
    }
    // The rectangle must match exactly; a larger fill that merely covers r does not count.
    bool FilledAt(platform::Rect r, platform::Color c) const {
        for (const FillRectOp& op : dc.ops<FillRectOp>())
            if (op.rect == r && op.brush.color == c) return true;
        return false;
    }

    // The command ids in the order they were sent. Tests clear the list between steps.
    std::vector<int> commands;
};

TEST_F(ToolboxTest, EveryPointFallsInTheCellOfTheLayoutTable) {
    struct Case {
        int x, y;
        std::optional<ToolHit> hit;
    };
    // The points sit on the borders between cells. Symbol tools run in rows of four, and the first
    // row reaches one pixel further than might be expected: y 44 still gives tool 0 and 45 gives
    // tool 4. Connector tools are numbered down two columns, 0 to 4 on the left and 5 to 9 on the
    // right, so crossing from x 40 to 41 at the top goes from tool 0 to tool 5. Points with y 244,
    // x 80 or x -1 lie outside and hit nothing.
    const std::vector<Case> cases = {
        {0, 0, ToolHit{ToolArea::ModeRow, 0}},
        {25, 23, ToolHit{ToolArea::ModeRow, 0}},
        {26, 5, ToolHit{ToolArea::ModeRow, 1}},
        {52, 5, ToolHit{ToolArea::ModeRow, 2}},
        {79, 5, ToolHit{ToolArea::ModeRow, 2}},
        {45, 70, ToolHit{ToolArea::Symbols, 10}},
        {19, 24, ToolHit{ToolArea::Symbols, 0}},
        {20, 24, ToolHit{ToolArea::Symbols, 1}},
        {5, 44, ToolHit{ToolArea::Symbols, 0}},
        {5, 45, ToolHit{ToolArea::Symbols, 4}},
        {5, 84, ToolHit{ToolArea::Symbols, 8}},
        {79, 103, ToolHit{ToolArea::Symbols, 15}},
        {50, 130, ToolHit{ToolArea::Connectors, 6}},
        {40, 104, ToolHit{ToolArea::Connectors, 0}},
        {41, 104, ToolHit{ToolArea::Connectors, 5}},
        {0, 203, ToolHit{ToolArea::Connectors, 4}},
        {79, 203, ToolHit{ToolArea::Connectors, 9}},
        {0, 204, ToolHit{ToolArea::TaskLinks, 0}},
        {45, 220, ToolHit{ToolArea::TaskLinks, 2}},
        {79, 243, ToolHit{ToolArea::TaskLinks, 3}},
        {5, 244, std::nullopt},
        {80, 5, std::nullopt},
        {-1, 5, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(HitTool(c.x, c.y), c.hit) << c.x << "," << c.y;
    // The middle of every cell hits that cell.
    const std::vector<std::pair<ToolArea, int>> areas = {{ToolArea::ModeRow, 3},
                                                         {ToolArea::Symbols, kSymbolTools},
                                                         {ToolArea::Connectors, kConnectorTools},
                                                         {ToolArea::TaskLinks, kTaskLinkTools}};
    for (const auto& [area, count] : areas)
        for (int t = 0; t < count; ++t) {
            // Ties the rectangles used for painting to the hit test, so that a press lands on the
            // tool seen there. Taking the middle keeps the check independent of which cell owns a
            // border pixel.
            const platform::Rect r = ToolCellRect({area, t});
            EXPECT_EQ(HitTool((r.left + r.right) / 2, (r.top + r.bottom) / 2), (ToolHit{area, t}))
                << static_cast<int>(area) << " " << t;
        }
}

// Compares the painted toolbox with what the chart's own drawing functions record for the same
// look and place. A few styles are changed first, so that a toolbox drawing fixed samples instead
// of the template's styles would fail.
TEST_F(ToolboxTest, PaintingShowsEveryStyleAsTheChartDrawsIt) {
    ChartFormat& f = app.format;
    f.Tool_Sym_Type[5] = 30;
    f.Tool_Sym_FillColor[5] = 9;
    f.Tool_Sym_MarkLet[12] = 'M';
    f.Tool_Conn_Type[8] = 15;
    f.Tool_Conn_FillColor[8] = 3;
    f.Tool_Vconn_Color[1] = 4;
    app.view.tools.SelectedSymbol = 5;
    app.view.tools.SelectedConn = 8;
    app.view.tools.SelectedVConn = 1;
    ASSERT_TRUE(PaintToolbox(app, dc, Rect{0, 0, 80, 244}));
    for (int t = 0; t < kSymbolTools; ++t) {
        // Position is part of the recorded operations, so the expected drawing must be made at the
        // tool's own centre; a symbol in the wrong cell would not match.
        const Point c = SymbolToolCentre(t);
        EXPECT_TRUE(Contains(dc.all(), Recorded([&](RecordingContext& rc) {
                                 ShowSym(app, rc, c.x, c.y, false, ToolSymbolLook(f, t));
                             })))
            << "symbol " << t;
    }
    for (int t = 0; t < kConnectorTools; ++t) {
        const ConnectorToolSample s = ConnectorToolSpan(t);
        ConnectorSpan span;
        // The span has to equal the one the toolbox builds, including the sample flag and the
        // height of 0.4, or the recorded operations would differ.
        span.sample = true;
        span.x1 = s.x1;
        span.x2 = s.x2;
        span.y = s.y;
        span.h = 0.4;
        EXPECT_TRUE(Contains(dc.all(), Recorded([&](RecordingContext& rc) {
                                 ShowConn(app, rc, ToolConnectorLook(f, t), span);
                             })))
            << "connector " << t;
    }
    for (int t = 0; t < kTaskLinkTools; ++t) {
        const Rect s = TaskLinkToolSpan(t);
        const auto k = static_cast<std::size_t>(t);
        EXPECT_TRUE(Contains(dc.all(), Recorded([&](RecordingContext& rc) {
                                 ShowVconn(app, rc, s.left, s.top, s.right, s.bottom, true,
                                           f.Tool_Vconn_LinePatt[k], f.Tool_Vconn_Color[k]);
                             })))
            << "task link " << t;
    }
    EXPECT_EQ(ConnectorToolSpan(6).x1, 49);
    EXPECT_EQ(TaskLinkToolSpan(2), (Rect{45, 209, 55, 239}));
    EXPECT_TRUE(FilledAt(ToolCellRect({ToolArea::Symbols, 5}), kGrey));
    EXPECT_TRUE(FilledAt(ToolCellRect({ToolArea::Connectors, 8}), kGrey));
    EXPECT_TRUE(FilledAt(ToolCellRect({ToolArea::TaskLinks, 1}), kGrey));
    // No mode is set in this test, so mode 0 is the chosen one: its cell is black and the others
    // stay white.
    EXPECT_TRUE(FilledAt(ToolCellRect({ToolArea::ModeRow, 0}), platform::kBlack));
    EXPECT_TRUE(FilledAt(ToolCellRect({ToolArea::ModeRow, 1}), platform::kWhite));
    ASSERT_EQ(TextsEqual("T").size(), 1u);
    EXPECT_EQ(TextsEqual("T")[0].pos, (Point{61, 5}));
    EXPECT_EQ(app.device.bDialog, 0);
}

TEST_F(ToolboxTest, ModeRowShowsInsertModeAndOnlyReachedAreasArePainted) {
    app.view.bInsertKeyOn = true;
    app.view.tools.Selected_Tool_Mode = 2;
    // This rectangle ends at y 24, where the symbol tools begin, so only the mode row is reached.
    PaintToolbox(app, dc, Rect{0, 0, 80, 24});
    ASSERT_EQ(TextsEqual("T").size(), 1u);
    // With insert mode on, the T stands at x 64 instead of 61, and the extra line checked below
    // appears beside it. It is white because mode 2 is chosen and its cell is black.
    EXPECT_EQ(TextsEqual("T")[0].pos, (Point{64, 5}));
    EXPECT_EQ(TextsEqual("T")[0].color, platform::kWhite);
    EXPECT_EQ(LinesBetween({55, 20}, {59, 14}).size(), 1u);
    EXPECT_TRUE(FilledAt(ToolCellRect({ToolArea::ModeRow, 2}), platform::kBlack));
    dc.clear();
    PaintToolbox(app, dc, Rect{0, 210, 80, 244});  // the task-link tools only
    EXPECT_TRUE(TextsEqual("T").empty());
    // Each painted area first gets a white fill of its whole rectangle, which makes that fill a
    // sign of whether the area was painted at all.
    EXPECT_FALSE(FilledAt(ToolAreaRect(ToolArea::Symbols), platform::kWhite));
    EXPECT_TRUE(FilledAt(ToolAreaRect(ToolArea::TaskLinks), platform::kWhite));
    dc.clear();
    app.view.bChildWindow = true;
    // With bChildWindow set, the painter returns false and must leave the context untouched.
    EXPECT_FALSE(PaintToolbox(app, dc, Rect{0, 0, 80, 244}));
    EXPECT_TRUE(dc.all().empty());
}

TEST_F(ToolboxTest, ModeSwitchesSetTheirFlagsAndCursors) {
    struct Case {
        const char* how;
        std::function<void()> act;
        int mode;
        CursorShape cursor;
        bool bPoint;
        bool bAddText;
    };
    // The cases depend on their order, because the last three step to the next mode from wherever
    // the case before left it: add is 0, then command 100 gives 1, F12 gives 2 and the middle
    // button wraps round to 0.
    const std::vector<Case> cases = {
        {"mode row, select", [&] { Press(40, 10); }, 1, CursorShape::Arrow, true, false},
        {"mode row, text", [&] { Press(75, 10); }, 2, CursorShape::IBeam, false, true},
        {"mode row, add", [&] { Press(3, 10); }, 0, CursorShape::Cross, false, false},
        {"command 100", [&] { app.input.ToolboxCommand(app, kCmdToolboxNextMode); }, 1,
         CursorShape::Arrow, true, false},
        {"F12", [&] { OnKeyDown(app, ChartKey::F12, false); }, 2, CursorShape::IBeam, false, true},
        {"middle button", [&] { OnMiddleButtonDown(app); }, 0, CursorShape::Cross, false, false},
    };
    for (const Case& c : cases) {
        // A symbol is selected before each switch, so that the -1 checked below shows the switch
        // dropping the selection.
        SelectSymbol(1, 0);
        tp.window.toolboxInvalidated.clear();
        c.act();
        EXPECT_EQ(app.view.tools.Selected_Tool_Mode, c.mode) << c.how;
        // The cursor is checked twice, once as kept in the view state and once as handed to the
        // platform.
        EXPECT_EQ(app.view.CurCursor, c.cursor) << c.how;
        EXPECT_EQ(tp.cursors.shape, c.cursor) << c.how;
        EXPECT_EQ(app.view.gesture.bPoint, c.bPoint) << c.how;
        EXPECT_EQ(app.view.gesture.bAddText, c.bAddText) << c.how;
        EXPECT_EQ(app.view.Select_Flag, -1) << c.how;
        EXPECT_EQ(tp.window.toolboxInvalidated.back(), ToolAreaRect(ToolArea::ModeRow)) << c.how;
    }
    // Insert repaints the mode row only.
    tp.window.toolboxInvalidated.clear();
    OnKeyDown(app, ChartKey::Insert, false);
    EXPECT_EQ(tp.window.toolboxInvalidated,
              (std::vector<std::optional<Rect>>{ToolAreaRect(ToolArea::ModeRow)}));
    // Insert does not step the mode: it is still the 0 left by the last case.
    EXPECT_EQ(app.view.tools.Selected_Tool_Mode, 0);
}

TEST_F(ToolboxTest, ToolPressesPickToolsAndSendTheirCommands) {
    // Two symbols are added and the first is selected, so the selected one is not the last of its
    // line. The connector press further down relies on this to arm connecting.
    const int slot = AddSymbol(1, 0);
    AddSymbol(1, 0);
    SelectSymbol(1, slot);
    // x 45 is in column 2 and y 70 in row 2, which gives 2 * 4 + 2 = 10.
    Press(45, 70);  // symbol tool 10 in add mode, a symbol selected: connect from it
    EXPECT_EQ(app.view.tools.SelectedSymbol, 10);
    EXPECT_TRUE(app.view.tools.bToolSymClicked);
    EXPECT_EQ(app.view.gesture.ToolMode, 1);
    EXPECT_EQ(commands, (std::vector<int>{kCmdConnectFromSymbol}));
    commands.clear();
    Press(50, 130);  // connector tool 6: not the line's last symbol, so connecting is armed
    EXPECT_EQ(app.view.tools.SelectedConn, 6);
    EXPECT_TRUE(app.view.bConnect);
    EXPECT_TRUE(app.view.tools.bToolConnClicked);
    // The start of the connection is kept as line and slot, so the later click on a second symbol
    // can still find it.
    EXPECT_EQ(app.view.savelin, 1);
    EXPECT_EQ(app.view.savekvn, slot);
    EXPECT_EQ(commands, (std::vector<int>{kCmdConnectFromSymbol}));
    commands.clear();
    Press(65, 220);  // task-link tool 3: the next symbol click draws the link
    EXPECT_EQ(app.view.tools.SelectedVConn, 3);
    EXPECT_TRUE(app.view.bConnect);
    EXPECT_TRUE(app.view.tools.bVertConnecting);
    EXPECT_TRUE(commands.empty());
    // Double clicks open the style dialogs; the symbol tool's restyles nothing.
    app.view.tools.Selected_Tool_Mode = 1;
    SelectSymbol(1, slot);
    // Sent without the press that DoubleClick adds, since in select mode a plain press would
    // restyle the selected symbol and hide whether the double click itself left it alone.
    ToolPress(app, 25, 30, MouseKind::DoubleClick, false);
    EXPECT_EQ(commands.back(), kCmdSymbolStyle);
    EXPECT_EQ(SymOf(1, slot).Sym_Type, 0);
    EXPECT_EQ(app.view.tools.SelectedSymbol, 1);
    DoubleClick(5, 110);
    EXPECT_EQ(commands.back(), kCmdConnectorStyle);
    EXPECT_EQ(app.view.tools.SelectedConn, 0);
    DoubleClick(25, 230);
    EXPECT_EQ(commands.back(), kCmdTaskLinkStyle);
}

TEST_F(ToolboxTest, SymbolToolRestylesTheSelectedSymbolsInSelectMode) {
    app.view.tools.Selected_Tool_Mode = 1;
    const int a = AddSymbol(1, 0);
    const int b = AddSymbol(3, 2);
    SelectSymbols({{1, a}, {3, b}});
    Press(65, 90);  // symbol tool 15
    EXPECT_EQ(SymOf(1, a).Sym_Type, 15);
    EXPECT_EQ(SymOf(3, b).Sym_Type, 15);
    // A restyling that reached every listed symbol ends by clearing the selection, both the flag
    // and the list.
    EXPECT_EQ(app.view.Select_Flag, -1);
    EXPECT_EQ(app.view.NumSelectedSymbols, -1);
    EXPECT_EQ(tp.window.invalidated.size(), 3u);  // lines 1 to 3
    EXPECT_TRUE(commands.empty());
}

TEST_F(ToolboxTest, ConnectorToolRestylesUntilASymbolLacksTheConnector) {
    app.view.tools.Selected_Tool_Mode = 1;
    const int a = AddSymbol(1, 0);
    const int a2 = AddSymbol(1, 0);
    const int b = AddSymbol(2, 0);
    const int c = AddSymbol(4, 0);
    // A connector belongs to the symbol it starts from and names its target slot. Both connectors
    // of a are set, as the Shift press at the end restyles the second one.
    LinkOf(1, a).Conn1_To = static_cast<std::int16_t>(a2);
    LinkOf(1, a).Conn2_To = static_cast<std::int16_t>(a2);
    // Slot 0 is a real target, so c does have a connector 1. It must stay unchanged only because
    // the symbol before it in the list has none.
    LinkOf(4, c).Conn1_To = 0;
    const std::int16_t cType = LinkOf(4, c).Conn1_Type;
    SelectSymbols({{1, a}, {2, b}, {4, c}});  // b has no connector 1
    Press(10, 170);                           // connector tool 3
    // The list is worked through in order: a is restyled, b stops the run, and c is never reached.
    // What was already changed is kept.
    EXPECT_EQ(LinkOf(1, a).Conn1_Type, 3);
    EXPECT_EQ(LinkOf(4, c).Conn1_Type, cType);
    EXPECT_EQ(app.view.Select_Flag, 2);  // the selection stays
    EXPECT_TRUE(tp.window.invalidated.empty());
    // The release repaints each listed symbol with its connector 1.
    Line(app.stores, 1).line_top = 300;
    // The positions are set by hand, because the repaint rectangle is worked out from them. It
    // runs from a at 100 to its target a2 at 180, widened by X(200) on both sides, and reaches dy
    // above and below the line's top at 300.
    LinkOf(1, a).Win_X = 100;
    LinkOf(1, a2).Win_X = 180;
    ToolButtonUp(app);
    ASSERT_EQ(tp.window.invalidated.size(), 3u);
    const int dy = static_cast<int>(Y(350) * app.format.Sym_Size);
    EXPECT_EQ(tp.window.invalidated[0].rect,
              (Rect{100 - X(200), 300 - dy, 180 + X(200), 300 + dy}));
    EXPECT_EQ(app.view.Select_Flag, 2);
    tp.window.invalidated.clear();
    // With Shift, connector 2.
    SelectSymbols({{1, a}});
    Press(60, 110, true);  // connector tool 5
    EXPECT_EQ(LinkOf(1, a).Conn2_Type, 5);
    // The first connector keeps the 3 from the earlier press, so Shift changes the second
    // connector alone.
    EXPECT_EQ(LinkOf(1, a).Conn1_Type, 3);
    EXPECT_EQ(app.view.Select_Flag, -1);
}

TEST_F(ToolboxTest, TaskLinkToolRestylesTheLinkAndRedrawsTheChart) {
    app.view.tools.Selected_Tool_Mode = 1;
    const int a = AddSymbol(2, 0);
    LinkOf(2, a).Link1_Line = 4;
    SelectSymbols({{2, a}});
    Press(50, 230);  // task-link tool 2
    EXPECT_EQ(LinkOf(2, a).Link1_Type, 2);
    ASSERT_FALSE(tp.window.invalidated.empty());
    // An invalidation without a rectangle stands for the whole chart. A link runs between lines,
    // so repainting the symbol's own line would not cover it.
    EXPECT_FALSE(tp.window.invalidated.back().rect);  // the whole chart
}

TEST_F(ToolboxTest, ConnectFromSymbolAndHideShowToolbox) {
    SelectSymbol(2, 0);
    ConnectFromSymbol(app);
    EXPECT_TRUE(app.view.bConnect);
    EXPECT_EQ(app.view.savelin, 2);
    // Slot 0 is a valid start for a connection, so savekvn 0 means the first symbol here and not a
    // missing one.
    EXPECT_EQ(app.view.savekvn, 0);
    ToggleToolbox(app);
    // The view's flag and the platform window must change together; the second toggle brings the
    // window back.
    EXPECT_FALSE(app.view.bToolboxShown);
    EXPECT_FALSE(tp.window.toolboxShown);
    ToggleToolbox(app);
    EXPECT_TRUE(tp.window.toolboxShown);
}

}  // namespace
}  // namespace korvane::pass_test
