// The labels beside chart symbols: the placement codes with their chart defaults, the date's
// display forms in the three date orders, and where PlotSym puts the date and the text in
// every placement.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "drawing/makefnts.h"
#include "drawing/plotsym.h"
#include "shell/columinf.h"
#include "symbols_fixture.h"
#include "timescale/getxy.h"
#include "timescale/symd.h"

namespace korvane::symbols_test {
namespace {

SymRec DatedSymbol(int month, int day, int year, int hour = 12) {
    SymRec sym;
    sym.Sym_Date = DateRec{static_cast<std::int16_t>(month), static_cast<std::int16_t>(day),
                           static_cast<std::int16_t>(year), 0};
    sym.Sym_Hour = static_cast<std::int16_t>(hour);
    return sym;
}

TEST(SymDateText, FormsFollowTheDateOrderAndTheSeparator) {
    struct Case {
        int form;
        int order;
        const char* sep;
        const char* text;
    };
    // Form 0 is the day, 1 month and day, 2 the full date, 3 month and year, 4 the month and -1
    // the hour. Order 0 puts the month first, 1 the day and 2 the year, so form 2 gives 3/7/95,
    // 7/3/95 or 95/3/7. Of the separator "-." just the dash is used, an empty separator becomes a
    // slash, and the unknown forms 5 and -2 give an empty text.
    const Case cases[] = {
        {0, 0, "/", "7"},       {1, 0, "/", "3/7"},    {2, 0, "/", "3/7/95"}, {3, 0, "/", "3/95"},
        {4, 0, "/", "3"},       {1, 1, "/", "7/3"},    {2, 1, "/", "7/3/95"}, {3, 1, "/", "3/95"},
        {1, 2, "/", "3/7"},     {2, 2, "/", "95/3/7"}, {3, 2, "/", "95/3"},   {0, 2, "/", "7"},
        {2, 0, "-.", "3-7-95"}, {2, 0, "", "3/7/95"},  {-1, 0, "/", "18"},    {5, 0, "/", ""},
        {-2, 0, "/", ""},
    };
    // Day, month, year and hour all differ, so a form that read the wrong field would show a wrong
    // number.
    const SymRec sym = DatedSymbol(3, 7, 1995, 18);
    for (const Case& c : cases) {
        ChartFormat format;
        format.DefaultSymDate_Type = static_cast<std::int16_t>(c.form);
        IntlSettings intl;
        intl.DateFmt = c.order;
        intl.DateSep = c.sep;
        EXPECT_EQ(SymDateText(format, intl, sym), c.text)
            << "form " << c.form << " order " << c.order << " separator '" << c.sep << "'";
    }
}

TEST(SymDateText, YearsShowTheirLastTwoDigitsWithoutLeadingZero) {
    ChartFormat format;
    format.DefaultSymDate_Type = kDateFormMonthDayYear;
    IntlSettings intl;
    // The year's last two digits are printed as a plain number: 2005 gives 5 and 2000 gives 0, not
    // 05 and 00.
    EXPECT_EQ(SymDateText(format, intl, DatedSymbol(11, 30, 2005)), "11/30/5");
    EXPECT_EQ(SymDateText(format, intl, DatedSymbol(1, 2, 2000)), "1/2/0");
}

TEST(LabelCodes, NegativeCodesTakeTheChartDefaultsAndBrokenOnesTheStartUpValues) {
    ChartFormat format;
    format.DefaultSymDate_Disp = 0;
    format.DefaultSymDate_Just = 2;
    format.DefaultSymText_Disp = 1;
    format.DefaultSymText_Just = 0;
    SymRec sym;  // every code -1
    // The four values are the date's placement and justification, then the text's placement and
    // justification.
    EXPECT_EQ(LabelCodes(format, sym), (SymbolLabelCodes{0, 2, 1, 0}));

    sym.Date_Disp = 3;
    sym.Date_Just = 0;
    sym.Text_Disp = 2;
    sym.Text_Just = 1;
    EXPECT_EQ(LabelCodes(format, sym), (SymbolLabelCodes{3, 0, 2, 1}));

    sym.Date_Disp = 4;  // out of range: the start-up default "below"
    sym.Text_Just = 7;  // the start-up "centre"
    format.DefaultSymText_Disp = 9;
    sym.Text_Disp = -1;  // the chart default is broken too: "above"
    // The codes fall back independently: the valid Date_Just 0 survives beside a broken Date_Disp,
    // while Text_Disp takes two steps, from -1 to the chart's 9 and from there to the start-up 0.
    EXPECT_EQ(LabelCodes(format, sym), (SymbolLabelCodes{2, 0, 0, 1}));
}

// PlotSym's labels on the test page: the symbol in the middle of the schedule on line 2.
class SymbolLabelsTest : public ChartDrawingTest {
  protected:
    SymbolLabelsTest() {
        // AddSymbol stores the record without a position; the layout after it sets the Dev_X that
        // SymbolX reads.
        slot = AddSymbol(2, Jan(15), 0);
        Relayout();
        rc.clear();
    }

