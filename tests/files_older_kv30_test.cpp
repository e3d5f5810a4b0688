// Charts of the versions "KV30B", "KV30A" and "KV30 ": made field by field in their own
// layouts, read, compared with what they become in the current form, saved and read again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "files/older_names.h"
#include "files/rdv30c.h"
#include "files/readfil.h"
#include "files_older_writer.h"
#include "files_sample_chart.h"
#include "resources/message_table.h"

namespace korvane {
namespace {

using files_test::Bytes;
using files_test::ChartBytes;
using files_test::LinePicture;
using files_test::PictureOf;
using files_test::PictureOfLine;
using files_test::ScratchDir;
using files_test::Session;
using files_test::SymbolPicture;
using older_test::Kv30;
using older_test::OlderChart;
using older_test::OlderItem;
using older_test::OlderLine;
using older_test::OlderSymbol;
using older_test::WriteKv30Chart;

std::string Message(int id) {
    return std::string(MessageText(id));
}

// Three lines: a description in two parts with two symbols joined by a connector, the first
// linked to the symbol of line 2; an empty line; a line whose only text is its second column.
OlderChart SampleChart() {
    OlderChart c;
    c.titles = {"Old plant", "Phase 1", ""};
    OlderItem note;
    note.text = "Inspect\r\npumps";
    note.face = "Courier";
    note.Font_Size = 9;
    note.Back_Color = 3;
    // Each entry is one less than the length of its line without CR and LF: "Inspect" has 7
    // characters and gives 6, "pumps" has 5 and gives 4.
    note.lineLens = {6, 4};
    c.items = {note, OlderItem{}};

    OlderLine design;
    design.first = {"Design", "J. Smith", ""};
    design.second = {"review", "", ""};
    design.offset_type = 1;
    design.offset_days = 4;
    // 20 lies above the limit that BlackAbove13 applies for the plain version, and -1 checks that
    // a negative colour passes through unchanged.
    design.color = {3, 20, -1};
    design.boldItal = {1, 2, 3};
    design.under = {1, 0, 1};
    design.size = {12, 10, 8};
    design.LineGrid_Type = 2;
    design.LineGrid_Color = 14;
    design.LineGrid_OptCol1 = 1;
    design.LineGrid_OptCol2 = 0;
    design.LineGrid_Graph = 1;
    design.LineGrid_Desc = 0;
    OlderSymbol start;
    start.Sym_BoldItal = 1;
    start.Sym_Under = 1;
    start.Sym_Type = 5;
    start.Conn1_To = 1;
    start.Conn1_Type = 3;
    start.Link1_Line = 2;
    start.Link1_Sym = 0;
    start.Link1_Type = 2;
    start.text = "Start";
    OlderSymbol finish;
    finish.Sym_Type = 2;
    finish.Sym_Date = DateRec{4, 15, 1992, 104};
    finish.Date_Just = 2;
    finish.Text_Disp = 3;
    // Longer than the 60 characters a symbol keeps, so the read has to cut it.
    finish.text = std::string(70, 'f');
    design.symbols = {start, finish};

    OlderLine empty;
    OlderLine build;
    build.second = {"", "", "second part only"};
    build.symbols = {OlderSymbol{}};
    c.lines = {design, empty, build};
    return c;
}

// What an older symbol becomes: the fields the version holds, and those of a new symbol for
// the rest (hour 12, no second connector, no second task link).
SymbolPicture Converted(const OlderSymbol& o, Kv30 version) {
    // The text is cut at 60 characters: the 70 of the sample's second symbol lose their last ten.
    SymbolPicture p{SymRec{}, SymLinkRec{}, o.text.substr(0, 60)};
    p.sym.Sym_BoldItal = o.Sym_BoldItal;
    p.sym.Date_Just = o.Date_Just;
    p.sym.Text_Just = o.Text_Just;
    // Just "KV30B" holds the underline of a symbol; the sample sets it to 1, so the other versions
    // must show 0 here.
    p.sym.Sym_Under = version == Kv30::B ? o.Sym_Under : std::int16_t{0};
    p.sym.Sym_Type = o.Sym_Type;
    p.sym.Date_Disp = o.Date_Disp;
    p.sym.Text_Disp = o.Text_Disp;
    p.sym.Text_Size = o.Text_Size;
    p.sym.Sym_Date = o.Sym_Date;
    p.link.Conn1_To = o.Conn1_To;
    p.link.Conn1_Type = o.Conn1_Type;
    p.link.Link1_Line = o.Link1_Line;
    p.link.Link1_Sym = o.Link1_Sym;
    p.link.Link1_Type = o.Link1_Type;
    return p;
}

// The column text expected after the read. For "KV30B" the second part has no effect. In the other
// versions a second part that isn't empty follows a CR LF, even when the first part is empty: the
// third column of the sample's last line becomes "\r\nsecond part only".
std::string Joined(const OlderLine& l, std::size_t c, Kv30 version) {
    if (version == Kv30::B || l.second[c].empty()) return l.first[c];
    return l.first[c] + "\r\n" + l.second[c];
}

// The limit applies to the plain version alone: there 20 and 14 become 13, while 13 itself, 0 and
// negative values stay. The other versions keep the colour as it is in the file.
std::int16_t BlackAbove13(std::int16_t color, Kv30 version) {
    return version == Kv30::Plain && color > 13 ? std::int16_t{13} : color;
}

// Builds the expected line in the form PictureOfLine returns. Fields that aren't set here keep the
// defaults of LineRec, and the comparison covers them too, so a reader that leaves other values in
// them fails. When LineRec gains a field that these versions hold, it has to be set here as well.
LinePicture Converted(const OlderLine& l, Kv30 version) {
    LinePicture p;
    for (std::size_t c = 0; c < 3; ++c) p.texts[c] = Joined(l, c, version);
    LineRec& r = p.words;
    r.offset_type = l.offset_type;
    r.offset_days = l.offset_days;
    r.EachDesc_Color = BlackAbove13(l.color[0], version);
    r.EachCol2_Color = BlackAbove13(l.color[1], version);
    r.EachCol3_Color = BlackAbove13(l.color[2], version);
    r.EachDesc_BoldItal = l.boldItal[0];
    r.EachCol2_BoldItal = l.boldItal[1];
    r.EachCol3_BoldItal = l.boldItal[2];
    // For the other versions the underlines stay at their defaults, although the sample sets two
    // of them.
    if (version == Kv30::B) {
        r.EachDesc_Under = l.under[0];
        r.EachCol2_Under = l.under[1];
        r.EachCol3_Under = l.under[2];
    }
    r.EachDesc_Size = l.size[0];
    r.EachCol2_Size = l.size[1];
    r.EachCol3_Size = l.size[2];
    r.LineGrid_Type = l.LineGrid_Type;
    r.LineGrid_Color = BlackAbove13(l.LineGrid_Color, version);
    r.LineGrid_OptCol1 = l.LineGrid_OptCol1;
    r.LineGrid_OptCol2 = l.LineGrid_OptCol2;
    r.LineGrid_Graph = l.LineGrid_Graph;
    r.LineGrid_Desc = l.LineGrid_Desc;
    // This is the index of the last symbol, not a count: two symbols give 1 and none gives -1. The
    // size is cast to int first, because subtracting 1 from an unsigned zero would wrap round.
    r.last_sym = static_cast<std::int16_t>(static_cast<int>(l.symbols.size()) - 1);
    for (const OlderSymbol& s : l.symbols) p.symbols.push_back(Converted(s, version));
    return p;
}

// Pairs a file version with the number that the read must leave in versno.
struct VersionCase {
    Kv30 version;
    int versno;
};

class Kv30Charts : public ::testing::TestWithParam<VersionCase> {
  protected:
    Kv30 version() const { return GetParam().version; }

