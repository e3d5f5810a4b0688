// The grid-line dialogs driven headless end to end: Vertical Grid Options, Horizontal Grid
// Options (the chart's default) and Set Task Line Grid Options (the selected lines), their
// owner-drawn samples, their menu commands' flags and redraws, and a line's own grid lines
// through a chart file and the drawing pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/readfil.h"
#include "files/wrfile.h"
#include "pass_fixture.h"
#include "platform/testing/test_dialogs.h"
#include "resources/grid_dialogs.h"
#include "scratch_dir.h"
#include "timescale/grafcalc.h"
#include "timescale/horzgrid.h"
#include "timescale/vertgrid.h"

namespace korvane::pass_test {
namespace {

using platform::testing::DialogScript;
using platform::testing::FillRectOp;

// Runs the grid dialogs without a screen by queuing scripted steps and then checking what they
// leave in the application state. Expect names the dialog template and has to come before the Run
// function that opens it; the read steps fill local variables while the dialog runs, so these are
// checked afterwards. The vertical and chart default dialogs work on app.format and its
// bNeedSaveTemplate flag, the line dialog on the task lines and bNeedSave. In the scripts 1506 is
// OK, which makes Run return 1, and 1507 is Cancel, which makes it return 0.
class GridDialogsTest : public PassTest {
  protected:
    DialogScript& Expect(const char* name) { return tp.dialogs->expect(name); }
    // Requires exactly one invalidation, without a rectangle and with erasing, so a second redraw
    // request fails the check as surely as a missing one.
    bool WholeWindowRedrawn() const {
        return tp.window.invalidated.size() == 1 && !tp.window.invalidated[0].rect &&
               tp.window.invalidated[0].erase;
    }
    LineRec& L(int line) { return Line(app.stores, line); }
    // The order here, type, colour, graph, description and the two optional columns, is the order
    // of the literal lists the tests compare with.
    static std::vector<std::int16_t> GridOf(const LineRec& r) {
        return {r.LineGrid_Type, r.LineGrid_Color,   r.LineGrid_Graph,
                r.LineGrid_Desc, r.LineGrid_OptCol1, r.LineGrid_OptCol2};
    }
};

TEST_F(GridDialogsTest, TemplatesNameTheirControls) {
    const platform::DialogTemplate& v = VertGridTemplate();
    EXPECT_EQ(v.caption, "Vertical Grid Options");
    const std::vector<std::string> kinds = {"Yearly", "FY Yearly", "Quarterly", "Monthly",
                                            "Weekly", "Daily",     "Hourly"};
    // kRows must run in the same order as the captions in kinds, from yearly to hourly.
    for (int k = 0; k < vertgrid_dialog::kKinds; ++k)
        EXPECT_EQ(v.find(vertgrid_dialog::kRows[k].check)->text, kinds[static_cast<size_t>(k)]);
    EXPECT_EQ(HorzGridTemplate().caption, "Horizontal Grid Options");
    EXPECT_EQ(HorzGridTemplate().find(horzgrid_dialog::kReset), nullptr);
    const platform::DialogTemplate& line = HorzGridLineTemplate();
    EXPECT_EQ(line.name, "HORZGRIDLINE");
    EXPECT_EQ(line.caption, "Set Task Line Grid Options");
    // Control numbers have meaning only within one template: 1516 is the reset button here but an
    // owner-drawn line type list in VERTGRID, and 1510 is a check box here but the yearly type
    // list there.
    EXPECT_EQ(line.find(1516)->text, "Reset to Default");
    EXPECT_EQ(line.find(1510)->text, "Opt. Text Col. 1");
    // The style can hold other bits as well, so the owner-draw bits are masked out before the
    // comparison.
    EXPECT_EQ(line.find(1513)->style & platform::control_style::kOwnerDraw,
              platform::control_style::kOwnerDraw);
}

TEST_F(GridDialogsTest, VerticalDialogShowsTheSettingsAndStoresThemOnOk) {
    ChartFormat& f = app.format;
    f.bVertMonthly = 5;  // any non-zero value is on
    // Frequencies are shown as unsigned 16-bit numbers, so a stored -1 appears as 65535. The typed
    // 65535 for the hourly row goes the opposite way and is stored as -1.
    f.VertMonthly_Freq = -1;
    f.VertMonthly_Line = kLineDashed;
    f.VertMonthly_Color = 4;
    f.VertDaily_Color = 40;  // outside the list
    int monthly = 0;
    int monthlyType = -9, monthlyColour = -9, dailyColour = -9;
    std::string monthlyFreq;
    std::vector<std::string> types;
    // The read steps stand before the edits, so the locals hold what the dialog showed on opening
    // and not what was typed later.
    Expect("VERTGRID")
        .readChecked(1503, &monthly)
        .readText(1511, &monthlyFreq)
        .readSel(1512, &monthlyType)
        .readSel(1524, &monthlyColour)
        .readSel(1526, &dailyColour)
        .readList(1510, &types)
        .type(1509, "3")      // yearly
        .type(1513, "")       // quarterly: empty
        .type(1511, "x2")     // monthly: not a number
        .type(1517, "-4")     // daily: not unsigned
        .type(1519, "65535")  // hourly
        .select(1510, 3)
        .select(1524, 0)
        .click(1506);
    EXPECT_EQ(RunVertGridDialog(app), 1);
    EXPECT_EQ(monthly, 1);
    EXPECT_EQ(monthlyFreq, "65535");
    EXPECT_EQ(monthlyType, kLineDashed);
    EXPECT_EQ(monthlyColour, 4);
    EXPECT_EQ(dailyColour, -1);
    EXPECT_EQ(types.size(), 4u);
    EXPECT_EQ(f.VertYearly_Freq, 3);
    // Text that is not an unsigned number, whether empty, "x2" or "-4", is stored as 0 and does
    // not keep the dialog from closing with OK.
    EXPECT_EQ(f.VertQuarterly_Freq, 0);
    EXPECT_EQ(f.VertMonthly_Freq, 0);
    EXPECT_EQ(f.VertDaily_Freq, 0);
    EXPECT_EQ(f.VertHourly_Freq, -1);
    EXPECT_EQ(f.VertYearly_Line, kLineThick);
    EXPECT_EQ(f.VertMonthly_Color, kWhiteIndex);
    // OK writes back every colour list, even an untouched one, so the 40 that matched no entry is
    // lost.
    EXPECT_EQ(f.VertDaily_Color, -1);  // a list without a selection gives -1
    // The monthly box was not clicked, so its 5 is kept and not reduced to 1.
    EXPECT_EQ(f.bVertMonthly, 5);
    EXPECT_TRUE(app.files.bNeedSaveTemplate);
    EXPECT_TRUE(WholeWindowRedrawn());
    EXPECT_TRUE(tp.dialogs->runs.back().problems.empty());
}

TEST_F(GridDialogsTest, VerticalCheckBoxesSwitchAtOnceAndCancelPutsThemBack) {
    ChartFormat& f = app.format;
    f.bVertMonthly = 1;
    f.bVertFYearly = 1;
    f.VertYearly_Freq = 2;
    int yearlyShown = -1;
    Expect("VERTGRID")
        .click(1501)
        .readChecked(1501, &yearlyShown)
        .click(1503)
        .type(1509, "7")
        .click(1507);
    // Cancel restores the clicked flags and drops the typed 7, leaving the frequency at 2. It
    // neither marks the template for saving nor redraws the window.
    EXPECT_EQ(RunVertGridDialog(app), 0);
    EXPECT_EQ(yearlyShown, 1);
    EXPECT_EQ(f.bVertYearly, 0);
    EXPECT_EQ(f.bVertMonthly, 1);
    EXPECT_EQ(f.bVertFYearly, 1);
    EXPECT_EQ(f.VertYearly_Freq, 2);
    EXPECT_FALSE(app.files.bNeedSaveTemplate);
    EXPECT_TRUE(tp.window.invalidated.empty());

    // The second run starts from the restored flags, so each click inverts the value from before
    // the cancelled run: yearly goes on, monthly off and hourly on.
    Expect("VERTGRID").click(1501).click(1503).click(1508).click(1506);
    EXPECT_EQ(RunVertGridDialog(app), 1);
    EXPECT_EQ(f.bVertYearly, 1);
    EXPECT_EQ(f.bVertMonthly, 0);
    EXPECT_EQ(f.bVertHourly, 1);
}

TEST_F(GridDialogsTest, SamplesAreLinesOfTheirPatternAndColourSwatches) {
    RecordingContext dashed, swatch, face, none;
    // This instance is made only to ask for the row height; the drawing below goes through the
    // scripted dialogs.
    VERTGRID proc(app);
    EXPECT_EQ(proc.onMeasureItem(1510), kGridItemHeight);
    // The contexts are handed over by address and filled while the dialogs run, so they are
    // examined only after both Run calls. Row -1 stands for no item and must draw nothing.
    Expect("VERTGRID")
        .drawItem(1516, 2, &dashed)
        .drawItem(1522, 7, &swatch)
        .drawItem(1510, -1, &face, false, true)
        .click(1507);
    Expect("HORZGRID").drawItem(1513, 9, &none).click(1507);
    RunVertGridDialog(app);
    RunHorzGridDialog(app);

    const std::vector<LineOp> lines = dashed.ops<LineOp>();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].pen, *GetPen(app, kLineDashed, kBlackIndex));
    const int top = 2 * kGridItemHeight;
    // The sample is inset by 4 pixels above and below, and the line runs through the middle of
    // what remains. The insets cancel, so this is the middle of row 2.
    EXPECT_EQ(lines[0].from.y, (top + 4 + top + kGridItemHeight - 4) / 2);
    EXPECT_EQ(lines[0].to.y, lines[0].from.y);
    EXPECT_EQ(lines[0].from.x, 4 + 2);
    const std::vector<FillRectOp> fills = swatch.ops<FillRectOp>();
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].brush.color, PaletteColor(app.format, 7));
    EXPECT_EQ(fills[0].rect.top, 7 * kGridItemHeight + 4);
    EXPECT_TRUE(face.all().empty());
    EXPECT_TRUE(none.all().empty());  // the list holds four types only
}