    void Plot(int mode = kPlotSymNormal) {
        // Clearing first makes the indices and counts of rc.texts() refer to this one pass.
        rc.clear();
        PlotSym(app, 2, slot, mode);
    }

    int LineMid() const { return Line(app.stores, 2).line_mid; }
    int SymbolX() const { return SymLink(app.stores, SymbolAt(app.stores, 2, slot)).Dev_X; }

    // The measures of the symbol text font on the recorder.
    platform::Size Extent(const std::string& text) {
        // The extent depends on the selected font, so the symbol's text font goes in first. It
        // stays selected afterwards, which matters to a test that compares the output's font.
        rc.selectFont(*SymbolTextFont(app, SymIn(2, slot)));
        return rc.textExtent(text);
    }

    int slot = 0;
};

TEST_F(SymbolLabelsTest, TheDateStandsAtEveryPlacementAndJustification) {
    app.format.DefaultSymText_Disp = kLabelHidden;
    // The height comes from a fixed sample, the width from the date text itself.
    const int h = Extent("AAAA").cy;
    const int w = Extent("1/15").cx;
    const int L = LineMid();
    const int X = SymbolX();
    // 120 logical units above or below the centre at symbol size 1, 100 beside it.
    const int tops[] = {L - 120 - h, L - h / 2, L + 120};
    // Both arrays are indexed by the label codes: above, beside, below and left, centred, right.
    // With X = 1000 and a date 40 wide, the left edges are 860, 980 and 1100; the first leaves the
    // date's right edge 100 units short of the centre.
    const int lefts[] = {X - 100 - w, X - w / 2, X + 100};
    for (int disp = 0; disp <= 2; ++disp) {
        for (int just = 0; just <= 2; ++just) {
            SymIn(2, slot).Date_Disp = static_cast<std::int16_t>(disp);
            SymIn(2, slot).Date_Just = static_cast<std::int16_t>(just);
            Plot();
            ASSERT_EQ(rc.texts().size(), 1u) << disp << "/" << just;
            EXPECT_EQ(rc.texts()[0].text, "1/15");
            EXPECT_EQ(rc.texts()[0].pos, (Point{lefts[just], tops[disp]}))
                << "placement " << disp << " justification " << just;
        }
    }
    SymIn(2, slot).Date_Disp = kLabelHidden;
    Plot();
    EXPECT_TRUE(rc.texts().empty());
}

TEST_F(SymbolLabelsTest, TheTextFollowsItsOwnPlacementAndTheChartDefaults) {
    ASSERT_EQ(PutSymText(app, SymbolAt(app.stores, 2, slot), "Review"), 1);
    const int h = Extent("AAAA").cy;
    const int L = LineMid();
    const int X = SymbolX();

    // Start-up defaults: the text centred above, the date centred below.
    Plot();
    ASSERT_EQ(rc.texts().size(), 2u);
    EXPECT_EQ(rc.texts()[0].text, "1/15");
    EXPECT_EQ(rc.texts()[0].pos, (Point{X - Extent("1/15").cx / 2, L + 120}));
    EXPECT_EQ(rc.texts()[1].text, "Review");
    EXPECT_EQ(rc.texts()[1].pos, (Point{X - Extent("Review").cx / 2, L - 120 - h}));
    // The text is opaque even in normal mode, whereas the date is transparent there.
    EXPECT_EQ(rc.texts()[1].bkMode, platform::BkMode::Opaque);

    // Its own codes: beside it, starting right of it.
    SymIn(2, slot).Text_Disp = kLabelMiddle;
    SymIn(2, slot).Text_Just = kLabelRight;
    Plot();
    ASSERT_EQ(rc.texts().size(), 2u);
    EXPECT_EQ(rc.texts()[1].pos, (Point{X + 100, L - h / 2}));

    SymIn(2, slot).Text_Disp = kLabelHidden;
    Plot();
    EXPECT_EQ(rc.texts().size(), 1u);
}

TEST_F(SymbolLabelsTest, LabelGapsGrowWithTheSymbolSize) {
    app.format.Sym_Size = 1.5;
    app.format.DefaultSymText_Disp = kLabelHidden;
    Relayout();
    SymIn(2, slot).Date_Disp = kLabelBelow;
    SymIn(2, slot).Date_Just = kLabelRight;
    Plot();
    ASSERT_EQ(rc.texts().size(), 1u);
    // The gaps of 100 beside and 120 below are multiplied by the size 1.5, giving 150 and 180.
    EXPECT_EQ(rc.texts()[0].pos, (Point{SymbolX() + 150, LineMid() + 180}));
}

TEST_F(SymbolLabelsTest, TheHourFormShowsTheSymbolsHour) {
    app.format.DefaultSymDate_Type = kDateFormHour;
    app.format.DefaultSymText_Disp = kLabelHidden;
    SymIn(2, slot).Sym_Hour = 9;
    // The hour also shifts the symbol within its day, so the page is laid out again before
    // drawing.
    Relayout();
    Plot();
    ASSERT_EQ(rc.texts().size(), 1u);
    EXPECT_EQ(rc.texts()[0].text, "9");
}

TEST_F(SymbolLabelsTest, TheLabelColoursFollowTheMode) {
    app.format.DefaultSymText_Disp = kLabelHidden;
    app.format.GlobSymText_Color = 6;

    Plot(kPlotSymNormal);
    ASSERT_EQ(rc.texts().size(), 1u);
    EXPECT_EQ(rc.texts()[0].color, kBlue);
    EXPECT_EQ(rc.texts()[0].bkMode, platform::BkMode::Transparent);

    Plot(kPlotSymHighlight);
    ASSERT_EQ(rc.texts().size(), 1u);
    EXPECT_EQ(rc.texts()[0].color, kWhite);
    EXPECT_EQ(rc.texts()[0].bkColor, kBlack);
    EXPECT_EQ(rc.texts()[0].bkMode, platform::BkMode::Opaque);

    // Opaque mode fills the box behind the letters, so the restored label covers the dark box that
    // highlighting drew.
    Plot(kPlotSymDehighlight);
    ASSERT_EQ(rc.texts().size(), 1u);
    EXPECT_EQ(rc.texts()[0].color, kBlue);
    EXPECT_EQ(rc.texts()[0].bkMode, platform::BkMode::Opaque);

    // The chart's label colour is still palette index 6; the device's colour count alone turns it
    // black.
    app.device.Num_Colors = 2;  // a two-colour device: black on white
    Plot(kPlotSymDehighlight);
    ASSERT_EQ(rc.texts().size(), 1u);
    EXPECT_EQ(rc.texts()[0].color, kBlack);
    EXPECT_EQ(rc.texts()[0].bkColor, kWhite);
}

// The highlight and any rule about neighbouring labels read the placement PlotSym draws from,
// without drawing and without changing the output's font.
TEST_F(SymbolLabelsTest, TheLabelsAreAValueThatPlotSymDraws) {
    ASSERT_EQ(PutSymText(app, SymbolAt(app.stores, 2, slot), "Review"), 1);
    SymIn(2, slot).Text_Just = kLabelLeft;
    // The font is read after the last set-up step and before the lookup, so a difference could
    // come from the lookup alone.
    const platform::Font before = rc.font();
    const std::optional<SymbolLabels> labels = SymbolLabelsAt(app, 2, slot);
    ASSERT_TRUE(labels && labels->date && labels->text);
    EXPECT_EQ(rc.font(), before);
    EXPECT_TRUE(rc.texts().empty());

    // Both modes must use the same positions, or a highlight would land beside the label it is
    // meant to cover.
    for (int mode : {kPlotSymNormal, kPlotSymHighlight}) {
        Plot(mode);
        ASSERT_EQ(rc.texts().size(), 2u);
        EXPECT_EQ(rc.texts()[0].text, labels->date->text);
        EXPECT_EQ(rc.texts()[0].pos, (Point{labels->date->left, labels->date->top}));
        EXPECT_EQ(rc.texts()[1].text, labels->text->text);
        EXPECT_EQ(rc.texts()[1].pos, (Point{labels->text->left, labels->text->top}));
        // Left justification fixes the label's right edge: left plus width ends 100 units before
        // the symbol's centre.
        EXPECT_EQ(labels->text->left + labels->text->width, SymbolX() - 100);
    }

    SymIn(2, slot).Date_Disp = kLabelHidden;
    const std::optional<SymbolLabels> textOnly = SymbolLabelsAt(app, 2, slot);
    ASSERT_TRUE(textOnly);
    EXPECT_FALSE(textOnly->date);
    // The earlier labels value was taken while the date was shown, so equality means that hiding
    // the date does not move the text.
    EXPECT_EQ(textOnly->text, labels->text);
    EXPECT_FALSE(SymbolLabelsAt(app, 2, slot + 1));  // an empty slot
}

TEST(SeparateSymbolLabels, ADateAndTextSharingAPlacementAboveOrBesideAreParted) {
    struct Case {
        int date, text, dateAfter, textAfter;
    };
    // Two labels above send the date to the middle, and two in the middle send the text above.
    // Both clashes end with the text above and the date beside. Labels that are both below, both
    // hidden or already apart keep their codes.
    const Case cases[] = {
        {kLabelAbove, kLabelAbove, kLabelMiddle, kLabelAbove},
        {kLabelMiddle, kLabelMiddle, kLabelMiddle, kLabelAbove},
        {kLabelBelow, kLabelBelow, kLabelBelow, kLabelBelow},
        {kLabelHidden, kLabelHidden, kLabelHidden, kLabelHidden},
        {kLabelAbove, kLabelBelow, kLabelAbove, kLabelBelow},
    };
    for (const Case& c : cases) {
        ChartFormat format;
        format.DefaultSymDate_Disp = static_cast<std::int16_t>(c.date);
        format.DefaultSymText_Disp = static_cast<std::int16_t>(c.text);
        SeparateSymbolLabels(format);
        EXPECT_EQ(format.DefaultSymDate_Disp, c.dateAfter) << c.date << "/" << c.text;
        EXPECT_EQ(format.DefaultSymText_Disp, c.textAfter) << c.date << "/" << c.text;
    }
}

}  // namespace
}  // namespace korvane::symbols_test
