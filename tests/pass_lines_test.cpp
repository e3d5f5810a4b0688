// What a pass draws of the page's lines: the repaint classification and what each kind of
// repaint draws, the description and optional column texts, the lines redrawn after a scroll,
// pagination beyond the last page and the line limit.
#include <gtest/gtest.h>

#include <set>

#include "pass_fixture.h"
#include "platform/testing/test_printer_info.h"

namespace korvane::pass_test {
namespace {

// ---- classification ----

struct RepaintCase {
    const char* what;
    Rect update;
    // Vertical scroll in cells of 16 pixels, as nVscrollPos holds it: 10 moves the page up by 160.
    int scrollRows;
    std::int16_t expected;
};

class ClassifyTest : public PassTest, public ::testing::WithParamInterface<RepaintCase> {};

// Headings from 100 to 200, task area from 200 to 800 (window pixels at no scroll).
TEST_P(ClassifyTest, RepaintIsClassifiedByWhatItCovers) {
    const RepaintCase c = GetParam();
    OutputDevice& dev = app.device;
    // Factors of 1 make logical units and pixels the same, so the page edges set below can be
    // compared with the update rectangle as plain numbers.
    dev.factimx = dev.facdivx = dev.factimy = dev.facdivy = 1;
    app.geometry.MAJ_TOP = 100;
    app.geometry.THRD_BOT = 200;
    app.geometry.GRAPH_BOT = 800;
    app.view.nVscrollPos = static_cast<std::int16_t>(c.scrollRows);
    app.pass.UpdateRect = c.update;
    EXPECT_EQ(ClassifyRepaint(app), c.expected) << c.what;
}

// In the scrolled case, window pixels 100 to 300 plus 160 of scroll are 260 to 460 on the page,
// inside the task area from 200 to 800. Without the scroll the same rectangle would start in the
// headings.
INSTANTIATE_TEST_SUITE_P(
    Regions, ClassifyTest,
    ::testing::Values(
        RepaintCase{"whole client area", {0, 0, 1000, 700}, 0, kRedrawAll},
        RepaintCase{"above the task area", {0, 0, 1000, 150}, 0, kRedrawHeadings},
        RepaintCase{"headings and the top lines", {0, 150, 1000, 300}, 0, kRedrawHeadingsAndTop},
        RepaintCase{"title block to below the task area", {0, 50, 1000, 900}, 0, kRedrawAll},
        RepaintCase{"inside the task area", {0, 300, 1000, 500}, 0, kRedrawTaskArea},
        RepaintCase{"below the task area", {0, 850, 1000, 900}, 0, kRedrawLegend},
        RepaintCase{"across the task area's bottom", {0, 700, 1000, 900}, 0, kRedrawAll},
        RepaintCase{
            "scrolled: headings now above the window", {0, 100, 1000, 300}, 10, kRedrawTaskArea}));

// ---- what each repaint draws ----

class RepaintTest : public PassTest {
  protected:
    // Each part of the page gets a text of its own, so the tests can tell from the recorded texts
    // which parts a repaint drew. LegEnts is the index of the last legend entry, so 0 means one
    // entry.
    RepaintTest() {
        app.format.Legend_Ht = 1.0;
        app.format.Titl1 = "Project Plan";
        SetDescription(0, "Design");
        app.view.LegEnts = 0;
        app.format.EachLeg_Text[0] = "Milestone key";
        Pass();  // lays the page out once, as the window's first paint does
    }
    // How often the legend's entry was drawn by the last pass.
    std::size_t Legends() const { return TextsContaining("Milestone key").size(); }
    bool DrewDescription() const { return !TextsContaining("Design").empty(); }
    bool DrewTitle() const { return !TextsContaining("Project Plan").empty(); }
};

TEST_F(RepaintTest, FullRepaintDrawsEverything) {
    Pass();
    EXPECT_TRUE(DrewDescription());
    EXPECT_TRUE(DrewTitle());
    EXPECT_EQ(Legends(), 1u);
}

TEST_F(RepaintTest, LegendStripDrawsFrameGridsLegendAndCurrentDateLineButNoLineOrHeading) {
    const PageGeometry& g = app.geometry;
    // Two pixels below the task area's bottom edge keep the strip clear of it; a strip across that
    // edge would be a full repaint.
    const int legendTop = Y(g.GRAPH_BOT) + 2;
    Pass(Rect{0, legendTop, 1000, legendTop + 40});
    EXPECT_EQ(app.view.RedrawType, 0);  // reset by the end of the pass
    EXPECT_FALSE(DrewDescription());
    EXPECT_FALSE(DrewTitle());
    EXPECT_EQ(Legends(), 1u);
    EXPECT_FALSE(dc.ops<RectOp>().empty());  // the frame
    const int x = g.Cum_CurdPos;
    EXPECT_EQ(LinesBetween({x, Y(g.THRD_BOT)}, {x, Y(g.GRAPH_BOT)}).size(), 1u);
}

TEST_F(RepaintTest, TaskAreaRepaintRedrawsTheLinesButNotTheTitleOrLegend) {
    const PageGeometry& g = app.geometry;
    // Five pixels of inset at both ends keep the rectangle off the headings and the legend, either
    // of which would change the kind of repaint.
    Pass(Rect{0, Y(g.THRD_BOT) + 5, 1000, Y(g.GRAPH_BOT) - 5});
    EXPECT_TRUE(DrewDescription());
    EXPECT_FALSE(DrewTitle());
    EXPECT_EQ(Legends(), 0u);
}

TEST_F(RepaintTest, HeadingRepaintRedrawsTheTitleButNoLine) {
    const PageGeometry& g = app.geometry;
    Pass(Rect{0, 0, 1000, Y(g.THRD_BOT) - 1});
    EXPECT_FALSE(DrewDescription());
    EXPECT_TRUE(DrewTitle());
    EXPECT_EQ(Legends(), 0u);
}

// ---- column texts ----

TEST_F(PassTest, ShortDescriptionIsPaddedToTenAndCentredOnItsRow) {
    SetDescription(2, "Design");
    Pass();
    const std::vector<TextOp> texts = TextsContaining("Design");
    ASSERT_EQ(texts.size(), 1u);
    const TextOp& t = texts[0];
    EXPECT_EQ(t.text, "Design    ");
    const int h = std::abs(t.font.height);
    // The box starts a little over one text height above the row's middle and has room for two
    // lines. For a height of 20, top is line_mid - 22, bottom is top + 42, and the single line is
    // centred at top + (42 - 20) / 2 = top + 11.
    const int top = Line(app.stores, 2).line_mid - h - h / 10;
    const int bottom = top + 2 * h + h / 8;
    const int left = X(app.geometry.COL1_LEFT + 50);
    EXPECT_EQ(t.pos, (Point{left, top + (bottom - top - h) / 2}));
    EXPECT_EQ(t.font, *app.objects.hDescFont);
    // Clipped to its column box within the repaint.
    EXPECT_EQ(t.clip, (Rect{left, top, X(app.geometry.COL1_RT - 50), bottom}));
    EXPECT_EQ(t.color, platform::kBlack);
    EXPECT_EQ(t.bkMode, platform::BkMode::Transparent);
}

TEST_F(PassTest, DescriptionWithALineBreakStandsFromTheTopOfItsBox) {
    SetDescription(1, "Plan\r\nBuild");
    Pass();
    const std::vector<TextOp> first = TextsContaining("Plan");
    const std::vector<TextOp> second = TextsContaining("Build");
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    const int h = std::abs(first[0].font.height);
    const int top = Line(app.stores, 1).line_mid - h - h / 10;
    const int left = X(app.geometry.COL1_LEFT + 50);
    EXPECT_EQ(first[0].text, "Plan");
    // With two lines there is neither padding nor centring: the first starts at the top of the box
    // and the second one text height lower.
    EXPECT_EQ(first[0].pos, (Point{left, top}));
    EXPECT_EQ(second[0].text, "Build");
    EXPECT_EQ(second[0].pos, (Point{left, top + h}));
    // The cell holds both lines, as the highlight and the edit field show them.
    ASSERT_TRUE(second[0].clip.has_value());
    EXPECT_EQ(second[0].clip->bottom, top + 2 * h + h / 8);
    EXPECT_GE(second[0].clip->bottom, second[0].pos.y + h);
}

TEST_F(PassTest, LineColourAndOwnFontOverrideTheChartsDescriptionStyle) {
    SetDescription(0, "Own colour");
    SetDescription(1, "Bad colour");
    LockTaskData(app);
    Line(app.stores, 0).EachDesc_Color = 4;   // green
    Line(app.stores, 1).EachDesc_Color = 13;  // outside 0-12: the chart's colour
    Line(app.stores, 1).EachDesc_Size = 30;   // its own font
    UnlockTaskData(app);
    app.format.GlobDesc_Color = 6;  // blue
    Pass();
    ASSERT_EQ(TextsContaining("Own colour").size(), 1u);
    EXPECT_EQ(TextsContaining("Own colour")[0].color, (platform::Color{0, 255, 0}));
    const TextOp own = TextsContaining("Bad colour").at(0);
    EXPECT_EQ(own.color, (platform::Color{0, 0, 255}));
    EXPECT_NE(own.font, *app.objects.hDescFont);
    EXPECT_GT(std::abs(own.font.height), std::abs(app.objects.hDescFont->height));
}

TEST_F(PassTest, OptionalColumnsAreWrittenOnlyWhenShown) {
    LockTaskData(app);
    // The texts are stored while both columns have no width, so the first pass shows that having a
    // text is not enough to get it written.
    ASSERT_EQ(PutColumnInfo(app, 2, 0, "Left column"), 1);
    ASSERT_EQ(PutColumnInfo(app, 3, 0, "Right column"), 1);
    UnlockTaskData(app);
    Pass();
    EXPECT_TRUE(TextsContaining("column").empty());

    app.format.OptCol1_Width = 1.0f;
    app.format.OptCol2_Width = 1.0f;
    Pass();
    const PageGeometry& g = app.geometry;
    ASSERT_EQ(TextsContaining("Left column").size(), 1u);
    ASSERT_EQ(TextsContaining("Right column").size(), 1u);
    EXPECT_EQ(TextsContaining("Left column")[0].pos.x, X(g.OPTCOL1_LEFT + 50));
    EXPECT_EQ(TextsContaining("Right column")[0].pos.x, X(g.OPTCOL2_LEFT + 50));
}

TEST_F(PassTest, MetafileWritesAtMostTwoLinesWithoutClipping) {
    platform::testing::TestPrinterInfo printers;
    tp.services.printers = &printers;
    SetDescription(0, "Plan\r\nBuild");
    SetDescription(1, "Test");
    RecordingContext metafile;
    app.device.hdctyp = kOutMetafile;
    app.device.hDCTmp = &metafile;
    int h = 0;
    // The font height is taken in the closing hook, while the pass's own drawing objects are in
    // place. If the hook never runs, h stays 0 and the assertion below stops the test.
    app.pass.hooks.CloseMetafile = [&](AppState& a) { h = std::abs(a.objects.hDescFont->height); };
    PlotMC(app);
    ASSERT_GT(h, 0);
    auto find = [&](const std::string& text) {
        for (const TextOp& t : metafile.texts())
            if (t.text == text) return t;
        ADD_FAILURE() << "no text " << text;
        return TextOp{};
    };
    const int top0 = Line(app.stores, 0).line_mid - h - h / 10;
    const int top1 = Line(app.stores, 1).line_mid - h - h / 10;
    EXPECT_EQ(find("Plan").pos, (Point{getx(app, app.geometry.COL1_LEFT + 50), top0}));
    EXPECT_EQ(find("Build").pos.y, top0 + h);
    // Here the centring uses two plain text heights: (2h - h) / 2 = h / 2, so 10 for a height of
    // 20 where the screen's box gives 11.
    EXPECT_EQ(find("Test      ").pos.y, top1 + h / 2);
    EXPECT_FALSE(find("Test      ").clip.has_value());
}

TEST_F(PassTest, TwoLinesSplitAtTheFirstBreak) {
    const TwoLines none = GetTwoLines("Single");
    EXPECT_EQ(none.line1, "Single");
    EXPECT_EQ(none.line2, "");
    // linecount is 0 for a single line and 1 for two, so it is the index of the last line, not the
    // number of lines.
    EXPECT_EQ(none.linecount, 0);
    const TwoLines two = GetTwoLines("One\r\nTwo\nThree");
    EXPECT_EQ(two.line1, "One");
    // Only the first break splits the text; the later one is dropped and the rest is joined
    // without a blank.
    EXPECT_EQ(two.line2, "TwoThree");
    EXPECT_EQ(two.linecount, 1);
    EXPECT_EQ(GetTwoLines(std::string(100, 'x')).line1.size(), 79u);
}

// ---- which lines ----

class ScrollRepaintTest : public PassTest {
  protected:
    ScrollRepaintTest() {
        for (int line = 0; line <= 6; ++line) SetDescription(line, "Task " + std::to_string(line));
        Pass();
    }
    std::set<int> LinesDrawn() const {
        std::set<int> out;
        for (const TextOp& t : dc.texts())
            if (t.text.rfind("Task ", 0) == 0) out.insert(t.text[5] - '0');
        return out;
    }
};

TEST_F(ScrollRepaintTest, AfterAScrollOnlyTheLinesMeetingTheRepaintAndTheirNeighboursAreDrawn) {
    const int row = Y(static_cast<int>(app.geometry.yinckeep));
    const int mid3 = Line(app.stores, 3).line_top;
    app.pass.bScrolling = true;
    Pass(Rect{0, mid3 - row / 2, 1000, mid3 + row / 2});
    EXPECT_EQ(LinesDrawn(), (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(app.pass.bScrolling);  // cleared by the end of the pass
    // Every line of the page has its position again for hit testing.
    for (int line = 0; line <= 6; ++line) EXPECT_GT(Line(app.stores, line).line_top, 0);

    // The same repaint not caused by scrolling draws every line.
    Pass(Rect{0, mid3 - row / 2, 1000, mid3 + row / 2});
    EXPECT_EQ(LinesDrawn().size(), 7u);
}

TEST_F(ScrollRepaintTest, ScrollRepaintBelowTheLastLineDrawsOnlyTheLastLine) {
    const PageGeometry& g = app.geometry;
    app.pass.bScrolling = true;
    Pass(Rect{0, Y(g.GRAPH_BOT) - 3, 1000, Y(g.GRAPH_BOT) - 1});
    EXPECT_EQ(LinesDrawn(), (std::set<int>{6}));
}

TEST_F(PassTest, PageAfterTheLastShowsTheFirstPagesLines) {
    SetDescription(0, "First line");
    // The seven lines fill one page, so there is no page 4; first_kvn, the index of the first line
    // shown, goes back to 0.
    app.view.CUR_PAGE = 4;
    Pass();
    EXPECT_EQ(app.geometry.first_kvn, 0);
    EXPECT_EQ(TextsContaining("First line").size(), 1u);
}

TEST_F(PassTest, SecondPageDrawsItsOwnLines) {
    ChartStores& st = app.stores;
    st.TaskData.resize(14);
    // SymPtr holds kSlotsPerLine entries for each line, so it has to grow together with TaskData;
    // -1 marks a slot without a symbol.
    st.SymPtr.resize(14 * kSlotsPerLine, -1);
    st.Memory_Lines = 13;
    st.Num_Lines = 13;
    SetDescription(0, "Page one");
    SetDescription(9, "Page two");
    app.view.CUR_PAGE = 2;
    Pass();
    EXPECT_TRUE(TextsContaining("Page one").empty());
    EXPECT_EQ(TextsContaining("Page two").size(), 1u);
    // Lines of other pages have no position on the screen.
    EXPECT_EQ(Line(st, 0).line_top, -1);
    EXPECT_GT(Line(st, 9).line_top, 0);
}

TEST_F(PassTest, ChartOfMoreThan3000LinesIsCutTo3000) {
    ChartStores& st = app.stores;
    st.TaskData.resize(3010);
    st.SymPtr.resize(3010 * kSlotsPerLine, -1);
    st.Memory_Lines = 3009;
    st.Num_Lines = 3009;
    Pass();
    // Num_Lines is the index of the last line: 3009 stood for 3010 lines, and 2999 leaves exactly
    // 3000.
    EXPECT_EQ(st.Num_Lines, 2999);
}

TEST_F(PassTest, ChartWithoutLinesDrawsThePageFurnitureOnly) {
    // The value -1 means no line at all; 0 would still be one line.
    app.stores.Num_Lines = -1;
    Pass();
    EXPECT_FALSE(dc.ops<RectOp>().empty());
    const int x = app.geometry.Cum_CurdPos;
    EXPECT_EQ(LinesBetween({x, Y(app.geometry.THRD_BOT)}, {x, Y(app.geometry.GRAPH_BOT)}).size(),
              1u);
}

}  // namespace
}  // namespace korvane::pass_test
