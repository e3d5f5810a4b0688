// The older template ("KV30 "): written field by field in its layout from a session's format,
// read into another session, and compared setting by setting.
#include <gtest/gtest.h>

#include <string>

#include "files/readfil.h"
#include "files/readtmp.h"
#include "files/template_layout.h"
#include "files_fixture.h"
#include "files_older_writer.h"
#include "resources/message_table.h"

namespace korvane {
namespace {

using files_test::Bytes;
using files_test::ScratchDir;
using files_test::Session;
using older_test::WriteKv30Template;

// The tests push a filled session through a writer and a reader and look at what arrives on the
// other side. SetEverySetting gives the source session values unlike the start-up ones,
// WriteKv30Template turns it into bytes, and ReadTemplateBytes or ReadTemplateFile loads them into
// a second session. Tests then spoil one setting, or cut the bytes short, to find the limits of
// the reader. The source must be filled before it is written, and most checks use a fresh reading
// session because a read leaves its values behind. ReadTemplateBytes gives 0 for success and -1
// for a damaged file.
std::int16_t W(int v) {
    return static_cast<std::int16_t>(v);
}

// Something other than its start-up value in every setting the older template holds; no
// colour is 0, which the reader turns into black.
void SetEverySetting(AppState& app) {
    ChartFormat& f = app.format;
    Calendar& c = app.calendar;
    app.view.Mag_Factor = 50;
    for (std::size_t i = 0; i < kConnectorTools; ++i) {
        const int k = static_cast<int>(i);
        f.Tool_Conn_FillColor[i] = W(k + 1);
        f.Tool_Conn_Type[i] = W(9 - k);
        f.Tool_Conn_FillPatt[i] = W(k % 5);
        f.Tool_Conn_LinePatt[i] = W(k % 4);
        // The remainder keeps the colour within 1 to 13: tool 0 gets 4, tool 9 gets 13, and a tool
        // 10 would start again at 1.
        f.Tool_Conn_OutColor[i] = W((k + 3) % 13 + 1);
    }
    for (std::size_t i = 0; i < kSymbolTools; ++i) {
        const int k = static_cast<int>(i);
        f.Tool_Sym_FillColor[i] = W(k % 13 + 1);
        f.Tool_Sym_Type[i] = W(15 - k);
        f.Tool_Sym_Mark[i] = W(k % 6);
        // Fill, outline and mark colour start at different points of the same cycle, so tool 0 has
        // 1, 6 and 8. Swapping two of the arrays would therefore be noticed.
        f.Tool_Sym_OutColor[i] = W((k + 5) % 13 + 1);
        f.Tool_Sym_MarkColor[i] = W((k + 7) % 13 + 1);
        f.Tool_Sym_Format[i] = W(k % 3);
        f.Tool_Sym_FillPatt[i] = W(k % 7);
        f.Tool_Sym_MarkLet[i] = static_cast<char>('a' + k);
    }
    f.bPageNo = 0;
    f.bSymDateSens = 1;
    f.xuser_inch = 14.0;
    f.yuser_inch = 11.0;
    f.Col1_Width = 2.25f;
    f.OptCol1_Width = 1.5f;
    f.OptCol2_Width = 0.75f;
    f.Sym_Size = 0.8;
    f.DefaultSym1 = 6;
    f.DefaultMark = 1;
    f.DefaultConn = 2;
    f.DefaultSymDate_Just = 0;
    f.DefaultSymDate_Disp = 3;
    f.DefaultSymText_Just = 2;
    f.DefaultSymText_Disp = 1;
    f.DefaultSymDate_Type = 4;
    f.bFrame_Rounded = 1;
    f.Frame_Thickness = 4;
    f.Frame_Color = 5;
    f.Background_Color = 8;
    f.GlobalText_Color = 2;
    f.GlobSymText_Color = 3;
    f.GlobSym_Color = 4;
    f.GlobConn_Color = 6;
    f.GlobDesc_Color = 7;
    c.WeekStartDay = 1;
    c.FYStartMon = 9;
    c.WKEndday = 5;
    f.CurdLine_Color = 11;
    f.CurdLine_Pattern = 3;
    f.CurdLine_Thickness = 2;
    int k = 0;
    // The counter runs over the groups that are written, not over those visited, so skipping the
    // free text leaves no gap. Group 0 gets "Face 0", size 7, style 0 and colour 1; group 12 gets
    // size 19, style 0 and colour 1 again.
    for (const StyleGroup& g : TemplateStyleGroups(app)) {
        if (g.font == &f.FreeText_Font) continue;  // not in this version
        *g.font = "Face " + std::to_string(k);
        *g.size = W(7 + k);
        *g.boldItal = W(k % 4);
        *g.color = W(1 + k % 12);
        // Not every style group has heading texts, so the pointers are tested before they are
        // used.
        if (g.headingA) *g.headingA = "Heading A" + std::to_string(k);
        if (g.headingB) *g.headingB = "Heading B" + std::to_string(k);
        ++k;
    }
    f.Default_Font = "Face default";
    f.Today_String = "Today";
    // This is the index of the last legend entry, so 1 stands for the two entries filled below.
    app.view.LegEnts = 1;
    f.EachLeg_Text = {"Start", "Finish"};
    f.EachLegLine2_Text = {"", "of work"};
    f.EachLeg_SymType1[1] = 4;
    f.EachLeg_ConnType[0] = 2;
    f.bLegSym1[1] = 1;
    f.bLegConn[0] = 1;
    f.Lines_Per_Page = 15;
    f.Legend_Ht = 2.5;
    f.HorzGrid_Type = 2;
    f.HorzGrid_Color = 9;
    f.bHorzGraph = 1;
    f.bHorzOptCol2 = 1;
    f.bVertMonthly = 1;
    f.VertMonthly_Line = 2;
    f.VertMonthly_Freq = 3;
    f.VertMonthly_Color = 10;
    f.bVertHourly = 1;
    f.VertHourly_Freq = 6;
    f.HeadType = {3, 4, 5, 0};
    f.HeadSubType = {2, 3, 1, 1};
    f.Date_Heading_Levels_Top = {1, 0, 1, 0};
    f.Date_Heading_Levels_Bottom = {0, 1, 0, 1};
    f.HeadFreq = {2, 1, 7, 1};
    f.StartVal = {1, 5, 1, 1};
    f.LegOrient = 2;
    f.LegDown = 3;
    f.LegAccross = 4;
    f.LegConn_Color = 5;
    f.LegSym_Color = 6;
    f.EachLeg_Mark[0] = 2;
    f.EachLeg_Mark[1] = 3;
    f.Titl_Just = 0;
    c.GenStartMon = 4;
    for (std::size_t m = 0; m < 12; ++m) {
        IntlEntry& e = app.names.IntlData[m];
        e.MonthName = "Month" + std::to_string(m);
        e.MonthAbbr = "M" + std::to_string(m);
        e.MonthLetter = "m";
    }
    // Weekdays share the first seven entries with the months. Only the day members are written
    // here, so the month names set above stay.
    for (std::size_t d = 0; d < 7; ++d) {
        IntlEntry& e = app.names.IntlData[d];
        e.DayName = "Weekday" + std::to_string(d);
        e.DayAbbr = "Wd" + std::to_string(d);
        e.DayLetter = "w";
    }
    app.names.Page_Word = "Seite";
    app.names.Of_Word = "von";
}

// Session a is the source that gets written and b the one that reads. The directory is declared
// first because members are built in order of declaration and both sessions take its path.
class OlderTemplate : public ::testing::Test {
  protected:
    // Loads the bytes into b, so a second call in one test would start from what the first one
    // left. Tests that need an untouched reader create their own session.
    int Read(const Bytes& bytes) { return ReadTemplateBytes(b.app, bytes); }

