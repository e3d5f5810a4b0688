// The title block against a recording context: the page-number label and its page count,
// the current-date label and the positions it leaves for hit testing, the title lines from
// the bottom up with their alignment, the column headings with their lines and colours, and
// the highlighted forms of titles and column headings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/font.h"
#include "timescale/grtopinf.h"
#include "titles_fixture.h"

namespace korvane::titles_test {
namespace {

using platform::Point;
using platform::testing::TextOp;

constexpr platform::Color kRed{255, 0, 0};
constexpr platform::Color kBlue{0, 0, 255};

struct PageCase {
    int numLines;  // index of the last line
    int curPage;
    std::string label;
    int pageAfter;
};

class PageNumberTest : public TitlesTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageNumberTest, LabelCountsTheTaskLinesInWholePages) {
    app.stores.Num_Lines = static_cast<std::int16_t>(GetParam().numLines);
    app.view.CUR_PAGE = static_cast<std::int16_t>(GetParam().curPage);
    PutPageNo(app, dc);
    ASSERT_EQ(dc.texts().size(), 1u);
    EXPECT_EQ(dc.texts()[0].text, GetParam().label);
    EXPECT_EQ(app.view.CUR_PAGE, GetParam().pageAfter);
}

INSTANTIATE_TEST_SUITE_P(Pages, PageNumberTest,
                         ::testing::Values(PageCase{22, 1, "Page 1 of 4", 1},  // 23 lines
                                           PageCase{20, 1, "Page 1 of 3", 1},  // 21 lines
                                           PageCase{-1, 1, "Page 1 of 1", 1},  // no lines
                                           PageCase{6, 1, "Page 1 of 1", 1},
                                           PageCase{7, 2, "Page 2 of 2", 2},
                                           PageCase{30, 2, "Page 2 of 5", 2},
                                           PageCase{30, 9, "Page 5 of 5", 5},
                                           PageCase{30, 0, "Page 1 of 5", 1}));

TEST_F(TitlesTest, PageNumberUsesTheChartsWordsAndStandsAtTheLeftAboveTheHeadings) {
    app.names.Page_Word = "Seite";
    app.names.Of_Word = "von";
    app.stores.Num_Lines = 20;
    app.view.CUR_PAGE = 2;
    app.format.PnumText_Color = 2;
    PutPageNo(app, dc);
    const TextOp t = dc.texts().at(0);
    EXPECT_EQ(t.text, "Seite 2 von 3");
    EXPECT_EQ(t.pos, (Point{500, 1000 - 50 - 10}));
    EXPECT_EQ(t.font, FontOf(10));
    EXPECT_EQ(t.color, kRed);
    EXPECT_EQ(t.bkMode, platform::BkMode::Transparent);
    // The title lines end above the page-number row.
    EXPECT_EQ(app.geometry.Titl3_Ypos, 900 - 10);
}

TEST_F(TitlesTest, CurrentDateStandsAtTheRightInTheUsersOrder) {
    app.calendar.CurDate = DateRec{1, 5, 2001, 0};
    app.intl.DateFmt = 1;
    app.intl.DateSep = ".";
    app.view.nHscrollPos = 3;  // 8 pixels a column
    app.view.nVscrollPos = 2;  // 16 pixels a row
    PutCurDate(app, dc);
    const TextOp t = dc.texts().at(0);
    EXPECT_EQ(t.text, "5.1.2001");
    // Right-aligned at CHART_RT - 200: 8 characters of 6.
    EXPECT_EQ(t.pos, (Point{9300 - 48, 1000 - 50 - 12}));
    EXPECT_EQ(app.geometry.Curd_left, 9300 - 24 - 48);
    EXPECT_EQ(app.geometry.Curd_top, 1000 - 32 - 12);
    // Taller than the room above the headings: the titles move up.
    EXPECT_EQ(app.geometry.Titl3_Ypos, 1000 - 80 - 12);
}

TEST_F(TitlesTest, CurrentDateLeavesATitleRowThatIsHighEnough) {
    app.geometry.Titl3_Ypos = 850;
    PutCurDate(app, dc);
    EXPECT_EQ(app.geometry.Titl3_Ypos, 850);
}

TEST_F(TitlesTest, ChartWithoutACurrentDateShowsToday) {
    app.calendar.CurDate.month = -1;
    tp.clock.date = platform::CivilDate{2004, 3, 7};
    PutCurDate(app, dc);
    EXPECT_EQ(dc.texts().at(0).text, "03/07/04");
}

TEST_F(TitlesTest, OnlyTheFirstTitleStandsWhereTheThirdWouldStand) {
    app.format.Titl1 = "Plan";
    app.geometry.Titl3_Ypos = 890;
    PutTitle(app, dc);
    EXPECT_EQ(app.geometry.Titl1_Ypos, app.geometry.Titl3_Ypos);
    ASSERT_EQ(Drawn(), (std::vector<std::string>{"Plan"}));
    // Centred on the chart: 4 characters of 15.
    EXPECT_EQ(dc.texts()[0].pos, (Point{5000 - 30, 890 - 20 - 30}));
}

TEST_F(TitlesTest, TitleLinesStackFromTheBottomUp) {
    ChartFormat& f = app.format;
    f.Titl1 = "AAA";
    f.Titl2 = "BB";
    f.Titl3 = "C";
    f.Titl1_Color = 2;
    f.Titl_Just = 0;
    app.geometry.Titl3_Ypos = 890;
    PutTitle(app, dc);
    const std::vector<TextOp> t = dc.texts();
    ASSERT_EQ(Drawn(), (std::vector<std::string>{"C", "BB", "AAA"}));
    EXPECT_EQ(t[0].pos, (Point{500, 890 - 20 - 16}));
    EXPECT_EQ(app.geometry.Titl2_Ypos, 890 - 16);
    EXPECT_EQ(t[1].pos, (Point{500, 874 - 20 - 20}));
    EXPECT_EQ(app.geometry.Titl1_Ypos, 874 - 20);
    EXPECT_EQ(t[2].pos, (Point{500, 854 - 20 - 30}));
    EXPECT_EQ(t[2].font, FontOf(30));
    EXPECT_EQ(t[2].color, kRed);
    EXPECT_EQ(t[0].color, platform::kBlack);
}

TEST_F(TitlesTest, WithoutPageNumberAndDateTheLowestTitleEndsJustAboveTheHeadings) {
    app.format.Titl2 = "Only";
    app.format.Titl_Just = 2;
    app.geometry.Titl3_Ypos = 1000;  // gety(MAJ_TOP), as the pass sets it
    PutTitle(app, dc);
    const TextOp t = dc.texts().at(0);
    EXPECT_EQ(t.pos.y + 20, 1000 - 20);
    EXPECT_EQ(t.pos.x, 9500 - 40);  // right-aligned at CHART_RT
}

TEST_F(TitlesTest, BrokenJustificationIsDrawnLeftAndBelowMinusOneStoredAsLeft) {
    app.format.Titl1 = "X";
    app.format.Titl_Just = 5;
    PutTitle(app, dc);
    EXPECT_EQ(dc.texts().at(0).pos.x, 500);
    EXPECT_EQ(app.format.Titl_Just, 5);
    app.format.Titl_Just = -4;
    PutTitle(app, dc);
    EXPECT_EQ(app.format.Titl_Just, 0);
}

TEST_F(TitlesTest, ColumnHeadingLinesStandJustAboveTheTaskLines) {
    ChartFormat& f = app.format;
    f.ColHead1A = "Task";
    PutColHead(app, dc, kDrawNormal, 1);
    // Centred on the description column (1500 to 3500), "Task" 20 wide, 10 high.
    const int yb = 1500 - 20 - 10;
    EXPECT_EQ(dc.texts().at(0).pos, (Point{2500 - 10, yb - 20}));

    dc.clear();
    f.ColHead1B = "Name";
    PutColHead(app, dc, kDrawNormal, 1);
    ASSERT_EQ(Drawn(), (std::vector<std::string>{"Task", "Name"}));
    EXPECT_EQ(dc.texts()[0].pos, (Point{2490, yb - 20 - 10}));
    EXPECT_EQ(dc.texts()[1].pos, (Point{2490, yb}));
}

TEST_F(TitlesTest, ColumnHeadingsBelongToTheirColumns) {
    ChartFormat& f = app.format;
    f.OptCol1_Width = 1.0f;
    f.OptCol2_Width = 1.0f;
    f.ColHead2A = "Opt1";
    f.ColHead3A = "Opt2";
    PutColHead(app, dc, kDrawNormal, 2);
    PutColHead(app, dc, kDrawNormal, 3);
    ASSERT_EQ(Drawn(), (std::vector<std::string>{"Opt1", "Opt2"}));
    EXPECT_EQ(dc.texts()[0].pos.x, 1000 - 10);
    EXPECT_EQ(dc.texts()[1].pos.x, 9000 - 10);
}

TEST_F(TitlesTest, ColumnHeadingsWithoutAFirstLineOrWithoutAColumnAreNotDrawn) {
    ChartFormat& f = app.format;
    f.ColHead1B = "Second only";
    f.ColHead2A = "No column";
    f.OptCol1_Width = 0.0f;
    f.ColHead3A = "Negative";
    f.OptCol2_Width = -1.0f;
    for (int heading = 1; heading <= 3; ++heading) PutColHead(app, dc, kDrawNormal, heading);
    EXPECT_TRUE(dc.texts().empty());
}

TEST_F(TitlesTest, ColumnHeadingColours) {
    ChartFormat& f = app.format;
    f.ColHead1A = "Task";
    f.GlobalText_Color = 6;
    f.ColHead1_Color = 99;
    PutColHead(app, dc, kDrawNormal, 1);
    EXPECT_EQ(dc.texts().back().color, kBlue);  // the chart's text colour
    f.ColHead1_Color = 13;
    PutColHead(app, dc, kDrawNormal, 1);
    EXPECT_EQ(dc.texts().back().color, platform::kBlack);
    f.ColHead1_Color = 2;
    f.Background_Color = 31;  // stored back as white
    PutColHead(app, dc, kDrawNormal, 1);
    EXPECT_EQ(dc.texts().back().color, kRed);
    EXPECT_EQ(dc.texts().back().bkColor, platform::kWhite);
    EXPECT_EQ(f.Background_Color, 0);
    // Highlighted: white on black; the background mode is left as the context has it.
    dc.setBkMode(platform::BkMode::Transparent);
    PutColHead(app, dc, kColHeadHighlighted, 1);
    EXPECT_EQ(dc.texts().back().color, platform::kWhite);
    EXPECT_EQ(dc.texts().back().bkColor, platform::kBlack);
    EXPECT_EQ(dc.texts().back().bkMode, platform::BkMode::Transparent);
}

TEST_F(TitlesTest, MetafileOutputMeasuresOnTheReferenceContext) {
    platform::testing::RecordingContext reference;
    app.device.hdctyp = kOutMetafile;
    app.device.hDCdum = &reference;
    app.format.ColHead1A = "Task";
    PutColHead(app, dc, kDrawNormal, 1);
    EXPECT_EQ(reference.font(), FontOf(10));
    EXPECT_TRUE(reference.texts().empty());
    EXPECT_EQ(dc.texts().size(), 1u);
}

// Highlights draw with a font made for the screen: with no catalogue that is the system font,
// which the pass fonts are set to here so that both stand in the same place.
class TitleHighlightTest : public TitlesTest {
  protected:
    TitleHighlightTest() {
        app.objects.hTitl1Font = StockSystemFont();
        app.objects.hColHead1Font = FontOf(16);  // as high as the system font
        app.format.Titl1 = "Plan";
        app.format.ColHead1A = "Task";
        app.geometry.Titl3_Ypos = 890;
    }
    platform::testing::RecordingContext screen;
};

TEST_F(TitleHighlightTest, HighlightedTitleCoversTheLineAsDrawn) {
    PutTitle(app, dc);
    app.view.nVscrollPos = 1;
    HiliteTitl1(app, &screen, kDrawHighlighted);
    const TextOp drawn = dc.texts().at(0);
    const TextOp lit = screen.texts().at(0);
    EXPECT_EQ(lit.text, "Plan");
    EXPECT_EQ(lit.pos, (Point{drawn.pos.x, drawn.pos.y - 16}));
    EXPECT_EQ(lit.color, platform::kWhite);
    EXPECT_EQ(lit.bkColor, platform::kBlack);
    EXPECT_EQ(lit.bkMode, platform::BkMode::Opaque);

    app.format.Titl1_Color = 2;
    HiliteTitl1(app, &screen, kDrawNormal);
    EXPECT_EQ(screen.texts().back().color, kRed);
    EXPECT_EQ(screen.texts().back().bkMode, platform::BkMode::Opaque);
}

TEST_F(TitleHighlightTest, EmptyTitlesAndMissingContextsDrawNothing) {
    HiliteTitl2(app, &screen, kDrawHighlighted);
    HiliteTitl1(app, nullptr, kDrawHighlighted);
    HiliteCol2Head(app, &screen, kColHeadHighlighted);  // no optional column
    HiliteCol1Head(app, nullptr, kColHeadHighlighted);
    EXPECT_TRUE(screen.texts().empty());
}

TEST_F(TitleHighlightTest, HighlightedColumnHeadingIsWhiteOnBlackWhereThePassDrewIt) {
    PutColHead(app, dc, kDrawNormal, 1);
    HiliteCol1Head(app, &screen, kColHeadHighlighted);
    const TextOp lit = screen.texts().at(0);
    EXPECT_EQ(lit.pos, dc.texts().at(0).pos);
    EXPECT_EQ(lit.color, platform::kWhite);
    EXPECT_EQ(lit.bkColor, platform::kBlack);
    EXPECT_EQ(lit.font, StockSystemFont());
    // The pass's font is left as it was.
    EXPECT_EQ(app.objects.hColHead1Font, FontOf(16));
}

}  // namespace
}  // namespace korvane::titles_test
