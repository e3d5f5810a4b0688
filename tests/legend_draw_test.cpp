// The legend drawn on the recording context: the band's frame, the entries' places in rows and
// columns, each entry's symbols and connector sample, its text lines, and the text positions
// kept for finding entries. The page (symbols fixture, device units = logical units, symbol
// size 1) puts the band from 454 to 9545 across and 8335 to 9250 down; entries start at
// x = 1054 and y = 8835, so a lone symbol stands at 1354, a pair at 754 and 1354, and the text
// at 1654; the legend font is 18 pixels high.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "drawing/plotleg.h"
#include "drawing/showconn.h"
#include "drawing/showsym.h"
#include "symbols_fixture.h"

namespace korvane::symbols_test {
namespace {

using platform::testing::LineOp;
using platform::testing::RoundRectOp;
using platform::testing::TextOp;

constexpr int kTextX = 1654;
constexpr int kRowY = 8835;
// Text stands a third of the font height above the row's y: 8835 - 6 = 8829.
constexpr int kTextY = kRowY - 18 / 3;

class LegendDrawTest : public ChartDrawingTest {
  protected:
    // The settings go in before Relayout, so that the band the tests measure is laid out with
    // them.
    LegendDrawTest() {
        app.format.Legend_Ht = 1.0;
        app.format.LegOrient = 0;
        Relayout();
    }

    // Entries "Entry 0" ... without symbols or connector.
    void MakeEntries(int n) {
        // LegEnts is the index of the last entry, not the count: seven entries give 6, and -1
        // means none.
        app.view.LegEnts = static_cast<std::int16_t>(n - 1);
        for (int j = 0; j < n; ++j)
            app.format.EachLeg_Text[static_cast<std::size_t>(j)] = "Entry " + std::to_string(j);
    }

    // Tests plot several times with changed settings, so the record is emptied first and holds one
    // plot's output alone.
    void Plot() {
        rc.clear();
        PlotLegend(app);
    }

