// Free-text boxes in the drawing pass: which items are drawn, their lines, fill, border and
// colours, and the refit of a box its text no longer fits.
#include <gtest/gtest.h>

#include <cstring>

#include "pass_fixture.h"

namespace korvane::pass_test {
namespace {

using platform::testing::FillRectOp;

// Checks how a drawing pass treats free-text items, from the stored record to the recorded output.
// A test appends items with AddItem, adjusts their records through Item, runs Pass, and then looks
// at both the recorded operations and the record, since a pass may rewrite the box. Stored corners
// are logical units and recorded positions are device pixels, so X and Y convert one way and
// getinvx and getinvy the other.
class FreeTextTest : public PassTest {
  protected:
    // The reference points into a vector that AddItem extends, so it must not be kept across
    // another AddItem. The tests keep the number and look the item up again.
    TextRec& Item(int i) { return app.stores.TextData[static_cast<std::size_t>(i)]; }
    // Width and height of a text in the font it was drawn in.
    platform::Size Extent(const TextOp& op, const std::string& text) {
        // Measuring in a separate context leaves the recorded operations of the pass untouched.
        RecordingContext measure;
        measure.selectFont(op.font);
        return measure.textExtent(text);
    }
};

TEST_F(FreeTextTest, TextThatNoLongerFitsGrowsItsBoxAndTheStoredCornerFollows) {
    // The box is 100 by 30 logical units, too small for the sixteen characters, which forces the
    // refit.
    const int i = AddItem({"Milestone review"}, 1000, 1000, 1100, 1030);
    Pass();
    const std::vector<TextOp> texts = TextsContaining("Milestone review");
    ASSERT_EQ(texts.size(), 1u);
    const Point corner{X(1000), Y(1000)};
    EXPECT_EQ(texts[0].pos, corner);
    const platform::Size size = Extent(texts[0], "Milestone review");
    // The new corner is worked out in pixels, as the text's start plus its size plus 3, and then
    // converted back to logical units. The top left corner stays where it was.
    EXPECT_EQ(Item(i).Box_Right, getinvx(app, corner.x + size.cx + 3));
    EXPECT_EQ(Item(i).Box_Bottom, getinvy(app, corner.y + size.cy + 3));
    EXPECT_EQ(Item(i).Box_Left, 1000);
    EXPECT_EQ(Item(i).Box_Top, 1000);
}

TEST_F(FreeTextTest, BoxThatFitsKeepsItsSizeUntilTheMagnificationChanges) {
    const int i = AddItem({"Go"}, 1000, 1000, 3000, 2000);
    Pass();
    EXPECT_EQ(Item(i).Box_Right, 3000);
    EXPECT_EQ(Item(i).Box_Bottom, 2000);
    // The second pass runs at the same magnification and must not shrink the box, although the
    // text needs far less room.
    Pass();
    EXPECT_EQ(Item(i).Box_Right, 3000);

    // A new magnification refits even a box that is large enough, so here the box shrinks to its
    // text.
    app.view.Mag_Factor = 200;
    Pass();
    const TextOp t = TextsContaining("Go").at(0);
    const platform::Size size = Extent(t, "Go");
    EXPECT_EQ(Item(i).Box_Right, getinvx(app, X(1000) + size.cx + 3));
    EXPECT_EQ(Item(i).Box_Bottom, getinvy(app, Y(1000) + size.cy + 3));
    EXPECT_LT(Item(i).Box_Right, 3000);
}

TEST_F(FreeTextTest, LinesStandOneLineHeightApartAndShortLinesMeasureAsT) {
    AddItem({"First line", "2", "Third"}, 1000, 1000, 4000, 3000);
    Pass();
    const TextOp first = TextsContaining("First line").at(0);
    const int lineHeight = Extent(first, "XXXX").cy;
    // AddItem stores each line's length less one, so this line has 0 in LineLens and must still be
    // drawn and take up a full line. The exact match is needed because other chart texts may
    // contain a 2.
    EXPECT_EQ(TextsEqual("2").at(0).pos, (Point{X(1000), Y(1000) + lineHeight}));
    EXPECT_EQ(TextsEqual("Third").at(0).pos, (Point{X(1000), Y(1000) + 2 * lineHeight}));
    // No line breaks reach the output.
    for (const TextOp& t : dc.texts()) EXPECT_EQ(t.text.find_first_of("\r\n"), std::string::npos);
}

TEST_F(FreeTextTest, FilledBoxWithBorder) {
    const int i = AddItem({"Boxed"}, 1000, 1000, 3000, 2000);
    Item(i).Back_Color = 3;  // yellow on the white chart
    Item(i).Draw_Border = 1;
    Pass();
    // Fill and border both lie outside the stored box by 30 logical units on each side, converted
    // to pixels.
    const Rect grown{X(1000) - X(30), Y(1000) - Y(30), X(3000) + X(30), Y(2000) + Y(30)};
    int fills = 0;
    // Other parts of the chart may be filled too, so the box is picked out by its exact rectangle.
    // The count of one also rules out a second fill.
    for (const FillRectOp& op : dc.ops<FillRectOp>())
        if (op.rect == grown) {
            ++fills;
            EXPECT_EQ(op.brush.color, (platform::Color{255, 255, 0}));
        }
    EXPECT_EQ(fills, 1);
    const TextOp t = TextsContaining("Boxed").at(0);
    EXPECT_EQ(t.bkMode, platform::BkMode::Opaque);
    EXPECT_EQ(t.bkColor, (platform::Color{255, 255, 0}));
    // The border is one closed line: the first corner is repeated at the end, and the order of the
    // points has to match.
    const std::vector<Point> border = {{grown.left, grown.top},
                                       {grown.right, grown.top},
                                       {grown.right, grown.bottom},
                                       {grown.left, grown.bottom},
                                       {grown.left, grown.top}};
    int borders = 0;
    for (const PolylineOp& op : dc.ops<PolylineOp>())
        if (op.points == border) {
            ++borders;
            EXPECT_EQ(op.pen, (platform::Pen{platform::PenStyle::Solid, 1, platform::kBlack}));
        }
    EXPECT_EQ(borders, 1);
}

TEST_F(FreeTextTest, BoxInTheChartBackgroundIsNotFilled) {
    app.format.Background_Color = 3;
    const int i = AddItem({"Plain"}, 1000, 1000, 3000, 2000);
    Item(i).Back_Color = -1;  // no colour of its own: the chart background
    Pass();
    const Rect grown{X(1000) - X(30), Y(1000) - Y(30), X(3000) + X(30), Y(2000) + Y(30)};
    // The fill is left out when the box has the chart's own background colour, yet the text still
    // carries that yellow as its background.
    for (const FillRectOp& op : dc.ops<FillRectOp>()) EXPECT_NE(op.rect, grown);
    EXPECT_EQ(TextsContaining("Plain").at(0).bkColor, (platform::Color{255, 255, 0}));
}

struct ColourCase {
    int own;
    int chart;
    platform::Color expected;
};

class FreeTextColourTest : public FreeTextTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(FreeTextColourTest, TextColourIsTheItemsThenTheChartsThenBlack) {
    const ColourCase c = GetParam();
    const int i = AddItem({"Coloured"}, 1000, 1000, 3000, 2000);
    // The colours are set after AddItem, which leaves the record's default text colour in place.
    Item(i).Text_Color = static_cast<std::int16_t>(c.own);
    app.format.FreeText_Color = static_cast<std::int16_t>(c.chart);
    Pass();
    EXPECT_EQ(TextsContaining("Coloured").at(0).color, c.expected);
}

// An item colour of 0 counts as unset here, so {0, 7} takes the chart's magenta and {0, 0} ends at
// black. Indexes outside the palette are passed over in the same way: 40 is rejected, then 99,
// which leaves black.
INSTANTIATE_TEST_SUITE_P(Colours, FreeTextColourTest,
                         ::testing::Values(ColourCase{5, 7, {0, 255, 255}},
                                           ColourCase{0, 7, {255, 0, 255}},
                                           ColourCase{0, 0, {0, 0, 0}},
                                           ColourCase{40, 99, {0, 0, 0}}));

TEST_F(FreeTextTest, ItemsOfOtherPagesTheEditedItemAndEmptyOrBrokenItemsAreNotDrawn) {
    const int otherPage = AddItem({"Other page"}, 1000, 1000, 3000, 2000);
    Item(otherPage).Show_Page = 2;
    const int edited = AddItem({"Being edited"}, 1000, 3000, 3000, 4000);
    // The item being edited is recognised by its number in ActiveWindow, and the pass leaves it
    // out although its record is valid.
    app.view.ActiveWindow = static_cast<std::int16_t>(edited);
    const int empty = AddItem({"Emptied"}, 1000, 5000, 3000, 6000);
    // The characters remain in the store; the zero length alone makes the item empty.
    Item(empty).Char_Len = 0;
    const int broken = AddItem({"Broken"}, 1000, 7000, 3000, 8000);
    // The start lies far past the stored characters, so the pass has to reject the record before
    // it reads any text from it.
    Item(broken).Char_Pos = 30000;  // beyond the character store
    Item(broken).Last_TextLine = 90;
    const int allPages = AddItem({"Every page"}, 5000, 1000, 7000, 2000);
    // Page -1 means the item is shown whatever the current page is. It is added last, so drawing
    // it also proves that the skipped items before it do not end the loop.
    Item(allPages).Show_Page = -1;
    Pass();
    EXPECT_TRUE(TextsContaining("Other page").empty());
    EXPECT_TRUE(TextsContaining("Being edited").empty());
    EXPECT_TRUE(TextsContaining("Emptied").empty());
    EXPECT_TRUE(TextsContaining("Broken").empty());
    EXPECT_EQ(TextsContaining("Every page").size(), 1u);
}

}  // namespace
}  // namespace korvane::pass_test
