// What a press selects, area by area, over the geometry of a painted chart with every kind of
// element; the line and symbol lists that Shift builds with their limits; and the highlights,
// drawn on the window outside a paint and taken down again by the next press.
#include <functional>

#include "click_fixture.h"
#include "shell/view.h"

namespace korvane::click_test {
namespace {

using platform::testing::PolylineOp;
using platform::testing::TextOp;

class SelectTest : public ClickTest {
  protected:
    SelectTest() {
        ChartFormat& f = app.format;
        f.Titl1 = "First title";
        f.Titl2 = "Second title";
        f.Titl3 = "Third title";
        f.OptCol1_Width = 1.0f;
        f.OptCol2_Width = 1.0f;
        f.ColHead1A = "Task";
        f.ColHead2A = "Who";
        f.ColHead3A = "Note";
        f.HeadType[3] = 4;  // four rows above the chart
        f.NumHeadings = 3;
        f.Date_Heading_Bottom = 1;  // and four below it
        app.view.Mag_Factor = 0;    // the whole page in the window
        for (int line = 0; line <= 6; ++line) SetDescription(line, "Task " + std::to_string(line));
        AddSymbol(2, Day(6, 1));
        // A text box in the schedule area.
        ChartStores& st = app.stores;
        // Box 0 has to exist before the reference below is taken, so an empty store is grown
        // first.
        if (st.TextData.empty()) {
            EXPECT_EQ(GetMoreTextMemory(app), 1);
        }
        st.nWindows = 0;
        TextRec& box = st.TextData[0];
        box.Box_Left = 6000;
        box.Box_Top = 6200;
        box.Box_Right = 7000;
        box.Box_Bottom = 6800;
        box.Char_Len = 4;
        box.Char_Pos = 0;
        // A legend of one entry.
        f.Legend_Ht = 1.0;
        // The highest index in use rather than a count: 0 stands for the one entry set below.
        app.view.LegEnts = 0;
        f.EachLeg_Text[0] = "Milestone";
        Show();
    }

    // Takes page units and converts each edge before averaging, so the result is a window
    // position.
    int MidX(int left, int right) const { return (WX(left) + WX(right)) / 2; }
    int MidY(int top, int bottom) const { return (WY(top) + WY(bottom)) / 2; }