    // Must stay above the session: members are initialised in the order they are declared, and the
    // session takes its chart directory from this one.
    ScratchDir dir;
    Session s{dir.path()};
};

TEST_P(Kv30Charts, LinesAndSymbolsReadFieldByField) {
    const OlderChart chart = SampleChart();
    ASSERT_EQ(ReadChartBytes(s.app, WriteKv30Chart(chart, version()), false), 1);
    EXPECT_TRUE(s.Texts().empty());
    EXPECT_EQ(s.app.files.versno, GetParam().versno);
    EXPECT_FALSE(s.app.files.bNamedTemplate);  // not found: the chart has the default format
    // Reading a file into the session doesn't count as a change that needs saving.
    EXPECT_FALSE(s.app.stores.bNeedSave);

    EXPECT_EQ(s.app.calendar.StartDate, chart.start);
    EXPECT_EQ(s.app.calendar.EndDate, chart.end);  // its cum too
    EXPECT_EQ(s.app.calendar.CurDate, chart.current);
    EXPECT_EQ(s.app.calendar.bCurdkey, 1);
    EXPECT_EQ(s.app.format.Titl1, "Old plant");
    EXPECT_EQ(s.app.format.Titl2, "Phase 1");

    for (std::size_t line = 0; line < chart.lines.size(); ++line) {
        SCOPED_TRACE(line);
        EXPECT_EQ(PictureOfLine(s.app, static_cast<int>(line)),
                  Converted(chart.lines[line], version()));
    }
    files_test::ExpectUsableChart(s.app);
}

TEST_P(Kv30Charts, FreeTextItemsAsTheVersionHoldsThem) {
    // The session had an item of its own before the read.
    files_test::AddFreeText(s.app, files_test::MakeItem(1, "Arial"), "Old note", {7});
    const OlderChart chart = SampleChart();
    ASSERT_EQ(ReadChartBytes(s.app, WriteKv30Chart(chart, version()), false), 1);
    const ChartStores& st = s.app.stores;
    if (version() == Kv30::Plain) {
        // The plain version has no items, and the item added before the read must be gone too.
        // nWindows is the index of the last item, so -1 means none.
        EXPECT_EQ(st.nWindows, -1);
        return;
    }
    // Two items, the second of them empty. The session's own "Old note" has been replaced, not
    // kept in front of them.
    ASSERT_EQ(st.nWindows, 1);
    const TextRec& t = st.TextData[0];
    EXPECT_EQ(std::string(t.Face_Name.data()), "Courier");
    EXPECT_EQ(t.Font_Size, 9);
    EXPECT_EQ(t.Back_Color, 3);
    EXPECT_EQ(std::string(st.CharData.data() + t.Char_Pos, t.Char_Len), "Inspect\r\npumps");
    EXPECT_EQ(st.TextData[1].Char_Len, 0);
    // Only "KV30B" holds the items' line lists.
    if (version() == Kv30::B) {
        EXPECT_EQ(t.Last_TextLine, 1);
        EXPECT_EQ(t.LineLens[0], 6);
        EXPECT_EQ(t.LineLens[1], 4);
    } else {
        EXPECT_EQ(t.Last_TextLine, -1);
    }
}

TEST_P(Kv30Charts, SavedReadsBackAsTheCurrentVersionWithTheSameContent) {
    ASSERT_EQ(ReadChartBytes(s.app, WriteKv30Chart(SampleChart(), version()), false), 1);
    // Taken before saving, because ChartBytes runs wrfile and PackLines on this same session.
    const auto read = PictureOf(s.app);
    const Bytes saved = ChartBytes(s.app);
    ASSERT_EQ(files_test::ToText(saved).substr(0, 5), "KV30C");

    Session again{dir.path()};
    ASSERT_EQ(ReadChartBytes(again.app, saved, false), 1);
    EXPECT_EQ(again.app.files.versno, 33);
    EXPECT_EQ(PictureOf(again.app), read);
    // A second save must give the same bytes, so nothing is lost or altered by going through the
    // current form once.
    EXPECT_EQ(ChartBytes(again.app), saved);
}

TEST_P(Kv30Charts, MergedLinesFollowTheChartsLastLineWithTheirLinksMoved) {
    files_test::BuildSmallChart(s.app);  // lines 0 and 1, one item
    // Both pictures and the format are copied before the merge, as the read works on this same
    // session.
    const auto before0 = PictureOfLine(s.app, 0);
    const auto before1 = PictureOfLine(s.app, 1);
    const ChartFormat format = s.app.format;
    const OlderChart chart = SampleChart();
    ASSERT_EQ(ReadChartBytes(s.app, WriteKv30Chart(chart, version()), true), 1);

    EXPECT_EQ(PictureOfLine(s.app, 0), before0);
    EXPECT_EQ(PictureOfLine(s.app, 1), before1);
    LinePicture moved = Converted(chart.lines[0], version());
    moved.symbols[0].link.Link1_Line = 4;  // line 2 of the file is line 4 now
    EXPECT_EQ(PictureOfLine(s.app, 2), moved);
    EXPECT_EQ(PictureOfLine(s.app, 4), Converted(chart.lines[2], version()));
    // The format stays; the titles are the file's.
    EXPECT_EQ(s.app.format.Desc_Font, format.Desc_Font);
    EXPECT_EQ(s.app.format.Titl1, "Old plant");
    // A file without items of its own leaves the chart's; the others bring theirs.
    EXPECT_EQ(s.app.stores.nWindows, version() == Kv30::Plain ? 0 : 1);
    files_test::ExpectUsableChart(s.app);
}

TEST_P(Kv30Charts, NamedOlderTemplateIsLoaded) {
    // The template of an older chart is commonly of the older version too.
    Session maker{dir.path()};
    maker.app.format.Desc_Font = "Tms Rmn";
    maker.app.format.Lines_Per_Page = 12;
    // The read looks for the template by the name stored in the chart, in the session's chart
    // directory. Without this file the chart would get the default format, as in
    // LinesAndSymbolsReadFieldByField.
    files_test::WriteBytes(dir.File("OLD.KTP"), older_test::WriteKv30Template(maker.app));

    ASSERT_EQ(ReadChartBytes(s.app, WriteKv30Chart(SampleChart(), version()), false), 1);
    EXPECT_TRUE(s.app.files.bNamedTemplate);
    EXPECT_EQ(s.app.files.TemplateName, "OLD.KTP");
    EXPECT_EQ(s.app.format.Desc_Font, "Tms Rmn");
    EXPECT_EQ(s.app.format.Lines_Per_Page, 12);
    // Num_Lines is the index of the last line, and the three lines of the file are filled up to a
    // whole page: 12 lines end at 11.
    EXPECT_EQ(s.app.stores.Num_Lines, 11);  // one page of 12 lines
}

TEST_P(Kv30Charts, LinesPastTheLimitAreDroppedWithTheWarning) {
    OlderChart chart;
    // Gives indexes 0 to 3001. Lines up to 2999 fit; 3000 and 3001 are dropped, yet the read still
    // returns 1 and shows a single message.
    chart.lines.resize(3002);
    chart.lines[2999].first[0] = "Last kept";
    chart.lines[3001].first[0] = "Dropped";
    ASSERT_EQ(ReadChartBytes(s.app, WriteKv30Chart(chart, version()), false), 1);
    EXPECT_EQ(s.Texts(), std::vector<std::string>{Message(74)});
    EXPECT_EQ(s.app.stores.Num_Lines, kMaxLines - 1);
    std::string text;
    GetColumnInfo(s.app, 1, 2999, text);
    EXPECT_EQ(text, "Last kept");
}

INSTANTIATE_TEST_SUITE_P(Versions, Kv30Charts,
                         ::testing::Values(VersionCase{Kv30::B, 32}, VersionCase{Kv30::A, 31},
                                           VersionCase{Kv30::Plain, 30}),
                         [](const auto& tested) {
                             switch (tested.param.version) {
                                 case Kv30::B:
                                     return std::string("KV30B");
                                 case Kv30::A:
                                     return std::string("KV30A");
                                 case Kv30::Plain:
                                     break;
                             }
                             // The tag of this version ends in a blank, which a GoogleTest
                             // parameter name can't contain.
                             return std::string("KV30");
                         });

class Kv30Details : public ::testing::Test {
  protected:
    ScratchDir dir;
    Session s{dir.path()};
};

TEST_F(Kv30Details, TwoPartDescriptionIsSavedAsOneTextOfTwoLines) {
    OlderChart chart;
    OlderLine line;
    line.first[0] = "Design";
    line.second[0] = "review";
    chart.lines = {line};
    ASSERT_EQ(ReadChartBytes(s.app, WriteKv30Chart(chart, Kv30::A), false), 1);
    const Bytes saved = ChartBytes(s.app);
    FieldReader in(saved);
    // Fields have no markers of their own, so each one before the first line has to be read in
    // file order and with its right kind; one call too few or too many would shift all that
    // follow.
    in.GetTag();
    std::string text;
    in.GetString(text, 100);                   // template name
    in.GetNum();                               // no items
    // Three dates of four numbers each.
    for (int w = 0; w < 12; ++w) in.GetNum();  // dates
    for (int t = 0; t < 3; ++t) in.GetString(text, 100);
    // The index of the last line, so 0 stands for one line.
    ASSERT_EQ(in.GetNum(), 0);
    LineFields fields;
    ASSERT_TRUE(ReadLineFields(in, fields));
    EXPECT_EQ(fields.texts[0], "Design\r\nreview");
    // The second part must end up in the first column's text and not spill over into the next
    // column.
    EXPECT_EQ(fields.texts[1], "");
}

TEST_F(Kv30Details, JoinedTextsKeepWhatAColumnHolds) {
    OlderChart chart;
    OlderLine line;
    line.first[0] = std::string(150, 'a');
    line.second[0] = std::string(80, 'b');
    chart.lines = {line};
    ASSERT_EQ(ReadChartBytes(s.app, WriteKv30Chart(chart, Kv30::A), false), 1);
    std::string text;
    GetColumnInfo(s.app, 1, 0, text);
    // The joined text would be 150 + 2 + 80 = 232 bytes long. A column keeps 198, so the separator
    // and the first 46 of the 80 letters remain.
    EXPECT_EQ(text, (std::string(150, 'a') + "\r\n" + std::string(80, 'b')).substr(0, 198));
}

TEST_F(Kv30Details, NegativeLineColoursStayAndTheOthersOfThePaletteToo) {
    OlderChart chart;
    OlderLine line;
    line.first[0] = "x";
    // One value above the limit, one negative and one exactly on it; the grid colour 0 covers the
    // lower end.
    line.color = {20, -1, 13};
    line.LineGrid_Color = 0;
    chart.lines = {line};
    ASSERT_EQ(ReadChartBytes(s.app, WriteKv30Chart(chart, Kv30::Plain), false), 1);
    const LineRec& r = Line(s.app.stores, 0);
    EXPECT_EQ(r.EachDesc_Color, s.app.format.black_index);
    EXPECT_EQ(r.EachCol2_Color, -1);
    EXPECT_EQ(r.EachCol3_Color, 13);
    EXPECT_EQ(r.LineGrid_Color, 0);
}

TEST_F(Kv30Details, ChartWithoutFixedCurrentDateShowsToday) {
    OlderChart chart = SampleChart();
    // A month of 0 marks the current date as not fixed, so the read takes the date from the clock
    // and clears bCurdkey.
    chart.current.month = 0;
    ASSERT_EQ(ReadChartBytes(s.app, WriteKv30Chart(chart, Kv30::B), false), 1);
    EXPECT_EQ(s.app.calendar.bCurdkey, 0);
    EXPECT_EQ(s.app.calendar.CurDate.month, 12);  // the test clock: 22 December 2026
    EXPECT_EQ(s.app.calendar.CurDate.day, 22);
    EXPECT_EQ(s.app.calendar.CurDate.year, 2026);
}

TEST_F(Kv30Details, DamagedDateFailsWithTheDatesAsTheyWere) {
    const Calendar before = s.app.calendar;
    OlderChart chart = SampleChart();
    // The start date in this file is valid, but it must not be taken over either when another date
    // of the same file is bad.
    chart.current.day = -3;
    EXPECT_EQ(ReadChartBytes(s.app, WriteKv30Chart(chart, Kv30::A), false), -1);
    EXPECT_EQ(s.Texts().back(), Message(47));
    EXPECT_EQ(s.app.calendar.StartDate, before.StartDate);
    files_test::ExpectUsableChart(s.app);
}

TEST_F(Kv30Details, DanglingConnectorsAndLinksAreDropped) {
    OlderChart chart;
    OlderLine line;
    OlderSymbol s0;
    // The line has one symbol, so slot 0 is the only valid target for a connector.
    s0.Conn1_To = 7;     // no such slot
    s0.Link1_Line = 40;  // no such line
    s0.Link1_Sym = 0;
    line.symbols = {s0};
    chart.lines = {line};
    // Bad targets don't make the read fail: they are set to -1 and the symbol itself stays.
    ASSERT_EQ(ReadChartBytes(s.app, WriteKv30Chart(chart, Kv30::B), false), 1);
    const SymLinkRec& l = SymLink(s.app.stores, SymbolAt(s.app.stores, 0, 0));
    EXPECT_EQ(l.Conn1_To, -1);
    EXPECT_EQ(l.Link1_Line, -1);
    files_test::ExpectUsableChart(s.app);
}

// The line store can't grow after the minimum stores were made: the lines read so far stay;
// only "KV30A" reports the read as failed.
TEST_F(Kv30Details, LineStoreThatCannotGrowKeepsTheLinesReadSoFar) {
    for (const auto& [version, result, problem] :
         {std::tuple{Kv30::B, 0, false}, std::tuple{Kv30::A, -1, true},
          std::tuple{Kv30::Plain, 0, false}}) {
        SCOPED_TRACE(older_test::Kv30Tag(version));
        Session t{dir.path()};
        OlderChart chart;
        // More lines than the minimum stores hold, so the read has to ask for more memory partway
        // through.
        chart.lines.resize(12);
        // Numbering from 1 gives every line its own value, and none has the 0 that a line without
        // an offset could show.
        for (std::size_t i = 0; i < chart.lines.size(); ++i)
            chart.lines[i].offset_days = static_cast<std::int16_t>(i + 1);
        t.app.stores.nAllocationsLeft = 7;  // the minimum stores, nothing more
        EXPECT_EQ(ReadChartBytes(t.app, WriteKv30Chart(chart, version), false), result);
        const auto texts = t.Texts();
        ASSERT_FALSE(texts.empty());
        // Message 45 must come first in all three versions; message 47 follows once for "KV30A"
        // and is absent for the other two.
        EXPECT_EQ(texts.front(), Message(45));
        EXPECT_EQ(std::count(texts.begin(), texts.end(), Message(47)), problem ? 1 : 0);
        for (int line = 0; line < t.app.stores.Memory_Lines - 1; ++line)
            EXPECT_EQ(Line(t.app.stores, line).offset_days, line + 1);
        files_test::ExpectUsableChart(t.app);
    }
}

// The ending is matched in either case and needs its dot, so a bare "kvn" is refused. It must also
// end the whole path: in the last example it belongs to a directory.
TEST(OlderChartNames, KvnFilesAreOlderCharts) {
    EXPECT_TRUE(IsOlderChartName("/charts/PLAN.KVN"));
    EXPECT_TRUE(IsOlderChartName("plan.kvn"));
    EXPECT_FALSE(IsOlderChartName("plan.kv3"));
    EXPECT_FALSE(IsOlderChartName("kvn"));
    EXPECT_FALSE(IsOlderChartName("/charts/PLAN.KVN/x"));
}

}  // namespace
}  // namespace korvane