TEST_F(GridDialogsTest, ChartDefaultDialogStoresTheSixValues) {
    ChartFormat& f = app.format;
    f.HorzGrid_Type = kLineDotted;
    f.HorzGrid_Color = 3;
    f.bHorzDesc = 1;
    int graph = -1, desc = -1, type = -1, colour = -1;
    // Each click inverts a box: graph goes from 0 to 1, description from 1 to 0 and the second
    // optional column from 0 to 1. The first optional column is not clicked and stays 0.
    Expect("HORZGRID")
        .readChecked(1508, &graph)
        .readChecked(1509, &desc)
        .readSel(1513, &type)
        .readSel(1515, &colour)
        .click(1508)
        .click(1509)
        .click(1511)
        .select(1513, 3)
        .select(1515, 5)
        .click(1506);
    EXPECT_EQ(RunHorzGridDialog(app), 1);
    EXPECT_EQ(graph, 0);
    EXPECT_EQ(desc, 1);
    EXPECT_EQ(type, kLineDotted);
    EXPECT_EQ(colour, 3);
    EXPECT_EQ(f.HorzGrid_Type, kLineThick);
    EXPECT_EQ(f.HorzGrid_Color, 5);
    EXPECT_EQ(f.bHorzGraph, 1);
    EXPECT_EQ(f.bHorzDesc, 0);
    EXPECT_EQ(f.bHorzOptCol1, 0);
    EXPECT_EQ(f.bHorzOptCol2, 1);
    EXPECT_TRUE(app.files.bNeedSaveTemplate);
    // The chart's default belongs to the format, so only the template flag is raised and the chart
    // data counts as unchanged.
    EXPECT_FALSE(app.stores.bNeedSave);
    EXPECT_TRUE(WholeWindowRedrawn());
}

