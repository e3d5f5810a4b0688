// Free-form text boxes: made by a text-mode click and typed in, stored with their laid-out
// lines when the edit ends, opened again, grown by Enter, moved (and refused in the
// description area), resized by each corner, deleted, and the character store's limit.
#include <gtest/gtest.h>

#include "resources/command_ids.h"
#include "resources/message_table.h"
#include "shell/edit_commands.h"
#include "typing_fixture.h"

namespace korvane::typing_test {
namespace {

// The click alone creates the record and opens the edit box over it. The typed characters reach
// the record's stored text and line table only when PickUpText ends the edit, so the checks come
// in two halves around that call.
TEST_F(TypingTest, AClickInTextModeMakesABoxThatKeepsWhatIsTyped) {
    const Point at = EmptySpot();
    ClickNewBox(at);
    // nWindows is the index of the last text box, not a count: one box gives 0, four give 3.
    ASSERT_EQ(app.stores.nWindows, 0);
    EXPECT_EQ(View().ActiveWindow, 0);
    EXPECT_TRUE(Box().shown());
    // The box stands at the click, to the pixel the chart's units round to.
    EXPECT_NEAR(Box().where.left, at.x, 1);
    EXPECT_NEAR(Box().where.top, at.y, 1);
    EXPECT_EQ(Box().limit, kFreeTextEditLimit);
    EXPECT_EQ(Item(0).Show_Page, 1);
    EXPECT_EQ(FaceNameOf(Item(0)), app.format.FreeText_Font);

    Box().type("Kick-off");
    EXPECT_TRUE(Box().press(EditKey::Enter));
    Box().type("Tuesday");
    PickUpText(app);
    EXPECT_FALSE(Box().shown());
    EXPECT_EQ(View().ActiveWindow, -1);
    EXPECT_EQ(ItemChars(0), "Kick-off\r\nTuesday");
    // Last_TextLine is an index too, so two lines give 1.
    EXPECT_EQ(Item(0).Last_TextLine, 1);
    // A line length is stored as one less than its characters: the 8 of "Kick-off" give 7, the 7
    // of "Tuesday" give 6.
    EXPECT_EQ(Item(0).LineLens[0], 7);
    EXPECT_EQ(Item(0).LineLens[1], 6);
    EXPECT_NEAR(WX(Item(0).Box_Left), at.x, 1);
    EXPECT_GT(Item(0).Box_Right, Item(0).Box_Left);
    EXPECT_GT(Item(0).Box_Bottom, Item(0).Box_Top);
    EXPECT_TRUE(app.stores.bNeedSave);

    // A click on it opens it again with its text.
    Click(at.x + 3, at.y + 3);
    // Still 0: the click found the existing box and did not make a second one over it.
    EXPECT_EQ(app.stores.nWindows, 0);
    EXPECT_EQ(View().ActiveWindow, 0);
    EXPECT_EQ(Box().content, "Kick-off\r\nTuesday");
}

// The record grows at the key press, before any PickUpText, and the edit box on screen follows it.
// Box_Bottom is in chart units, so WY turns it into pixels for the comparison.
TEST_F(TypingTest, EnterMakesATextBoxOneLineTaller) {
    ClickNewBox(EmptySpot());
    const int before = Item(0).Box_Bottom;
    Box().type("One");
    EXPECT_TRUE(Box().press(EditKey::Enter));
    EXPECT_GT(Item(0).Box_Bottom, before);
    EXPECT_NEAR(Box().where.bottom, WY(Item(0).Box_Bottom), 1);
}

TEST_F(TypingTest, EmptyingTheLastBoxRemovesItFromTheCount) {
    const int first = TypedBox(EmptySpot(), "Keep");
    // Set 200 pixels to the right and on another line, so that this click makes a new box and does
    // not open the first.
    const int second = TypedBox(Point{EmptySpot().x + 200, LineY(2)}, "Drop");
    ASSERT_EQ(second, first + 1);
    Click(EmptySpot().x + 203, LineY(2) + 3);
    ASSERT_EQ(View().ActiveWindow, second);
    Box().setText("");
    // Clearing the edit box removes nothing by itself; the box goes when its empty text is taken
    // over.
    PickUpText(app);
    EXPECT_EQ(app.stores.nWindows, first);
    EXPECT_EQ(ItemChars(first), "Keep");
}

TEST_F(TypingTest, ATextThatWouldFillTheCharacterStoreIsRefusedAndTheOldTextKept) {
    const int item = TypedBox(EmptySpot(), "Old");
    // Leaves ten characters before the limit, while the addition typed below is 21 characters
    // long.
    app.stores.LastTextPos = static_cast<std::int16_t>(kMaxCharData - 10);
    Click(EmptySpot().x + 3, EmptySpot().y + 3);
    ASSERT_EQ(View().ActiveWindow, item);
    Box().type(" and a good deal more");
    PickUpText(app);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{std::string(MessageText(kMsgProblemAllocatingMemory))});
    EXPECT_EQ(tp.messageBoxes.shown.back().icon, platform::MbIcon::None);
    EXPECT_EQ(ItemChars(item), "Old");
}

// Opening a box and leaving it as it was, or typing it over with as many characters, keeps
// its text where it stands: the character store does not fill up with copies of it.
TEST_F(TypingTest, ATextOfTheSameLengthIsStoredInItsOwnPlace) {
    const int item = TypedBox(EmptySpot(), "Same");
    const int used = app.stores.LastTextPos;
    const int pos = Item(item).Char_Pos;
    // An empty entry means the box is opened and left alone. The last one reopens it after "Sane"
    // has replaced "Same", four characters for four.
    for (const char* typed : {"", "Sane", ""}) {
        Click(EmptySpot().x + 3, EmptySpot().y + 3);
        ASSERT_EQ(View().ActiveWindow, item);
        // setText replaces the whole content; type would add to it and change the length.
        if (*typed != '\0') Box().setText(typed);
        PickUpText(app);
    }
    EXPECT_EQ(ItemChars(item), "Sane");
    EXPECT_EQ(Item(item).Char_Pos, pos);
    EXPECT_EQ(app.stores.LastTextPos, used);
}

TEST_F(TypingTest, DeletingTheSecondOfFourBoxesRenumbersTheLaterOnes) {
    const char* faces[] = {"Arial", "Courier", "Times", "Roman"};
    for (int i = 0; i < 4; ++i) {
        // A new box takes the face set at the time of its click, so each gets its own and a face
        // left behind by the renumbering would show.
        app.format.FreeText_Font = faces[i];
        TypedBox(Point{EmptySpot().x + 150 * i, LineY(1 + i)}, "Box" + std::to_string(i));
    }
    ASSERT_EQ(app.stores.nWindows, 3);
    // Selects the second box directly, as the delete command works on the highlighted item and its
    // kind.
    app.view.HilitedWindow = 1;
    app.view.Select_Flag = select_kind::kTextBox;
    EditCommand(app, kCmdDelete);
    EXPECT_EQ(app.stores.nWindows, 2);
    EXPECT_EQ(ItemChars(1), "Box2");
    EXPECT_EQ(ItemChars(2), "Box3");
    EXPECT_EQ(FaceNameOf(Item(1)), "Times");
    EXPECT_EQ(FaceNameOf(Item(2)), "Roman");
    // The slot freed at the end is marked as holding no text.
    EXPECT_EQ(Item(3).Char_Pos, -1);
    EXPECT_EQ(View().HilitedWindow, -1);
}

// The box has to be typed while the base fixture's text mode is still on. Select mode follows, so
// that a press takes hold of the box instead of opening it for typing.
class TextBoxDragTest : public TypingTest {
  protected:
    TextBoxDragTest() {
        item = TypedBox(EmptySpot(), "Moving text");
        SelectMode();
        start = TextBoxWindowRect(app, item);
    }
    // Multiplying before dividing keeps the steps even in whole pixels and makes the twelfth land
    // exactly on `to`: a distance of 60 gives 5, 10, up to 60.
    void DragFrom(Point from, Point to) {
        Press(from.x, from.y);
        for (int i = 1; i <= 12; ++i)
            OnMouseMove(app, from.x + (to.x - from.x) * i / 12, from.y + (to.y - from.y) * i / 12);
        OnLeftButtonUp(app, to.x, to.y);
    }
    int item = -1;
    // The box's window rectangle in pixels before any drag.
    Rect start;
};

TEST_F(TextBoxDragTest, APressInsideMovesTheBox) {
    // The press is inside the box and clear of its corners, which would resize it.
    DragFrom({start.left + 5, start.top + 3}, {start.left + 65, start.top + 43});
    const Rect now = TextBoxWindowRect(app, item);
    EXPECT_NEAR(now.left, start.left + 60, 1);
    EXPECT_NEAR(now.top, start.top + 40, 1);
    // Both edges may round by a pixel, hence the wider tolerance.
    EXPECT_NEAR(now.width(), start.width(), 2);
    EXPECT_EQ(View().ActiveWindow, -1);
}

TEST_F(TextBoxDragTest, AMoveIntoTheDescriptionAreaIsRefused) {
    const PageGeometry& g = app.geometry;
    const Point into{WX(g.COL1_LEFT + 200), LineY(2)};
    DragFrom({start.left + 5, start.top + 3}, into);
    const Rect now = TextBoxWindowRect(app, item);
    EXPECT_NEAR(now.left, start.left, 1);
    EXPECT_NEAR(now.top, start.top, 1);
}

// DragMode numbers the corners 1 top left, 2 bottom left, 3 top right and 4 bottom right. All four
// cases work on the same box, so its rectangle is read afresh in each pass.
TEST_F(TextBoxDragTest, EachCornerResizesTheBox) {
    struct Case {
        int mode;
        bool left;
        bool top;
    };
    const Case cases[] = {{1, true, true}, {2, true, false}, {3, false, true}, {4, false, false}};
    for (const Case& c : cases) {
        const Rect was = TextBoxWindowRect(app, item);
        const Point corner{c.left ? was.left : was.right, c.top ? was.top : was.bottom};
        // Always outwards, by 20 pixels across and 10 down or up, so the box grows with every
        // case.
        const Point to{corner.x + (c.left ? -20 : 20), corner.y + (c.top ? -10 : 10)};
        Press(corner.x + 1, corner.y + 1);
        ASSERT_EQ(View().gesture.DragMode, c.mode);
        for (int i = 1; i <= 12; ++i)
            OnMouseMove(app, corner.x + (to.x - corner.x) * i / 12,
                        corner.y + (to.y - corner.y) * i / 12);
        OnLeftButtonUp(app, to.x, to.y);
        const Rect now = TextBoxWindowRect(app, item);
        EXPECT_NEAR(c.left ? now.left : now.right, to.x, 1) << c.mode;
        EXPECT_NEAR(c.top ? now.top : now.bottom, to.y, 1) << c.mode;
        // The two edges that meet at the opposite corner must stay where they were.
        EXPECT_NEAR(c.left ? now.right : now.left, c.left ? was.right : was.left, 1) << c.mode;
        EXPECT_NEAR(c.top ? now.bottom : now.top, c.top ? was.bottom : was.top, 1) << c.mode;
    }
}

TEST_F(TextBoxDragTest, DeleteWithTheBoxHighlightedRemovesIt) {
    int command = 0;
    app.input.Command = [&](AppState& a, int id) {
        command = id;
        EditCommand(a, id);
    };
    Click(start.left + 5, start.top + 3);
    EXPECT_EQ(View().HilitedWindow, item);
    OnKeyDown(app, ChartKey::Delete, false);
    EXPECT_EQ(command, kCmdDelete);
    // The only box had index 0, so the last index falls to -1, meaning no boxes.
    EXPECT_EQ(app.stores.nWindows, item - 1);
}

}  // namespace
}  // namespace korvane::typing_test
