// Typing in a line's cells: a text-mode click opens the cell over its column, what is typed is
// stored when the edit ends (one line break at its end removed), Enter grows a cell to two
// lines or moves to the next line's cell (to the next page after the page's last line), the
// column limit and the keys the box leaves to the chart.
#include <gtest/gtest.h>

#include <functional>

#include "resources/message_table.h"
#include "shell/view.h"
#include "typing_fixture.h"

namespace korvane::typing_test {
namespace {

TEST_F(TypingTest, ClickOnADescriptionOpensItsCellAndTheNextClickStoresTheText) {
    ClickCell(2);
    EXPECT_TRUE(Box().shown());
    EXPECT_EQ(View().Previous, 2);
    EXPECT_EQ(View().text.Previous_Column, 1);
    const PageGeometry& g = app.geometry;
    EXPECT_EQ(Box().where.left, WX(g.COL1_LEFT + 50));
    EXPECT_EQ(Box().where.right, WX(g.COL1_RT - 50));
    EXPECT_LT(Box().where.top, LineY(2));
    EXPECT_GT(Box().where.bottom, LineY(2));
    EXPECT_EQ(Box().limit, kColumnEditLimit);
    EXPECT_TRUE(Box().font.has_value());

    Box().type("Design review");
    tp.window.invalidated.clear();
    ClickCell(4);
    EXPECT_EQ(Column(2), "Design review");
    EXPECT_EQ(View().Previous, 4);
    // The stored cell is repainted where the box stood.
    ASSERT_FALSE(tp.window.invalidated.empty());
    const Rect r = *tp.window.invalidated.front().rect;
    EXPECT_LE(r.top, LineY(2));
    EXPECT_GE(r.bottom, LineY(2));
}

TEST_F(TypingTest, TakingOverACellRemovesOneLineBreakAtItsEnd) {
    struct Case {
        std::string typed;
        std::string stored;
    };
    const Case cases[] = {
        {"Ab\r\n", "Ab"},     {"Ab\r", "Ab"},           {"Ab\n", "Ab"},
        {"A\r\nB", "A\r\nB"}, {"Ab\r\n\r\n", "Ab\r\n"}, {"", ""},
    };
    for (const Case& c : cases) {
        ClickCell(1);
        Box().setText(c.typed);
        PickUpText(app);
        EXPECT_EQ(Column(1), c.stored) << c.typed;
        EXPECT_FALSE(Box().shown());
        EXPECT_EQ(View().Previous, -1);
    }
    // An emptied column holds no text at all.
    EXPECT_EQ(Line(app.stores, 1).text_pos[0], -1);
}

TEST_F(TypingTest, OptionalColumnsOpenOverTheirOwnColumn) {
    app.format.OptCol1_Width = 1.0f;
    app.format.OptCol2_Width = 1.0f;
    Show();
    for (int column : {2, 3}) {
        ClickCell(3, column);
        ASSERT_EQ(View().Previous, 3) << column;
        EXPECT_EQ(View().text.Previous_Column, column);
        Box().type("col" + std::to_string(column));
        PickUpText(app);
        EXPECT_EQ(Column(3, column), "col" + std::to_string(column));
    }
    EXPECT_EQ(Column(3, 1), "");
}

TEST_F(TypingTest, EnterGrowsATallCellToTwoLinesThenMovesToTheNextLine) {
    ClickCell(2);
    const int oneLineHeight = Box().where.height();
    Box().type("First");
    EXPECT_TRUE(Box().press(EditKey::Enter));
    EXPECT_GT(Box().where.height(), oneLineHeight);
    EXPECT_EQ(View().Previous, 2);
    Box().type("Second");

    EXPECT_FALSE(Box().press(EditKey::Enter));
    EXPECT_EQ(Column(2), "First\r\nSecond");
    EXPECT_EQ(View().Previous, 3);
    EXPECT_EQ(View().text.Previous_Column, 1);
    EXPECT_TRUE(Box().shown());
    EXPECT_TRUE(app.stores.bNeedSave);
}

TEST_F(TypingTest, EnterInAnEmptyCellMovesOnAndEnterOnTheFirstOfTwoLinesGoesToTheSecond) {
    ClickCell(1);
    EXPECT_FALSE(Box().press(EditKey::Enter));
    EXPECT_EQ(View().Previous, 2);

    Box().setText("a\r\nb");
    Box().caret = 0;
    EXPECT_FALSE(Box().press(EditKey::Enter));
    EXPECT_EQ(Box().caret, 1);
    EXPECT_EQ(View().Previous, 2);
}

TEST_F(TypingTest, EnterOnThePagesLastLineOpensTheNextPagesFirstLineAfterTheRepaint) {
    ClickCell(6);
    Box().type("Last");
    Box().press(EditKey::Enter);  // two lines
    Box().press(EditKey::Enter);
    EXPECT_EQ(Column(6), "Last");
    EXPECT_EQ(View().CUR_PAGE, 2);
    EXPECT_EQ(View().Select_LineNo, 7);
    EXPECT_TRUE(View().text.bSetDescrip);
    EXPECT_FALSE(Box().shown());

    ASSERT_TRUE(Paint());
    EXPECT_FALSE(View().text.bSetDescrip);
    EXPECT_EQ(View().Previous, 7);
    EXPECT_TRUE(Box().shown());
    EXPECT_GT(Box().where.bottom, LineY(7));
    EXPECT_LT(Box().where.top, LineY(7));
}

TEST_F(TypingTest, InsertModeInsertsALineAboveAtTheStartThenBelow) {
    std::vector<int> inserted;
    app.input.InsertLine = [&](AppState&, int where) { inserted.push_back(where); };
    ClickCell(2);
    EXPECT_FALSE(Box().press(EditKey::Insert));
    EXPECT_TRUE(View().bInsertKeyOn);
    EXPECT_FALSE(Box().press(EditKey::Enter));
    ASSERT_TRUE(Paint());  // the cell opens again
    EXPECT_FALSE(Box().press(EditKey::Enter));
    EXPECT_EQ(inserted, (std::vector<int>{-1, 1}));
    EXPECT_TRUE(View().text.bSetDescrip);
}

TEST_F(TypingTest, ColumnLimitCutsAPasteAndSaysSo) {
    ClickCell(2);
    Box().type(std::string(250, 'x'));
    EXPECT_EQ(Messages(), std::vector<std::string>{std::string(MessageText(kMsgTypedTextTooLong))});
    PickUpText(app);
    EXPECT_EQ(Column(2), std::string(kColumnEditLimit, 'x'));
}

TEST_F(TypingTest, KeysTheBoxLeavesToTheChart) {
    int toolbox = 0;
    app.input.ToolboxCommand = [&](AppState&, int command) { toolbox = command; };
    GetMemoryPage(app);  // a second page
    ClickCell(2);
    Box().type("Kept");
    // F9 takes the text over and redraws; the box has the key as well.
    EXPECT_TRUE(Box().press(EditKey::F9));
    EXPECT_EQ(Column(2), "Kept");
    EXPECT_FALSE(Box().shown());

    ClickCell(2);
    EXPECT_FALSE(Box().press(EditKey::Insert));
    EXPECT_EQ(toolbox, 200);
    // Page Up on the first page leaves the cell open.
    EXPECT_TRUE(Box().press(EditKey::PageUp));
    EXPECT_TRUE(Box().shown());
    Box().type("x");
    EXPECT_TRUE(Box().press(EditKey::PageDown));
    EXPECT_EQ(View().CUR_PAGE, 2);
    EXPECT_EQ(Column(2), "Keptx");
}

TEST_F(TypingTest, EveryPressKeyAndScrollTakesTheTextOverFirst) {
    const std::function<void()> takers[] = {
        [&] { Click(EmptyScheduleX(), LineY(5)); },
        [&] { OnKeyDown(app, ChartKey::F9, false); },
        [&] { OnScroll(app, platform::ScrollBar::Vertical, ScrollRequest::LineDown, 0); },
        [&] { OnMiddleButtonDown(app); },
    };
    int n = 0;
    for (const auto& take : takers) {
        TextMode();
        ClickCell(1);
        const std::string typed = "t" + std::to_string(n++);
        Box().setText(typed);
        take();
        EXPECT_EQ(Column(1), typed);
        EXPECT_EQ(View().Previous, -1);
        PickUpText(app);
    }
}

}  // namespace
}  // namespace korvane::typing_test
