// The gestures of the chart window: a drag from a line arms the add gesture, draws the
// inverting guide line, moves it (erasing the last) and shows the date under it in the date
// window; the release adds the symbol through the editing hook; Escape drops everything; a
// symbol is moved in select mode; paste mode survives an unrelated paint; the keys and the
// cursor by mode.
#include "click_fixture.h"

#include "files/files.h"
#include "resources/command_ids.h"
#include "timescale/convert.h"
#include "timescale/grafcalc.h"

namespace korvane::click_test {
namespace {

using platform::CursorShape;
using platform::testing::LineOp;

class GestureTest : public ClickTest {
  protected:
    GestureTest() {
        AddSymbol(2, Day(6, 1));
        // Records the line selected at the moment of the call, so the release must still hold its
        // selection when it calls the hook. Returns 1 without storing a symbol.
        app.input.AddNewSymbol = [this](AppState& a, int x, int) {
            added.push_back({a.view.Select_LineNo, x});
            return 1;
        };
        app.input.SortSym = [this](AppState&, int line) { sorted.push_back(line); };
        // Takes the date from the gesture state, not from the symbol, whose own date stays June 1
        // in these tests.
        app.input.SetDateInfo = [this](AppState& a) { redated.push_back(a.view.gesture.rDate); };
        Show();
    }

    // Collects the vertical inverting lines drawn since the last Win().clear(). Inverting the same
    // pixels twice restores them, so an erase is recorded as a second, identical line: three
    // positions A, B, C give A, A, B, B, C, five entries.
    std::vector<LineOp> GuideLines() {
        std::vector<LineOp> out;
        for (const LineOp& op : Win().ops<LineOp>())
            if (op.from.x == op.to.x && op.rop == platform::RasterOp::NotXorPen) out.push_back(op);
        return out;
    }

    struct Added {
        int line;
        int x;
    };
    std::vector<Added> added;
    std::vector<int> sorted;
    std::vector<WorkDate> redated;
};

// Without a move between press and release the add gesture must not complete, and the line
// selected by the press has to be let go again.
TEST_F(GestureTest, APressAndReleaseOnAnEmptyPartOfALineAddsNothing) {
    Click(EmptyScheduleX(), LineY(4));
    EXPECT_TRUE(added.empty());
    EXPECT_EQ(View().Select_Flag, -1);
    EXPECT_EQ(View().Select_LineNo, -1);
    EXPECT_FALSE(app.stores.bNeedSave);
}

TEST_F(GestureTest, ADragFromALineShowsTheGuideLineAndTheDateAndAddsASymbol) {
    const int from = EmptyScheduleX();
    const int to = from + 200;
    // Ten moves of 20 pixels each. Drag() leaves the button down, so the checks up to the release
    // see the gesture half done.
    Drag({from, LineY(4)}, {to, LineY(4)}, 10);
    EXPECT_TRUE(View().bAddSym);
    EXPECT_TRUE(View().bMoving);
    EXPECT_TRUE(View().bChildWindow);
    EXPECT_EQ(tp.cursors.shape, CursorShape::Add);

    // Each move erases the line drawn before and draws the new one, top to bottom of the
    // line area; the last one stands at the pointer.
    const std::vector<LineOp> lines = GuideLines();
    // Fatal on purpose: the checks below index size() - 3, which would wrap around on a shorter
    // list.
    ASSERT_GE(lines.size(), 3u);
    // With n positions there are n draws and n - 1 erases, 2n - 1 in all, so an odd count means
    // exactly one line is left standing.
    EXPECT_EQ(lines.size() % 2, 1u);
    EXPECT_EQ(lines.back().from, (Point{to, WY(app.geometry.THRD_BOT)}));
    EXPECT_EQ(lines.back().to, (Point{to, WY(app.geometry.GRAPH_BOT)}));
    EXPECT_EQ(lines[lines.size() - 2].from.x, lines[lines.size() - 3].from.x);  // erased
    EXPECT_EQ(View().gesture.Old_Mousex, to);

    // The date window shows the weekday and the date under the guide line.
    const WorkDate under = PointerToDate(app, to);
    EXPECT_TRUE(tp.window.dateWindowShown);
    EXPECT_EQ(View().gesture.rDate, under);
    // rfind with position 0 can match just at the start, so this is a "begins with" test; an hour
    // may follow the date when the time breakdown shows hours.
    EXPECT_EQ(tp.window.dateWindowSecond.rfind(DateToString(under, app.intl), 0), 0u);
    const auto [weekday, date] = MovingWindowText(app);
    EXPECT_EQ(tp.window.dateWindowFirst, weekday);
    EXPECT_EQ(tp.window.dateWindowSecond, date);
    EXPECT_FALSE(PaintAllowed(app));  // a repaint waits for the drop

    // Drops the lines of the drag, so that the count after the release covers the release alone.
    Win().clear();
    OnLeftButtonUp(app, to, LineY(4));
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].line, 4);
    EXPECT_EQ(sorted, std::vector<int>{4});
    EXPECT_TRUE(app.stores.bNeedSave);
    EXPECT_FALSE(tp.window.dateWindowShown);
    EXPECT_FALSE(View().bAddSym || View().bMoving || View().bChildWindow);
    // One entry and not two: the release inverts the standing line away and draws no new one.
    ASSERT_EQ(GuideLines().size(), 1u);  // the last guide line goes
    EXPECT_EQ(GuideLines()[0].from.x, to);
    ASSERT_FALSE(tp.window.invalidated.empty());  // the line's band is repainted
}