TEST_F(GridDialogsTest, ChartDefaultCancelChangesNothingButMarksTheFormat) {
    // Comparing the whole format with a copy also catches a stray write to a field the dialog does
    // not show.
    const ChartFormat before = app.format;
    Expect("HORZGRID").click(1508).select(1515, 2).click(1507);
    EXPECT_EQ(RunHorzGridDialog(app), 0);
    EXPECT_EQ(app.format, before);
    // Unlike the vertical dialog, this one raises the template flag even on Cancel.
    EXPECT_TRUE(app.files.bNeedSaveTemplate);
    EXPECT_TRUE(tp.window.invalidated.empty());
}

TEST_F(GridDialogsTest, LineOfDefaultsShowsNothingAndStoresExplicitValues) {
    app.format.bHorzGraph = 1;  // the chart's default is not what the line shows
    app.view.Select_LineNo = 2;
    int graph = -1, type = 0, colour = 0;
    Expect("HORZGRIDLINE")
        .readChecked(1508, &graph)
        .readSel(1513, &type)
        .readSel(1515, &colour)
        .click(1506);
    EXPECT_EQ(RunHorzGridLineDialog(app), 1);
    EXPECT_EQ(graph, 0);
    EXPECT_EQ(type, -1);
    EXPECT_EQ(colour, -1);
    // OK without any edit still changes the line, whose fields were all -1. The type stays -1
    // because nothing is selected, but the colour becomes black and the four boxes become 0.
    EXPECT_EQ(GridOf(L(2)), (std::vector<std::int16_t>{-1, kBlackIndex, 0, 0, 0, 0}));
    EXPECT_TRUE(app.stores.bNeedSave);
    EXPECT_FALSE(app.files.bNeedSaveTemplate);
    EXPECT_TRUE(WholeWindowRedrawn());
}

