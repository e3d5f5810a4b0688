// Removing, cutting, copying, pasting and inserting whole lines: the lines move in order, the
// task links into them follow or go, the cut buffer keeps texts and connectors.
#include "editing_fixture.h"
#include "resources/message_table.h"
#include "shell/line.h"
#include "shell/linecut.h"
#include "shell/linepaste.h"

namespace korvane::editing_test {
namespace {

// Exercises whole-line edits on a chart of ten lines, each with text L0 to L9 in column 1 and one
// symbol, so a text names the line it came from wherever it moves. A test sets up links, selects
// lines, sends a command or pastes through the helpers, then reads texts, links and line counts
// back by position. Selection, cut buffer and stores are shared through app, so a cut or copy has
// to come before the paste that uses it. Most tests end by asking Broken for rule violations,
// where an empty string means none were found.
class EditLinesTest : public EditTest {
  protected:
    EditLinesTest() {
        Show();
        Lines(10);
        for (int line = 0; line < 10; ++line) {
            Locked([&] { PutColumnInfo(app, 1, line, "L" + std::to_string(line)); });
            Put(line, 10 + line);
        }
    }
    void CutSelected(bool copy) {
        app.view.edit.bCopyLines = copy;
        Command(copy ? kCmdCopy : kCmdCut);
    }
    // Pastes before line `before` (that line selected, the press above its centre).
    void PasteBefore(int before) {
        app.view.Select_Flag = select_kind::kLine;
        app.view.Select_LineNo = static_cast<std::int16_t>(before);
        Line(app.stores, before).line_top = 500;
        // A failing ASSERT here leaves only this helper; the calling test carries on with its own
        // checks.
        ASSERT_EQ(app.input.PasteCutLine(app, 0, 400), 1);
    }
};

TEST_F(EditLinesTest, DeletingLinesMovesTheRestUpAndRenumbersTheLinks) {
    LinkTo(1, 0, 6, 0);
    LinkTo(1, 0, 5, 0);
    LinkTo(0, 0, 9, 0);
    // The higher line is named first, so the delete can't rely on the selection being in ascending
    // order.
    SelectLines({5, 3});
    // Holds the index of the last selected line, not a count: 1 stands for two lines.
    app.view.NumSelectedLines = 1;
    Command(kCmdDelete);
    for (const auto& [at, was] : {std::pair{3, 4}, {4, 6}, {5, 7}, {6, 8}, {7, 9}})
        EXPECT_EQ(Desc(at), "L" + std::to_string(was));
    EXPECT_EQ(LinkAt(1, 0).Link1_Line, 4);   // 6 moved to 4
    EXPECT_EQ(LinkAt(1, 0).Link2_Line, -1);  // 5 went
    EXPECT_EQ(LinkAt(0, 0).Link1_Line, 7);
    EXPECT_EQ(app.view.Select_Flag, -1);
    EXPECT_EQ(Broken(app), "");
}

TEST_F(EditLinesTest, AFullLineStaysWhenAnotherIsDeleted) {
    for (int i = 1; i < 100; ++i) Put(7, 20 + i);
    SelectLines({2});
    Command(kCmdDelete);
    EXPECT_EQ(Last(6), 99);
    EXPECT_EQ(Desc(6), "L7");
    EXPECT_EQ(Broken(app), "");
}

TEST_F(EditLinesTest, CopyLeavesTheChartAndPastingTwiceInsertsTwoCopies) {
    Connect(4, 0, 0);  // replaced below by a real connector
    LinkAt(4, 0).Conn1_To = -1;
    Put(4, 30);
    Connect(4, 0, 1);
    LinkTo(4, 0, 8, 0);
    // Taken before the copy, so that the comparison below shows that copying adds or drops no
    // connector or link.
    const auto refs = References(app.stores);
    SelectLines({4});
    CutSelected(true);
    EXPECT_TRUE(app.view.bCutLine);
    EXPECT_EQ(References(app.stores), refs);
    EXPECT_EQ(Desc(4), "L4");
    PasteBefore(1);
    PasteBefore(1);
    for (const int at : {1, 2}) {
        EXPECT_EQ(Desc(at), "L4");
        EXPECT_EQ(Last(at), 1);
        EXPECT_EQ(LinkAt(at, 0).Conn1_To, 1);     // connectors come along
        EXPECT_EQ(LinkAt(at, 0).Link1_Line, -1);  // task links do not
    }
    EXPECT_EQ(Desc(6), "L4");
    EXPECT_EQ(LinkAt(6, 0).Link1_Line, 10);  // the original's link follows its target
    EXPECT_EQ(Broken(app), "");
}

TEST_F(EditLinesTest, PastingThreeLinesBeforeLineTwoMovesEveryLinkBehindIt) {
    LinkTo(0, 0, 1, 0);
    LinkTo(0, 0, 2, 0);
    LinkTo(1, 0, 8, 0);
    SelectLines({7, 8, 9});
    CutSelected(false);
    EXPECT_EQ(LinkAt(1, 0).Link1_Line, -1);  // the cut took its target
    // The last index in the buffer, so 2 means three lines.
    EXPECT_EQ(app.stores.Num_CutLines, 2);
    PasteBefore(2);
    EXPECT_EQ(LinkAt(0, 0).Link1_Line, 1);
    EXPECT_EQ(LinkAt(0, 0).Link2_Line, 5);
    for (const auto& [at, was] : {std::pair{2, 7}, {3, 8}, {4, 9}, {5, 2}, {9, 6}})
        EXPECT_EQ(Desc(at), "L" + std::to_string(was));
    EXPECT_EQ(Broken(app), "");
}

TEST_F(EditLinesTest, ALongDescriptionAndTheSymbolTextsComeBackWhole) {
    // Text of exactly the greatest length shows whether the buffer drops a character at the end.
    const std::string text(kMaxColumnTextLen, 'd');
    Locked([&] {
        PutColumnInfo(app, 1, 3, text);
        PutColumnInfo(app, 3, 3, "third");
        PutSymText(app, No(3, 0), std::string(kMaxSymTextLen, 's'));
    });
    SelectLines({3});
    CutSelected(false);
    EXPECT_EQ(Desc(3), "L4");
    PasteBefore(0);
    EXPECT_EQ(Desc(0), text);
    std::string back;
    GetColumnInfo(app, 3, 0, back);
    EXPECT_EQ(back, "third");
    // The symbol is looked up again by line and slot, because its record number need not be the
    // one it had before the cut.
    GetSymText(app, No(0, 0), back);
    EXPECT_EQ(back, std::string(kMaxSymTextLen, 's'));
    EXPECT_EQ(Desc(1), "L0");
    EXPECT_EQ(Broken(app), "");
}

TEST_F(EditLinesTest, CuttingTheLastLinesKeepsWholePages) {
    SelectLines({9, 8});
    CutSelected(false);
    EXPECT_EQ(Desc(7), "L7");
    EXPECT_TRUE(IsEmptyLine(Line(app.stores, 8)));
    EXPECT_EQ((app.stores.Num_Lines + 1) % LinesPerPage(app), 0);
    EXPECT_EQ(Broken(app), "");
}

TEST_F(EditLinesTest, CuttingWithoutMemoryForTheBufferChangesNothing) {
    SelectLines({2});
    app.stores.nAllocationsLeft = 0;
    CutSelected(false);
    app.stores.nAllocationsLeft = -1;
    EXPECT_FALSE(app.view.bCutLine);
    EXPECT_EQ(Desc(2), "L2");
    ASSERT_EQ(tp.messageBoxes.shown.size(), 1u);
}

TEST_F(EditLinesTest, PasteStopsAtTheLineLimit) {
    SelectLines({1, 2});
    CutSelected(true);
    Lines(kMaxLines - 1);  // lines 0-2998, all in use
    Locked([&] {
        for (int line = 10; line < kMaxLines - 1; ++line) PutColumnInfo(app, 2, line, "x");
    });
    app.view.Select_Flag = select_kind::kNothing;
    ASSERT_EQ(app.input.PasteCutLine(app, 0, 0), 0);  // two would pass 3000
    EXPECT_EQ(app.stores.Num_Lines, kMaxLines - 2);
    SelectLines({1});
    // The one-line copy replaces the two in the buffer: 2999 lines and one more just reach 3000.
    CutSelected(true);
    PasteBefore(kMaxLines - 2);  // the 3000th line
    EXPECT_EQ(app.stores.Num_Lines, kMaxLines - 1);
    EXPECT_EQ(Desc(kMaxLines - 2), "L1");
    EXPECT_EQ(Broken(app), "");
    Command(kCmdPasteLine);
    EXPECT_FALSE(app.view.bPasteLine);  // "Maximum # of lines is 3000"
    // One message comes from the refused two-line paste and one from the refused command.
    EXPECT_EQ(tp.messageBoxes.shown.size(), 2u);
}

TEST_F(EditLinesTest, PasteLineArmsPasteModeOnlyWithCutLines) {
    Command(kCmdPasteLine);
    EXPECT_FALSE(app.view.bPasteLine);
    SelectLines({1});
    CutSelected(true);
    Command(kCmdPasteLine);
    EXPECT_TRUE(app.view.bPasteLine);
}

TEST_F(EditLinesTest, CutLinesLoseTheLinksToLinesOutsideTheCut) {
    LinkTo(2, 0, 3, 0);  // inside the cut
    LinkTo(3, 0, 6, 0);  // out of the cut
    LinkTo(1, 0, 2, 0);  // into the cut
    SelectLines({2, 3});
    CutSelected(false);
    EXPECT_EQ(LinkAt(1, 0).Link1_Line, -1);
    PasteBefore(5);
    // Even the link between the two cut lines is gone, though both of its ends were pasted.
    for (const int at : {5, 6}) EXPECT_EQ(LinkAt(at, 0).Link1_Line, -1);
    EXPECT_EQ(Desc(5), "L2");
    EXPECT_EQ(Broken(app), "");
}

TEST_F(EditLinesTest, RemovingLinesOfAnEarlierPageGoesBackAPage) {
    Lines(21);  // three pages of seven
    struct Case {
        int line;
        int pageAfter;
    };
    for (const Case c : {Case{2, 2}, Case{16, 3}}) {
        app.view.CUR_PAGE = 3;
        // Sets the count back to 21, since the case before deleted a line.
        Lines(21);
        SelectLines({c.line});
        Command(kCmdDelete);
        EXPECT_EQ(app.view.CUR_PAGE, c.pageAfter) << c.line;
    }
}

TEST_F(EditLinesTest, InsertingAnEmptyLineBeforeOrAfterTheSelectedOne) {
    LinkTo(1, 0, 4, 0);
    LinkTo(4, 0, 6, 0);
    struct Case {
        int flag;
        int empty;
    };
    for (const Case c : {Case{-1, 4}, Case{1, 5}}) {
        // Lines takes a count and Num_Lines is the last index, so adding 2 gives room for exactly
        // one more line.
        Lines(app.stores.Num_Lines + 2);  // the caller counted the new line
        app.view.Select_LineNo = 4;
        Locked([&] { InsertLine(app, c.flag); });
        EXPECT_EQ(app.view.Select_LineNo, c.empty);
        EXPECT_TRUE(IsEmptyLine(Line(app.stores, c.empty)));
        EXPECT_EQ(Broken(app), "");
    }
    EXPECT_EQ(Desc(6), "L4");
    EXPECT_EQ(LinkAt(1, 0).Link1_Line, 6);
    EXPECT_EQ(LinkAt(6, 0).Link1_Line, 8);
}

}  // namespace
}  // namespace korvane::editing_test