TEST_F(GestureTest, ReleasingOutsideTheScheduleAddsNothing) {
    const int from = EmptyScheduleX();
    Drag({from, LineY(4)}, {from + 100, LineY(4)}, 10);
    // The drag itself stayed inside the schedule; the release point decides. Five pixels left of
    // the right edge of column 1 is still outside, so the armed gesture is dropped.
    OnLeftButtonUp(app, WX(app.geometry.COL1_RT) - 5, LineY(4));
    EXPECT_TRUE(added.empty());
    EXPECT_FALSE(app.stores.bNeedSave);
    EXPECT_FALSE(View().bAddSym);
}

TEST_F(GestureTest, EscapeDuringADragRestoresEverything) {
    const int from = EmptyScheduleX();
    Drag({from, LineY(4)}, {from + 150, LineY(4)}, 10);
    ASSERT_TRUE(View().bMovingExist);
    // Forgets the invalidations of the drag, so the single entry expected below belongs to Escape.
    tp.window.invalidated.clear();
    EXPECT_TRUE(OnKeyDown(app, ChartKey::Escape, false));
    EXPECT_FALSE(tp.window.dateWindowShown);
    EXPECT_FALSE(View().bMovingExist || View().bChildWindow || View().bLeftButtonDown ||
                 View().bAddSym || View().bMoving);
    EXPECT_EQ(View().Select_Flag, -1);
    EXPECT_EQ(View().Select_LineNo, -1);
    EXPECT_EQ(View().gesture.Old_Mousex, -1);
    ASSERT_EQ(tp.window.invalidated.size(), 1u);
    EXPECT_FALSE(tp.window.invalidated[0].rect.has_value());  // everything drawn again
    // The button is physically still down after Escape, so its release arrives later and must find
    // no gesture to finish.
    OnLeftButtonUp(app, from + 150, LineY(4));
    EXPECT_TRUE(added.empty());
    EXPECT_FALSE(app.stores.bNeedSave);
    EXPECT_TRUE(PaintAllowed(app));
}

// The counterpart of the add gesture: in mode 1 the same drag ends in SetDateInfo instead of
// AddNewSymbol, and the line is sorted afterwards because a new date can change the order of its
// symbols.
TEST_F(GestureTest, InSelectModeADragMovesTheSymbolToTheDateUnderTheGuideLine) {
    app.view.tools.Selected_Tool_Mode = 1;
    const int from = SymX(2, 0);
    Drag({from, LineY(2)}, {from + 120, LineY(2)}, 8);
    EXPECT_TRUE(View().bMoving);
    EXPECT_FALSE(View().bAddSym);
    // Raised for the length of the move and back to 0 after the release; a path that ends the move
    // without lowering it would fail the check below.
    EXPECT_EQ(app.device.bDialog, 1);
    OnLeftButtonUp(app, from + 120, LineY(2));
    ASSERT_EQ(redated.size(), 1u);
    EXPECT_EQ(redated[0], PointerToDate(app, from + 120));
    EXPECT_EQ(sorted, std::vector<int>{2});
    EXPECT_TRUE(added.empty());
    EXPECT_EQ(app.device.bDialog, 0);
    // -1 means that no guide line is standing, so the next drag has nothing to erase.
    EXPECT_EQ(View().gesture.Old_Mousex, -1);
}

