/*
 * Checks template files by writing the settings of one session with wrtemp and reading the bytes
 * into another. A template is the mark KV30B followed by blank-padded fields of eight bytes, with
 * a text stored as a length field and then its characters. Several tests put a rare value into a
 * setting, find it in the written bytes, and cut or patch the file there. Settings stored further
 * on show whether reading went on or stopped. The last fixture saves real files in two directories
 * to see which one GetTemplate2 picks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "files/gettemplate.h"
#include "files/readfil.h"
#include "files/template_layout.h"
#include "files/wrtemp.h"
#include "files_fixture.h"
#include "resources/message_table.h"

namespace korvane {
namespace {

using files_test::Bytes;
using files_test::ScratchDir;
using files_test::Session;
using files_test::ToText;

// Comes to 1469: 5 bytes of file mark, 8 of zoom, 400 for ten connector tools with five settings,
// 1024 for sixteen symbol tools with eight settings, and 32 for the four switches before the paper
// width. A field added ahead of the paper width moves this offset.
constexpr std::size_t kPaperWidthOffset = 5 + 8 + 10 * 5 * 8 + 16 * 8 * 8 + 4 * 8;

// Takes the state by non-const reference because wrtemp may change it: an unset colour of -1 is 99
// in the app afterwards. The writer has no room limit here, so a result other than 0 is a test
// failure.
Bytes TemplateBytes(AppState& app) {
    FieldWriter out;
    EXPECT_EQ(wrtemp(app, out), 0);
    return out.bytes();
}

std::string Field(const std::string& text) {
    std::string f = text;
    // Pads on the right, so "-5" becomes two characters and six blanks. A text longer than the
    // field would be cut.
    f.resize(kFieldBytes, ' ');
    return f;
}

// A setting is located by its value alone, so the text must occur exactly once; a second match
// would leave it open which field gets cut or patched. The second search starts one character on,
// so overlapping matches count too.
std::size_t Find(const Bytes& bytes, const std::string& text) {
    const std::string all = ToText(bytes);
    const std::size_t at = all.find(text);
    EXPECT_NE(at, std::string::npos) << text;
    EXPECT_EQ(all.find(text, at + 1), std::string::npos) << "not unique: " << text;
    return at;
}

// Overwrites in place and never grows the vector, so the fields after the patch keep their
// offsets. The text has to fit between offset and the end.
void Patch(Bytes& bytes, std::size_t offset, const std::string& text) {
    std::copy(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

std::int16_t W(int v) {
    return static_cast<std::int16_t>(v);
}

// Something other than its start-up value in every setting the template holds.
void SetEveryTemplateSetting(AppState& app) {
    ChartFormat& f = app.format;
    Calendar& c = app.calendar;
    app.view.Mag_Factor = 75;
    // Types count down while colours count up from different starts, so tools stored in the wrong
    // order or settings swapped with each other do not compare equal.
    for (std::size_t i = 0; i < kConnectorTools; ++i) {
        const int k = static_cast<int>(i);
        f.Tool_Conn_FillColor[i] = W(k + 1);
        f.Tool_Conn_Type[i] = W(9 - k);
        f.Tool_Conn_FillPatt[i] = W(k % 5);
        f.Tool_Conn_LinePatt[i] = W(k % 4);
        f.Tool_Conn_OutColor[i] = W((k + 3) % 14);
    }
    for (std::size_t i = 0; i < kSymbolTools; ++i) {
        const int k = static_cast<int>(i);
        f.Tool_Sym_FillColor[i] = W((k + 2) % 14);
        f.Tool_Sym_Type[i] = W(15 - k);
        f.Tool_Sym_Mark[i] = W(k % 6);
        f.Tool_Sym_OutColor[i] = W((k + 5) % 14);
        f.Tool_Sym_MarkColor[i] = W((k + 7) % 14);
        f.Tool_Sym_Format[i] = W(k % 3);
        f.Tool_Sym_FillPatt[i] = W(k % 7);
        f.Tool_Sym_MarkLet[i] = static_cast<char>('A' + k);
    }
    f.bPageNo = 0;
    f.bCurDate = 0;
    f.bSymDateSens = 1;
    f.bConnDateSens = 1;
    // The file keeps two decimals, and the sizes here are multiples of a quarter, which binary
    // floating point holds exactly. That is why the round trip can compare them with plain
    // equality.
    f.xuser_inch = 14.0;
    f.yuser_inch = 8.5;
    f.Col1_Width = 2.75f;
    f.OptCol1_Width = 1.25f;
    f.OptCol2_Width = 0.5f;
    f.Sym_Size = 1.5;
    f.DefaultSym1 = 7;
    f.DefaultMark = 2;
    f.DefaultConn = 4;
    f.DefaultSymDate_Just = 2;
    f.DefaultSymDate_Disp = 1;
    f.DefaultSymText_Just = 0;
    f.DefaultSymText_Disp = 3;
    f.DefaultSymDate_Type = 5;
    f.bFrame_Rounded = 1;
    f.Frame_Thickness = 3;
    f.Frame_Color = 4;
    f.Background_Color = 9;
    f.GlobSymText_Color = 3;
    f.GlobSym_Color = 5;
    f.GlobConn_Color = 6;
    c.WeekStartDay = 2;
    c.FYStartMon = 4;
    c.WKEndday = 0;
    f.CurdLine_Color = 12;
    f.CurdLine_Pattern = 2;
    f.CurdLine_Thickness = 4;
    int k = 0;
    // Goes through the style groups by pointer, so a group added to TemplateStyleGroups is filled
    // without a change here. Colours run from 1 to 12, which avoids the two values that do not
    // survive a round trip: -1 is saved as 99 and some zeros are read as black.
    for (const StyleGroup& g : TemplateStyleGroups(app)) {
        *g.font = "Face " + std::to_string(k);
        *g.size = W(8 + k);
        *g.boldItal = W(k % 4);
        *g.color = W(1 + k % 12);
        *g.under = W(k % 2);
        // The heading pointers are null for groups that have no column heading.
        if (g.headingA) *g.headingA = "Heading A" + std::to_string(k);
        if (g.headingB) *g.headingB = "Heading B" + std::to_string(k);
        ++k;
    }
    // Has to follow the loop, which gives GlobalText_Font its value. Reading sets both to the same
    // face, so without this line the comparison of the whole format would fail.
    f.Default_Font = f.GlobalText_Font;
    f.Today_String = "Heute";
    // Holds the number of entries less one: 2 goes with the three entries filled below.
    app.view.LegEnts = 2;
    for (std::size_t i = 0; i < 3; ++i) {
        const int e = static_cast<int>(i);
        f.EachLeg_Text[i] = "Entry " + std::to_string(e);
        // Entry 1 gets an empty second line, so a text of length 0 between two others is stored
        // and read as well.
        f.EachLegLine2_Text[i] = e == 1 ? "" : "Second line " + std::to_string(e);
        f.EachLeg_SymType1[i] = W(e + 3);
        f.EachLeg_SymType2[i] = W(e + 6);
        f.EachLeg_ConnType[i] = W(e + 1);
        f.bLegSym1[i] = W(e % 2);
        f.bLegSym2[i] = W((e + 1) % 2);
        f.bLegConn[i] = 1;
        f.EachLeg_Mark[i] = W(e + 1);
    }
    f.Lines_Per_Page = 12;
    // Stays below half the paper height, 8.5 / 2 = 4.25; a higher legend would be changed on
    // reading.
    f.Legend_Ht = 1.25;
    f.HorzGrid_Type = 3;
    f.HorzGrid_Color = 8;
    f.bHorzGraph = 1;
    f.bHorzDesc = 0;
    f.bHorzOptCol1 = 1;
    f.bHorzOptCol2 = 1;
    int v = 0;
    for (std::int16_t* w :
         {&f.bVertYearly,    &f.VertYearly_Line,    &f.VertYearly_Freq,    &f.VertYearly_Color,
          &f.bVertQuarterly, &f.VertQuarterly_Line, &f.VertQuarterly_Freq, &f.VertQuarterly_Color,
          &f.bVertMonthly,   &f.VertMonthly_Line,   &f.VertMonthly_Freq,   &f.VertMonthly_Color,
          &f.bVertWeekly,    &f.VertWeekly_Line,    &f.VertWeekly_Freq,    &f.VertWeekly_Color,
          &f.bVertDaily,     &f.VertDaily_Line,     &f.VertDaily_Freq,     &f.VertDaily_Color,
          &f.bVertHourly,    &f.VertHourly_Line,    &f.VertHourly_Freq,    &f.VertHourly_Color}) {
        *w = W(1 + v++ % 9);
    }
    f.HeadType = {4, 5, 6, 7};
    f.HeadSubType = {2, 3, 1, 0};
    f.Date_Heading_Levels_Top = {1, 0, 1, 0};
    f.Date_Heading_Levels_Bottom = {0, 1, 0, 1};
    // Stays within the limit of 200, above which a frequency is read as 1.
    f.HeadFreq = {2, 3, 4, 5};
    f.StartVal = {1, 2, 3, 4};
    f.LegOrient = 0;
    f.LegDown = 2;
    // Must not be 0 or negative, since reading turns either into 3.
    f.LegAccross = 4;
    f.LegConn_Color = 10;
    f.LegSym_Color = 11;
    f.Titl_Just = 2;
    c.GenStartMon = 3;
    f.bShowGuides = 1;
    f.bWeekends = 1;
    f.bGrayScale = 1;
    c.Month_Days = 24;
    app.view.bHideTaskLinks = 1;
    c.Time_Breakdown = 0;
    c.bGeneric = 1;
    f.Add_1_Year = 1;
    f.Date_Heading_Top = 0;
    f.Date_Heading_Bottom = 1;
    for (std::size_t m = 0; m < 12; ++m) {
        IntlEntry& e = app.names.IntlData[m];
        e.MonthName = "Monat Nummer " + std::to_string(m + 1);
        e.MonthAbbr = "Mo" + std::to_string(m + 1);
        e.MonthLetter = std::string(1, static_cast<char>('a' + m));
        // There are twelve months but seven days, so entries 7 to 11 keep their start-up day
        // names. The longest month name, "Monat Nummer 12", has 15 characters and stays under the
        // limit of 19.
        if (m < 7) {
            e.DayName = "Wochentag " + std::to_string(m);
            e.DayAbbr = "Wt" + std::to_string(m);
            e.DayLetter = std::string(1, static_cast<char>('p' + m));
        }
    }
    app.names.Page_Word = "Seite";
    app.names.Of_Word = "von";
    for (std::size_t i = 0; i < kTaskLinkTools; ++i) {
        f.Tool_Vconn_Color[i] = W(static_cast<int>(i) + 1);
        f.Tool_Vconn_LinePatt[i] = W(3 - static_cast<int>(i));
        f.Tool_Vconn_Type[i] = W(static_cast<int>(i) % 2);
    }
    f.Chart_Horz = 13.25;
    f.Chart_Vert = 7.75;
    f.bShowCurDateLine = 0;
    f.bRasterGDI = 1;
}

// Compares the day names of all twelve entries, though the setter fills the first seven; in the
// others both sessions must agree on what start-up put there.
void ExpectSameNames(const NameTables& a, const NameTables& b) {
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(a.IntlData[i].MonthName, b.IntlData[i].MonthName) << i;
        EXPECT_EQ(a.IntlData[i].MonthAbbr, b.IntlData[i].MonthAbbr) << i;
        EXPECT_EQ(a.IntlData[i].MonthLetter, b.IntlData[i].MonthLetter) << i;
        EXPECT_EQ(a.IntlData[i].DayName, b.IntlData[i].DayName) << i;
        EXPECT_EQ(a.IntlData[i].DayAbbr, b.IntlData[i].DayAbbr) << i;
        EXPECT_EQ(a.IntlData[i].DayLetter, b.IntlData[i].DayLetter) << i;
    }
    EXPECT_EQ(a.Page_Word, b.Page_Word);
    EXPECT_EQ(a.Of_Word, b.Of_Word);
}

// Goes field by field because Calendar also holds chart data, such as StartDate and CurDate, which
// the template tests do not compare.
void ExpectSameTemplateCalendar(const Calendar& a, const Calendar& b) {
    EXPECT_EQ(a.WeekStartDay, b.WeekStartDay);
    EXPECT_EQ(a.FYStartMon, b.FYStartMon);
    EXPECT_EQ(a.WKEndday, b.WKEndday);
    EXPECT_EQ(a.GenStartMon, b.GenStartMon);
    EXPECT_EQ(a.Month_Days, b.Month_Days);
    EXPECT_EQ(a.Time_Breakdown, b.Time_Breakdown);
    EXPECT_EQ(a.bGeneric, b.bGeneric);
}

class TemplateFiles : public ::testing::Test {
  protected:
    // Has to come before the two sessions, which are built from its path. Session a writes and b
    // reads, so a setting that matches in b got there through the bytes or was the same at
    // start-up.
    ScratchDir dir;
    Session a{dir.path()};
    Session b{dir.path()};
};

TEST_F(TemplateFiles, EverySettingComesBackAndTheSameBytesAreWrittenAgain) {
    SetEveryTemplateSetting(a.app);
    const Bytes bytes = TemplateBytes(a.app);
    ASSERT_EQ(ReadTemplateBytes(b.app, bytes), 0);
    EXPECT_TRUE(b.Texts().empty());
    EXPECT_EQ(b.app.format, a.app.format);
    ExpectSameTemplateCalendar(b.app.calendar, a.app.calendar);
    ExpectSameNames(b.app.names, a.app.names);
    EXPECT_EQ(b.app.view.Mag_Factor, 75);
    EXPECT_EQ(b.app.view.LegEnts, 2);
    EXPECT_EQ(b.app.view.bHideTaskLinks, 1);
    EXPECT_TRUE(b.tp.menu.isChecked(431));  // "&75 %"
    EXPECT_FALSE(b.tp.menu.isChecked(430));
    EXPECT_FALSE(b.tp.menu.isChecked(610));  // page numbers off
    // Writing again from b also covers what the comparisons above leave out, provided wrtemp
    // stores it.
    EXPECT_EQ(TemplateBytes(b.app), bytes);
}

TEST_F(TemplateFiles, ZoomOutsideTheStoredRangeIsSavedAsFitInWindow) {
    a.app.view.Mag_Factor = 400;
    const Bytes bytes = TemplateBytes(a.app);
    // The zoom is the first field, right after the five characters of the file mark. The limit
    // belongs to saving: a file that holds 400 is read as 400, as the reading rules show.
    EXPECT_EQ(ToText(bytes).substr(5, 8), Field("0"));
    EXPECT_EQ(a.app.view.Mag_Factor, 400);  // the window keeps its zoom
    // Ticks another zoom item first, so the loop below proves that reading clears the old tick and
    // does not just add a new one.
    b.tp.menu.checkItem(430, true);
    ASSERT_EQ(ReadTemplateBytes(b.app, bytes), 0);
    EXPECT_EQ(b.app.view.Mag_Factor, 0);
    EXPECT_TRUE(b.tp.menu.isChecked(433));  // "&Fit in Window"
    for (int item : {430, 431, 432, 434, 435}) EXPECT_FALSE(b.tp.menu.isChecked(item)) << item;
}

TEST_F(TemplateFiles, UnsetColoursAreSavedAsTheTextColourAndZeroDefaultsReadAsBlack) {
    a.app.format.Titl1_Color = -1;
    a.app.format.LegConn_Color = -1;
    a.app.format.GlobSym_Color = 0;
    a.app.format.GlobalText_Color = 0;
    a.app.format.FreeText_Color = 0;
    const Bytes bytes = TemplateBytes(a.app);
    // wrtemp replaces the unset colour in the app itself, not just in the file, so a caller sees
    // 99 after saving.
    EXPECT_EQ(a.app.format.Titl1_Color, 99);
    EXPECT_EQ(a.app.format.LegConn_Color, 99);
    ASSERT_EQ(ReadTemplateBytes(b.app, bytes), 0);
    EXPECT_EQ(b.app.format.Titl1_Color, 99);
    EXPECT_EQ(b.app.format.LegConn_Color, 99);
    EXPECT_EQ(b.app.format.GlobSym_Color, kBlackIndex);
    EXPECT_EQ(b.app.format.GlobalText_Color, kBlackIndex);
    EXPECT_EQ(b.app.format.FreeText_Color, 0);  // white stays white here
}

TEST_F(TemplateFiles, FaceNamesAreSavedWithTheirFirstThirtyCharacters) {
    const std::string forty = "Abcdefghij Klmnopqrst Uvwxyzabcd Efghijkl";
    a.app.format.Leg_Font = forty;
    ASSERT_EQ(ReadTemplateBytes(b.app, TemplateBytes(a.app)), 0);
    // The cut falls inside the third word: 22 characters come before it, so eight of its letters
    // remain.
    EXPECT_EQ(b.app.format.Leg_Font, forty.substr(0, 30));
}

TEST_F(TemplateFiles, EmptyDefaultFaceBecomesModernAndEmptyFacesTakeIt) {
    a.app.format.GlobalText_Font = "";
    a.app.format.Titl1_Font = "";
    a.app.format.Titl2_Font = "";
    a.app.format.DateLab_Font[3] = "";
    a.app.format.Desc_Font = "Arial";
    ASSERT_EQ(ReadTemplateBytes(b.app, TemplateBytes(a.app)), 0);
    // An empty global face falls back to "Modern", which then also becomes the default that the
    // other empty faces take.
    EXPECT_EQ(b.app.format.GlobalText_Font, "Modern");
    EXPECT_EQ(b.app.format.Default_Font, "Modern");
    EXPECT_EQ(b.app.format.Titl1_Font, "Modern");
    EXPECT_EQ(b.app.format.Titl2_Font, "Modern");
    EXPECT_EQ(b.app.format.DateLab_Font[3], "Modern");
    EXPECT_EQ(b.app.format.Desc_Font, "Arial");
}

TEST_F(TemplateFiles, RealsHaveTwoDecimalsAndComeBackExactly) {
    a.app.format.xuser_inch = 11.0;
    a.app.format.Col1_Width = 1.25f;
    const Bytes bytes = TemplateBytes(a.app);
    EXPECT_EQ(ToText(bytes).substr(kPaperWidthOffset, 8), "11.00   ");
    // Width and height of the paper take eight bytes each, so the first column's width is 16 bytes
    // further on, at 1485.
    EXPECT_EQ(ToText(bytes).substr(kPaperWidthOffset + 16, 8), "1.25    ");
    ASSERT_EQ(ReadTemplateBytes(b.app, bytes), 0);
    EXPECT_EQ(b.app.format.Col1_Width, 1.25f);
    EXPECT_EQ(b.app.format.xuser_inch, 11.0);
}

TEST_F(TemplateFiles, OlderShorterFileEndsAfterTheLegendHeightWithSuccess) {
    SetEveryTemplateSetting(a.app);
    // Set after SetEveryTemplateSetting, which would overwrite it with 3. The grid type is the
    // first field after the legend height, so its rare value marks where the shorter file ends.
    a.app.format.HorzGrid_Type = 31009;
    Bytes bytes = TemplateBytes(a.app);
    bytes.resize(Find(bytes, Field("31009")));

    // What the short file does not hold keeps the values it had.
    b.app.format.HorzGrid_Type = 2;
    b.app.format.bVertWeekly = 1;
    b.app.format.HeadFreq = {9, 9, 9, 9};
    b.app.format.LegAccross = 5;
    b.app.names.Page_Word = "Blatt";
    b.app.format.Tool_Vconn_Type = {3, 3, 3, 3};
    b.app.format.bShowCurDateLine = 1;
    const ChartFormat before = b.app.format;

    ASSERT_EQ(ReadTemplateBytes(b.app, bytes), 0);
    EXPECT_EQ(b.app.format.Lines_Per_Page, 12);
    EXPECT_EQ(b.app.format.Legend_Ht, 1.25);
    EXPECT_EQ(b.app.format.Leg_Font, a.app.format.Leg_Font);
    EXPECT_EQ(b.app.format.HorzGrid_Type, 2);
    EXPECT_EQ(b.app.format.bVertWeekly, 1);
    EXPECT_EQ(b.app.format.HeadFreq, before.HeadFreq);
    EXPECT_EQ(b.app.format.LegAccross, 5);
    EXPECT_EQ(b.app.names.Page_Word, "Blatt");
    EXPECT_EQ(b.app.format.Tool_Vconn_Type, before.Tool_Vconn_Type);
    EXPECT_EQ(b.app.format.bShowCurDateLine, 1);
    // The chart size follows the paper until the file says otherwise.
    EXPECT_DOUBLE_EQ(b.app.format.Chart_Horz, 14.0 - 0.7);
    EXPECT_DOUBLE_EQ(b.app.format.Chart_Vert, 8.5 - 0.7);
}

TEST_F(TemplateFiles, EveryPrefixFailsBeforeTheGridsAndSucceedsFromThem) {
    SetEveryTemplateSetting(a.app);
    a.app.format.HorzGrid_Type = 31009;
    const Bytes bytes = TemplateBytes(a.app);
    const std::size_t grids = Find(bytes, Field("31009"));
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        // Each length gets its own session, because a read that fails may already have changed
        // some settings.
        Session s{dir.path()};
        const Bytes prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
        // A file that ends exactly where the grids start is complete; one byte less is an error.
        // From there on a cut is accepted at any byte, even in the middle of a field.
        EXPECT_EQ(ReadTemplateBytes(s.app, prefix), size < grids ? -1 : 0) << size;
    }
}

// One reading rule: a field of a good template changed, the result and the setting after it.
struct Rule {
    const char* what;
    // Runs on the session that writes. The value has to be unlike anything else in the file, or
    // Find reports a second match.
    std::function<void(AppState&)> mark;  // puts a unique value into the field
    std::string find;                     // the marked text in the file
    // Counted in bytes and may be negative: -8 reaches the field before the mark, 8 the field
    // after it.
    std::ptrdiff_t shift;                 // from the marked text to the field to change
    // As long as one field in each rule, so the patch never touches the neighbouring field.
    std::string replacement;
    int expected;
    // Runs after a failed read too, since ReadTemplateBytes can leave a corrected value behind:
    // one line a page is stored as 2 and the result is still -1.
    std::function<void(const AppState&)> check;
    // Runs on the session that reads, before reading. The default does nothing, so rules that need
    // no preparation can leave it out.
    std::function<void(AppState&)> beforeRead = [](AppState&) {};
};

// Each rule starts from a good template and spoils one field, so the outcome can be put down to
// that field. Three outcomes occur: the read fails with -1, it corrects the value and goes on, or
// it ends there with 0 and leaves the later settings alone.
std::vector<Rule> Rules() {
    using F = ChartFormat;
    // The rules capture this by value because they outlive the function. The written return type
    // keeps it from copying the whole ChartFormat on each call.
    auto fmt = [](const AppState& app) -> const F& { return app.format; };
    // The marks from 31002 up fit into 16 bits and are unlike ordinary settings. Rules for the
    // zoom need no mark, as it follows KV30B directly. For a text the length field is patched, one
    // above the limit: 56 for a face, 31 for a label, 61 for a column heading and 20 for a month
    // name. A legend height of 7.00 comes back as 4.25 and not 3.5, so it is set to half the paper
    // height, not to half of itself.
    return {
        {"negative zoom fails", [](AppState&) {}, "KV30B", 5, Field("-5"), -1,
         [](const AppState&) {}},
        {"zoom of 400 is read", [](AppState&) {}, "KV30B", 5, Field("400"), 0,
         [](const AppState& app) { EXPECT_EQ(app.view.Mag_Factor, 400); }},
        {"switch below -1 fails", [](AppState& app) { app.format.bPageNo = 31002; }, Field("31002"),
         0, Field("-2"), -1, [](const AppState&) {}},
        {"switch of -1 is read", [](AppState& app) { app.format.bPageNo = 31002; }, Field("31002"),
         0, Field("-1"), 0, [fmt](const AppState& app) { EXPECT_EQ(fmt(app).bPageNo, -1); }},
        {"paper below -1 fails", [](AppState& app) { app.format.xuser_inch = 77.25; },
         Field("77.25"), 0, Field("-2.00"), -1, [](const AppState&) {}},
        {"background outside the palette becomes white",
         [](AppState& app) { app.format.Background_Color = 31003; }, Field("31003"), 0, Field("20"),
         0, [fmt](const AppState& app) { EXPECT_EQ(fmt(app).Background_Color, kWhiteIndex); }},
        {"background read during start-up is kept",
         [](AppState& app) { app.format.Background_Color = 31003; }, Field("31003"), 0, Field("20"),
         0, [fmt](const AppState& app) { EXPECT_EQ(fmt(app).Background_Color, 20); },
         [](AppState& app) { app.view.bNewSession = 1; }},
        {"background on a two-colour display becomes white",
         [](AppState& app) { app.format.Background_Color = 31003; }, Field("31003"), 0, Field("9"),
         0, [fmt](const AppState& app) { EXPECT_EQ(fmt(app).Background_Color, kWhiteIndex); },
         [](AppState& app) { app.device.Num_Colors = 2; }},
        {"default symbol colour 0 is black",
         [](AppState& app) { app.format.GlobSym_Color = 31004; }, Field("31004"), 0, Field("0"), 0,
         [fmt](const AppState& app) { EXPECT_EQ(fmt(app).GlobSym_Color, kBlackIndex); }},
        {"negative size fails", [](AppState& app) { app.format.Titl1_Size = 31005; },
         Field("31005"), 0, Field("-1"), -1, [](const AppState&) {}},
        {"title colour may be unset", [](AppState& app) { app.format.Titl1_Color = 31006; },
         Field("31006"), 0, Field("-1"), 0,
         [fmt](const AppState& app) { EXPECT_EQ(fmt(app).Titl1_Color, -1); }},
        {"title colour 0 is black", [](AppState& app) { app.format.Titl1_Color = 31006; },
         Field("31006"), 0, Field("0"), 0,
         [fmt](const AppState& app) { EXPECT_EQ(fmt(app).Titl1_Color, kBlackIndex); }},
        {"negative free-text colour fails",
         [](AppState& app) { app.format.FreeText_Color = 31010; }, Field("31010"), 0, Field("-3"),
         -1, [](const AppState&) {}},
        {"negative heading-row underline clears the row's colour",
         [](AppState& app) { app.format.DateLab_Under[1] = 31011; }, Field("31011"), 0, Field("-1"),
         0, [fmt](const AppState& app) { EXPECT_EQ(fmt(app).DateLab_Color[1], 0); }},
        {"negative description underline fails",
         [](AppState& app) { app.format.Desc_Under = 31012; }, Field("31012"), 0, Field("-1"), -1,
         [](const AppState&) {}},
        {"face longer than 55 fails", [](AppState& app) { app.format.Curd_Font = "SENTINELFACE"; },
         Field("12") + "SENTINELFACE", 0, Field("56"), -1, [](const AppState&) {}},
        {"label longer than 30 fails",
         [](AppState& app) { app.format.Today_String = "TODAYSENTINEL"; },
         Field("13") + "TODAYSENTINEL", 0, Field("31"), -1, [](const AppState&) {}},
        {"column heading longer than 60 fails",
         [](AppState& app) { app.format.ColHead2B = "HEADSENTINEL"; }, Field("12") + "HEADSENTINEL",
         0, Field("61"), -1, [](const AppState&) {}},
        {"more than 15 legend entries fail",
         [](AppState& app) {
             // With 0 the file holds one entry. The search text begins at that entry's length
             // field, 11 for LEGSENTINEL, and the shift of -8 steps back to the stored LegEnts.
             // The 15 put there would mean sixteen entries.
             app.view.LegEnts = 0;
             app.format.EachLeg_Text[0] = "LEGSENTINEL";
         },
         Field("11") + "LEGSENTINEL", -8, Field("15"), -1, [](const AppState&) {}},
        {"one line a page becomes two and fails",
         [](AppState& app) { app.format.Lines_Per_Page = 31013; }, Field("31013"), 0, Field("1"),
         -1, [fmt](const AppState& app) { EXPECT_EQ(fmt(app).Lines_Per_Page, 2); }},
        {"negative legend height becomes 0 and fails",
         [](AppState& app) { app.format.Legend_Ht = 0.33; }, Field("0.33"), 0, Field("-0.50"), -1,
         [fmt](const AppState& app) { EXPECT_EQ(fmt(app).Legend_Ht, 0.0); }},
        {"tiny legend height means no legend", [](AppState& app) { app.format.Legend_Ht = 0.33; },
         Field("0.33"), 0, Field("0.05"), 0,
         [fmt](const AppState& app) { EXPECT_EQ(fmt(app).Legend_Ht, 0.0); }},
        {"legend height above half the paper is halved",
         [](AppState& app) { app.format.Legend_Ht = 0.33; }, Field("0.33"), 0, Field("7.00"), 0,
         [fmt](const AppState& app) { EXPECT_EQ(fmt(app).Legend_Ht, 4.25); }},
        {"negative grid switch ends the read",
         [](AppState& app) {
             app.format.bHorzGraph = 31014;
             // Stored after the grid switches. If reading went on past the bad switch, the reader
             // would hold 7 and not its start-up value of 1.
             app.format.HeadFreq[0] = 7;
         },
         Field("31014"), 0, Field("-1"), 0,
         [fmt](const AppState& app) {
             EXPECT_EQ(fmt(app).bHorzGraph, 0);
             EXPECT_EQ(fmt(app).HeadFreq[0], 1);
         }},
        {"heading frequency above 200 becomes 1",
         [](AppState& app) { app.format.HeadFreq[2] = 31015; }, Field("31015"), 0, Field("500"), 0,
         [fmt](const AppState& app) { EXPECT_EQ(fmt(app).HeadFreq[2], 1); }},
        {"negative legend orientation becomes 1 and ends the read",
         [](AppState& app) {
             app.format.LegOrient = 31016;
             // The writer stores 2 and the reader starts with 0, so the 0 checked below shows that
             // reading stopped at the orientation.
             app.format.Titl_Just = 2;
         },
         Field("31016"), 0, Field("-1"), 0,
         [fmt](const AppState& app) {
             EXPECT_EQ(fmt(app).LegOrient, 1);
             EXPECT_EQ(fmt(app).Titl_Just, 0);
         },
         [](AppState& app) { app.format.Titl_Just = 0; }},
        {"legend across 0 becomes 3", [](AppState& app) { app.format.LegAccross = 31017; },
         Field("31017"), 0, Field("0"), 0,
         [fmt](const AppState& app) { EXPECT_EQ(fmt(app).LegAccross, 3); }},
        {"negative legend across becomes 3 and ends the read",
         [](AppState& app) {
             app.format.LegAccross = 31017;
             // Tells a negative value from 0: both give 3, but the negative one also ends the
             // read, so this 2 must not arrive.
             app.format.Titl_Just = 2;
         },
         Field("31017"), 0, Field("-1"), 0,
         [fmt](const AppState& app) {
             EXPECT_EQ(fmt(app).LegAccross, 3);
             EXPECT_EQ(fmt(app).Titl_Just, 0);
         },
         [](AppState& app) { app.format.Titl_Just = 0; }},
        {"negative legend connector colour becomes 99",
         [](AppState& app) { app.format.LegConn_Color = 31018; }, Field("31018"), 0, Field("-1"), 0,
         [fmt](const AppState& app) { EXPECT_EQ(fmt(app).LegConn_Color, 99); }},
        {"negative start month becomes 1 and the read goes on",
         [](AppState& app) {
             app.calendar.GenStartMon = 31019;
             // Here the later value has to arrive, which shows that a bad start month is corrected
             // without ending the read.
             app.calendar.Month_Days = 24;
         },
         Field("31019"), 0, Field("-4"), 0,
         [](const AppState& app) {
             EXPECT_EQ(app.calendar.GenStartMon, 1);
             EXPECT_EQ(app.calendar.Month_Days, 24);
         }},
        {"month name longer than 19 fails",
         [](AppState& app) { app.names.IntlData[4].MonthName = "MONTHSENTINEL"; },
         Field("13") + "MONTHSENTINEL", 0, Field("20"), -1, [](const AppState&) {}},
        {"chart width below -1 follows the paper and ends the read",
         [](AppState& app) {
             app.format.xuser_inch = 14.0;
             app.format.Chart_Horz = 66.25;
             app.format.bRasterGDI = 1;
         },
         Field("66.25"), 0, Field("-5.00"), 0,
         [fmt](const AppState& app) {
             // The paper width of 14.0 less 0.5. This is another margin than the 0.7 that applies
             // when the file ends before the chart size.
             EXPECT_DOUBLE_EQ(fmt(app).Chart_Horz, 13.5);
             EXPECT_EQ(fmt(app).bRasterGDI, 0);
         }},
        {"negative current-date line becomes 1 and ends the read",
         [](AppState& app) {
             // Serves only to find the place: the shift of 8 moves on to the next field,
             // bShowCurDateLine, whose own 0 would be no unique mark.
             app.format.Chart_Vert = 55.25;
             app.format.bShowCurDateLine = 0;
             app.format.bRasterGDI = 1;
         },
         Field("55.25"), 8, Field("-1.00"), 0,
         [fmt](const AppState& app) {
             EXPECT_EQ(fmt(app).bShowCurDateLine, 1);
             EXPECT_EQ(fmt(app).bRasterGDI, 0);
         }},
    };
}

TEST_F(TemplateFiles, ReadingRulesCorrectOrRefuseValues) {
    for (const Rule& rule : Rules()) {
        // Adds the rule's text to failures inside the loop, including those raised in Find.
        SCOPED_TRACE(rule.what);
        Session writer{dir.path()};
        rule.mark(writer.app);
        Bytes bytes = TemplateBytes(writer.app);
        // Worked out as a signed number because the shift may be negative.
        const auto at = static_cast<std::ptrdiff_t>(Find(bytes, rule.find)) + rule.shift;
        Patch(bytes, static_cast<std::size_t>(at), rule.replacement);
        // A new reader for each rule, so settings changed or half read under one rule do not reach
        // the next.
        Session reader{dir.path()};
        rule.beforeRead(reader.app);
        EXPECT_EQ(ReadTemplateBytes(reader.app, bytes), rule.expected);
        rule.check(reader.app);
    }
}

TEST_F(TemplateFiles, OpenTemplateThatFailsLeavesEverySettingAsItWas) {
    SetEveryTemplateSetting(a.app);
    Bytes bytes = TemplateBytes(a.app);
    // The first 1000 bytes end well before the paper width at 1469, so the read fails after the
    // zoom and some tool settings have already gone by.
    Bytes damaged(bytes.begin(), bytes.begin() + 1000);
    files_test::WriteBytes(dir.File("BROKEN.KTP"), damaged);
    files_test::WriteBytes(dir.File("GOOD.KTP"), bytes);

    // The damaged file holds a zoom of 75 and page numbers switched off, so both ticks would
    // change if the failed read were not undone in the menu as well.
    b.tp.menu.checkItem(430, true);
    b.tp.menu.checkItem(610, true);
    b.app.files.TemplateName = "MINE.KTP";
    const ChartFormat before = b.app.format;
    // The result is 1 although the template was refused: it says that the file was found, and
    // message 47 reports the damage. Only the missing file below gives 0.
    EXPECT_EQ(ReadTemplateFile(b.app, dir.File("BROKEN.KTP")), 1);
    EXPECT_EQ(b.Texts(), std::vector<std::string>{std::string(MessageText(47))});
    EXPECT_EQ(b.app.format, before);
    EXPECT_EQ(b.app.view.Mag_Factor, 100);
    EXPECT_TRUE(b.tp.menu.isChecked(430));
    EXPECT_TRUE(b.tp.menu.isChecked(610));
    EXPECT_EQ(b.app.files.TemplateName, "MINE.KTP");

    // Set beforehand so that the check below can see a successful read clear it.
    b.app.files.bNeedSaveTemplate = true;
    EXPECT_EQ(ReadTemplateFile(b.app, dir.File("GOOD.KTP")), 1);
    EXPECT_EQ(b.app.format, a.app.format);
    EXPECT_EQ(b.app.files.TemplateName, dir.File("GOOD.KTP"));
    EXPECT_TRUE(b.app.files.bNamedTemplate);
    EXPECT_FALSE(b.app.files.bNeedSaveTemplate);

    EXPECT_EQ(ReadTemplateFile(b.app, dir.File("MISSING.KTP")), 0);
}

// The template of a chart: the search order of GetTemplate2.
class TemplateSearch : public TemplateFiles {
  protected:
    // Uses a session of its own, so b is not touched. The lines per page tell the files apart
    // after loading. A failed ASSERT leaves only this helper, and the calling test goes on.
    void Put(const ScratchDir& where, const std::string& name, int linesPerPage) {
        Session s{dir.path()};
        s.app.format.Lines_Per_Page = static_cast<std::int16_t>(linesPerPage);
        ASSERT_EQ(WriteTemplateFile(s.app, where.File(name)), 1);
    }
    int Load() {
        // Set again on each call, because a successful search stores the name it found: after
        // DEFAULT.KTP was used, the next search would otherwise ask for that.
        b.app.files.TemplateName = "PROJECT.KTP";
        b.app.files.bNamedTemplate = false;
        return GetTemplate2(b.app, {system.path()});
    }
    ScratchDir system;  // stands for the current directory
};

TEST_F(TemplateSearch, NameIsLookedForOnTheSearchPathThenInTheChartDirectoryThenDefault) {
    // Three candidates exist at first, holding 11, 12 and 13 lines. Removing the winner after each
    // load brings up the next one in the order.
    Put(system, "PROJECT.KTP", 11);
    Put(dir, "PROJECT.KTP", 12);
    Put(dir, "DEFAULT.KTP", 13);

    EXPECT_EQ(Load(), 1);
    EXPECT_EQ(b.app.format.Lines_Per_Page, 11);
    EXPECT_EQ(b.app.files.TemplateName, "PROJECT.KTP");
    EXPECT_TRUE(b.app.files.bNamedTemplate);

    std::filesystem::remove(system.File("PROJECT.KTP"));
    EXPECT_EQ(Load(), 1);
    EXPECT_EQ(b.app.format.Lines_Per_Page, 12);
    EXPECT_EQ(b.app.files.TemplateName, "PROJECT.KTP");

    std::filesystem::remove(dir.File("PROJECT.KTP"));
    EXPECT_EQ(Load(), 1);
    EXPECT_EQ(b.app.format.Lines_Per_Page, 13);
    EXPECT_EQ(b.app.files.TemplateName, "DEFAULT.KTP");

    std::filesystem::remove(dir.File("DEFAULT.KTP"));
    // Neither the 13 loaded last nor the start-up value, so the 7 below shows that a search
    // without a result resets the settings and does not keep the old ones.
    b.app.format.Lines_Per_Page = 20;
    EXPECT_EQ(Load(), 0);
    EXPECT_EQ(b.app.format.Lines_Per_Page, 7);  // the start-up value
    EXPECT_FALSE(b.app.files.bNamedTemplate);
    EXPECT_TRUE(b.Texts().empty());
}

TEST_F(TemplateSearch, NamesMatchWithoutRegardToCase) {
    // Load asks for PROJECT.KTP, so on a file system that tells case apart the name has to be
    // matched against the directory's entries.
    Put(dir, "project.ktp", 12);
    EXPECT_EQ(Load(), 1);
    EXPECT_EQ(b.app.format.Lines_Per_Page, 12);
}

TEST_F(TemplateSearch, DamagedTemplateGivesTheStartUpValuesNotTheNextCandidate) {
    Put(dir, "DEFAULT.KTP", 13);
    // Starts with the right mark but ends two characters into the zoom field. The file is found
    // first and cannot be read, and the search stops there: DEFAULT.KTP with 13 lines is not
    // tried.
    files_test::WriteBytes(system.File("PROJECT.KTP"), files_test::ToBytes("KV30B12"));
    b.app.format.Lines_Per_Page = 20;
    EXPECT_EQ(Load(), 0);
    EXPECT_EQ(b.app.format.Lines_Per_Page, 7);
    EXPECT_FALSE(b.app.files.bNamedTemplate);
}

TEST_F(TemplateSearch, SearchOrderStartsInTheCurrentDirectory) {
    // Only the part after the last backslash is looked for; the stored directory plays no role in
    // the order.
    b.app.files.TemplateName = "C:\\KORVA\\PLAN.KTP";
    // One search directory gives three candidates: the name in that directory, the name beside the
    // chart, and DEFAULT.KTP beside the chart. The empty string stands for the current directory.
    const auto order = TemplateSearchOrder(b.app, {""});
    // Has to end the test on failure, as the lines below index up to 2.
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0].dir, "");
    EXPECT_EQ(order[0].name, "PLAN.KTP");
    EXPECT_EQ(order[1].dir, dir.path());
    EXPECT_EQ(order[1].name, "PLAN.KTP");
    EXPECT_EQ(order[2].dir, dir.path());
    EXPECT_EQ(order[2].name, "DEFAULT.KTP");
    EXPECT_TRUE(order[2].isDefault);
}

}  // namespace
}  // namespace korvane