    // Finds the first drawn text equal to the whole string, so "Entry 1" is not taken for "Entry
    // 14". Without a match the result is empty and must be checked before it is read.
    std::optional<TextOp> TextOf(const std::string& text) const {
        for (const TextOp& op : rc.texts())
            if (op.text == text) return op;
        return std::nullopt;
    }
};

struct PlaceCase {
    const char* name;
    int entries;
    // The setting as stored, before the drawing checks its range: 0 and 12 both lay out as 4.
    // Seven entries then make two rows, so entry 5 stands in the second row, second column, 2265
    // across and 207 down.
    int across;
    int entry;  // the entry checked
    Point text;
};

class LegendPlaceTest : public LegendDrawTest, public ::testing::WithParamInterface<PlaceCase> {};

// Entries fill a row from left to right before the next begins. With 7 entries, 3 across, entry 4
// is in row 1, column 1 (from 0): 9061 / 3 = 3020 across and 415 / 3 = 138 down. With 15 rows 415
// / 15 would be 27, so the minimum of 100 applies and the last row is 1400 down.
TEST_P(LegendPlaceTest, EntriesStandInRowsAndColumns) {
    const PlaceCase& c = GetParam();
    MakeEntries(c.entries);
    app.format.LegAccross = static_cast<std::int16_t>(c.across);
    Plot();
    EXPECT_EQ(rc.texts().size(), static_cast<std::size_t>(c.entries));
    const std::optional<TextOp> op = TextOf("Entry " + std::to_string(c.entry));
    ASSERT_TRUE(op);
    EXPECT_EQ(op->pos, c.text);
    const auto e = static_cast<std::size_t>(c.entry);
    // The position kept for finding the entry is the same point as the drawn text here; scrolling
    // sets the two apart, as a later test shows.
    EXPECT_EQ(Point(app.format.EachLeg_Plotx[e], app.format.EachLeg_Ploty[e]), c.text);
}

// Column width (9545 - 454 - 30) / across; row height (9250 - 8835) / rows, at least 100.
INSTANTIATE_TEST_SUITE_P(
    Legend, LegendPlaceTest,
    ::testing::Values(
        PlaceCase{"one", 1, 1, 0, {kTextX, kTextY}},
        PlaceCase{"seven_by_three_second_row", 7, 3, 4, {kTextX + 3020, kTextY + 138}},
        PlaceCase{"seven_by_three_third_row", 7, 3, 6, {kTextX, kTextY + 276}},
        PlaceCase{"fifteen_by_five_last", 15, 5, 14, {kTextX + 4 * 1812, kTextY + 276}},
        PlaceCase{"fifteen_by_one_rows_at_least_100", 15, 1, 14, {kTextX, kTextY + 1400}},
        PlaceCase{"five_by_four_two_rows", 5, 4, 4, {kTextX, kTextY + 207}},
        PlaceCase{"zero_across_is_four", 7, 0, 5, {kTextX + 2265, kTextY + 207}},
        PlaceCase{"twelve_across_is_four", 7, 12, 5, {kTextX + 2265, kTextY + 207}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(LegendDrawTest, FrameFollowsLegOrientAndTheChartFramesCorners) {
    MakeEntries(1);
    const platform::Rect band{454, 8335, 9545, 9250};
    const Pen thick = *app.objects.hThickFramePen;

    app.format.LegOrient = 1;
    Plot();
    const std::vector<LineOp> sides = rc.ops<LineOp>();
    ASSERT_EQ(sides.size(), 4u);
    // Five points for four sides: the frame runs down the left side first and comes back to its
    // start, so each line begins where the one before it ended.
    const Point corners[] = {{454, 8335}, {454, 9250}, {9545, 9250}, {9545, 8335}, {454, 8335}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(sides[i].from, corners[i]);
        EXPECT_EQ(sides[i].to, corners[i + 1]);
        EXPECT_EQ(sides[i].pen, thick);
    }
    EXPECT_TRUE(rc.ops<RoundRectOp>().empty());

    // Rounding replaces the four lines with a single shape, whose corner width and height both
    // come from Frame_Angle.
    app.format.bFrame_Rounded = 1;
    app.pass.Frame_Angle = 37;
    Plot();
    const std::vector<RoundRectOp> round = rc.ops<RoundRectOp>();
    ASSERT_EQ(round.size(), 1u);
    EXPECT_EQ(round[0].rect, band);
    EXPECT_EQ(round[0].cornerWidth, 37);
    EXPECT_EQ(round[0].cornerHeight, 37);
    EXPECT_EQ(round[0].pen, thick);
    EXPECT_EQ(round[0].brush, *app.objects.hBackgroundBrushG);
    EXPECT_TRUE(rc.ops<LineOp>().empty());

    // bFrame_Rounded is still 1 here, which shows that LegOrient decides whether there is a frame
    // at all; the entry's text is drawn either way.
    app.format.LegOrient = 0;
    Plot();
    EXPECT_TRUE(rc.ops<RoundRectOp>().empty());
    EXPECT_TRUE(rc.ops<LineOp>().empty());
    EXPECT_EQ(rc.texts().size(), 1u);
}

// MakeEntries is not called, so the legend is empty while its frame is switched on.
TEST_F(LegendDrawTest, WithoutEntriesOnlyTheFrameIsDrawn) {
    app.format.LegOrient = 1;
    Plot();
    EXPECT_EQ(rc.ops<LineOp>().size(), 4u);
    EXPECT_TRUE(rc.texts().empty());
}

// One entry's symbols and connector, compared with the same shapes drawn on their own.
struct PartsCase {
    const char* name;
    bool sym1, conn, sym2;
};

class LegendPartsTest : public LegendDrawTest, public ::testing::WithParamInterface<PartsCase> {};

// Plots the legend, then draws the expected shapes straight through ShowSym and ShowConn on a
// second context and compares the two records. This checks which parts are drawn, where and in
// what order, without repeating how a symbol is built.
TEST_P(LegendPartsTest, EntryDrawsItsSymbolsAndConnectorAtTheirPlaces) {
    const PartsCase& c = GetParam();
    // Entry 4 of 7, three to a row: second column (x 1054 + 3020), second row (y + 138).
    MakeEntries(7);
    app.format.LegAccross = 3;
    constexpr int x = 4074;
    constexpr int y = kRowY + 138;
    ChartFormat& f = app.format;
    // The two symbol types differ, so swapping the symbols would show in the comparison.
    f.EachLeg_SymType1[4] = 5;
    f.EachLeg_ConnType[4] = 2;
    f.EachLeg_SymType2[4] = 9;
    f.bLegSym1[4] = c.sym1;
    f.bLegConn[4] = c.conn;
    f.bLegSym2[4] = c.sym2;
    // Date-sensitive drawing never makes a legend sample hollow or late.
    f.bSymDateSens = 1;
    f.bConnDateSens = 1;
    Plot();
    const std::vector<Prim> drawn = Prims(rc);

    // The expected shapes use the same format, so the date switches go off before they are drawn;
    // otherwise the comparison could not show that the legend ignores them.
    f.bSymDateSens = 0;
    f.bConnDateSens = 0;
    RecordingContext expected;
    // A lone symbol takes the right-hand place, 4074 + 300 = 4374, whichever of the two it is.
    // With neither symbol the flags are equal, so the other branch runs and draws no symbol.
    if (c.sym1 != c.sym2 && !c.conn) {
        ShowSym(app, expected, x + 300, y, false, ToolSymbolLook(f, c.sym1 ? 5 : 9));
    } else {
        // The records are compared in drawing order, so the connector has to come first, before
        // the symbols at its two ends.
        if (c.conn) {
            ConnectorSpan span;
            span.x1 = x - 300;
            span.x2 = x + 300;
            span.y = y;
            span.h = 10.0;
            ShowConn(app, expected, ToolConnectorLook(f, 2), span);
        }
        if (c.sym1) ShowSym(app, expected, x - 300, y, false, ToolSymbolLook(f, 5));
        if (c.sym2) ShowSym(app, expected, x + 300, y, false, ToolSymbolLook(f, 9));
    }
    EXPECT_EQ(drawn, Prims(expected));
    // The expected context draws no text, so the texts are counted apart: each of the seven
    // entries has one, whatever its symbols.
    EXPECT_EQ(rc.texts().size(), 7u);
}

INSTANTIATE_TEST_SUITE_P(Legend, LegendPartsTest,
                         ::testing::Values(PartsCase{"text_only", false, false, false},
                                           PartsCase{"symbol1_alone", true, false, false},
                                           PartsCase{"symbol2_alone", false, false, true},
                                           PartsCase{"both_symbols", true, false, true},
                                           PartsCase{"connector_alone", false, true, false},
                                           PartsCase{"all_three", true, true, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(LegendDrawTest, SecondLineMovesTheFirstUpHalfALineAndFollowsALineAndAPixelLower) {
    MakeEntries(2);
    app.format.EachLegLine2_Text[0] = "second";
    app.format.EachLeg_Text[1].clear();
    app.format.EachLegLine2_Text[1] = "only second";
    app.format.LegText_Color = 4;
    Plot();
    const std::optional<TextOp> first = TextOf("Entry 0");
    const std::optional<TextOp> second = TextOf("second");
    ASSERT_TRUE(first && second);
    // Half of the 18-pixel font is 9, so the first line goes from 8829 to 8820 and the second
    // stands at 8820 + 18 + 1 = 8839.
    EXPECT_EQ(first->pos, Point(kTextX, kTextY - 9));
    EXPECT_EQ(second->pos, Point(kTextX, kTextY - 9 + 18 + 1));
    EXPECT_EQ(first->color, kGreen);
    // An empty first line is not drawn; the second keeps its place.
    ASSERT_EQ(rc.texts().size(), 3u);
    EXPECT_EQ(TextOf("only second")->pos, Point(kTextX + 2265, kTextY - 9 + 19));
}

TEST_F(LegendDrawTest, OnlyTheScreenKeepsTheTextPositionsAndTheyAreWindowPositions) {
    MakeEntries(1);
    app.device.hdctyp = kOutMetafile;
    Plot();
    EXPECT_EQ(app.format.EachLeg_Plotx[0], -1);
    EXPECT_EQ(app.format.EachLeg_Ploty[0], -1);
    EXPECT_EQ(rc.texts().at(0).pos, Point(kTextX, kTextY));

    app.device.hdctyp = kOutScreen;
    // A scroll step is 8 pixels across and 16 down, so the kept point becomes 1654 - 16 = 1638 and
    // 8829 - 48 = 8781. The drawn text does not move: scrolling enters only into the position that
    // is later compared with the pointer.
    app.view.nHscrollPos = 2;
    app.view.nVscrollPos = 3;
    Plot();
    EXPECT_EQ(app.format.EachLeg_Plotx[0], kTextX - 2 * 8);
    EXPECT_EQ(app.format.EachLeg_Ploty[0], kTextY - 3 * 16);
    EXPECT_EQ(rc.texts().at(0).pos, Point(kTextX, kTextY));
}

// The text goes straight into the format, past the limit of the entry dialog, so the cut seen here
// is made by the drawing.
TEST_F(LegendDrawTest, LongTextsAreCutTo49Characters) {
    MakeEntries(1);
    app.format.EachLeg_Text[0] = std::string(60, 'x');
    Plot();
    EXPECT_EQ(rc.texts().at(0).text, std::string(49, 'x'));
}

TEST_F(LegendDrawTest, AHugeSymbolSizeFromATemplateKeepsThePositionsInRange) {
    MakeEntries(1);
    app.format.Sym_Size = 99999999.0;
    Plot();
    // The text's x depends on the symbol size and would lie far beyond 16 bits. The kept position
    // stops at the largest value instead of wrapping to a negative one, and the text is still
    // drawn.
    EXPECT_EQ(app.format.EachLeg_Plotx[0], 32767);
    EXPECT_EQ(rc.texts().size(), 1u);
}

}  // namespace
}  // namespace korvane::symbols_test