TEST_F(GestureTest, InAddModeADragFromASymbolWithoutAConnectorToolAddsANewOne) {
    app.view.tools.SelectedConn = -1;  // no connector tool chosen
    const int from = SymX(2, 0);
    Drag({from, LineY(2)}, {from + 120, LineY(2)}, 10);
    EXPECT_TRUE(View().bAddSym);
    EXPECT_FALSE(View().bConnect);
    OnLeftButtonUp(app, from + 120, LineY(2));
    ASSERT_EQ(added.size(), 1u);
    // The symbol under the press keeps its date; it was merely the starting point of the drag.
    EXPECT_TRUE(redated.empty());

    app.view.tools.SelectedConn = 0;  // with a connector tool the drag connects
    // The symbol's window position still holds here, since the recorder added nothing and no paint
    // has come in between. This drag is left unreleased: just its armed state is checked.
    Drag({SymX(2, 0), LineY(2)}, {SymX(2, 0) + 90, LineY(2)}, 10);
    EXPECT_TRUE(View().bAddSym && View().bConnect);
    EXPECT_EQ(tp.cursors.shape, CursorShape::Connect);
}

TEST_F(GestureTest, PasteModeSurvivesARepaintAndTheNextPressPastes) {
    int pasted = 0;
    app.input.PasteCutLine = [&](AppState&, int, int) { return ++pasted; };
    app.view.bPasteLine = true;
    ASSERT_TRUE(Paint());
    EXPECT_TRUE(View().bPasteLine);
    OnMouseMove(app, EmptyScheduleX(), LineY(3));
    EXPECT_EQ(tp.cursors.shape, CursorShape::Paste);
    // Press and release together must paste once; a count of 2 would mean that the release pasted
    // as well. Paste mode ends with it.
    Click(EmptyScheduleX(), LineY(3));
    EXPECT_EQ(pasted, 1);
    EXPECT_FALSE(View().bPasteLine);
    EXPECT_TRUE(app.stores.bNeedSave);
}

// Moves with no button down. The cursor depends on place as well as mode: mode 0 gives the cross
// over the schedule but the arrow over the description column.
TEST_F(GestureTest, TheCursorFollowsTheToolMode) {
    struct Case {
        int mode;
        int x;
        int y;
        CursorShape shape;
    } cases[] = {
        {0, EmptyScheduleX(), LineY(3), CursorShape::Cross},
        {0, WX(app.geometry.COL1_LEFT) + 5, LineY(3), CursorShape::Arrow},
        {2, EmptyScheduleX(), LineY(3), CursorShape::IBeam},
        {1, 2, 2, CursorShape::Arrow},
    };
    for (const Case& c : cases) {
        app.view.tools.Selected_Tool_Mode = static_cast<std::int16_t>(c.mode);
        OnMouseMove(app, c.x, c.y);
        EXPECT_EQ(tp.cursors.shape, c.shape) << "mode " << c.mode;
        EXPECT_EQ(View().CurCursor, c.shape) << "mode " << c.mode;
    }
}

