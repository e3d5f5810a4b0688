// The title block in the page layout: the heights of the pass fonts (FontTextHeights) give the
// title block its room, which pushes the date headings down, and the column-heading band that
// stands in for the headings when none are shown at the top.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/font.h"
#include "drawing/graffont.h"
#include "drawing/text_heights.h"
#include "timescale/grafcalc.h"
#include "timescale/grid.h"
#include "timescale/grtopinf.h"
#include "titles_fixture.h"

namespace korvane::titles_test {
namespace {

// A recording context that counts how often text is measured on it.
class CountingContext : public platform::testing::RecordingContext {
  public:
    platform::Size textExtent(std::string_view text) override {
        ++extents;
        return RecordingContext::textExtent(text);
    }
    int extents = 0;
};

// The start-up page (11 x 8.5 inches, RawTopMargin 294) with the pass fonts at known heights.
class TitleLayoutTest : public TitlesTest {
  protected:
    TitleLayoutTest() {
        LayoutPage(app);
        DrawingObjects& o = app.objects;
        o.hPnumFont = FontOf(12);
        o.hCurdFont = FontOf(12);
        o.hTitl1Font = FontOf(40);
        o.hTitl2Font = FontOf(30);
        o.hTitl3Font = FontOf(20);
        for (auto& font : o.hDateLabFont) font = FontOf(20);
        o.hColHead1Font = FontOf(14);
        o.hColHead2Font = FontOf(20);
    }

    void Layout() {
        FontTextHeights heights(app, dc);
        CalcTitleArea(app, heights);
        CalcGrid(app, heights);
    }
};

TEST_F(TitleLayoutTest, TitleLinesPushTheDateHeadingsDown) {
    Layout();
    EXPECT_EQ(app.geometry.MAJ_TOP, 12 + 500);  // the page-number row only
    EXPECT_EQ(app.geometry.TopGridPos[0], 512 + 30);

    app.format.Titl1 = "Plan";
    Layout();
    EXPECT_EQ(app.geometry.MAJ_TOP, 40 + 50 + 12 + 500);
    EXPECT_EQ(app.geometry.TopGridPos[0], 602 + 30);

    app.format.Titl3 = "Sub";
    Layout();
    EXPECT_EQ(app.geometry.MAJ_TOP, 40 + 50 + 20 + 50 + 12 + 500);
    EXPECT_EQ(app.geometry.THRD_BOT, 672 + 3 * 30);
}

TEST_F(TitleLayoutTest, HeadingsAndTitlesOfAPassStandOnEitherSideOfTheTitleBlock) {
    app.format.Titl1 = "Plan";
    Layout();
    app.objects.hThinFramePen = platform::Pen{};
    DoGrid(app, dc);
    // The year of the first row: 602 + 20 / 9 + (30 - 20) / 2.
    const std::vector<std::string> drawn = Drawn();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn[0], "2000");
    EXPECT_EQ(dc.texts()[0].pos.y, 609);

    dc.clear();
    app.geometry.Titl3_Ypos = static_cast<std::int16_t>(app.geometry.MAJ_TOP);
    PutPageNo(app, dc);
    PutTitle(app, dc);
    const platform::testing::TextOp title = dc.texts().back();
    EXPECT_EQ(title.text, "Plan");
    EXPECT_EQ(title.pos.y, 602 - 100 - 12 - 20 - 40);
    EXPECT_LT(title.pos.y + 40, app.geometry.MAJ_TOP);
}

TEST_F(TitleLayoutTest, WithoutPageNumberAndDateTheTitleBlockHasOnlyItsMargin) {
    app.format.bPageNo = 0;
    app.format.bCurDate = 0;
    Layout();
    EXPECT_EQ(app.geometry.MAJ_TOP, 500);
}

TEST_F(TitleLayoutTest, ColumnHeadingsMakeTheirBandOnlyWithoutTopDateHeadings) {
    app.format.ColHead1A = "Task";
    Layout();
    EXPECT_EQ(app.geometry.THRD_BOT, 512 + 3 * 30);  // the heading rows, no band

    app.format.Date_Heading_Top = 0;
    Layout();
    EXPECT_EQ(app.geometry.THRD_BOT, 512 + 14);
    app.format.ColHead1B = "Name";
    Layout();
    EXPECT_EQ(app.geometry.THRD_BOT, 512 + 28);

    // The heading's lines stand above the top of the task lines.
    PutColHead(app, dc, kDrawNormal, 1);
    const int yb = 540 - 20 - 14;
    ASSERT_EQ(Drawn(), (std::vector<std::string>{"Task", "Name"}));
    EXPECT_EQ(dc.texts()[0].pos.y, yb - 20 - 14);
    EXPECT_EQ(dc.texts()[1].pos.y, yb);
}

TEST_F(TitleLayoutTest, AFontNotMadeForThePassIsMadeFromItsStyle) {
    app.device.hdctyp = kOutScreen;
    FontList(app);
    app.objects.hPnumFont.reset();
    const FontHandle expected = DoFont(app, app.format.Pnum_Font, app.format.Pnum_BoldItal,
                                       app.format.Pnum_Size, app.format.Pnum_Under);
    ASSERT_TRUE(expected.has_value());
    platform::testing::RecordingContext probe;
    probe.selectFont(*expected);
    const platform::Font before = dc.font();
    FontTextHeights heights(app, dc);
    EXPECT_EQ(heights.pageNumberHeight(), probe.textExtent("AAAA").cy);
    EXPECT_GT(heights.pageNumberHeight(), 0);
    EXPECT_EQ(dc.font(), before);  // the context's own font is put back
}

TEST_F(TitleLayoutTest, MetafileOutputIsMeasuredOnTheReferenceContext) {
    CountingContext output;
    CountingContext reference;
    app.device.hdctyp = kOutClipboard;
    app.device.hDCdum = &reference;
    FontTextHeights heights(app, output);
    EXPECT_EQ(heights.titleHeight(1), 40);
    EXPECT_EQ(heights.headingHeight(2), 20);
    EXPECT_EQ(heights.columnHeadingHeight(2), 20);
    EXPECT_EQ(heights.curDateHeight(), 12);
    EXPECT_EQ(output.extents, 0);
    EXPECT_EQ(reference.extents, 4);
    EXPECT_EQ(heights.headingHeight(4), 0);
    EXPECT_EQ(heights.titleHeight(0), 0);
}

}  // namespace
}  // namespace korvane::titles_test