TEST_F(GridDialogsTest, LineDialogShowsTheLinesValuesAndWritesEverySelectedLine) {
    L(1).LineGrid_Type = kLineDashed;
    L(1).LineGrid_Color = 6;
    L(1).LineGrid_Desc = 1;
    L(1).LineGrid_Graph = 7;  // only 1 shows as on
    app.view.Select_LineNo = 1;
    // The count is one less than the number of selected lines, so 2 covers the three entries 1, 3
    // and 5.
    app.view.NumSelectedLines = 2;
    app.view.sel.SelectedLines = {1, 3, 5};
    int desc = 0, graph = 1, type = -1, colour = -1;
    Expect("HORZGRIDLINE")
        .readChecked(1509, &desc)
        .readChecked(1508, &graph)
        .readSel(1513, &type)
        .readSel(1515, &colour)
        .click(1510)
        .click(1506);
    EXPECT_EQ(RunHorzGridLineDialog(app), 1);
    EXPECT_EQ(desc, 1);
    EXPECT_EQ(graph, 0);
    EXPECT_EQ(type, kLineDashed);
    EXPECT_EQ(colour, 6);
    const std::vector<std::int16_t> written{kLineDashed, 6, 0, 1, 1, 0};
    for (int line : {1, 3, 5}) EXPECT_EQ(GridOf(L(line)), written) << line;
    EXPECT_EQ(GridOf(L(2)), (std::vector<std::int16_t>{-1, -1, -1, -1, -1, -1}));
}

TEST_F(GridDialogsTest, ResetReturnsEverySelectedLineToTheChartDefault) {
    for (int line : {0, 4}) {
        L(line).LineGrid_Type = kLineThick;
        L(line).LineGrid_Graph = 1;
    }
    app.view.Select_LineNo = 0;
    app.view.NumSelectedLines = 1;
    app.view.sel.SelectedLines = {0, 4};
    // Reset comes after the other edits and overrides them, so OK writes -1 to all six fields
    // instead of the clicked box and the chosen type.
    Expect("HORZGRIDLINE").click(1508).select(1513, 2).click(1516).click(1506);
    EXPECT_EQ(RunHorzGridLineDialog(app), 1);
    for (int line : {0, 4})
        EXPECT_EQ(GridOf(L(line)), (std::vector<std::int16_t>{-1, -1, -1, -1, -1, -1})) << line;
}

TEST_F(GridDialogsTest, LineOutsideTheChartShowsTheDefaultsAndWritesNothing) {
    app.format.bHorzDesc = 1;
    app.format.HorzGrid_Type = kLineDotted;
    const std::vector<LineRec> before = app.stores.TaskData;
    // These numbers lie before the first line and past the last one. The dialog then shows the
    // chart's own values, which it does not do for an existing line whose fields are -1.
    for (int selected : {-1, 7, 3000}) {
        app.view.Select_LineNo = static_cast<std::int16_t>(selected);
        int desc = 0, type = -1;
        Expect("HORZGRIDLINE").readChecked(1509, &desc).readSel(1513, &type).click(1506);
        EXPECT_EQ(RunHorzGridLineDialog(app), 1);
        EXPECT_EQ(desc, 1) << selected;
        EXPECT_EQ(type, kLineDotted) << selected;
        EXPECT_EQ(app.stores.TaskData, before) << selected;
    }
}

TEST_F(GridDialogsTest, LinesOwnGridSurvivesTheChartFileAndIsDrawn) {
    SetDescription(2, "Design");
    app.view.Select_LineNo = 2;
    Expect("HORZGRIDLINE").click(1508).select(1513, kLineDashed).select(1515, 4).click(1506);
    ASSERT_EQ(RunHorzGridLineDialog(app), 1);

    test_support::ScratchDir dir("korvane-grid");
    const std::string path = dir.File("GRID.KV3");
    ASSERT_EQ(WriteChartFile(app, path), 1);
    // Resetting the state before reading ensures that the values checked below come from the file
    // and not from memory.
    initvars(app);
    ASSERT_EQ(ReadChartFile(app, path, false), 1);
    EXPECT_EQ(GridOf(L(2)), (std::vector<std::int16_t>{kLineDashed, 4, 1, 0, 0, 0}));

    Pass();
    const PageGeometry& g = app.geometry;
    // The rule under row k (1-based), at the y the pass accumulates.
    const auto rule = [&](int k) {
        double y = g.THRD_BOT;
        // The height is added row by row as a double and cut to an integer only at the end.
        // LinesBetween is given exact end points, so this has to round as the drawing does.
        for (int i = 0; i < k; ++i) y += TaskLineHeight(app);
        const int at = Y(static_cast<int>(y));
        return LinesBetween({X(g.GRAPH_LEFT), at}, {X(g.GRAPH_RT), at});
    };
    const std::vector<LineOp> own = rule(3);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].pen, *GetPen(app, kLineDashed, 4));
    EXPECT_TRUE(rule(2).empty());  // the chart's default draws no rule
}

}  // namespace
}  // namespace korvane::pass_test