// Checks the routing of keys to commands: F12 and the middle button send the same toolbox command,
// Insert a different one, and the recorders keep the ids in order of arrival.
TEST_F(GestureTest, TheKeysOfTheChartWindow) {
    std::vector<int> toolbox;
    std::vector<int> commands;
    app.input.ToolboxCommand = [&](AppState&, int id) { toolbox.push_back(id); };
    app.input.Command = [&](AppState&, int id) { commands.push_back(id); };
    EXPECT_TRUE(OnKeyDown(app, ChartKey::F12, false));
    EXPECT_TRUE(OnKeyDown(app, ChartKey::Insert, false));
    EXPECT_TRUE(View().bInsertKeyOn);
    OnMiddleButtonDown(app);
    EXPECT_EQ(toolbox,
              (std::vector<int>{kCmdToolboxNextMode, kCmdToolboxModeRow, kCmdToolboxNextMode}));

    OnKeyDown(app, ChartKey::Delete, false);  // nothing selected: nothing to delete
    EXPECT_TRUE(commands.empty());
    // Selects the symbol, which Delete needs. The selection has to outlast the first Delete, as
    // the second one, with its last argument true, must still send the cut command.
    Click(SymX(2, 0), LineY(2));
    OnKeyDown(app, ChartKey::Delete, false);
    OnKeyDown(app, ChartKey::Delete, true);
    EXPECT_EQ(commands, (std::vector<int>{kCmdDelete, kCmdCut}));
    // False tells the caller that the key was not handled.
    EXPECT_FALSE(OnKeyDown(app, ChartKey::Other, false));
}

TEST_F(GestureTest, F12AndTheMiddleButtonStepThroughTheToolModes) {
    // Gives the first mode change a selection to drop.
    Click(SymX(2, 0), LineY(2));
    struct Step {
        int mode;
        bool point;
        bool addText;
        CursorShape cursor;
    } steps[] = {{1, true, false, CursorShape::Arrow},
                 {2, false, true, CursorShape::IBeam},
                 {0, false, false, CursorShape::Cross}};
    // Each step starts from the mode the last one left, 0 to 1 to 2 and back to 0, so the order of
    // the cases matters. The middle button takes the step to mode 2, which shows that it shares
    // the cycle with F12.
    for (const Step& step : steps) {
        if (step.mode == 2) {
            OnMiddleButtonDown(app);
        } else {
            OnKeyDown(app, ChartKey::F12, false);
        }
        EXPECT_EQ(View().tools.Selected_Tool_Mode, step.mode);
        EXPECT_EQ(View().gesture.bPoint, step.point) << step.mode;
        EXPECT_EQ(View().gesture.bAddText, step.addText) << step.mode;
        EXPECT_EQ(View().CurCursor, step.cursor) << step.mode;
        EXPECT_EQ(View().Select_Flag, -1) << step.mode;  // the selection goes
    }
    EXPECT_FALSE(View().sel.bSymHilited);
}

TEST_F(GestureTest, InSelectModeATextBoxIsMovedResizedOrPutBack) {
    ChartStores& st = app.stores;
    if (st.TextData.empty()) {
        ASSERT_EQ(GetMoreTextMemory(app), 1);
    }
    st.nWindows = 0;
    // Taken after the store has grown, since growing it may move its entries and leave an earlier
    // reference dangling.
    TextRec& box = st.TextData[0];
    box = TextRec{};
    box.Box_Left = 6000;
    box.Box_Top = 6200;
    box.Box_Right = 7000;
    box.Box_Bottom = 6800;
    box.Char_Len = 4;
    const TextRec start = box;
    app.view.tools.Selected_Tool_Mode = 0;
    // Goes through the key instead of writing 1 into the mode, so that the gesture flags belonging
    // to select mode are set too.
    OnKeyDown(app, ChartKey::F12, false);  // select mode
    // Computed once from the starting box; it stays right for every case because each one puts the
    // box back first.
    const Rect r = TextBoxWindowRect(app, 0);
    const Point inside{(r.left + r.right) / 2, (r.top + r.bottom) / 2};

    // The last case keeps the pointer's offset within the box. If the box starts at 300 and is
    // held at 350, the offset is 50, and a pointer at column left + 20 + 50 puts the box's left
    // edge 20 pixels into the descriptions, where the drop is refused.
    struct Case {
        const char* what;
        Point from;
        Point to;
        bool moved;  // the box takes a new place or size
    } cases[] = {
        {"a click alone", inside, inside, false},
        {"moved", inside, {inside.x + 60, inside.y + 20}, true},
        {"resized by its bottom-right corner",
         {r.right, r.bottom},
         {r.right + 40, r.bottom + 30},
         true},
        {"dropped on the descriptions",
         inside,
         {WX(app.geometry.COL1_LEFT) + 20 + (inside.x - r.left), LineY(3)},
         false},
    };
    for (const Case& c : cases) {
        box = start;
        st.bNeedSave = false;
        // For the click alone both ends are equal, so twelve moves arrive without any
        // displacement; they must not count as a move.
        Drag(c.from, c.to, 12);
        // Checked with the button still down: the flag is 30 whether the box is held inside or by
        // its corner.
        EXPECT_EQ(View().Select_Flag, 30) << c.what;
        OnLeftButtonUp(app, c.to.x, c.to.y);
        EXPECT_EQ(box != start, c.moved) << c.what;
        EXPECT_EQ(st.bNeedSave, c.moved) << c.what;
        EXPECT_EQ(View().ActiveWindow, -1) << c.what;
        EXPECT_FALSE(View().bChildWindow) << c.what;
    }
    // The move keeps the size; the resize keeps the top-left corner.
    box = start;
    Drag({r.right, r.bottom}, {r.right + 40, r.bottom + 30}, 12);
    OnLeftButtonUp(app, r.right + 40, r.bottom + 30);
    EXPECT_EQ(box.Box_Left, start.Box_Left);
    EXPECT_EQ(box.Box_Top, start.Box_Top);
    // Only the direction is checked, as the box is stored in logical units while the drag is in
    // window pixels.
    EXPECT_GT(box.Box_Right, start.Box_Right);
    EXPECT_GT(box.Box_Bottom, start.Box_Bottom);
}

