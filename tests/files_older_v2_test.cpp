// Version-2 charts ("KORVA", "KV2C ", "KV214"): the format they hold, their lines, and the
// conversion of the old symbol, connector, legend and heading numbering.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "files/rdfilev2.h"
#include "files/rdtaskv2.h"
#include "files/readfil.h"
#include "files/wrtemp.h"
#include "files_older_writer.h"
#include "files_sample_chart.h"
#include "resources/message_table.h"

namespace korvane {
namespace {

using files_test::Bytes;
using files_test::ChartBytes;
using files_test::PictureOf;
using files_test::ScratchDir;
using files_test::Session;
using older_test::V2Chart;
using older_test::V2LegendEntry;
using older_test::V2Line;
using older_test::V2Symbol;
using older_test::WriteV2Chart;

// A chart is described as a V2Chart, turned into bytes by WriteV2Chart and read into a Session,
// whose format, stores and messages are then checked. Most tests begin with SampleChart and change
// a few fields before writing. The conversion and heading tests skip the file and call SetSym2 and
// ApplyV2DateHeadings directly. ReadChartBytes gives 1 for a whole read, 0 for one done in part,
// -1 for a failure and -2 for a refused merge. After a damaged or partial read the chart must
// still pass ExpectUsableChart.
constexpr int kZoomActual = 430;
constexpr int kZoom75 = 431;
constexpr int kPageNumbers = 610;

// Makes a string of the message, so that it can be compared with the list a session collects.
std::string Message(int id) {
    return std::string(MessageText(id));
}

// The sample mixes plain values with ones that trigger a rule, and many tests depend on its exact
// numbers. Changing a value here means changing the expectations that quote it.
V2Chart SampleChart() {
    V2Chart c;
    c.titleStyles[0] = {"Tms Rmn", 24, 1, 2};
    c.titleStyles[1] = {"", 14, 0, 14};  // empty face, colour outside the palette
    // The colour -1 is below the palette and is expected to become black.
    c.colHeadStyles[1] = {"Courier", 9, 2, -1};
    c.desc = {"Helv", 11, 3, 5};
    c.dateRows[0] = {"Modern", 8, 1, 6};
    c.dateRows[2] = {"Script", 16, 0, 7};
    c.legend = {"Helv", 10, 0, 99};
    V2Line first;
    first.first = {"Survey", "Crew A", ""};
    // The second row of a column text is joined to the first with a line break, giving "Survey"
    // over "site". An empty second row adds no break, so the second column stays "Crew A".
    first.second = {"site", "", ""};
    first.offset_type = 0;
    first.offset_days = 3;
    // The 15 lies outside the palette on purpose: line colours, unlike format colours, are not
    // corrected.
    first.color = {2, 3, 15};
    first.boldItal = {1, 0, 2};
    first.size = {12, 8, 9};
    V2Symbol a;
    a.oldSymbol = 3;
    a.symbolColor = 4;
    a.oldMark = 5;
    a.conn1To = 1;
    a.oldConnector = 3;
    a.connColor = 6;
    a.text = "Go";
    a.textJust = 2;
    a.dateJust = 0;
    a.textDisp = 1;
    a.dateDisp = 3;
    a.boldItal = 2;
    a.textSize = 14;
    // Starting as a copy means that the two symbols differ only in what is set below.
    V2Symbol b = a;
    b.oldSymbol = 2;  // the hollow shape of the same kind
    b.conn1To = -1;
    // The last number counts days from 0 at January 1: June 30 is day 181 of 1991 and so has 180.
    b.date = DateRec{6, 30, 1991, 180};
    b.text = "";
    first.symbols = {a, b};
    V2Line second;
    second.first[0] = "Build";
    second.symbols = {a};  // the same style again: no new tool
    // The empty line in the middle puts "Build" at index 2, which shows that lines without content
    // still take a place.
    c.lines = {first, V2Line{}, second};
    // Each entry has a text, an old legend number, a colour and a mark. Number 3 stands for a
    // symbol and 60 for a connector, so both ways of conversion are used.
    c.legendEntries = {{"Milestone", 3, 4, 5}, {"Duration", 60, 6, 0}};
    return c;
}

class V2Charts : public ::testing::Test {
  protected:
    // Writes the chart and opens it in s; the false means open rather than merge.
    int Read(const V2Chart& c) { return ReadChartBytes(s.app, WriteV2Chart(c), false); }

