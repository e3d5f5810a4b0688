// Start-up values of the chart settings: initvars, initvars2, initBoolvars, initcolors,
// inittools.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/testing/test_platform.h"
#include "shell/app_state.h"
#include "shell/init.h"
#include "shell/startup.h"

namespace korvane {
namespace {

using platform::testing::TestPlatform;

struct StartupValues : ::testing::Test {
    TestPlatform platform;
    // Depends on platform, which must stay declared above it.
    AppState app{platform.services};
};

// One 16-bit setting: where it lives and the value initvars must give it.
struct IntCase {
    const char* name;
    // Returns a reference, so one table serves both to overwrite a setting before the reset and to
    // read it afterwards.
    std::function<std::int16_t&(AppState&)> field;
    std::int16_t expected;
};

// The expression must be written in terms of a, the lambda's parameter. Its text becomes the name
// shown on failure. Because the lambda returns a reference to a 16-bit integer, a field of another
// type does not compile here and needs its own check in the test.
#define INT_CASE(expr, value)                                            \
    IntCase {                                                            \
#expr, [](AppState & a) -> std::int16_t& { return expr; }, value \
    }

// A good sample across every group of the start-up tables.
const IntCase kIntCases[] = {
    // Interaction state.
    INT_CASE(a.view.RedrawType, 0),
    INT_CASE(a.view.bHideTaskLinks, 0),
    INT_CASE(a.view.ActiveWindow, -1),
    INT_CASE(a.view.nFocus, -1),
    INT_CASE(a.view.Previous, -1),
    INT_CASE(a.view.Select_Flag, -1),
    INT_CASE(a.view.Select_KvnNo, -1),
    INT_CASE(a.view.Select_LineNo, -1),
    INT_CASE(a.view.savelin, -1),
    INT_CASE(a.view.savekvn, -1),
    INT_CASE(a.view.LegEnts, -1),
    INT_CASE(a.view.Select_Diff, 9999),
    INT_CASE(a.view.CUR_PAGE, 1),
    INT_CASE(a.stores.nWindows, -1),
    INT_CASE(a.stores.Num_Lines, 6),
    // Calendar and dates.
    INT_CASE(a.calendar.Time_Breakdown, 1),
    INT_CASE(a.calendar.Month_Days, 28),
    INT_CASE(a.calendar.FYStartMon, 0),
    INT_CASE(a.calendar.WKEndday, 6),
    INT_CASE(a.calendar.GenStartMon, 1),
    INT_CASE(a.calendar.bCurdkey, 0),
    INT_CASE(a.format.bSymDateSens, 0),
    INT_CASE(a.format.bConnDateSens, 0),
    // Date headings.
    INT_CASE(a.format.NumHeadings, 1),
    INT_CASE(a.format.HeadType[0], 1),
    INT_CASE(a.format.HeadType[2], 3),
    INT_CASE(a.format.HeadType[3], 0),
    INT_CASE(a.format.HeadSubType[1], 1),
    INT_CASE(a.format.HeadSubType[3], 0),
    INT_CASE(a.format.HeadFreq[3], 1),
    INT_CASE(a.format.StartVal[2], 1),
    INT_CASE(a.format.Date_Heading_Levels_Top[3], 1),
    INT_CASE(a.format.Date_Heading_Top, 1),
    INT_CASE(a.format.Date_Heading_Levels_Bottom[0], 0),
    INT_CASE(a.format.Date_Heading_Bottom, 0),
    INT_CASE(a.format.DHFLAGS[0], 0),
    INT_CASE(a.format.DHFLAGS[1], 4),
    // Grid lines.
    INT_CASE(a.format.VertYearly_Freq, 1),
    INT_CASE(a.format.VertHourly_Freq, 1),
    INT_CASE(a.format.VertFYearly_Color, 13),
    INT_CASE(a.format.VertHourly_Color, 13),
    INT_CASE(a.format.bVertMonthly, 0),
    INT_CASE(a.format.bVertDaily, 0),
    INT_CASE(a.format.bHorzOptCol2, 0),
    INT_CASE(a.format.HorzGrid_Type, 0),
    INT_CASE(a.format.HorzGrid_Color, 13),
    INT_CASE(a.format.MajorGrid, 1000),
    INT_CASE(a.format.MinorGrid, 1006),
    INT_CASE(a.format.ThrdGrid, -1),
    // Page layout and areas.
    INT_CASE(a.format.Lines_Per_Page, 7),
    INT_CASE(a.geometry.CHART_LEFT, 800),
    INT_CASE(a.geometry.CHART_RT, 9250),
    INT_CASE(a.geometry.COL1_LEFT, 800),
    INT_CASE(a.geometry.COL1_RT, 2500),
    INT_CASE(a.geometry.GRAPH_LEFT, 2500),
    INT_CASE(a.geometry.MIN_BOT, 2500),
    INT_CASE(a.geometry.GRAPH_RT, 9250),
    INT_CASE(a.geometry.GRAPH_BOT, 9250),
    INT_CASE(a.geometry.LEG_TOP, 9250),
    INT_CASE(a.geometry.LEG_BOT, 9250),
    INT_CASE(a.geometry.MAJ_TOP, 1800),
    INT_CASE(a.geometry.MAJ_BOT, 2000),
    INT_CASE(a.geometry.logical_pix_x, 9250),
    INT_CASE(a.geometry.logical_pix_y, 9250),
    INT_CASE(a.geometry.OPTCOL1_LEFT, 0),
    INT_CASE(a.geometry.OPTCOL2_RT, 0),
    // Title, column headings, page number, current date.
    INT_CASE(a.format.Titl_Just, 1),
    INT_CASE(a.format.bPageNo, 1),
    INT_CASE(a.format.bCurDate, 1),
    INT_CASE(a.format.bShowCurDateLine, 1),
    INT_CASE(a.format.CurdLine_Color, 13),
    INT_CASE(a.format.CurdLine_Thickness, 1),
    INT_CASE(a.format.CurdLine_Pattern, 1),
    // Text styles.
    INT_CASE(a.format.Titl1_Size, 24),
    INT_CASE(a.format.Titl3_Size, 18),
    INT_CASE(a.format.Desc_Size, 18),
    INT_CASE(a.format.Pnum_Size, 12),
    INT_CASE(a.format.SymText_Size, 12),
    INT_CASE(a.format.DateLab_Size[3], 14),
    INT_CASE(a.format.Leg_Size, 14),
    INT_CASE(a.format.ColHead2_Size, 10),
    INT_CASE(a.format.Titl2_BoldItal, 0),
    INT_CASE(a.format.Desc_BoldItal, 0),
    INT_CASE(a.format.DateLab_BoldItal[2], 0),
    INT_CASE(a.format.Leg_BoldItal, 0),
    // Colours.
    INT_CASE(a.format.black_index, 13),
    INT_CASE(a.format.white_index, 0),
    INT_CASE(a.format.Background_Color, 0),
    INT_CASE(a.format.Frame_Color, 13),
    INT_CASE(a.format.Frame_Thickness, 2),
    INT_CASE(a.format.bFrame_Rounded, 0),
    INT_CASE(a.format.GlobalText_Color, 13),
    INT_CASE(a.format.Default_Color, 13),
    INT_CASE(a.format.GlobSym2_Color, 13),
    INT_CASE(a.format.DefaultSym2Mark_Color, 13),
    INT_CASE(a.format.LegConn_Color, 13),
    INT_CASE(a.format.GlobDesc_Color, 99),
    INT_CASE(a.format.GlobSymText_Color, 99),
    INT_CASE(a.format.ColHead3_Color, 99),
    INT_CASE(a.format.CurdText_Color, 99),
    INT_CASE(a.format.LegText_Color, 99),
    INT_CASE(a.format.Titl1_Color, 99),
    INT_CASE(a.format.DateLab_Color[1], 99),
    // Symbols and legend.
    INT_CASE(a.format.DefaultSym1, 3),
    INT_CASE(a.format.DefaultSym2, 1),
    INT_CASE(a.format.DefaultConn, 8),
    INT_CASE(a.format.DefaultSymDate_Disp, 2),
    INT_CASE(a.format.DefaultSymDate_Type, 1),
    INT_CASE(a.format.DefaultSymDate_Just, 1),
    INT_CASE(a.format.DefaultSymText_Just, 1),
    INT_CASE(a.format.DefaultSymText_Disp, 0),
    INT_CASE(a.format.LegOrient, 1),
    INT_CASE(a.format.EachLeg_Type[14], -1),
    INT_CASE(a.format.EachLeg_Plotx[0], -1),
    INT_CASE(a.format.EachLeg_Ploty[7], -1),
    INT_CASE(a.format.EachLeg_Mark[3], 0),
    INT_CASE(a.format.EachLeg2_Mark[14], 0),
    INT_CASE(a.format.EachLeg_SymType1[5], 0),
    INT_CASE(a.format.EachLeg_ConnType[9], 0),
};

// The counterpart of IntCase for settings held as std::string.
struct StringCase {
    const char* name;
    std::function<std::string&(AppState&)> field;
    const char* expected;
};

// Works like INT_CASE, with the same need to name the state a.
#define STRING_CASE(expr, value)                                        \
    StringCase {                                                        \
#expr, [](AppState & a) -> std::string& { return expr; }, value \
    }

// The same table is used to spoil the settings and to check them, so a row added here is covered
// in both steps.
const StringCase kStringCases[] = {
    STRING_CASE(a.format.Titl1, ""),
    STRING_CASE(a.format.Titl3, ""),
    STRING_CASE(a.format.ColHead1A, ""),
    STRING_CASE(a.format.ColHead3B, ""),
    STRING_CASE(a.format.Default_Font, "Roman"),
    STRING_CASE(a.format.GlobalText_Font, "Roman"),
    STRING_CASE(a.format.Titl2_Font, "Roman"),
    STRING_CASE(a.format.DateLab_Font[3], "Roman"),
    STRING_CASE(a.format.FreeText_Font, "Roman"),
    STRING_CASE(a.format.ColHead3_Font, "Roman"),
    STRING_CASE(a.format.EachLeg_Text[0], ""),
    STRING_CASE(a.format.EachLegLine2_Text[14], ""),
    STRING_CASE(a.names.Page_Word, "Page"),
    STRING_CASE(a.names.Of_Word, "of"),
    STRING_CASE(a.files.TemplateName, "DEFAULT.KTP"),
    STRING_CASE(a.files.szUntitled, "(untitled)"),
};

// Works in three steps: spoil the settings, call initvars, compare. Without the first step a
// setting that initvars forgets could pass just because a fresh AppState already holds the right
// value.
TEST_F(StartupValues, InitvarsPutsEverySettingBackToItsStartUpValue) {
    // 4321 is not the expected value of any row, so a setting left untouched always shows up.
    for (const auto& c : kIntCases) c.field(app) = 4321;
    for (const auto& c : kStringCases) c.field(app) = "changed";
    // Floating-point settings and the others that the two tables cannot hold are spoiled one by
    // one, and checked one by one below.
    app.format.xuser_inch = 14.0;
    app.format.Chart_Vert = 1.0;
    app.format.Col1_Width = 1.5f;
    app.format.OptCol2_Width = 2.0f;
    app.format.Legend_Ht = 1.0;
    app.format.Sym_Size = 2.25;
    app.stores.LastSym = 40;
    app.stores.desclen = 40;
    app.stores.symtextlen = 40;
    app.calendar.Cum_End = 12;
    app.calendar.Cum_Start = 12;
    // Index 1 is February. A leap-year length left behind by an earlier chart must go back to the
    // ordinary one.
    app.calendar.mdays[1] = 29;
    app.view.bHideBorder = app.view.bInsertKeyOn = app.view.bCutLine = true;

    initvars(app);

    for (const auto& c : kIntCases) EXPECT_EQ(c.field(app), c.expected) << c.name;
    for (const auto& c : kStringCases) EXPECT_EQ(c.field(app), c.expected) << c.name;
    // Exact comparison works here because values such as 8.5 and 10.5 have an exact binary form.
    EXPECT_EQ(app.format.xuser_inch, 11.0);
    EXPECT_EQ(app.format.yuser_inch, 8.5);
    EXPECT_EQ(app.format.Chart_Horz, 10.5);
    EXPECT_EQ(app.format.Chart_Vert, 8.0);
    EXPECT_EQ(app.format.Col1_Width, 3.0f);
    EXPECT_EQ(app.format.OptCol2_Width, 0.0f);
    EXPECT_EQ(app.format.Legend_Ht, 0.0);
    EXPECT_EQ(app.format.Sym_Size, 1.0);
    // These are last indexes, so -1 stands for an empty store and 0 would mean one entry.
    EXPECT_EQ(app.stores.LastSym, -1);
    EXPECT_EQ(app.stores.desclen, -1);
    EXPECT_EQ(app.stores.symtextlen, -1);
    EXPECT_EQ(app.calendar.Cum_End, 300);
    EXPECT_EQ(app.calendar.Cum_Start, 0);
    EXPECT_EQ(app.calendar.mdays, kOrdinaryMonthDays);
    EXPECT_FALSE(app.view.bHideBorder);
    EXPECT_FALSE(app.view.bInsertKeyOn);
    EXPECT_FALSE(app.view.bCutLine);
    // The name tables count from 0: January is month 0 and Saturday is day 6.
    EXPECT_EQ(app.names.IntlData[0].MonthName, "January");
    EXPECT_EQ(app.names.IntlData[6].DayName, "Saturday");
}

// The span is the whole calendar year of the clock's date: 4 July 2031 gives 1 January to 31
// December 2031. The clock has to be set before initvars, which reads it during the call.
TEST_F(StartupValues, InitvarsDatesFollowTheClock) {
    platform.clock.date = {2031, 7, 4};
    initvars(app);
    EXPECT_EQ(app.calendar.CurDate.month, 7);
    EXPECT_EQ(app.calendar.CurDate.day, 4);
    EXPECT_EQ(app.calendar.CurDate.year, 2031);
    // The whole record is compared, so the start and end dates must also have 0 in their last
    // member.
    EXPECT_EQ(app.calendar.StartDate, (DateRec{1, 1, 2031, 0}));
    EXPECT_EQ(app.calendar.EndDate, (DateRec{12, 31, 2031, 0}));
}

TEST_F(StartupValues, InitvarsPlacesTheToolboxNearTheRightEdgeOfTheWindow) {
    // The expected 910 is the client width of 1000 less 90, so the window size must be set before
    // the call.
    platform.window.client = {1000, 700};
    initvars(app);
    EXPECT_EQ(app.view.ToolX, 910);
    EXPECT_EQ(app.view.ToolY, 5);
}

TEST_F(StartupValues, InitvarsClearsTheModeFlags) {
    app.view.bAddSym = app.view.bConnect = app.view.bDatePos = app.view.bDescSel = true;
    app.view.bMoving = app.view.bPasteLine = app.view.bPmaker = app.view.bUserAbort = true;
    initvars(app);
    // The cast picks out the ModeFlags part of the view and compares it with a default-made one. A
    // flag added to that base is covered without a change here, while the rest of the view is left
    // out.
    EXPECT_EQ(static_cast<const ModeFlags&>(app.view), ModeFlags{});
}

// Settings without a start-up value keep what a template or a dialog gave them, and so does
// the window's own state.
TEST_F(StartupValues, InitvarsLeavesSettingsWithoutStartUpValueAlone) {
    app.format.bVertHourly = 1;
    app.format.VertMonthly_Line = 2;
    app.format.FreeText_Size = 30;
    app.format.Titl1_Under = 1;
    app.format.Pnum_BoldItal = 3;
    app.format.Today_String = "Today";
    app.format.LegAccross = 5;
    app.format.bShowGuides = 1;
    app.format.bRasterGDI = 1;
    // Mag_Factor and the lines after it lie outside UnresetFormat, so they are not in the copy
    // taken below and are compared one by one.
    app.view.Mag_Factor = 75;
    app.view.bChildWindow = true;
    app.view.HilitedWindow = 2;
    app.files.kvnFileName = "plan.kv3";
    // Copies only the UnresetFormat part of the format. Whether a setting survives initvars is
    // therefore decided by the struct it is declared in: a field moved into this base is expected
    // to keep its value.
    const UnresetFormat kept = app.format;

    initvars(app);

    EXPECT_EQ(static_cast<const UnresetFormat&>(app.format), kept);
    EXPECT_EQ(app.view.Mag_Factor, 75);
    EXPECT_TRUE(app.view.bChildWindow);
    EXPECT_EQ(app.view.HilitedWindow, 2);
    EXPECT_EQ(app.files.kvnFileName, "plan.kv3");
}

TEST_F(StartupValues, InitvarsRepaintsTheWindowOnlyWhenTheBackgroundWasNotWhite) {
    // A fresh state already has the white background, so the reset changes nothing that would call
    // for a repaint.
    initvars(app);
    EXPECT_TRUE(platform.window.invalidated.empty());

    // initvars itself puts the background back to 0, so it has to look at the old colour before
    // overwriting it.
    app.format.Background_Color = 5;
    initvars(app);
    ASSERT_EQ(platform.window.invalidated.size(), 1u);
    // No rectangle means the whole window, and erase asks for the background to be painted again
    // as well.
    EXPECT_EQ(platform.window.invalidated[0].rect, std::nullopt);
    EXPECT_TRUE(platform.window.invalidated[0].erase);
}

TEST(ToolTables, StartUpStylesWithTheirExceptions) {
    // inittools works on the format alone, so no platform or AppState is needed.
    ChartFormat f;
    // 77, and 'x' for the mark letter, are not expected for any tool, so an entry that inittools
    // skips is noticed.
    f.Tool_Sym_Type.fill(77);
    f.Tool_Sym_FillColor.fill(77);
    f.Tool_Sym_OutColor.fill(77);
    f.Tool_Sym_MarkColor.fill(77);
    f.Tool_Sym_FillPatt.fill(77);
    f.Tool_Sym_Mark.fill(77);
    f.Tool_Sym_Format.fill(77);
    f.Tool_Sym_MarkLet.fill('x');
    f.Tool_Conn_Type.fill(77);
    f.Tool_Conn_FillColor.fill(77);
    f.Tool_Conn_OutColor.fill(77);
    f.Tool_Conn_FillPatt.fill(77);
    f.Tool_Conn_LinePatt.fill(77);
    f.Tool_Vconn_Color.fill(77);
    f.Tool_Vconn_LinePatt.fill(77);
    f.Tool_Vconn_Type.fill(77);

    inittools(f);

    for (int i = 0; i < kSymbolTools; ++i) {
        SCOPED_TRACE("symbol tool " + std::to_string(i));
        // The first two tools have their types swapped: tool 0 gets type 1 and tool 1 gets type 0.
        // From tool 2 on the type equals the index.
        const int type = i == 0 ? 1 : i == 1 ? 0 : i;
        // The general rule is index plus one, so tool 2 gets 3 and tool 4 gets 5. Tools 0, 3 and 7
        // break it with 4, 14 and 12; the 2 for tool 1 agrees with the rule.
        const int fill = i == 0 ? 4 : i == 1 ? 2 : i == 3 ? 14 : i == 7 ? 12 : i + 1;
        EXPECT_EQ(f.Tool_Sym_Type[i], type);
        EXPECT_EQ(f.Tool_Sym_FillColor[i], fill);
        EXPECT_EQ(f.Tool_Sym_OutColor[i], kBlackIndex);
        EXPECT_EQ(f.Tool_Sym_MarkColor[i], kBlackIndex);
        EXPECT_EQ(f.Tool_Sym_FillPatt[i], 0);
        EXPECT_EQ(f.Tool_Sym_Mark[i], 0);
        EXPECT_EQ(f.Tool_Sym_Format[i], 0);
        EXPECT_EQ(f.Tool_Sym_MarkLet[i], ' ');
    }
    for (int i = 0; i < kConnectorTools; ++i) {
        SCOPED_TRACE("connector tool " + std::to_string(i));
        // Again index plus one, as with tool 1 getting 2, except that tools 0, 2 and 3 get 6, 12
        // and 18.
        const int fill = i == 0 ? 6 : i == 2 ? 12 : i == 3 ? 18 : i + 1;
        // Connector tools 2 and 3 are outlined in their own fill colour; the others have a black
        // outline.
        const int out = i == 2 ? 12 : i == 3 ? 18 : kBlackIndex;
        EXPECT_EQ(f.Tool_Conn_Type[i], i);
        EXPECT_EQ(f.Tool_Conn_FillColor[i], fill);
        EXPECT_EQ(f.Tool_Conn_OutColor[i], out);
        EXPECT_EQ(f.Tool_Conn_FillPatt[i], 0);
        EXPECT_EQ(f.Tool_Conn_LinePatt[i], 0);
    }
    for (int i = 0; i < kTaskLinkTools; ++i) {
        SCOPED_TRACE("task-link tool " + std::to_string(i));
        EXPECT_EQ(f.Tool_Vconn_Color[i], kBlackIndex);
        // Colour and type are the same for each task-link tool, so of these three settings only
        // the line pattern tells the tools apart.
        EXPECT_EQ(f.Tool_Vconn_LinePatt[i], i);
        EXPECT_EQ(f.Tool_Vconn_Type[i], 0);
    }
}

TEST(Palette, FourteenFixedColours) {
    struct Rgb {
        int r, g, b;
    };
    // The order matters because settings store colours as indexes into this table. White at 0 and
    // black at 13 match the white_index and black_index that initvars sets.
    const Rgb expected[kPaletteSize] = {
        {255, 255, 255}, {192, 192, 192}, {255, 0, 0},   {255, 255, 0},   {0, 255, 0},
        {0, 255, 255},   {0, 0, 255},     {255, 0, 255}, {255, 255, 128}, {0, 255, 128},
        {128, 255, 255}, {128, 128, 255}, {255, 0, 128}, {0, 0, 0},
    };
    ChartFormat f;
    // 1 is not a component of any expected colour, so an entry that initcolors leaves out cannot
    // pass by chance.
    f.redval.fill(1);
    f.greenval.fill(1);
    f.blueval.fill(1);
    initcolors(f);
    for (int i = 0; i < kPaletteSize; ++i) {
        SCOPED_TRACE("colour " + std::to_string(i));
        EXPECT_EQ(f.redval[i], expected[i].r);
        EXPECT_EQ(f.greenval[i], expected[i].g);
        EXPECT_EQ(f.blueval[i], expected[i].b);
    }
}

// initvars2 (a new chart that keeps the format) resets its short list and nothing else.
TEST_F(StartupValues, Initvars2TouchesOnlyItsOwnList) {
    // Gives the test a known starting point; the assignments below then move settings away from it
    // in two groups.
    initvars(app);
    // Settings it must leave as they are, set away from their start-up values.
    app.format.Titl_Just = 2;
    app.format.Titl1_Size = 40;
    app.format.Default_Font = "Arial";
    app.format.Background_Color = 5;
    app.format.Frame_Thickness = 3;
    app.format.HeadType[0] = 5;
    app.format.Sym_Size = 2.25;
    app.format.xuser_inch = 14.0;
    app.format.Lines_Per_Page = 10;
    app.format.bPageNo = 0;
    app.format.EachLeg_Text[0] = "Milestone";
    app.format.Tool_Sym_Type[0] = 9;
    app.format.redval[3] = 1;
    app.format.FreeText_Size = 22;
    app.view.bHideBorder = true;
    app.view.bCutLine = true;
    app.view.RedrawType = 3;
    app.view.LegEnts = 4;
    app.view.Mag_Factor = 50;
    app.view.ToolX = 10;
    app.calendar.StartDate = {3, 1, 2020, 0};
    app.calendar.Time_Breakdown = 0;
    app.calendar.bGeneric = 1;
    app.geometry.GRAPH_LEFT = 3000;
    app.geometry.MAJ_TOP = 1500;
    // A full initvars would set this back to 6, so keeping 20 lines is one of the differences
    // between the two resets.
    app.stores.Num_Lines = 20;
    app.files.TemplateName = "plan.ktp";
    app.files.kvnFileName = "plan.kv3";
    // Settings it resets.
    app.view.bInsertKeyOn = true;
    app.view.ActiveWindow = 3;
    app.view.nFocus = 2;
    app.view.Previous = 1;
    app.stores.nWindows = 4;
    // Two mode flags stand for the whole group, which is expected to go back to its defaults.
    app.view.bAddSym = app.view.bUserAbort = true;
    app.format.black_index = 5;
    app.format.white_index = 4;
    app.calendar.mdays[1] = 29;
    app.stores.LastSym = 9;
    app.stores.desclen = 100;
    app.stores.symtextlen = 50;
    app.view.Select_Flag = 2;
    app.view.savelin = 3;
    app.view.savekvn = 4;
    app.view.Select_KvnNo = 5;
    app.view.Select_LineNo = 6;
    app.files.szUntitled = "x";
    app.format.Titl1 = app.format.Titl2 = app.format.Titl3 = "Title";
    app.view.CUR_PAGE = 3;
    // Fields of geometry, calendar and stores are not part of the copies taken below, so each one
    // that matters has its own check at the end.
    app.geometry.CHART_LEFT = 900;
    app.geometry.CHART_RT = 9000;
    app.calendar.Cum_Start = 10;
    app.geometry.OPTCOL1_LEFT = 700;
    app.format.bFrame_Rounded = 1;
    app.view.Select_Diff = 5;

    // The copies are taken after all the changes and before the call, and then edited to what
    // initvars2 should produce. Comparing whole structs means that any other field it touches
    // makes the test fail. A setting added to the reset list of format, view or files must also be
    // edited here.
    ChartFormat format = app.format;
    ViewState view = app.view;
    FileState files = app.files;
    format.black_index = 13;
    format.white_index = 0;
    format.Titl1 = format.Titl2 = format.Titl3 = "";
    format.bFrame_Rounded = 0;
    view.bInsertKeyOn = false;
    view.ActiveWindow = view.nFocus = view.Previous = -1;
    // Assigning through the base reference replaces the mode flags only; the other view fields
    // keep the values set above.
    static_cast<ModeFlags&>(view) = ModeFlags{};
    view.Select_Flag = view.savelin = view.savekvn = view.Select_KvnNo = view.Select_LineNo = -1;
    view.CUR_PAGE = 1;
    view.Select_Diff = 9999;
    files.szUntitled = "(untitled)";

    initvars2(app);

    // Covers the kept settings and the reset ones at once, for example Titl1_Size still 40 while
    // Titl1 is cleared.
    EXPECT_EQ(app.format, format);
    EXPECT_EQ(app.view, view);
    EXPECT_EQ(app.files, files);
    EXPECT_EQ(app.stores.nWindows, -1);
    EXPECT_EQ(app.stores.LastSym, -1);
    EXPECT_EQ(app.stores.desclen, -1);
    EXPECT_EQ(app.stores.symtextlen, -1);
    // The number of lines stays although the last symbol, description and symbol text indexes
    // around it go back to -1.
    EXPECT_EQ(app.stores.Num_Lines, 20);
    EXPECT_EQ(app.calendar.mdays, kOrdinaryMonthDays);
    EXPECT_EQ(app.calendar.Cum_Start, 0);
    // The span of dates is kept while the month lengths and Cum_Start are reset.
    EXPECT_EQ(app.calendar.StartDate, (DateRec{3, 1, 2020, 0}));
    EXPECT_EQ(app.calendar.Time_Breakdown, 0);
    EXPECT_EQ(app.calendar.bGeneric, 1);
    EXPECT_EQ(app.geometry.CHART_LEFT, 800);
    EXPECT_EQ(app.geometry.CHART_RT, 9250);
    EXPECT_EQ(app.geometry.OPTCOL1_LEFT, 0);
    // Only part of the geometry is reset: the chart's left and right edges go back to 800 and
    // 9250, but the graph's left edge and MAJ_TOP keep what the test gave them.
    EXPECT_EQ(app.geometry.GRAPH_LEFT, 3000);
    EXPECT_EQ(app.geometry.MAJ_TOP, 1500);
}

}  // namespace
}  // namespace korvane