TEST_F(GestureTest, CtrlSSavesANamedChart) {
    const std::string path = ::testing::TempDir() + "click-ctrl-s.kv3";
    app.files.kvnFileName = path;
    app.files.bNamedFile = true;
    // Set beforehand so that a successful save shows as the flag going down. The chart has a name,
    // so no message box may come up.
    app.stores.bNeedSave = true;
    EXPECT_TRUE(OnKeyDown(app, ChartKey::CtrlS, false));
    EXPECT_FALSE(app.stores.bNeedSave);
    EXPECT_TRUE(tp.messageBoxes.shown.empty());
    std::remove(path.c_str());
}

// The last two arguments are the window's width and height, and the point is pulled into that
// range before the normal release: x -40 becomes 0, while y 5000 comes back to the bottom edge
// with x unchanged, so the second drag still adds its symbol.
TEST_F(GestureTest, AReleaseOutsideTheWindowIsAReleaseAtItsNearestPoint) {
    const int from = EmptyScheduleX();
    Drag({from, LineY(4)}, {from + 60, LineY(4)}, 10);
    OnReleaseOutside(app, -40, LineY(4), 1000, 700);  // at x 0: left of the schedule
    EXPECT_FALSE(View().bLeftButtonDown || View().bMoving);
    EXPECT_TRUE(added.empty());

    Drag({from, LineY(4)}, {from + 60, LineY(4)}, 10);
    OnReleaseOutside(app, from + 60, 5000, 1000, 700);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].x, from + 60);
}

// The text depends on the gesture's date and the time breakdown: hour 13 adds "1 PM" with a
// breakdown of 1, and no hour is shown with 0. The 1899 date gets ten blanks in place of a weekday
// but is still written out.
TEST_F(GestureTest, TheDateWindowText) {
    struct Case {
        WorkDate date;
        int hourly;
        const char* first;
        const char* second;
    } cases[] = {
        {{6, 1, 2026, 0, 12}, 0, "Monday ", "6/1/2026"},
        {{6, 1, 2026, 0, 0}, 1, "Monday ", "6/1/2026 12 AM"},
        {{6, 1, 2026, 0, 12}, 1, "Monday ", "6/1/2026 12 AM"},
        {{6, 1, 2026, 0, 13}, 1, "Monday ", "6/1/2026 1 PM"},
        {{1, 1, 1899, 0, 12}, 0, "          ", "1/1/1899"},
    };
    for (const Case& c : cases) {
        app.view.gesture.rDate = c.date;
        app.calendar.Time_Breakdown = static_cast<std::int16_t>(c.hourly);
        const auto [first, second] = MovingWindowText(app);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
}

}  // namespace
}  // namespace korvane::click_test
