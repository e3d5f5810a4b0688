/*
 * Builds charts in one session, turns them into bytes and reads those into a second session, or
 * into the first one again for a merge, to pin down the file format and the reader's behaviour on
 * damaged or oversized input. A read returns 1 when it succeeds, and 0 or -1 when it stops early,
 * with the messages shown telling the reasons apart. The offset arithmetic rests on one layout: a
 * five-byte tag, numbers in fields of eight bytes, and strings as a count field followed by their
 * characters. OffsetsOf and Find locate a field in undamaged bytes, and PatchNumber then
 * overwrites it without moving anything behind it.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "files/chart_layout.h"
#include "files/rdtmp30b.h"
#include "files/rdv30c.h"
#include "files/readfil.h"
#include "files/wrtemp.h"
#include "files_sample_chart.h"
#include "resources/message_table.h"

namespace korvane {
namespace {

using files_test::Bytes;
using files_test::ChartBytes;
using files_test::PictureOf;
using files_test::PictureOfLine;
using files_test::ScratchDir;
using files_test::Session;
using files_test::ToBytes;
using files_test::ToText;

std::string Message(int id) {
    return std::string(MessageText(id));
}

// Where the parts of a chart file lie, found by reading it field by field.
struct ChartOffsets {
    std::size_t lastLineIndex = 0;   // the number field L
    std::vector<std::size_t> lines;  // start of each line record
};

// Walks the fields in file order with the same reader the program uses. Fields carry no marks of
// their own, so values that are not needed must still be consumed: one skipped read would shift
// every later offset. The bytes must be undamaged, since the counts in them steer the loops.
ChartOffsets OffsetsOf(const Bytes& bytes) {
    ChartOffsets o;
    FieldReader in(bytes);
    in.GetTag();
    std::string text;
    in.GetString(text, 100);
    const int items = in.GetNum();
    // The number read is the index of the last item, not a count, so the loop includes it. A chart
    // without items stores -1 and skips the loop.
    for (int i = 0; i <= items; ++i) {
        int chars = 0;
        for (int w = 0; w < 13; ++w) {
            const int value = in.GetNum();
            // The ninth number is the item's character count. The text string is there only when
            // that count is above zero; reading it regardless would take the next field for a
            // string count.
            if (w == 8) chars = value;
        }
        in.GetString(text, 60);
        if (chars > 0) in.GetString(text, 1000);
    }
    // Three dates of four numbers (month, day, year, cum) and then three titles stand right before
    // L. Tests that step back from lastLineIndex rely on this order.
    for (int w = 0; w < 12; ++w) in.GetNum();
    for (int t = 0; t < 3; ++t) in.GetString(text, 100);
    o.lastLineIndex = in.position();
    const int last = in.GetNum();
    // L is the last line's index, so an L of 2 gives three record starts.
    for (int line = 0; line <= last; ++line) {
        o.lines.push_back(in.position());
        LineFields fields;
        ReadLineFields(in, fields);
    }
    return o;
}

// Replaces the number field at `offset` with `value`.
void PatchNumber(Bytes& bytes, std::size_t offset, int value) {
    std::string field = std::to_string(value);
    // Padding with blanks to the fixed width keeps the file's size and all later offsets: 300
    // becomes its three digits and five blanks.
    field.resize(kFieldBytes, ' ');
    std::copy(field.begin(), field.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

// Insists on a single match, because a second one could mean that the caller patches the wrong
// field. EXPECT is used since ASSERT cannot stand in a function that returns a value.
std::size_t Find(const Bytes& bytes, const std::string& text) {
    const std::string all = ToText(bytes);
    const std::size_t at = all.find(text);
    EXPECT_NE(at, std::string::npos) << text;
    EXPECT_EQ(all.find(text, at + 1), std::string::npos) << "not unique: " << text;
    return at;
}

class ChartFiles : public ::testing::Test {
  protected:
    // Declared before the session, which is built from its path and has to be destroyed before the
    // directory is removed.
    ScratchDir dir;
    Session a{dir.path()};
};

TEST_F(ChartFiles, FullChartReadsBackEqualAndWritesTheSameBytesAgain) {
    // The chart's template is in the chart directory, so the reader finds and keeps it.
    ASSERT_EQ(WriteTemplateFile(a.app, dir.File("PROJECT.KTP")), 1);
    files_test::BuildFullChart(a.app, "/home/ann/templates/PROJECT.KTP");
    const auto written = PictureOf(a.app);
    const Bytes bytes = ChartBytes(a.app);
    // Five bytes of tag, eight of count and the eleven characters of the name make these 24 bytes.
    // The directory of the template given above is not written.
    EXPECT_EQ(ToText(bytes).substr(0, 24), "KV30C11      PROJECT.KTP");

    Session b{dir.path()};
    ASSERT_EQ(ReadChartBytes(b.app, bytes, false), 1);
    EXPECT_TRUE(b.Texts().empty());
    EXPECT_EQ(b.app.files.TemplateName, "PROJECT.KTP");
    EXPECT_TRUE(b.app.files.bNamedTemplate);
    EXPECT_EQ(b.app.files.versno, 33);
    auto read = PictureOf(b.app);
    // The original still holds the full path while the file holds the plain name. This one
    // expected difference is evened out so that everything else can be compared at once.
    read.templateName = written.templateName;
    EXPECT_EQ(read, written);
    EXPECT_EQ(b.app.stores.Num_Lines, 6);  // one page of 7 lines
    files_test::ExpectUsableChart(b.app);

    // Equal bytes also cover any stored value that the pictures might leave out.
    EXPECT_EQ(ChartBytes(b.app), bytes);
}

TEST_F(ChartFiles, ChartWithoutFixedCurrentDateShowsTodayWhenRead) {
    // A new chart's current date is today (the test clock: 22 December 2026).
    files_test::SetColumn(a.app, 0, 1, "Only line");
    ASSERT_EQ(a.app.calendar.bCurdkey, 0);
    const DateRec today = a.app.calendar.CurDate;
    // The cum value is taken from today itself, so only month, day and year are really checked
    // here.
    ASSERT_EQ(today, (DateRec{12, 22, 2026, today.cum}));
    const Bytes bytes = ChartBytes(a.app);

    const ChartOffsets at = OffsetsOf(bytes);
    // Steps back from L over three titles of one count field each (24 bytes) and the four numbers
    // of the current date (32 bytes), which lands on its month.
    const std::size_t current = at.lastLineIndex - 3 * 8 - 4 * 8;  // three empty titles
    // A month of 0 marks a current date that is not fixed; the reader then fills in today's date.
    EXPECT_EQ(ToText(bytes).substr(current, 8), "0       ");

    Session b{dir.path()};
    ASSERT_EQ(ReadChartBytes(b.app, bytes, false), 1);
    EXPECT_EQ(b.app.calendar.bCurdkey, 0);
    EXPECT_EQ(b.app.calendar.CurDate, today);
    EXPECT_EQ(ChartBytes(b.app), bytes);
}

TEST_F(ChartFiles, TodayThatCannotBeConvertedTakesTheStartDate) {
    files_test::SetColumn(a.app, 0, 1, "Only line");
    a.app.calendar.StartDate = DateRec{2, 3, 2026, 0};
    const Bytes bytes = ChartBytes(a.app);
    Session b{dir.path()};
    // No calendar has a month 13 or a day 40, so today cannot be converted and the start date read
    // from the file, 3 February 2026, takes its place.
    b.tp.clock.date = platform::CivilDate{2026, 13, 40};
    ASSERT_EQ(ReadChartBytes(b.app, bytes, false), 1);
    EXPECT_EQ(b.app.calendar.bCurdkey, 0);
    EXPECT_EQ(b.app.calendar.CurDate.month, 2);
    EXPECT_EQ(b.app.calendar.CurDate.day, 3);
    EXPECT_EQ(b.app.calendar.CurDate.year, 2026);
}

TEST_F(ChartFiles, DatesChangeTogetherOrNotAtAll) {
    files_test::SetColumn(a.app, 0, 1, "Only line");
    a.app.calendar.StartDate = DateRec{2, 3, 2025, 0};
    Bytes bytes = ChartBytes(a.app);
    const ChartOffsets at = OffsetsOf(bytes);
    // Back from L over the titles (24 bytes), the current date (32) and the year and cum of the
    // end date (16) to the end year, 72 bytes in all.
    const std::size_t endYear = at.lastLineIndex - 3 * 8 - 4 * 8 - 2 * 8;
    PatchNumber(bytes, endYear, -1);

    Session b{dir.path()};
    const Calendar before = b.app.calendar;
    EXPECT_EQ(ReadChartBytes(b.app, bytes, false), -1);
    // The file's start date is valid and comes before the bad year, yet it must not reach the
    // calendar: the dates are taken over only as a set.
    EXPECT_EQ(b.app.calendar.StartDate, before.StartDate);
    EXPECT_EQ(b.app.calendar.EndDate, before.EndDate);
    EXPECT_EQ(b.app.calendar.CurDate, before.CurDate);
}

TEST_F(ChartFiles, TrailingEmptyLinesAreNotWrittenAndEmptyLinesBetweenAreEmptyRecords) {
    files_test::SetColumn(a.app, 0, 1, "First");
    files_test::SetColumn(a.app, 2, 1, "Third");
    ASSERT_EQ(a.app.stores.Num_Lines, 6);
    FieldWriter out;
    ASSERT_EQ(wrfile(a.app, out), 0);
    EXPECT_EQ(a.app.stores.Num_Lines, 2);  // the last line written, until PackLines(1)
    const Bytes bytes = out.bytes();

    const ChartOffsets at = OffsetsOf(bytes);
    EXPECT_EQ(ToText(bytes).substr(at.lastLineIndex, 8), "2       ");
    ASSERT_EQ(at.lines.size(), 3u);
    const std::string emptyLine =
        "0       0       0       "                                          // no texts
        "-1      0       -1      -1      -1      0       0       0       "  // offset, colours,
                                                                            // styles
        "0       0       0       0       0       0       "                  // underlines, sizes
        "-1      -1      -1      -1      -1      -1      "                  // grid
        "-1      ";                                                         // no symbols
    EXPECT_EQ(ToText(bytes).substr(at.lines[1], emptyLine.size()), emptyLine);
    // The last record has a count and five letters, two empty strings, twenty numbers and the
    // symbol field, 197 bytes in all. Equality also shows that nothing follows it.
    EXPECT_EQ(bytes.size(), at.lines[2] + 8 + 5 + 2 * 8 + 20 * 8 + 8);  // "Third", no items
}

TEST_F(ChartFiles, EmptyChartIsWrittenAsOneEmptyLineAndReadsBackAsOne) {
    const Bytes bytes = ChartBytes(a.app);
    const ChartOffsets at = OffsetsOf(bytes);
    EXPECT_EQ(ToText(bytes).substr(at.lastLineIndex, 8), "0       ");
    ASSERT_EQ(at.lines.size(), 1u);
    // Even with nothing used, L is 0 and one record is written: three empty strings, twenty
    // numbers and the symbol field, each a single field of eight bytes.
    EXPECT_EQ(bytes.size(), at.lines[0] + 24 * 8);

    Session b{dir.path()};
    // This text lets the check below tell a read that replaces the chart from one that adds to it.
    files_test::SetColumn(b.app, 4, 1, "Replaced by the read");
    ASSERT_EQ(ReadChartBytes(b.app, bytes, false), 1);
    EXPECT_EQ(b.app.stores.Num_Lines, 6);
    for (int line = 0; line <= 6; ++line) EXPECT_TRUE(IsEmptyLine(Line(b.app.stores, line)));
}

TEST_F(ChartFiles, FreeTextLongerThan999CharactersIsCutInTheItemAndTheFile) {
    std::string text;
    for (int i = 0; i < 1200; ++i) text.push_back(static_cast<char>('a' + i % 26));
    // The only entry in the line list is 998, one less than the 999 characters that remain after
    // the cut.
    files_test::AddFreeText(a.app, files_test::MakeItem(1, "Arial"), text, {998});
    const Bytes bytes = ChartBytes(a.app);
    // After writing, the item in the session is as short as the one in the file, so the two agree.
    EXPECT_EQ(a.app.stores.TextData[0].Char_Len, 999);

    Session b{dir.path()};
    ASSERT_EQ(ReadChartBytes(b.app, bytes, false), 1);
    ASSERT_EQ(b.app.stores.nWindows, 0);
    const TextRec& item = b.app.stores.TextData[0];
    ASSERT_EQ(item.Char_Len, 999);
    EXPECT_EQ(std::string(b.app.stores.CharData.data() + item.Char_Pos, 999), text.substr(0, 999));
    EXPECT_EQ(item.Last_TextLine, 0);
    EXPECT_EQ(item.LineLens[0], 998);
}

TEST_F(ChartFiles, AFreeTextOfAsManyCharactersAsItsStringHoldsIsRead) {
    const std::string text(999, 'q');
    files_test::AddFreeText(a.app, files_test::MakeItem(1, "Arial"), text, {998});
    std::string file = ToText(ChartBytes(a.app));
    // The item's count and its string say 1000, the string's limit.
    const std::string counted = "999     " + text;
    const std::size_t at = file.find(counted);
    ASSERT_NE(at, std::string::npos);
    // The writer stops at 999 characters, so a text of 1000 has to be edited into the bytes. This
    // edit makes the file one byte longer, but only behind the item's own count, which therefore
    // stays where it was.
    file.replace(at, counted.size(), "1000    " + text + "q");
    // Searching backwards from the string's count finds the nearest earlier 999, which is the
    // item's own count. Both counts must say 1000 for the file to be consistent.
    const std::size_t item = file.rfind("999     ", at - 1);
    ASSERT_NE(item, std::string::npos);
    file.replace(item, 8, "1000    ");

    Session b{dir.path()};
    ASSERT_EQ(ReadChartBytes(b.app, files_test::ToBytes(file), false), 1);
    const TextRec& read = b.app.stores.TextData[0];
    ASSERT_EQ(read.Char_Len, 1000);
    EXPECT_EQ(std::string(b.app.stores.CharData.data() + read.Char_Pos, 1000), text + "q");
}

TEST_F(ChartFiles, DescriptionsKeepAllTheCharactersTheColumnHolds) {
    const std::string longest(kMaxColumnTextLen, 'd');
    files_test::SetColumn(a.app, 0, 1, longest);
    Session b{dir.path()};
    ASSERT_EQ(ReadChartBytes(b.app, ChartBytes(a.app), false), 1);
    std::string text;
    GetColumnInfo(b.app, 1, 0, text);
    EXPECT_EQ(text, longest);
}

TEST_F(ChartFiles, TagsMatchWithoutRegardToCase) {
    files_test::BuildSmallChart(a.app);
    const auto written = PictureOf(a.app);
    for (const std::string tag : {"kv30c", "Kv30C"}) {
        Bytes bytes = ChartBytes(a.app);
        // The tag is five bytes without a count, so another tag of five letters can be copied over
        // it and nothing behind it moves.
        std::copy(tag.begin(), tag.end(), bytes.begin());
        Session b{dir.path()};
        ASSERT_EQ(ReadChartBytes(b.app, bytes, false), 1) << tag;
        EXPECT_EQ(b.app.files.versno, 33);
        auto read = PictureOf(b.app);
        read.templateName = written.templateName;  // SMALL.KTP is not there: DEFAULT.KTP
        EXPECT_EQ(read, written) << tag;
    }
}

TEST_F(ChartFiles, MergeAppendsTheFileAfterTheLastUsedLineAndLeavesTheChartAlone) {
    // The current chart: lines 0-9 used, symbols on lines 4 and 9, its own format.
    for (int line = 0; line <= 9; ++line)
        files_test::SetColumn(a.app, line, 1, "Task " + std::to_string(line));
    files_test::AppendSymbol(a.app, 4, files_test::MakeSym(1),
                             files_test::MakeLink(-1, -1, 9, 0, -1, -1, 1), "Old 1");
    files_test::AppendSymbol(a.app, 9, files_test::MakeSym(2),
                             files_test::MakeLink(-1, -1, -1, -1, -1, -1, 2), "Old 2");
    a.app.format.Desc_Size = 33;
    std::vector<files_test::LinePicture> before;
    for (int line = 0; line <= 9; ++line) before.push_back(PictureOfLine(a.app, line));
    const std::int32_t lastSymBefore = a.app.stores.LastSym;

    // The merged file: three lines, a task link from its line 0 to its line 2, and a template
    // of its own in the chart directory that must not be loaded.
    Session other{dir.path()};
    // The template gets 5 where the current chart has 33, so loading it by mistake would show in
    // Desc_Size.
    other.app.format.Desc_Size = 5;
    ASSERT_EQ(WriteTemplateFile(other.app, dir.File("OTHER.KTP")), 1);
    other.app.files.TemplateName = "OTHER.KTP";
    other.app.format.Titl1 = "Merged";
    files_test::AppendSymbol(other.app, 0, files_test::MakeSym(3),
                             files_test::MakeLink(-1, -1, 2, 0, -1, -1, 3), "New 0");
    files_test::SetColumn(other.app, 1, 1, "Middle");
    files_test::AppendSymbol(other.app, 2, files_test::MakeSym(4),
                             files_test::MakeLink(-1, -1, -1, -1, -1, -1, 4), "New 2");
    files_test::AddFreeText(other.app, files_test::MakeItem(5, "Arial"), "From the file", {12});
    std::vector<files_test::LinePicture> merged;
    for (int line = 0; line <= 2; ++line) merged.push_back(PictureOfLine(other.app, line));
    const Bytes bytes = ChartBytes(other.app);

    ASSERT_EQ(ReadChartBytes(a.app, bytes, true), 1);
    EXPECT_TRUE(a.Texts().empty());
    for (int line = 0; line <= 9; ++line)
        EXPECT_EQ(PictureOfLine(a.app, line), before[static_cast<std::size_t>(line)]) << line;
    merged[0].symbols[0].link.Link1_Line = 12;  // its target moved with the lines
    for (int line = 10; line <= 12; ++line)
        EXPECT_EQ(PictureOfLine(a.app, line), merged[static_cast<std::size_t>(line - 10)]) << line;
    // The merged symbols take records behind those already in use, so the symbol numbers held by
    // the old lines stay valid.
    EXPECT_GT(SymbolAt(a.app.stores, 10, 0), lastSymBefore);
    EXPECT_EQ(a.app.stores.Num_Lines, 13);  // two pages of 7
    EXPECT_EQ(a.app.format.Desc_Size, 33);
    // Even in a merge the title and the template name come from the file, while the format sizes
    // stay those of the current chart.
    EXPECT_EQ(a.app.format.Titl1, "Merged");
    EXPECT_EQ(a.app.files.TemplateName, "OTHER.KTP");
    ASSERT_EQ(a.app.stores.nWindows, 0);
    EXPECT_EQ(a.app.stores.TextData[0].Char_Len, 13);
    files_test::ExpectUsableChart(a.app);
}

TEST_F(ChartFiles, TemplateNameComesFromTheFileAsAPlainFileNameOnly) {
    // The writer drops the directory; a name read with directories in it (from another
    // machine, or crafted) never leads the search out of the search directories.
    files_test::SetColumn(a.app, 0, 1, "Task");
    ASSERT_EQ(WriteTemplateFile(a.app, dir.File("evil.ktp")), 1);
    // Backslashes, slashes and a drive letter are each tried as the directory part. All three
    // names must shrink to evil.ktp, which lies in the chart directory.
    for (const std::string name : {"..\\..\\etc\\evil.ktp", "../../etc/evil.ktp", "C:evil.ktp"}) {
        a.app.files.TemplateName = "ignored";
        Bytes bytes = ChartBytes(a.app);
        FieldWriter head;
        head.PutBytes("KV30C");
        head.PutString(name, 100);
        // The head to replace is the tag (5), the count (8) and the seven letters of ignored, 20
        // bytes. Everything after it is kept, so only the name differs from a normal file.
        const std::size_t oldHead = 5 + 8 + std::string("ignored").size();
        Bytes crafted = head.bytes();
        crafted.insert(crafted.end(), bytes.begin() + static_cast<std::ptrdiff_t>(oldHead),
                       bytes.end());
        Session b{dir.path()};
        ASSERT_EQ(ReadChartBytes(b.app, crafted, false), 1) << name;
        EXPECT_EQ(b.app.files.TemplateName, "evil.ktp") << name;
        EXPECT_TRUE(b.app.files.bNamedTemplate) << name;
    }
}

TEST_F(ChartFiles, FileOfNoKnownVersionChangesNothing) {
    files_test::BuildSmallChart(a.app);
    a.app.format.Desc_Size = 33;
    const auto before = PictureOf(a.app);
    // A wrong tag, a tag cut short and an empty file must all end the same way.
    for (const std::string& text :
         {std::string("HELLO and more bytes"), std::string("KV3"), std::string()}) {
        const std::string path = dir.File("unknown.kv3");
        files_test::WriteBytes(path, ToBytes(text));
        // The list of shown messages grows over the whole session, so it is emptied before each
        // read to check that exactly one is added.
        a.tp.messageBoxes.shown.clear();
        EXPECT_EQ(ReadChartFile(a.app, path, false), 0) << text;
        EXPECT_EQ(a.Texts(), std::vector<std::string>{Message(47)}) << text;
        EXPECT_EQ(PictureOf(a.app), before);
        EXPECT_EQ(a.app.format.Desc_Size, 33);
    }
    a.tp.messageBoxes.shown.clear();
    // A file that is not there also gives 0, but without a message, unlike a file of unknown
    // content.
    EXPECT_EQ(ReadChartFile(a.app, dir.File("missing.kv3"), false), 0);
    EXPECT_TRUE(a.Texts().empty());
}

TEST(ChartVersions, TagsNameTheVersionWithoutRegardToCase) {
    struct Case {
        const char* tag;
        int versno;
    };
    for (const Case& c : std::vector<Case>{{"KORVA", 10},
                                           {"KV2C ", 21},
                                           {"KV214", 21},
                                           {"KV30 ", 30},
                                           {"kv30a", 31},
                                           {"Kv30B", 32},
                                           {"KV30C", 33}}) {
        const ChartVersion* version = ChartVersionOfTag(c.tag);
        ASSERT_NE(version, nullptr) << c.tag;
        EXPECT_EQ(version->versno, c.versno) << c.tag;
    }
    // Blanks belong to the five-character tag: KV30 matches only with its trailing blank, while
    // KV30C with one added is too long and matches nothing.
    for (const char* tag : {"KV2C", "KV30", "KV30D", "KV30C ", ""})
        EXPECT_EQ(ChartVersionOfTag(tag), nullptr) << tag;
    EXPECT_EQ(TemplateVersionOfTag("kv30 ").versno, 30);
    EXPECT_EQ(TemplateVersionOfTag("KV30B").reader, &RdTmpV30B);
    // The chart lookup answers null for an unknown tag, but the template lookup falls back to the
    // same reader as for KV30B.
    EXPECT_EQ(TemplateVersionOfTag("XXXXX").reader, &RdTmpV30B);
    EXPECT_EQ(ChartVersionOfTag("kv30c")->reader, &RdFileV30C);
}

TEST_F(ChartFiles, ConnectorsAndTaskLinksToNothingAreDroppedWhenRead) {
    files_test::SetColumn(a.app, 0, 1, "Task");
    files_test::AppendSymbol(a.app, 0, files_test::MakeSym(1),
                             files_test::MakeLink(7, 1, 55, 0, 1, 9, 1), "");
    files_test::AppendSymbol(a.app, 0, files_test::MakeSym(2),
                             files_test::MakeLink(0, -3, 1, 0, 0, 1, 2), "");
    files_test::AppendSymbol(a.app, 1, files_test::MakeSym(3),
                             files_test::MakeLink(-1, -1, -1, -1, -1, -1, 3), "");
    Session b{dir.path()};
    ASSERT_EQ(ReadChartBytes(b.app, ChartBytes(a.app), false), 1);
    const ChartStores& st = b.app.stores;
    const SymLinkRec& first = SymLink(st, SymbolAt(st, 0, 0));
    EXPECT_EQ(first.Conn1_To, -1);    // slot 7 of a line of two
    EXPECT_EQ(first.Conn2_To, 1);     // kept
    EXPECT_EQ(first.Link1_Line, -1);  // line 55 does not exist
    EXPECT_EQ(first.Link2_Line, -1);  // line 1 has no slot 9
    const SymLinkRec& second = SymLink(st, SymbolAt(st, 0, 1));
    EXPECT_EQ(second.Conn1_To, 0);
    // -3 names no slot either and becomes -1, the one value for no connector.
    EXPECT_EQ(second.Conn2_To, -1);
    EXPECT_EQ(second.Link1_Line, 1);
    EXPECT_EQ(second.Link1_Sym, 0);
    // This link points at the second symbol itself and is kept: the target has to exist, but it
    // need not be another symbol.
    EXPECT_EQ(second.Link2_Line, 0);
    EXPECT_EQ(second.Link2_Sym, 1);
    files_test::ExpectUsableChart(b.app);
}

// A file damaged in one place: the read fails with message 47 and keeps what it read.
struct Damage {
    const char* what;
    void (*apply)(Bytes& bytes);
};

// Joins the chart fixture with a parameter, so each Damage entry runs as a test of its own with a
// fresh directory and session.
class DamagedChart : public ChartFiles, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedChart, FailsWithTheMessageAndLeavesAUsableChart) {
    files_test::BuildFullChart(a.app, "PROJECT.KTP");
    // The text is 13 characters long and occurs once, so Find can locate its count field by
    // searching for the count and text together.
    files_test::SetColumn(a.app, 1, 2, "SENTINEL-TEXT");
    Bytes bytes = ChartBytes(a.app);
    GetParam().apply(bytes);
    Session b{dir.path()};
    EXPECT_EQ(ReadChartBytes(b.app, bytes, false), -1);
    ASSERT_FALSE(b.Texts().empty());
    // Only the last message is fixed, so others may come before it.
    EXPECT_EQ(b.Texts().back(), Message(47));
    files_test::ExpectUsableChart(b.app);
    // What is left of the chart must also be writable; wrfile reports success with 0, unlike
    // WriteChartFile, which returns 1.
    FieldWriter again;
    EXPECT_EQ(wrfile(b.app, again), 0);
}

INSTANTIATE_TEST_SUITE_P(
    OnePlace, DamagedChart,
    ::testing::Values(
        Damage{"line text count above its limit",
               [](Bytes& b) { PatchNumber(b, Find(b, "13      SENTINEL-TEXT"), 300); }},
        Damage{"count below -1",
               [](Bytes& b) { PatchNumber(b, Find(b, "13      SENTINEL-TEXT"), -7); }},
        Damage{"symbol count above 299",
               [](Bytes& b) {
                   const ChartOffsets at = OffsetsOf(b);
                   PatchNumber(b, at.lines[1] + 8 + 11 + 8 + 13 + 8 + 20 * 8, 300);
               }},
        Damage{"negative start year",
               [](Bytes& b) { PatchNumber(b, Find(b, "2026    0       11      30      "), -1); }},
        Damage{"template name longer than 100", [](Bytes& b) { PatchNumber(b, 5, 101); }},
        Damage{"free-text count above 999",
               [](Bytes& b) { PatchNumber(b, Find(b, "101     201     3001    ") + 8 * 8, 1500); }},
        Damage{"free-text line list of 41 entries",
               [](Bytes& b) {
                   // Items 0-2 end the file with their lists: {9, 8}, {} and {3}.
                   const std::string tail = ToText(b).substr(b.size() - 6 * 8);
                   // Each list begins with the index of its last entry: 1 before 9 and 8, -1 for
                   // an empty list, 0 before 3. Patching the first of these six fields to 40
                   // therefore announces 41 entries.
                   ASSERT_EQ(tail, "1       9       8       -1      0       3       ");
                   PatchNumber(b, b.size() - 6 * 8, 40);
               }},
        Damage{"last line index far beyond the file",
               [](Bytes& b) { PatchNumber(b, OffsetsOf(b).lastLineIndex, 30000); }}),
    [](const ::testing::TestParamInfo<Damage>& param) {
        // GoogleTest allows only letters, digits and underscores in a test name, so other
        // characters turn into underscores: "count below -1" gives count_below__1. The names must
        // also stay distinct after this.
        std::string name;
        for (const char* c = param.param.what; *c; ++c)
            name.push_back(std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_');
        return name;
    });

TEST_F(ChartFiles, LineStoreRunningOutKeepsTheLinesReadWithMessage45Only) {
    for (int line = 0; line <= 11; ++line) files_test::SetColumn(a.app, line, 1, "x");
    const Bytes bytes = ChartBytes(a.app);
    Session b{dir.path()};
    // The minimum stores (7 allocations) and the texts of lines 0-4 succeed; growing the
    // line store for line 5 fails.
    b.app.stores.nAllocationsLeft = 7 + 5;
    // Running out of lines returns 0 with message 45 alone, whereas a symbol that cannot be stored
    // returns -1 and adds message 47.
    EXPECT_EQ(ReadChartBytes(b.app, bytes, false), 0);
    EXPECT_EQ(b.Texts(), std::vector<std::string>{Message(45)});
    std::string text;
    GetColumnInfo(b.app, 1, 4, text);
    EXPECT_EQ(text, "x");
    files_test::ExpectUsableChart(b.app);
}

TEST_F(ChartFiles, SymbolStoreRunningOutFailsWithMessages45And47) {
    for (int line = 0; line <= 3; ++line)
        files_test::AppendSymbol(a.app, line, files_test::MakeSym(line),
                                 files_test::MakeLink(-1, -1, -1, -1, -1, -1, line), "");
    const Bytes bytes = ChartBytes(a.app);
    Session b{dir.path()};
    b.app.stores.nAllocationsLeft = 7 + 2 * 2;  // two symbols of two records each
    EXPECT_EQ(ReadChartBytes(b.app, bytes, false), -1);
    EXPECT_EQ(b.Texts(), (std::vector<std::string>{Message(45), Message(47)}));
    EXPECT_EQ(Line(b.app.stores, 1).last_sym, 0);
    EXPECT_EQ(Line(b.app.stores, 2).last_sym, -1);
    files_test::ExpectUsableChart(b.app);
}

// Whichever allocation fails first, the read stops with its message (45 for the chart stores,
// 47 alone for the free-text items) and the chart holds what was read; only without even the
// minimum stores is there no chart left to check.
TEST_F(ChartFiles, StoresThatCannotGrowLeaveAUsableChart) {
    files_test::BuildFullChart(a.app, "PROJECT.KTP");
    for (int line = 4; line <= 9; ++line) files_test::SetColumn(a.app, line, 1, "More");
    const Bytes bytes = ChartBytes(a.app);
    // The budget grows by one each round until a read succeeds, so the failure moves through the
    // read one allocation at a time. The bound of 200 only keeps the loop from running forever.
    for (int allowed = 0;; ++allowed) {
        SCOPED_TRACE(allowed);
        ASSERT_LT(allowed, 200);
        Session b{dir.path()};
        b.app.stores.nAllocationsLeft = allowed;
        const int result = ReadChartBytes(b.app, bytes, false);
        b.app.stores.nAllocationsLeft = -1;
        if (result == 1) break;
        // Padding the line count to whole pages afterwards may run out too (message 59).
        std::vector<std::string> texts = b.Texts();
        std::erase(texts, Message(59));
        ASSERT_FALSE(texts.empty());
        if (result == 0) {
            EXPECT_EQ(texts, std::vector<std::string>{Message(45)});
        } else {
            EXPECT_EQ(texts.back(), Message(47));
            EXPECT_LE(texts.size(), 2u);
        }
        // An empty SymData2 is the sign that not even the minimum stores were allocated.
        if (!b.app.stores.SymData2.empty()) files_test::ExpectUsableChart(b.app);
    }
}

TEST_F(ChartFiles, LinesPastTheLimitAreDroppedWithAWarning) {
    // The file is written field by field, in the order OffsetsOf reads it, because it needs one
    // line more than a chart can hold.
    FieldWriter out;
    out.PutBytes("KV30C");
    out.PutString("", 100);
    out.PutNum(-1);
    for (int w : {1, 1, 2026, 0, 12, 31, 2026, 364, 6, 1, 2026, 151})
        out.PutNum(static_cast<std::int16_t>(w));
    for (int t = 0; t < 3; ++t) out.PutString("", 100);
    out.PutNum(kMaxLines);  // 3001 lines
    for (int line = 0; line <= kMaxLines; ++line) {
        out.PutString("L" + std::to_string(line), 198);
        out.PutString("", 198);
        out.PutString("", 198);
        for (int w = 0; w < 20; ++w) out.PutNum(0);
        // The -1 is the index of the last symbol, so the record ends here without any.
        out.PutNum(-1);
    }
    Session b{dir.path()};
    EXPECT_EQ(ReadChartBytes(b.app, out.bytes(), false), 1);
    EXPECT_EQ(b.Texts(), std::vector<std::string>{Message(74)});
    EXPECT_EQ(b.app.stores.Num_Lines, kMaxLines - 1);
    std::string text;
    GetColumnInfo(b.app, 1, kMaxLines - 1, text);
    EXPECT_EQ(text, "L2999");
}

}  // namespace
}  // namespace korvane