    ScratchDir dir;
    Session s{dir.path()};
    // A reference, not a copy, so it shows the format as it is after each read. It has to be
    // declared after the session it refers to.
    const ChartFormat& f = s.app.format;
};

// Goes through the format in groups: calendar, page, defaults, texts with their styles, grid and
// legend. Values come either directly from the file or from a rule such as an empty face taking
// the default.
TEST_F(V2Charts, FormatFieldsAreTakenWithTheirRules) {
    s.app.format.Titl1_Under = 1;  // a setting the file does not name
    ASSERT_EQ(Read(SampleChart()), 1);
    EXPECT_TRUE(s.Texts().empty());
    EXPECT_EQ(s.app.files.versno, 21);
    EXPECT_EQ(s.app.view.Mag_Factor, 75);
    // The menu has to follow the zoom that was loaded: 75 is checked and the former choice is not.
    EXPECT_TRUE(s.tp.menu.isChecked(kZoom75));
    EXPECT_FALSE(s.tp.menu.isChecked(kZoomActual));
    EXPECT_TRUE(s.tp.menu.isChecked(kPageNumbers));
    const Calendar& cal = s.app.calendar;
    // The end of the calendar is the day number of the end date, 364 for December 31 when January
    // 1 is 0.
    EXPECT_EQ(cal.Cum_End, 364);
    EXPECT_EQ(cal.StartDate, (DateRec{1, 1, 1991, 0}));
    EXPECT_EQ(cal.EndDate, (DateRec{12, 31, 1991, 364}));
    EXPECT_EQ(cal.CurDate, (DateRec{5, 15, 1991, 134}));
    EXPECT_EQ(cal.bCurdkey, 1);
    EXPECT_EQ(std::tie(cal.WeekStartDay, cal.FYStartMon, cal.WKEndday), std::make_tuple(1, 3, 5));

    EXPECT_EQ(std::tie(f.bPageNo, f.bCurDate, f.bSymDateSens, f.bConnDateSens),
              std::make_tuple(1, 1, 0, 0));
    EXPECT_DOUBLE_EQ(f.xuser_inch, 14.0);
    // The paper width less 0.7 inch: 14.0 gives 13.3.
    EXPECT_DOUBLE_EQ(f.Chart_Horz, 13.3);
    EXPECT_DOUBLE_EQ(f.Chart_Vert, 7.8);
    EXPECT_FLOAT_EQ(f.OptCol1_Width, 1.25f);
    EXPECT_DOUBLE_EQ(f.Sym_Size, 1.5);
    EXPECT_EQ(std::tie(f.DefaultSym1, f.DefaultMark, f.DefaultConn, f.DefaultSymDate_Just,
                       f.DefaultSymDate_Disp, f.DefaultSymText_Just, f.DefaultSymText_Disp,
                       f.DefaultSymDate_Type, f.bFrame_Rounded, f.Frame_Thickness),
              std::make_tuple(2, 1, 3, 1, 2, 1, 0, 1, 1, 3));
    EXPECT_EQ(f.Frame_Color, 4);
    EXPECT_EQ(std::tie(f.CurdLine_Color, f.CurdLine_Pattern, f.CurdLine_Thickness),
              std::make_tuple(12, 2, 3));

    EXPECT_EQ(f.Titl1, "Old Plan");
    EXPECT_EQ(std::tie(f.Titl1_Font, f.Titl1_Size, f.Titl1_BoldItal, f.Titl1_Color),
              std::make_tuple("Tms Rmn", 24, 1, 2));
    // The second title has an empty face and colour 14, so it takes the default face and black.
    EXPECT_EQ(f.Titl2_Font, f.Default_Font);
    EXPECT_EQ(f.Titl2_Color, f.black_index);
    EXPECT_EQ(f.ColHead2A, "Owner");
    EXPECT_EQ(f.ColHead2B, "name");
    EXPECT_EQ(f.ColHead2_Color, f.black_index);
    EXPECT_EQ(std::tie(f.Desc_Font, f.Desc_Size, f.Desc_BoldItal, f.GlobDesc_Color),
              std::make_tuple("Helv", 11, 3, 5));
    EXPECT_EQ(f.DateLab_Font[0], "Modern");
    EXPECT_EQ(f.DateLab_Color[2], 7);
    EXPECT_EQ(f.LegText_Color, f.black_index);  // 99 was not a colour of version 2
    EXPECT_EQ(f.Today_String, "Now");
    EXPECT_EQ(f.Lines_Per_Page, 10);
    EXPECT_DOUBLE_EQ(f.Legend_Ht, 1.0);
    EXPECT_EQ(std::tie(f.bHorzGraph, f.bVertMonthly), std::make_tuple(1, 1));
    EXPECT_EQ(f.bVertWeekly, 0);
    EXPECT_EQ(f.bVertQuarterly, 0);
    EXPECT_EQ(f.bVertYearly, 0);
    EXPECT_EQ(f.bVertDaily, 0);
    EXPECT_EQ(f.bHorzOptCol2, 0);
    EXPECT_EQ(std::tie(f.LegOrient, f.LegDown, f.LegAccross, f.LegConn_Color, f.LegSym_Color),
              std::make_tuple(0, 2, 4, 6, 7));
    EXPECT_EQ(f.Titl_Just, 2);
    EXPECT_EQ(cal.GenStartMon, 3);

    // What the file does not name keeps the value the read started with.
    EXPECT_EQ(f.Titl1_Under, 1);
    EXPECT_EQ(f.DateLab_Font[3], ChartFormat{}.DateLab_Font[3]);
    EXPECT_EQ(f.Tool_Vconn_LinePatt, ChartFormat{}.Tool_Vconn_LinePatt);
    // The file names no template: the format is an unsaved template without a name.
    EXPECT_FALSE(s.app.files.bNamedTemplate);
    EXPECT_TRUE(s.app.files.bNeedSaveTemplate);
    // The new format counts as unsaved, but the chart just opened does not.
    EXPECT_FALSE(s.app.stores.bNeedSave);
}

TEST_F(V2Charts, ColoursOutsideThePaletteAreBlackAndTheBackgroundWhite) {
    V2Chart c = SampleChart();
    c.frameColor = 14;
    c.background = 14;
    // In the order of the check below, -1, 99, 0 and 13 become 13, 13, 0 and 13. Zero is a valid
    // colour here and stays, whereas the older template turns most zeros into black.
    c.colors = {-1, 99, 0, 13, 20};
    c.curdLine[0] = -5;
    // The fourth layout value is the colour of the legend connectors.
    c.legendLayout[3] = 30;
    ASSERT_EQ(Read(c), 1);
    EXPECT_EQ(f.Frame_Color, 13);
    EXPECT_EQ(f.Background_Color, f.white_index);
    EXPECT_EQ(std::tie(f.GlobalText_Color, f.GlobSymText_Color, f.GlobSym_Color, f.GlobConn_Color),
              std::make_tuple(13, 13, 0, 13));
    EXPECT_EQ(f.CurdLine_Color, 13);
    EXPECT_EQ(f.LegConn_Color, 13);
}

// Each case puts one value just past what the reader accepts: faces and legend texts may have 30
// bytes, titles 100, headings 60, and the legend 15 entries. The lambdas capture nothing, so they
// convert to plain function pointers.
TEST_F(V2Charts, DamagedFormatFailsWithTheMessage) {
    const std::vector<std::pair<const char*, void (*)(V2Chart&)>> damages = {
        {"negative month", [](V2Chart& c) { c.end.month = -1; }},
        {"line count below -1", [](V2Chart& c) { c.lastLineOverride = -2 - 1; }},
        {"switch below -1", [](V2Chart& c) { c.switches[2] = -2; }},
        {"face of 31 bytes", [](V2Chart& c) { c.pnum.face = std::string(31, 'F'); }},
        {"negative size", [](V2Chart& c) { c.dateRows[1].size = -1; }},
        {"negative style", [](V2Chart& c) { c.curd.style = -1; }},
        {"title of 101 bytes", [](V2Chart& c) { c.titles[2] = std::string(101, 't'); }},
        {"heading of 61 bytes", [](V2Chart& c) { c.colHeads[0][1] = std::string(61, 'h'); }},
        {"legend text of 31 bytes",
         [](V2Chart& c) { c.legendEntries[0].text = std::string(31, 'l'); }},
        {"16 legend entries", [](V2Chart& c) { c.legendEntries.resize(16); }},
        {"one line per page", [](V2Chart& c) { c.linesPerPage = 1; }},
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        Session t{dir.path()};
        // A chart is open before the read, so that there are lines which could be lost.
        files_test::BuildSmallChart(t.app);
        const auto before = PictureOf(t.app);
        // A new sample for each case keeps the damages from adding up.
        V2Chart c = SampleChart();
        damage(c);
        EXPECT_EQ(ReadChartBytes(t.app, WriteV2Chart(c), false), -1);
        EXPECT_EQ(t.Texts(), std::vector<std::string>{Message(47)});
        // The read ended before the chart's lines were touched.
        EXPECT_EQ(PictureOf(t.app).lines, before.lines);
        files_test::ExpectUsableChart(t.app);
    }
}

TEST_F(V2Charts, LineTextsAndWordsComeFromTheLineRecord) {
    ASSERT_EQ(Read(SampleChart()), 1);
    const auto line = files_test::PictureOfLine(s.app, 0);
    EXPECT_EQ(line.texts, (std::array<std::string, 3>{"Survey\r\nsite", "Crew A", ""}));
    // Only the words the file holds are changed from their reset values; comparing the whole
    // record checks that the others were left alone.
    LineRec expected;  // underline and grid words as on a reset line
    expected.offset_type = 0;
    expected.offset_days = 3;
    expected.EachDesc_Color = 2;
    expected.EachCol2_Color = 3;
    expected.EachCol3_Color = 15;  // line colours are taken as read
    expected.EachDesc_BoldItal = 1;
    expected.EachCol3_BoldItal = 2;
    expected.EachDesc_Size = 12;
    expected.EachCol2_Size = 8;
    expected.EachCol3_Size = 9;
    // The index of the last symbol, so 1 for the two on this line.
    expected.last_sym = 1;
    EXPECT_EQ(line.words, expected);
    // Num_Lines is an index as well: ten lines give 9, although the file describes only three.
    EXPECT_EQ(s.app.stores.Num_Lines, 9);  // one page of the file's 10 lines
    files_test::ExpectUsableChart(s.app);
}

// A symbol in the old format carries its own look, while the new one refers to a tool. Sym_Type
// and Conn1_Type are therefore positions in the tool arrays of the format, and the shape itself
// has to be looked up there.
TEST_F(V2Charts, SymbolRecordsBecomeSymbolsWithTools) {
    ASSERT_EQ(Read(SampleChart()), 1);
    const ChartStores& st = s.app.stores;
    const SymRec& a = Sym(st, SymbolAt(st, 0, 0));
    const SymLinkRec& al = SymLink(st, SymbolAt(st, 0, 0));
    EXPECT_EQ(a.Sym_Date, (DateRec{4, 1, 1991, 90}));
    EXPECT_EQ(
        std::tie(a.Text_Just, a.Date_Just, a.Text_Disp, a.Date_Disp, a.Sym_BoldItal, a.Text_Size),
        std::make_tuple(2, 0, 1, 3, 2, 14));
    EXPECT_EQ(std::tie(a.Sym_Under, a.Sym_Hour), std::make_tuple(0, 0));
    EXPECT_EQ(al.Conn1_To, 1);
    // The file has no second connector and no task links, so the targets must be -1 and the link
    // types 0.
    EXPECT_EQ(std::tie(al.Conn2_To, al.Conn2_Type, al.Link1_Line, al.Link1_Sym, al.Link1_Type,
                       al.Link2_Line, al.Link2_Sym, al.Link2_Type),
              std::make_tuple(-1, -1, -1, -1, 0, -1, -1, 0));
    std::string text;
    GetSymText(s.app, SymbolAt(st, 0, 0), text);
    EXPECT_EQ(text, "Go");

    // Old symbol 3 in colour 4: the filled shape 1, its mark the record's. Old symbol 2: the
    // hollow shape 1 with a black outline. Line 2 uses the first style again.
    EXPECT_EQ(a.Sym_Type, 0);
    EXPECT_EQ(Sym(st, SymbolAt(st, 0, 1)).Sym_Type, 1);
    // This symbol repeats the look of the first one and must share its tool instead of using up
    // another.
    EXPECT_EQ(Sym(st, SymbolAt(st, 2, 0)).Sym_Type, 0);
    EXPECT_EQ(std::tie(f.Tool_Sym_Type[0], f.Tool_Sym_FillColor[0], f.Tool_Sym_OutColor[0],
                       f.Tool_Sym_Mark[0], f.Tool_Sym_MarkColor[0], f.Tool_Sym_FillPatt[0]),
              std::make_tuple(1, 4, 4, 5, 4, 0));
    EXPECT_EQ(std::tie(f.Tool_Sym_Type[1], f.Tool_Sym_FillColor[1], f.Tool_Sym_OutColor[1]),
              std::make_tuple(1, 0, 13));
    // Old connector 3 in colour 6: type 1, solid, filled in 6 with fill pattern 4.
    EXPECT_EQ(al.Conn1_Type, 0);
    EXPECT_EQ(std::tie(f.Tool_Conn_Type[0], f.Tool_Conn_LinePatt[0], f.Tool_Conn_FillColor[0],
                       f.Tool_Conn_OutColor[0], f.Tool_Conn_FillPatt[0]),
              std::make_tuple(1, 0, 6, 13, 4));
}

// Without date sensitivity old symbol 2 is hollow and needs a second tool. With it the symbol gets
// shape 1 with fill and outline 4, exactly like old symbol 3, so both use tool 0.
TEST_F(V2Charts, DateSensitiveSymbolsAreFilledWhateverTheirShape) {
    V2Chart c = SampleChart();
    c.switches[2] = 1;  // bSymDateSens
    ASSERT_EQ(Read(c), 1);
    // Old symbols 3 and 2 now look alike: one tool.
    const ChartStores& st = s.app.stores;
    EXPECT_EQ(Sym(st, SymbolAt(st, 0, 1)).Sym_Type, 0);
    EXPECT_EQ(std::tie(f.Tool_Sym_Type[0], f.Tool_Sym_FillColor[0], f.Tool_Sym_OutColor[0]),
              std::make_tuple(1, 4, 4));
}

// One symbol with old numbers A and B converts through the tables to these tool values.
struct ConversionCase {
    // The first row holds the old symbol number, old connector number and mark that go in. The
    // next two rows hold the expected symbol tool and connector tool.
    int a, b, mark;
    int shape, fill, outline, toolMark;
    int connType, linePattern, connFill, fillPattern;
};

TEST(V2Conversion, OldSymbolAndConnectorNumbersThroughTheTables) {
    // Symbol colour 4, connector colour 6, no date sensitivity.
    const ConversionCase cases[] = {
        {0, 0, 7, 0, 0, 13, 7, 0, 3, 0, 0},     // hollow shape: black outline, record's mark
        {15, 9, 0, 8, 4, 4, 0, 4, 0, 6, 4},     // filled shape
        {44, 12, 3, 30, 4, 4, 2, 20, 3, 0, 0},  // the shape's own mark wins
        {54, 39, 1, 1, 0, 13, 1, 17, 0, 6, 0},  // last entries
        {70, 55, 0, 0, 0, 13, 0, 0, 3, 0, 0},   // outside the tables: as 0
        {-3, -1, 2, 0, 0, 13, 2, 0, 3, 0, 0},
    };
    for (const ConversionCase& k : cases) {
        SCOPED_TRACE(::testing::Message() << "A " << k.a << " B " << k.b);
        // A fresh format and an empty toolbox for each case make the result land in tool 0, where
        // the checks look for it.
        ChartFormat fmt;
        V2Toolbox tools;
        V2SymbolFields v2;
        v2.oldSymbol = k.a;
        v2.oldConnector = k.b;
        v2.oldMark = k.mark;
        v2.symbolColor = 4;
        v2.connColor = 6;
        const SymbolFields sym = SetSym2(fmt, tools, v2, false);
        // Stops here if the tool is another one, because the values below are read from position
        // 0.
        ASSERT_EQ(sym.sym.Sym_Type, 0);
        ASSERT_EQ(sym.link.Conn1_Type, 0);
        EXPECT_EQ(std::tie(fmt.Tool_Sym_Type[0], fmt.Tool_Sym_FillColor[0],
                           fmt.Tool_Sym_OutColor[0], fmt.Tool_Sym_Mark[0]),
                  std::make_tuple(k.shape, k.fill, k.outline, k.toolMark));
        EXPECT_EQ(
            std::tie(fmt.Tool_Conn_Type[0], fmt.Tool_Conn_LinePatt[0], fmt.Tool_Conn_FillColor[0],
                     fmt.Tool_Conn_OutColor[0], fmt.Tool_Conn_FillPatt[0]),
            std::make_tuple(k.connType, k.linePattern, k.connFill, 13, k.fillPattern));
    }
}

// The toolbox counters hold the index of the last tool in use. When no place is left, a new look
// is not stored and the symbol is given the last tool, whose values stay as they were.
TEST(V2Conversion, FullToolboxGivesTheLastTool) {
    ChartFormat fmt;
    V2Toolbox tools;
    V2SymbolFields v2;
    v2.connColor = 6;
    // Seventeen colours of one shape: sixteen tools, the seventeenth symbol the last one.
    std::vector<int> symbolTools;
    std::vector<int> connTools;
    for (int i = 0; i < 17; ++i) {
        v2.oldSymbol = 1;
        // Symbol 13 returns to colour 1 but with mark 1 instead of 0, so it is still a new look.
        // Symbol 15 has colour 3 and symbol 16 has colour 4.
        v2.symbolColor = 1 + i % 13;
        v2.oldMark = i / 13;  // colours repeat, marks tell them apart
        // Twelve old connectors take turns. The tenth fills the last connector tool, index 9, and
        // the eleventh has to share it.
        v2.oldConnector = i % 12 + 1;
        const SymbolFields sym = SetSym2(fmt, tools, v2, false);
        symbolTools.push_back(sym.sym.Sym_Type);
        connTools.push_back(sym.link.Conn1_Type);
    }
    EXPECT_EQ(tools.nToolSym, 15);
    EXPECT_EQ(symbolTools.back(), 15);
    EXPECT_EQ(symbolTools[15], 15);
    // A 4 here would mean that the seventeenth symbol had overwritten the tool already used by the
    // sixteenth.
    EXPECT_EQ(fmt.Tool_Sym_FillColor[15], 3);  // the sixteenth symbol's, not the seventeenth's
    EXPECT_EQ(tools.nToolConn, 9);
    EXPECT_EQ(connTools[10], 9);
}

// Legend entries are converted with the same toolbox as the lines, after them, so an entry that
// looks like a line symbol finds its tool again. The flags say which kind of entry each one
// became.
TEST_F(V2Charts, LegendEntriesBecomeSymbolAndConnectorEntries) {
    ASSERT_EQ(Read(SampleChart()), 1);
    EXPECT_EQ(s.app.view.LegEnts, 1);
    EXPECT_EQ(f.EachLeg_Text[0], "Milestone");
    EXPECT_EQ(f.EachLeg_Mark[0], 5);
    // Legend number 3 in colour 4 with mark 5 is the style of the line symbols: their tool.
    EXPECT_EQ(std::tie(f.bLegSym1[0], f.bLegSym2[0], f.bLegConn[0], f.EachLeg_SymType1[0]),
              std::make_tuple(1, 0, 0, 0));
    // Legend number 60 is connector entry 10: type 5, thick line, filled in its colour, with
    // that colour as its outline; a new tool after the line connectors'.
    EXPECT_EQ(f.EachLeg_Type[1], 110);
    EXPECT_EQ(std::tie(f.bLegSym1[1], f.bLegSym2[1], f.bLegConn[1], f.EachLeg_ConnType[1]),
              std::make_tuple(0, 0, 1, 1));
    // The outline is 6 where the line connector has 13, so the two cannot share a tool and this
    // one gets index 1.
    EXPECT_EQ(std::tie(f.Tool_Conn_Type[1], f.Tool_Conn_LinePatt[1], f.Tool_Conn_FillColor[1],
                       f.Tool_Conn_OutColor[1], f.Tool_Conn_FillPatt[1]),
              std::make_tuple(5, 3, 6, 6, 0));
}

// Marks and layout follow the lines in the file. When the file stops before them, the read still
// succeeds and the entries still have to be converted.
TEST_F(V2Charts, LegendEntriesWithoutMarksInTheFileStillGetTools) {
    V2Chart c = SampleChart();
    c.writeTail = false;  // the file ends after its lines
    c.legendEntries = {{"Only", 20, 9, 0}};
    ASSERT_EQ(Read(c), 1);
    EXPECT_TRUE(s.Texts().empty());
    EXPECT_EQ(f.LegOrient, 1);
    EXPECT_EQ(f.bLegSym1[0], 1);
    // The tool number is taken from the entry, because the symbols of the lines have already used
    // the first places.
    const int tool = f.EachLeg_SymType1[0];
    EXPECT_EQ(std::tie(f.Tool_Sym_Type[tool], f.Tool_Sym_FillColor[tool]),
              std::make_tuple(11, 0));  // legend number 20: shape 11, a hollow one
}

// The first file stops the layout at once: the orientation becomes 1, and the 2 that follows is
// not used for LegDown. In the second, a negative mark on the second entry leaves the first
// entry's mark in place.
TEST_F(V2Charts, LegendLayoutEndsAtItsFirstNegativeValue) {
    V2Chart c = SampleChart();
    c.legendLayout = {-1, 2, 4, 6, 7};
    ASSERT_EQ(Read(c), 1);
    EXPECT_EQ(f.LegOrient, 1);
    EXPECT_EQ(f.LegDown, ChartFormat{}.LegDown);

    Session t{dir.path()};
    c.legendLayout = {0, 2, 0, 6, 7};
    c.legendEntries[1].mark = -1;
    c.titlJust = 0;
    ASSERT_EQ(ReadChartBytes(t.app, WriteV2Chart(c), false), 1);
    EXPECT_EQ(t.app.format.LegAccross, 3);  // 0 across means 3
    EXPECT_EQ(t.app.format.EachLeg_Mark[0], 5);
    EXPECT_EQ(t.app.format.Titl_Just, ChartFormat{}.Titl_Just);
    EXPECT_EQ(t.app.format.bLegConn[1], 1);  // converted all the same
}

struct HeadingCase {
    const char* name;
    // Eleven on and off values, in the order in which they are applied.
    std::array<std::int16_t, 11> switches;
    // The index of the last level in use: -1 for no heading, 2 for three.
    int numHeadings;
    std::array<std::int16_t, 4> types;
    std::array<std::int16_t, 3> subTypes;
};

// Each switch that is on takes the next free level, and once the third is reached a later switch
// replaces what it holds. With year, quarter, month and day on, the types go 1, then 2, then month
// in level 2, then day over it, leaving 1, 2 and 5.
TEST(V2Headings, SwitchesTakeLevelsUpToTheThird) {
    const HeadingCase cases[] = {
        {"none", {}, -1, {0, 0, 0, 0}, {1, 1, 1}},
        {"year, quarter, month, day",
         {1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0},
         2,
         {1, 2, 5, 0},
         {1, 1, 1}},
        {"fiscal year, week numbers",
         {0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},
         1,
         {1, 4, 0, 0},
         {5, 3, 1}},
        {"the latest wins level 2", {0, 0, 1, 0, 0, 1, 0, 1, 1, 0, 1}, 2, {1, 3, 5, 0}, {4, 2, 2}},
        {"week end day alone", {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}, 0, {4, 0, 0, 0}, {2, 1, 1}},
    };
    for (const HeadingCase& k : cases) {
        SCOPED_TRACE(k.name);
        ChartFormat fmt;
        // Four different values, so that a changed or moved frequency would be seen.
        fmt.HeadFreq = {2, 3, 4, 5};
        ApplyV2DateHeadings(fmt, k.switches);
        EXPECT_EQ(fmt.NumHeadings, k.numHeadings);
        EXPECT_EQ(fmt.HeadType, k.types);
        // Only levels in use are compared. With -1 the loop does not run, so the subtypes in the
        // first case are not looked at.
        for (int level = 0; level <= k.numHeadings; ++level)
            EXPECT_EQ(fmt.HeadSubType[static_cast<std::size_t>(level)],
                      k.subTypes[static_cast<std::size_t>(level)]);
        EXPECT_EQ(fmt.HeadFreq, (Int16s<4>{2, 3, 4, 5}));  // frequencies keep their values
    }
}

// The same switches as in the table above, this time through the file, to show that the reader
// passes them on.
TEST_F(V2Charts, HeadingSwitchesOfTheFileAreApplied) {
    V2Chart c = SampleChart();
    c.dateHeadings = {1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0};
    ASSERT_EQ(Read(c), 1);
    EXPECT_EQ(f.NumHeadings, 2);
    EXPECT_EQ(f.HeadType, (Int16s<4>{1, 2, 5, 0}));
}

// A small chart is opened first so that there is something to clear. The title comes before the
// bad switch in the file and is kept, while the lines after it are not reached.
TEST_F(V2Charts, NegativeSwitchEndsTheReadQuietlyBeforeTheLines) {
    files_test::BuildSmallChart(s.app);
    V2Chart c = SampleChart();
    c.grid[3] = -1;
    EXPECT_EQ(Read(c), 0);  // read in part: the file counts lines it does not give
    EXPECT_TRUE(s.Texts().empty());
    // The chart shows none of the lines open before, which would pass for the file's.
    EXPECT_TRUE(IsEmptyLine(Line(s.app.stores, 0)));
    EXPECT_EQ(s.app.stores.nWindows, -1);
    EXPECT_EQ(f.Titl1, "Old Plan");
    files_test::ExpectUsableChart(s.app);
}

TEST_F(V2Charts, FileWithoutLines) {
    V2Chart c = SampleChart();
    c.lines.clear();
    EXPECT_EQ(Read(c), 1);
    EXPECT_TRUE(s.Texts().empty());
    EXPECT_EQ(s.app.calendar.GenStartMon, 3);  // what follows the (no) lines is read
    EXPECT_TRUE(IsEmptyLine(Line(s.app.stores, 0)));
}

TEST_F(V2Charts, MoreLinesThanAChartHoldsAreSkippedAfterTheWarning) {
    V2Chart c = SampleChart();
    c.lines.resize(3000);
    // Only the last line has a text, so a line lost or counted twice on the way would move it away
    // from index 2999.
    c.lines[2999].first[0] = "Line 3000";
    ASSERT_EQ(ReadChartBytes(s.app, WriteV2Chart(c, 500), false), 1);
    EXPECT_EQ(s.Texts(), std::vector<std::string>{Message(74)});
    EXPECT_EQ(s.app.stores.Num_Lines, kMaxLines - 1);
    std::string text;
    GetColumnInfo(s.app, 1, 2999, text);
    EXPECT_EQ(text, "Line 3000");
    // The fields after the lines are read from their place.
    EXPECT_EQ(f.Titl_Just, 2);
    EXPECT_EQ(s.app.calendar.GenStartMon, 3);
}

// Whichever store allocation fails first, the chart stays usable; when it is the line store's
// growth, the lines read so far stay and the read counts as done in part.
TEST_F(V2Charts, StoresThatCannotGrowLeaveAUsableChart) {
    V2Chart c = SampleChart();
    // Fourteen lines make the stores grow during the read, not only at its start.
    c.lines.resize(14);
    const Bytes file = WriteV2Chart(c);
    bool lineStoreFailed = false;
    // Each round allows one more allocation than the last, so the failure moves through the read
    // step by step. The loop ends with the first round in which nothing fails.
    for (int allowed = 0; allowed < 40; ++allowed) {
        SCOPED_TRACE(allowed);
        Session t{dir.path()};
        t.app.stores.nAllocationsLeft = allowed;
        const int result = ReadChartBytes(t.app, file, false);
        // Lifts the limit before the checks, which must not run into it themselves.
        t.app.stores.nAllocationsLeft = -1;
        if (result == 1) break;
        // Without even the minimum stores there is no chart to check (as for any version).
        if (!t.app.stores.SymData2.empty()) files_test::ExpectUsableChart(t.app);
        ASSERT_FALSE(t.Texts().empty());
        // The first message is about memory. When the read fails as a whole, the message for a
        // damaged file follows as the last one.
        EXPECT_EQ(t.Texts().front(), Message(45));
        if (result == 0) {
            lineStoreFailed = true;
            std::string text;
            GetColumnInfo(t.app, 1, 0, text);
            EXPECT_EQ(text, "Survey\r\nsite");
        } else {
            EXPECT_EQ(result, -1);
            EXPECT_EQ(t.Texts().back(), Message(47));
        }
    }
    // Makes sure that the partial read really happened in some round; otherwise the checks for it
    // would have been passed over.
    EXPECT_TRUE(lineStoreFailed);
}

// The tag alone is changed and the layout stays the same. "KORVA" gives version 10 and the other
// two tags give 21, in upper or lower case.
TEST_F(V2Charts, EveryTagOfVersion2AndAnyCase) {
    for (const auto& [tag, versno] : {std::pair{"KORVA", 10}, std::pair{"KV2C ", 21},
                                      std::pair{"kv214", 21}, std::pair{"Korva", 10}}) {
        SCOPED_TRACE(tag);
        Session t{dir.path()};
        V2Chart c = SampleChart();
        c.tag = tag;
        ASSERT_EQ(ReadChartBytes(t.app, WriteV2Chart(c), false), 1);
        EXPECT_EQ(t.app.files.versno, versno);
        EXPECT_EQ(t.app.format.Titl1, "Old Plan");
    }
}

// Goes through ReadChartFile, so the kind of file is found out from a real file on disk.
TEST_F(V2Charts, KvnFileOpensByItsTag) {
    files_test::WriteBytes(dir.File("PLAN.KVN"), WriteV2Chart(SampleChart()));
    EXPECT_EQ(ReadChartFile(s.app, dir.File("PLAN.KVN"), false), 1);
    EXPECT_EQ(f.Titl1, "Old Plan");
}

// The whole chart and the format are compared with copies taken before, because a refusal must
// come before the first change.
TEST_F(V2Charts, MergingIsRefusedAndChangesNothing) {
    files_test::BuildSmallChart(s.app);
    const auto before = PictureOf(s.app);
    const ChartFormat format = s.app.format;
    EXPECT_EQ(ReadChartBytes(s.app, WriteV2Chart(SampleChart()), true), -2);
    ASSERT_EQ(s.Texts().size(), 1u);
    EXPECT_EQ(s.Texts()[0],
              "Charts of version 2 can not be merged. Open the chart and save it first.");
    EXPECT_EQ(PictureOf(s.app), before);
    EXPECT_EQ(s.app.format, format);
}

// Checks that a converted chart survives the current format: it is saved, read into a second
// session and compared there. The template has to be written first, since the chart refers to it
// by name.
TEST_F(V2Charts, SavedChartAndTemplateReadBackWithTheSameContent) {
    ASSERT_EQ(Read(SampleChart()), 1);
    // Save Template As, then Save Chart: the chart names the new template.
    ASSERT_EQ(WriteTemplateFile(s.app, dir.File("OLDPLAN.KTP")), 1);
    s.app.files.TemplateName = dir.File("OLDPLAN.KTP");
    const auto chart = PictureOf(s.app);
    const Bytes saved = ChartBytes(s.app);

    Session again{dir.path()};
    ASSERT_EQ(ReadChartBytes(again.app, saved, false), 1);
    auto read = PictureOf(again.app);
    // The name may come back in another form, so it is made equal and only the remaining content
    // is compared.
    read.templateName = chart.templateName;
    EXPECT_EQ(read, chart);
    const ChartFormat& g = again.app.format;
    EXPECT_EQ(g.Tool_Sym_Type, f.Tool_Sym_Type);
    EXPECT_EQ(g.Tool_Sym_FillColor, f.Tool_Sym_FillColor);
    EXPECT_EQ(g.Tool_Conn_Type, f.Tool_Conn_Type);
    EXPECT_EQ(g.HeadType, f.HeadType);
    EXPECT_EQ(g.bLegConn, f.bLegConn);
    EXPECT_EQ(g.EachLeg_ConnType, f.EachLeg_ConnType);
    EXPECT_EQ(g.Desc_Font, "Helv");
    // Saving what was read must give the same bytes, so opening and saving again changes nothing
    // more.
    EXPECT_EQ(ChartBytes(again.app), saved);
}

}  // namespace
}  // namespace korvane