    ScratchDir dir;
    Session a{dir.path()};
    Session b{dir.path()};
};

TEST_F(OlderTemplate, EverySettingItHoldsReadsBack) {
    SetEverySetting(a.app);
    // Copied before the read, since the settings the file lacks have to be compared with what b
    // held at that moment.
    const ChartFormat before = b.app.format;
    const Calendar beforeCal = b.app.calendar;
    ASSERT_EQ(Read(WriteKv30Template(a.app)), 0);
    EXPECT_EQ(b.app.files.versno, 30);

    // The expectation starts as the whole source format and is then corrected where the file
    // cannot carry a value. A setting added to ChartFormat but not to this file version needs such
    // a correction too, or the comparison below fails.
    ChartFormat expected = a.app.format;
    // The settings it lacks keep the values they had.
    for (auto [to, from] : {std::pair{&expected.Titl1_Under, &before.Titl1_Under},
                            {&expected.Titl2_Under, &before.Titl2_Under},
                            {&expected.Titl3_Under, &before.Titl3_Under},
                            {&expected.Desc_Under, &before.Desc_Under},
                            {&expected.Pnum_Under, &before.Pnum_Under},
                            {&expected.Curd_Under, &before.Curd_Under},
                            {&expected.SymText_Under, &before.SymText_Under},
                            {&expected.SymDate_Under, &before.SymDate_Under},
                            {&expected.SymMark_Under, &before.SymMark_Under},
                            {&expected.Leg_Under, &before.Leg_Under},
                            {&expected.ColHead1_Under, &before.ColHead1_Under},
                            {&expected.ColHead2_Under, &before.ColHead2_Under},
                            {&expected.ColHead3_Under, &before.ColHead3_Under},
                            {&expected.GlobalText_Underline, &before.GlobalText_Underline},
                            {&expected.FreeText_Underline, &before.FreeText_Underline},
                            {&expected.FreeText_Size, &before.FreeText_Size},
                            {&expected.FreeText_BoldItal, &before.FreeText_BoldItal},
                            {&expected.FreeText_Color, &before.FreeText_Color},
                            {&expected.bShowGuides, &before.bShowGuides},
                            {&expected.bWeekends, &before.bWeekends},
                            {&expected.bGrayScale, &before.bGrayScale},
                            {&expected.Add_1_Year, &before.Add_1_Year},
                            {&expected.Date_Heading_Top, &before.Date_Heading_Top},
                            {&expected.Date_Heading_Bottom, &before.Date_Heading_Bottom},
                            {&expected.bShowCurDateLine, &before.bShowCurDateLine},
                            {&expected.bRasterGDI, &before.bRasterGDI}}) {
        *to = *from;
    }
    // These members have other types than the ones in the list above, whose pairs must share one
    // type, so they are copied singly.
    expected.DateLab_Under = before.DateLab_Under;
    expected.FreeText_Font = before.FreeText_Font;
    expected.Tool_Vconn_Color = before.Tool_Vconn_Color;
    expected.Tool_Vconn_LinePatt = before.Tool_Vconn_LinePatt;
    expected.Tool_Vconn_Type = before.Tool_Vconn_Type;
    // The default face is the one in force, the chart default text's face not being empty;
    // the chart's size follows from the paper.
    expected.Default_Font = before.Default_Font;
    // The chart is 0.7 inch smaller than the paper each way: 14.0 gives 13.3 and 11.0 gives 10.3.
    expected.Chart_Horz = 14.0 - 0.7;
    expected.Chart_Vert = 11.0 - 0.7;
    // Comparing the whole structure also catches a setting the reader changed without having it in
    // the file.
    EXPECT_EQ(b.app.format, expected);

    const Calendar& cal = b.app.calendar;
    EXPECT_EQ(std::tie(cal.WeekStartDay, cal.FYStartMon, cal.WKEndday, cal.GenStartMon),
              std::make_tuple(1, 9, 5, 4));
    // The file holds only part of the calendar; these members must come out as they were before
    // the read.
    EXPECT_EQ(std::tie(cal.Month_Days, cal.Time_Breakdown, cal.bGeneric),
              std::tie(beforeCal.Month_Days, beforeCal.Time_Breakdown, beforeCal.bGeneric));
    EXPECT_EQ(b.app.view.Mag_Factor, 50);
    EXPECT_EQ(b.app.view.LegEnts, 1);
    // The last month and the last weekday are checked, so a loop that stops short or an offset
    // that drifts would be seen.
    EXPECT_EQ(b.app.names.IntlData[11].MonthName, "Month11");
    EXPECT_EQ(b.app.names.IntlData[6].DayAbbr, "Wd6");
    EXPECT_EQ(b.app.names.Of_Word, "von");
}

// An empty face is filled from Default_Font at the moment it is read, so the outcome depends on
// field order. The empty chart default text switches that default to "Modern", and faces read
// later follow it.
TEST_F(OlderTemplate, EmptyFacesTakeTheDefaultInForceWhereTheyStand) {
    SetEverySetting(a.app);
    a.app.format.Titl1_Font = "";
    a.app.format.GlobalText_Font = "";
    a.app.format.Desc_Font = "";
    // A name that no other setting uses shows which faces were filled before the switch.
    b.app.format.Default_Font = "Before";
    ASSERT_EQ(Read(WriteKv30Template(a.app)), 0);
    const ChartFormat& f = b.app.format;
    EXPECT_EQ(f.Titl1_Font, "Before");  // read before the chart default text
    EXPECT_EQ(f.GlobalText_Font, "Modern");
    EXPECT_EQ(f.Default_Font, "Modern");
    EXPECT_EQ(f.Desc_Font, "Modern");

    // A face of its own leaves the default as it was.
    Session c{dir.path()};
    a.app.format.GlobalText_Font = "Helv";
    c.app.format.Default_Font = "Before";
    ASSERT_EQ(ReadTemplateBytes(c.app, WriteKv30Template(a.app)), 0);
    EXPECT_EQ(c.app.format.GlobalText_Font, "Helv");
    EXPECT_EQ(c.app.format.Default_Font, "Before");
    EXPECT_EQ(c.app.format.Desc_Font, "Before");
}

// Three rules are checked with one file: zero becomes the black index, a negative colour is
// accepted unchanged, and the current date line is exempt from the conversion of zero.
TEST_F(OlderTemplate, ColoursOfZeroAreBlackAndNegativeOnesStay) {
    SetEverySetting(a.app);
    ChartFormat& f = a.app.format;
    f.Titl2_Color = 0;
    f.PnumText_Color = -4;  // the current version would call the file damaged
    f.DateLab_Color[3] = -1;
    f.GlobSym_Color = 0;
    f.CurdLine_Color = 0;
    ASSERT_EQ(Read(WriteKv30Template(a.app)), 0);
    const ChartFormat& g = b.app.format;
    EXPECT_EQ(g.Titl2_Color, g.black_index);
    EXPECT_EQ(g.PnumText_Color, -4);
    EXPECT_EQ(g.DateLab_Color[3], -1);
    EXPECT_EQ(g.GlobSym_Color, g.black_index);
    EXPECT_EQ(g.CurdLine_Color, 0);  // taken as read in this version
}

TEST_F(OlderTemplate, FaceNamesOfThisVersionsLengths) {
    struct Case {
        const char* what;
        // A pointer to member lets one loop set and check different faces.
        std::string ChartFormat::*face;
        std::size_t length;
        int result;
    };
    const Case cases[] = {
        {"title face of 30", &ChartFormat::Titl1_Font, 30, 0},
        {"title face of 31", &ChartFormat::Titl1_Font, 31, -1},
        {"legend face of 31", &ChartFormat::Leg_Font, 31, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Session t{dir.path()};
        // Puts the faces back to short names. Otherwise the title face of 31 bytes would remain
        // and make the legend case fail for the wrong reason.
        SetEverySetting(a.app);
        a.app.format.*k.face = std::string(k.length, 'F');
        EXPECT_EQ(ReadTemplateBytes(t.app, WriteKv30Template(a.app)), k.result);
        if (k.result == 0) {
            EXPECT_EQ(t.app.format.*k.face, std::string(k.length, 'F'));
        }
    }
    // Faces of the date rows have a longer limit than the others: 60 bytes are accepted and 61 are
    // refused.
    for (const auto& [length, result] : {std::pair{std::size_t{60}, 0}, {std::size_t{61}, -1}}) {
        Session t{dir.path()};
        SetEverySetting(a.app);
        a.app.format.DateLab_Font[2] = std::string(length, 'D');
        EXPECT_EQ(ReadTemplateBytes(t.app, WriteKv30Template(a.app)), result) << length;
        if (result == 0) {
            // One byte fewer is kept than the file may hold, so 60 letters come back as 59.
            EXPECT_EQ(t.app.format.DateLab_Font[2], std::string(59, 'D'));
        }
    }
}

TEST_F(OlderTemplate, NegativeSizeOrStyleIsADamagedFile) {
    SetEverySetting(a.app);
    a.app.format.Curd_Size = -1;
    EXPECT_EQ(Read(WriteKv30Template(a.app)), -1);
    Session t{dir.path()};
    // The size is made valid again so that the negative style alone causes the second failure.
    a.app.format.Curd_Size = 10;
    a.app.format.SymText_BoldItal = -1;
    EXPECT_EQ(ReadTemplateBytes(t.app, WriteKv30Template(a.app)), -1);
}

// Each name is longer than its place in the session and is cut without an error: 25 letters to 18,
// 8 to 7, 5 to 3 and 11 to 9. The reader must still step over the full stored length, or the words
// that follow would be misread.
TEST_F(OlderTemplate, NameCountsAreNotCheckedButTheNamesKeepWhatFits) {
    SetEverySetting(a.app);
    a.app.names.IntlData[0].MonthName = std::string(25, 'n');
    a.app.names.IntlData[1].MonthAbbr = "Abbrev8!";
    a.app.names.IntlData[2].DayLetter = "Lettr";
    a.app.names.Page_Word = "Pagina-long";
    ASSERT_EQ(Read(WriteKv30Template(a.app)), 0);
    EXPECT_EQ(b.app.names.IntlData[0].MonthName, std::string(18, 'n'));
    EXPECT_EQ(b.app.names.IntlData[1].MonthAbbr, "Abbrev8");
    EXPECT_EQ(b.app.names.IntlData[2].DayLetter, "Let");
    EXPECT_EQ(b.app.names.Page_Word, "Pagina-lo");
    EXPECT_EQ(b.app.names.Of_Word, "von");  // read from its place after them
}

TEST_F(OlderTemplate, ShorterFileEndsTheReadWithSuccess) {
    SetEverySetting(a.app);
    const Bytes whole = WriteKv30Template(a.app);
    // The legend height is the last field that must be there: find where it ends by reading
    // a file that stops there and one byte before.
    std::size_t required = 0;
    // The search starts at 5, the length of the tag, and adds a byte at a time. The first success
    // marks the end of the required part, since each shorter prefix has failed.
    for (std::size_t size = 5; size <= whole.size(); ++size) {
        Session t{dir.path()};
        const Bytes prefix(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
        if (ReadTemplateBytes(t.app, prefix) == 0) {
            required = size;
            // The grid type comes after the legend height, so it still has its start-up value
            // although the source holds 2.
            EXPECT_EQ(t.app.format.HorzGrid_Type, ChartFormat{}.HorzGrid_Type);
            EXPECT_EQ(t.app.format.Lines_Per_Page, 15);
            EXPECT_DOUBLE_EQ(t.app.format.Legend_Ht, 2.5);
            break;
        }
    }
    // Zero means that no prefix was read with success, and the next loop would then start from a
    // meaningless size.
    ASSERT_GT(required, 0u);
    // Every longer prefix is read with success too, however far it goes.
    for (std::size_t size = required; size <= whole.size(); ++size) {
        SCOPED_TRACE(size);
        Session t{dir.path()};
        const Bytes prefix(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_EQ(ReadTemplateBytes(t.app, prefix), 0);
    }
}

// ReadTemplateFile returns 1 for the good and for the damaged file alike. What tells them apart is
// the message shown and whether the format changed.
TEST_F(OlderTemplate, OpenTemplateReadsItAndADamagedOneChangesNothing) {
    SetEverySetting(a.app);
    files_test::WriteBytes(dir.File("old.ktp"), WriteKv30Template(a.app));
    ASSERT_EQ(ReadTemplateFile(b.app, dir.File("old.ktp")), 1);
    EXPECT_TRUE(b.Texts().empty());
    EXPECT_EQ(b.app.files.TemplateName, dir.File("old.ktp"));
    EXPECT_TRUE(b.app.files.bNamedTemplate);
    EXPECT_EQ(b.app.format.Desc_Font, a.app.format.Desc_Font);

    Session c{dir.path()};
    const ChartFormat before = c.app.format;
    // A single line per page is refused, which makes the otherwise valid file damaged.
    a.app.format.Lines_Per_Page = 1;
    files_test::WriteBytes(dir.File("bad.ktp"), WriteKv30Template(a.app));
    ASSERT_EQ(ReadTemplateFile(c.app, dir.File("bad.ktp")), 1);
    EXPECT_EQ(c.Texts(), std::vector<std::string>{std::string(MessageText(47))});
    EXPECT_EQ(c.app.format, before);
}

// A template read on its own keeps the session's values for settings it lacks; one read on behalf
// of a chart starts from the defaults. The values set here differ from the defaults, so leftovers
// would be visible.
TEST_F(OlderTemplate, ChartsTemplateLeavesWhatItLacksAtTheDefaults) {
    // The task-link tools of the format before; the file holds none.
    b.app.format.Tool_Vconn_Color = {2, 3, 4, 5};
    // Set in the source session only. The file has no place for these two, so they must arrive as
    // 0.
    a.app.format.bGrayScale = 1;
    a.app.format.bWeekends = 1;
    a.app.format.GlobalText_Font = "";
    files_test::WriteBytes(dir.File("OLD.KTP"), WriteKv30Template(a.app));
    older_test::OlderChart chart;
    chart.lines.resize(1);
    ASSERT_EQ(ReadChartBytes(b.app, older_test::WriteKv30Chart(chart, older_test::Kv30::A), false),
              1);
    EXPECT_TRUE(b.app.files.bNamedTemplate);
    EXPECT_EQ(b.app.format.bGrayScale, 0);
    EXPECT_EQ(b.app.format.bWeekends, 0);
    EXPECT_EQ(b.app.format.Tool_Vconn_Color, ChartFormat{}.Tool_Vconn_Color);
    EXPECT_EQ(b.app.format.GlobalText_Font, "Modern");
}

}  // namespace
}  // namespace korvane