    // Matches part of the text, because a highlighted description is padded with blanks and would
    // fail a full comparison.
    std::vector<TextOp> WinTexts(const std::string& part) {
        std::vector<TextOp> out;
        for (const TextOp& t : Win().texts())
            if (t.text.find(part) != std::string::npos) out.push_back(t);
        return out;
    }
};

TEST_F(SelectTest, EachAreaSelectsItsKind) {
    const PageGeometry& g = app.geometry;
    const int graphX = MidX(g.GRAPH_LEFT, g.GRAPH_RT);
    // Titl3_Ypos is used as it stands, like the other title positions and Curd_left, while MAJ_TOP
    // has to go through WY before the two can be averaged.
    const int labelY = (g.Titl3_Ypos + WY(g.MAJ_TOP)) / 2;
    // Row 0 lies between the heading's edge and the first grid position, row i between positions i
    // - 1 and i. The rows below the chart follow the same scheme from GRAPH_BOT.
    auto topRow = [&](int i) {
        return i == 0 ? MidY(g.MAJ_TOP, g.TopGridPos[0])
                      : MidY(g.TopGridPos[i - 1], g.TopGridPos[i]);
    };
    auto bottomRow = [&](int i) {
        return i == 0 ? MidY(g.GRAPH_BOT, g.BotGridPos[0])
                      : MidY(g.BotGridPos[i - 1], g.BotGridPos[i]);
    };
    const Rect box = TextBoxWindowRect(app, 0);
    struct Case {
        const char* what;
        int x;
        int y;
        int mode;
        int flag;
        // A line or slot of -1 is not checked below, whereas a flag of -1 is: it expects that
        // nothing is selected.
        int line;
        int slot;
    } cases[] = {
        {"a description", MidX(g.COL1_LEFT, g.COL1_RT), LineY(3), 0, 1, 3, -1},
        {"optional column 2", MidX(g.OPTCOL2_LEFT, g.OPTCOL2_RT), LineY(4), 0, 1, 4, -1},
        {"a symbol", SymX(2, 0), LineY(2), 0, 2, 2, 0},
        {"the legend band", graphX, (WY(g.LEG_TOP) + WY(g.LEG_BOT)) / 2, 0, 3, -1, -1},
        {"title 1", graphX, g.Titl1_Ypos - 2, 0, 4, -1, -1},
        {"title 2", graphX, g.Titl2_Ypos - 2, 0, 5, -1, -1},
        {"title 3", graphX, g.Titl3_Ypos - 2, 0, 11, -1, -1},
        {"the page number", WX(g.CHART_LEFT) + 3, labelY, 0, 8, -1, -1},
        {"the current date", g.Curd_left + 3, labelY, 0, 9, -1, -1},
        {"top row 1", graphX, topRow(0), 0, 6, -1, -1},
        {"top row 2", graphX, topRow(1), 0, 7, -1, -1},
        {"top row 3", graphX, topRow(2), 0, 10, -1, -1},
        {"top row 4", graphX, topRow(3), 0, 15, -1, -1},
        {"bottom row 1", graphX, bottomRow(0), 0, 21, -1, -1},
        {"bottom row 2", graphX, bottomRow(1), 0, 22, -1, -1},
        {"bottom row 3", graphX, bottomRow(2), 0, 23, -1, -1},
        {"bottom row 4", graphX, bottomRow(3), 0, 24, -1, -1},
        {"the description heading", MidX(g.COL1_LEFT, g.COL1_RT), WY(g.THRD_BOT) - 2, 0, 12, -1,
         -1},
        {"optional heading 1", MidX(g.OPTCOL1_LEFT, g.OPTCOL1_RT), WY(g.THRD_BOT) - 2, 0, 13, -1,
         -1},
        {"optional heading 2", MidX(g.OPTCOL2_LEFT, g.CHART_RT), WY(g.THRD_BOT) - 2, 0, 14, -1, -1},
        {"a text box in select mode", (box.left + box.right) / 2, (box.top + box.bottom) / 2, 1, 30,
         -1, -1},
        {"an empty part of a line", EmptyScheduleX(), LineY(5), 0, -1, 5, -1},
    };
    for (const Case& c : cases) {
        app.view.tools.Selected_Tool_Mode = static_cast<std::int16_t>(c.mode);
        // Set anew for each case, so that the case after the text box is back out of select mode.
        app.view.gesture.bPoint = c.mode == 1;
        // Cleared so that a line left by the previous case cannot satisfy this one.
        app.view.Select_LineNo = -1;
        Press(c.x, c.y);
        EXPECT_EQ(View().Select_Flag, c.flag) << c.what;
        if (c.line >= 0) {
            EXPECT_EQ(View().Select_LineNo, c.line) << c.what;
        }
        if (c.slot >= 0) {
            EXPECT_EQ(View().Select_KvnNo, c.slot) << c.what;
        }
        // A line or a symbol starts its list afresh with itself; no other kind lists anything.
        EXPECT_EQ(View().NumSelectedLines, c.flag == 1 ? 0 : -1) << c.what;
        EXPECT_EQ(View().NumSelectedSymbols, c.flag == 2 ? 0 : -1) << c.what;
        if (c.flag == 1) {
            EXPECT_EQ(View().sel.SelectedLines[0], c.line) << c.what;
        }
        if (c.flag == 2) {
            EXPECT_EQ(View().sel.SelectedSymbolsLine[0], c.line) << c.what;
            EXPECT_EQ(View().sel.SelectedSymbols[0], c.slot) << c.what;
        }
        // Each press is released before the next, so no case begins inside the gesture of the one
        // before.
        OnLeftButtonUp(app, c.x, c.y);
    }
    EXPECT_EQ(View().HilitedWindow, 0);
}

TEST_F(SelectTest, ALineIsHighlightedAsABarAndTakenDownByTheNextPress) {
    SetDescription(1, "Abc");
    Show();  // the paint releases its fonts: the highlight makes the description's own
    const platform::Font described = TextsContaining("Abc").at(0).font;
    const int x = MidX(app.geometry.COL1_LEFT, app.geometry.COL1_RT);
    Click(x, LineY(1));
    const std::vector<TextOp> bar = WinTexts("Abc");
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_EQ(bar[0].text, "Abc       ");  // padded to ten characters
    EXPECT_EQ(bar[0].font, described);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(bar[0].color, platform::kWhite);
    EXPECT_EQ(bar[0].bkColor, platform::kBlack);
    EXPECT_EQ(bar[0].bkMode, platform::BkMode::Opaque);
    EXPECT_TRUE(View().sel.bDescHilited);

    Win().clear();
    Click(EmptyScheduleX(), LineY(5));
    const std::vector<TextOp> normal = WinTexts("Abc");
    ASSERT_EQ(normal.size(), 1u);
    EXPECT_EQ(normal[0].color, platform::kBlack);
    EXPECT_EQ(normal[0].bkColor, platform::kWhite);
    // The same position and font put the normal text over the bar, where its white background
    // replaces the black.
    EXPECT_EQ(normal[0].pos, bar[0].pos);
    EXPECT_EQ(normal[0].font, described);
    EXPECT_FALSE(View().sel.bDescHilited);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(SelectTest, ASymbolGetsAnInvertingBoxThatTheNextPressTakesAway) {
    Click(SymX(2, 0), LineY(2));
    const std::vector<PolylineOp> boxes = Win().ops<PolylineOp>();
    ASSERT_EQ(boxes.size(), 1u);
    // NotXorPen inverts what it crosses, so drawing the same outline a second time restores the
    // pixels. The erasing pass must therefore use exactly the same points.
    EXPECT_EQ(boxes[0].rop, platform::RasterOp::NotXorPen);
    const Rect& r = View().sel.Sym_Sel;
    // The product is cut to a whole number before it is doubled: 15 * 1.5 is 22.5, so half is 22
    // and the box is 44 wide, not 45.
    const int half = static_cast<int>(gety(app, 150) * app.format.Sym_Size);
    EXPECT_EQ(r.width(), 2 * half);
    EXPECT_EQ(r.height(), 2 * half);
    EXPECT_TRUE(View().sel.bSymHilited);
    EXPECT_EQ(View().NumSelectedSymbols, 0);

    Win().clear();
    Click(EmptyScheduleX(), LineY(5));
    const std::vector<PolylineOp> again = Win().ops<PolylineOp>();
    ASSERT_EQ(again.size(), 1u);  // the same outline once more: it goes
    EXPECT_EQ(again[0].points, boxes[0].points);
    EXPECT_FALSE(View().sel.bSymHilited);
    EXPECT_EQ(View().Select_Flag, -1);
}

TEST_F(SelectTest, ARepaintHighlightsTheSelectedSymbolAgain) {
    Click(SymX(2, 0), LineY(2));
    Win().clear();
    ASSERT_TRUE(Paint());
    // The repaint covers the old box, so it has to be drawn once more; two outlines would cancel
    // each other.
    EXPECT_EQ(Win().ops<PolylineOp>().size(), 1u);
    EXPECT_TRUE(View().sel.bSymHilited);
}

TEST_F(SelectTest, TheLabelsAndTitlesAreDrawnAgainHighlighted) {
    const PageGeometry& g = app.geometry;
    const int labelY = (g.Titl3_Ypos + WY(g.MAJ_TOP)) / 2;
    struct Case {
        const char* text;
        int x;
        int y;
    } cases[] = {{"Page 1 of 1", WX(g.CHART_LEFT) + 3, labelY},
                 {"Second title", MidX(g.GRAPH_LEFT, g.GRAPH_RT), g.Titl2_Ypos - 2}};
    for (const Case& c : cases) {
        Win().clear();
        Click(c.x, c.y);
        const std::vector<TextOp> lit = WinTexts(c.text);
        ASSERT_EQ(lit.size(), 1u) << c.text;
        EXPECT_EQ(lit[0].color, platform::kWhite) << c.text;
        EXPECT_EQ(lit[0].bkColor, platform::kBlack) << c.text;
        Win().clear();
        Click(EmptyScheduleX(), LineY(5));
        const std::vector<TextOp> normal = WinTexts(c.text);
        ASSERT_EQ(normal.size(), 1u) << c.text;
        EXPECT_EQ(normal[0].color, platform::kBlack) << c.text;
        EXPECT_EQ(normal[0].pos, lit[0].pos) << c.text;
    }
}

TEST_F(SelectTest, ShiftBuildsTheLineListOnceEachAndAPlainPressStartsAgain) {
    const int x = MidX(app.geometry.COL1_LEFT, app.geometry.COL1_RT);
    Click(x, LineY(1));
    Click(x, LineY(3), true);
    Click(x, LineY(1), true);  // already listed
    ASSERT_EQ(View().NumSelectedLines, 1);
    EXPECT_EQ(View().sel.SelectedLines[0], 1);
    EXPECT_EQ(View().sel.SelectedLines[1], 3);
    Click(x, LineY(5));
    EXPECT_EQ(View().NumSelectedLines, 0);
    EXPECT_EQ(View().sel.SelectedLines[0], 5);
}

// The Shift of a click belongs to that click: a scroll or the middle button afterwards takes
// the highlights of the whole list away (a scroll moves the window's pixels as they are).
TEST_F(SelectTest, AfterShiftClicksAScrollOrTheMiddleButtonTakesTheListsHighlightsAway) {
    SetDescription(1, "Abc");
    SetDescription(3, "Xyz");
    const int x = MidX(app.geometry.COL1_LEFT, app.geometry.COL1_RT);
    const std::function<void()> actions[] = {
        [&] { OnScroll(app, platform::ScrollBar::Vertical, ScrollRequest::LineDown, 0); },
        [&] { OnMiddleButtonDown(app); }};
    for (const auto& action : actions) {
        // Painted again for each action, since the first one scrolls and the clicks need current
        // line positions.
        Show();
        Click(x, LineY(1));
        Click(x, LineY(3), true);
        ASSERT_EQ(WinTexts("Xyz").at(0).color, platform::kWhite);
        Win().clear();
        action();
        // Both listed lines must return to normal, not just the one clicked last.
        for (const char* text : {"Abc", "Xyz"}) {
            const std::vector<TextOp> normal = WinTexts(text);
            ASSERT_EQ(normal.size(), 1u) << text;
            EXPECT_EQ(normal[0].color, platform::kBlack) << text;
        }
        EXPECT_EQ(View().Select_Flag, -1);
    }
}

TEST_F(SelectTest, TheListsStopAtFortyLinesAndFiftySymbols) {
    app.format.Lines_Per_Page = 45;
    while (app.stores.Memory_Lines < 44) ASSERT_EQ(GetMoreMemory(app), 1);
    LockTaskData(app);
    for (int line = 7; line <= app.stores.Memory_Lines; ++line) clrentry(app, line);
    UnlockTaskData(app);
    app.stores.Num_Lines = 44;
    // Seven lines of eight symbols make 56, enough for 51 clicks without the fixture's own symbol.
    for (int line = 0; line <= 6; ++line)
        for (int month = 1; month <= 8; ++month) AddSymbol(line, Day(month, 15));
    app.view.Mag_Factor = 100;
    Show();
    const int x = MidX(app.geometry.COL1_LEFT, app.geometry.COL1_RT);
    for (int line = 0; line <= 40; ++line) Click(x, LineY(line), line > 0);
    EXPECT_EQ(View().NumSelectedLines, kMaxSelectedLines - 1);
    EXPECT_EQ(View().sel.SelectedLines[kMaxSelectedLines - 1], 39);  // the 41st is not listed

    int clicks = 0;
    for (int line = 0; line <= 6 && clicks < 51; ++line)
        for (int slot = 0; slot <= Line(app.stores, line).last_sym && clicks < 51; ++slot) {
            if (line == 2 && slot == 0) continue;  // the symbol of the fixture
            // The count is passed as it was before the increment, so only the first click goes
            // without Shift.
            Click(SymX(line, slot), LineY(line), clicks++ > 0);
        }
    // With fewer clicks the limit would not be exceeded and the next check would prove nothing
    // about it.
    ASSERT_EQ(clicks, 51);
    EXPECT_EQ(View().NumSelectedSymbols, kMaxSelectedSymbols - 1);
}

}  // namespace
}  // namespace korvane::click_test
