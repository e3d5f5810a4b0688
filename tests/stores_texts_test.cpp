/*
 * Checks how the texts of lines, symbols and the cut buffer are stored and read back. Characters
 * sit in shared heaps, while each record holds just a position and a length for its text. The end
 * marks desclen, symtextlen and curcutlen hold the index of the last used character, not a count,
 * so the first two read -1 while nothing is stored. Each test writes through the Put functions,
 * then compares the record, the end mark and the text read back. The exact positions hold because
 * the fixture starts each test with empty heaps.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/columinf.h"
#include "stores_fixture.h"

namespace korvane {
namespace {

using ChartTexts = testing::FreshChart;

// The preset text tells a read that gave an empty string from one that never wrote to the buffer.
std::string Column(const AppState& app, int col, int line) {
    std::string text = "(untouched)";
    GetColumnInfo(app, col, line, text);
    return text;
}

TEST_F(ChartTexts, ColumnTextIsReusedInPlaceWhenItFitsAndAppendedWhenLonger) {
    ChartStores& st = app.stores;
    ASSERT_EQ(PutColumnInfo(app, 1, 2, "Foundations"), 1);
    const LineRec first = Line(st, 2);
    EXPECT_EQ(first.text_pos[0], 0);
    EXPECT_EQ(first.text_len[0], 11);
    EXPECT_EQ(st.desclen, 10);

    // Five characters fit in the eleven already held, so the position and the end mark stay and
    // just the length shrinks.
    ASSERT_EQ(PutColumnInfo(app, 1, 2, "Walls"), 1);
    EXPECT_EQ(Line(st, 2).text_pos[0], 0);
    EXPECT_EQ(Line(st, 2).text_len[0], 5);
    EXPECT_EQ(st.desclen, 10);
    EXPECT_EQ(Column(app, 1, 2), "Walls");

    // Sixteen characters do not fit, so the text goes after the end mark: it starts at 10 + 1 = 11
    // and ends at 11 + 16 - 1 = 26.
    ASSERT_EQ(PutColumnInfo(app, 1, 2, "Roof and gutters"), 1);
    EXPECT_EQ(Line(st, 2).text_pos[0], 11);
    EXPECT_EQ(Line(st, 2).text_len[0], 16);
    EXPECT_EQ(st.desclen, 26);
    EXPECT_EQ(Column(app, 1, 2), "Roof and gutters");
}

TEST_F(ChartTexts, ColumnsOfALineAreIndependentAndEachLineKeepsItsOwn) {
    ASSERT_EQ(PutColumnInfo(app, 1, 0, "Survey"), 1);
    ASSERT_EQ(PutColumnInfo(app, 2, 0, "J. Adams"), 1);
    ASSERT_EQ(PutColumnInfo(app, 3, 0, "Line one\r\nLine two"), 1);
    ASSERT_EQ(PutColumnInfo(app, 1, 1, "Permits"), 1);
    EXPECT_EQ(Column(app, 1, 0), "Survey");
    EXPECT_EQ(Column(app, 2, 0), "J. Adams");
    EXPECT_EQ(Column(app, 3, 0), "Line one\r\nLine two");
    EXPECT_EQ(Column(app, 1, 1), "Permits");
    EXPECT_EQ(Column(app, 2, 1), "");
}

TEST_F(ChartTexts, EmptyTextEmptiesTheColumnAndTheLineCountsAsEmpty) {
    ASSERT_EQ(PutColumnInfo(app, 2, 3, "Crew B"), 1);
    const std::int32_t desclen = app.stores.desclen;
    EXPECT_FALSE(IsEmptyLine(Line(app.stores, 3)));
    ASSERT_EQ(PutColumnInfo(app, 2, 3, ""), 1);
    EXPECT_EQ(Line(app.stores, 3).text_pos[1], -1);
    EXPECT_EQ(Line(app.stores, 3).text_len[1], -1);
    // Emptying a column drops the reference to its characters; the heap does not shrink.
    EXPECT_EQ(app.stores.desclen, desclen);
    EXPECT_TRUE(IsEmptyLine(Line(app.stores, 3)));
    EXPECT_EQ(Column(app, 2, 3), "");
}

TEST_F(ChartTexts, StoredTextEndsAtItsFirstZeroByte) {
    // The explicit length of 15 (7 + 1 + 7) carries the zero byte and the tail into the string;
    // without it the constructor would stop at the zero.
    const std::string buffer("Inspect\0garbage", 15);
    ASSERT_EQ(PutColumnInfo(app, 1, 0, buffer), 1);
    EXPECT_EQ(Column(app, 1, 0), "Inspect");
    EXPECT_EQ(Line(app.stores, 0).text_len[0], 7);
}

TEST_F(ChartTexts, MissingLinesAndColumnsLeaveTheBufferUntouched) {
    const int beyond = app.stores.Memory_Lines + 1;
    EXPECT_EQ(Column(app, 1, -1), "(untouched)");
    EXPECT_EQ(Column(app, 1, beyond), "(untouched)");
    EXPECT_EQ(Column(app, 0, 0), "(untouched)");
    EXPECT_EQ(Column(app, 4, 0), "(untouched)");
    EXPECT_EQ(PutColumnInfo(app, 1, beyond, "x"), 0);
    EXPECT_EQ(PutColumnInfo(app, 4, 0, "x"), 0);
    EXPECT_EQ(app.stores.desclen, -1);
}

TEST_F(ChartTexts, ColumnTextThatCannotGrowTheHeapKeepsTheOldText) {
    ASSERT_EQ(PutColumnInfo(app, 1, 0, "Design"), 1);
    // With no allocations left, the 15 characters cannot be appended, and the refused write must
    // leave the record of "Design" as it was.
    app.stores.nAllocationsLeft = 0;
    EXPECT_EQ(PutColumnInfo(app, 1, 0, "Detailed design"), 0);
    EXPECT_EQ(Column(app, 1, 0), "Design");
    EXPECT_EQ(app.stores.desclen, 5);
    // A text that fits in place needs no memory.
    EXPECT_EQ(PutColumnInfo(app, 1, 0, "Draft"), 1);
    EXPECT_EQ(Column(app, 1, 0), "Draft");
}

TEST_F(ChartTexts, SymbolTextIsCutToSixtyAndReusedInPlace) {
    const std::int32_t s = AddSymbol(0);
    const std::string longText(75, 'x');
    ASSERT_EQ(PutSymText(app, s, longText), 1);
    std::string text;
    GetSymText(app, s, text);
    EXPECT_EQ(text, std::string(60, 'x'));
    EXPECT_EQ(SymLink(app.stores, s).SymText_Len, 60);
    EXPECT_EQ(app.stores.symtextlen, 59);

    ASSERT_EQ(PutSymText(app, s, "Review"), 1);
    EXPECT_EQ(SymLink(app.stores, s).SymText_Pos, 0);
    GetSymText(app, s, text);
    EXPECT_EQ(text, "Review");

    const std::int32_t t = AddSymbol(0);
    ASSERT_EQ(PutSymText(app, t, "Sign-off"), 1);
    // The first text was cut to 60 and still occupies 0 to 59 after "Review" replaced it, so the
    // next symbol starts at 60.
    EXPECT_EQ(SymLink(app.stores, t).SymText_Pos, 60);
    GetSymText(app, t, text);
    EXPECT_EQ(text, "Sign-off");
}

TEST_F(ChartTexts, EmptySymbolTextHasLengthZeroAndNoPosition) {
    const std::int32_t s = AddSymbol(1);
    ASSERT_EQ(PutSymText(app, s, "Milestone"), 1);
    ASSERT_EQ(PutSymText(app, s, ""), 1);
    EXPECT_EQ(SymLink(app.stores, s).SymText_Len, 0);
    EXPECT_EQ(SymLink(app.stores, s).SymText_Pos, -1);
    std::string text = "stale";
    EXPECT_EQ(GetSymText(app, s, text), 1);
    EXPECT_EQ(text, "");
}

// Unlike a column read, reading a missing symbol clears the buffer as well as returning 0.
TEST_F(ChartTexts, MissingSymbolHasNoText) {
    std::string text = "stale";
    EXPECT_EQ(GetSymText(app, -1, text), 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(PutSymText(app, 1000, "x"), 0);
    EXPECT_EQ(app.stores.symtextlen, -1);
}

TEST_F(ChartTexts, CutColumnTextsAreAppendedAfterCurcutlen) {
    ChartStores& st = app.stores;
    // Room for the 10 already counted, then "Order" and "Fit" with one spare character each.
    ASSERT_EQ(InitCutMemory(app, 2, 10 + 6 + 4, 0, 10), 1);
    st.Num_CutLines = 1;
    st.curcutlen = 10;
    ASSERT_EQ(PutCutColumnInfo(app, 1, 0, "Order"), 1);
    ASSERT_EQ(PutCutColumnInfo(app, 3, 1, "Fit"), 1);
    ASSERT_EQ(PutCutColumnInfo(app, 2, 0, ""), 1);
    // The texts are packed without gaps: "Order" takes 11 to 15, "Fit" 16 to 18, and the empty
    // text adds nothing.
    EXPECT_EQ(st.curcutlen, 18);
    EXPECT_EQ(st.CutTaskData[0].words[24], 11);
    EXPECT_EQ(st.CutTaskData[1].words[26], 16);

    std::string text;
    GetCutColumnInfo(app, 1, 0, text);
    EXPECT_EQ(text, "Order");
    GetCutColumnInfo(app, 3, 1, text);
    EXPECT_EQ(text, "Fit");
    GetCutColumnInfo(app, 2, 0, text);
    EXPECT_EQ(text, "");

    // The buffer was sized for these texts; more does not fit and is refused.
    EXPECT_EQ(PutCutColumnInfo(app, 2, 1, std::string(40, 'y')), 0);
    EXPECT_EQ(st.curcutlen, 18);
    text = "(untouched)";
    EXPECT_EQ(GetCutColumnInfo(app, 1, 2, text), 0);
    EXPECT_EQ(text, "(untouched)");
}

}  // namespace
}  // namespace korvane
