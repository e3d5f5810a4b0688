// The readers of the CSV import: texts in pairs, symbol types, autoconnect, the span following
// the symbols, the user's date order, PROJECT-CSV task lists, and files that break off or hold
// what no layout allows, which keep what was read up to the fault.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "csv_fixture.h"
#include "files/import.h"
#include "platform/testing/test_platform.h"
#include "shell/packline.h"

namespace korvane::testing {
namespace {

const std::string kNotAllRead = "Warning ... Not all lines read in";

// A BASIC or EXPANDED file: three titles, the span 1991, then the records given.
std::string WithHeader(const std::vector<std::string>& records,
                       const std::string& start = "\"1/1/1991\"",
                       const std::string& end = "\"12/31/1991\"") {
    std::string file = "\"T1\"\r\n\"T2\"\r\n\"T3\"\r\n" + start + "\r\n" + end + "\r\n";
    for (const std::string& r : records) file += r + "\r\n";
    return file;
}

std::vector<int> Types(const std::vector<SymbolSeen>& symbols) {
    std::vector<int> types;
    for (const SymbolSeen& s : symbols) types.push_back(s.type);
    return types;
}

using CsvImport = CsvChart;

TEST_F(CsvImport, DescriptionsAreReadAsTextPairs) {
    struct Case {
        std::string record;
        std::string description;
    };
    const Case cases[] = {
        {"Task,Second line,", "Task\rSecond line"},
        {"Task,,", "Task"},
        {"Task, ,", "Task"},  // the export's empty second field
        {", ,", ""},
        {",Second only,", "\rSecond only"},
        {"Task", "Task"},  // a record ending after its first field
        {"\"Task, quoted\",\"say \"\"hi\"\"\",", "Task, quoted\rsay \"hi\""},
        {"\"unterminated, to the end", "unterminated, to the end"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Import(WithHeader({c.record}), CsvLayout::Basic), 1) << c.record;
        EXPECT_EQ(Text(1, 0), c.description) << c.record;
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(CsvImport, OptionalColumnsAreReadOnlyWhenTheirBoxesAreChecked) {
    const std::string file = WithHeader({"Desc,,Col A,,Col B,,\"3/1/1991\""});
    EXPECT_EQ(Import(file, CsvLayout::BasicOptCol12, {.bImpOptCol1 = true, .bImpOptCol2 = true}),
              1);
    EXPECT_EQ(Text(2, 0), "Col A");
    EXPECT_EQ(Text(3, 0), "Col B");
    EXPECT_EQ(Symbols(0).size(), 1u);

    // The format list alone does not make the reader take the columns: they are read as dates
    // and, being none, end the line's symbols.
    EXPECT_EQ(Import(file, CsvLayout::BasicOptCol12), 1);
    EXPECT_EQ(Text(1, 0), "Desc");
    EXPECT_EQ(Text(2, 0), "");
    EXPECT_TRUE(Symbols(0).empty());
}

TEST_F(CsvImport, SymbolTypesAlongALine) {
    struct Case {
        CsvImportOptions options;
        std::vector<int> types;
    };
    const Case cases[] = {
        {{}, {1, 1, 1, 1, 1}},
        {{.bImpAltSymT1 = true}, {0, 1, 0, 1, 0}},
        {{.bImpAltSymT2 = true}, {0, 1, 1, 1, 1}},
        {{.bImpAltSymT1 = true, .bImpAltSymT2 = true}, {0, 1, 1, 1, 1}},
    };
    const std::string file =
        WithHeader({"Five,,\"1/10/1991\",\"2/10/1991\",\"3/10/1991\",\"4/10/1991\",\"5/10/1991\"",
                    "Two,,\"6/1/1991\",\"6/2/1991\""});
    for (const Case& c : cases) {
        EXPECT_EQ(Import(file, CsvLayout::Basic, c.options), 1);
        EXPECT_EQ(Types(Symbols(0)), c.types);
        // Every line starts its own alternation.
        EXPECT_EQ(Types(Symbols(1)), std::vector<int>(c.types.begin(), c.types.begin() + 2));
    }
}

TEST_F(CsvImport, AutoconnectJoinsEachSymbolToTheNext) {
    const std::string file =
        WithHeader({"Three,,\"1/10/1991\",\"2/10/1991\",\"3/10/1991\"", "One,,\"4/1/1991\""});
    ASSERT_EQ(Import(file, CsvLayout::Basic, {.bImpAutoConn = true}), 1);
    EXPECT_EQ(LinkOf(0, 0).Conn1_To, 1);
    EXPECT_EQ(LinkOf(0, 0).Conn1_Type, 0);
    EXPECT_EQ(LinkOf(0, 1).Conn1_To, 2);
    EXPECT_EQ(LinkOf(0, 1).Conn1_Type, 0);
    EXPECT_EQ(LinkOf(0, 2).Conn1_To, -1);  // nothing after the last one
    EXPECT_EQ(LinkOf(1, 0).Conn1_To, -1);  // lines are not joined to each other

    ASSERT_EQ(Import(file, CsvLayout::Basic), 1);
    EXPECT_EQ(LinkOf(0, 0).Conn1_To, -1);
}

TEST_F(CsvImport, TheSpanFollowsTheSymbols) {
    // After the end: the end moves to the last day of the symbol's month (1992 is a leap year).
    ASSERT_EQ(Import(WithHeader({"Late,,\"1/15/1991\",\"2/10/1992\""}), CsvLayout::Basic), 1);
    EXPECT_EQ(YmdOf(app.calendar.EndDate), std::tuple(1992, 2, 29));
    EXPECT_EQ(YmdOf(app.calendar.StartDate), std::tuple(1991, 1, 1));
    EXPECT_EQ(app.calendar.Cum_End, 31 + 365 + 29);  // 1 January 1991 to 29 February 1992

    // The first symbol of the file starts the chart; an earlier one later moves the start back
    // to the first of its month.
    ASSERT_EQ(Import(WithHeader({"A,,\"3/15/1991\"", "B,,\"2/10/1991\""}), CsvLayout::Basic), 1);
    EXPECT_EQ(YmdOf(app.calendar.StartDate), std::tuple(1991, 2, 1));
    EXPECT_EQ(YmdOf(app.calendar.EndDate), std::tuple(1991, 12, 31));
}

TEST_F(CsvImport, DatesAreReadInTheUsersOrder) {
    const std::string file =
        WithHeader({"Task,,\"15/1/1991\",\"1/2/1991\""}, "\"1/1/1991\"", "\"31/12/1991\"");
    app.intl.DateFmt = 1;
    ASSERT_EQ(Import(file, CsvLayout::Basic), 1);
    EXPECT_EQ(Symbols(0), (std::vector<SymbolSeen>{{1991, 1, 15, 1, ""}, {1991, 2, 1, 1, ""}}));
    EXPECT_EQ(YmdOf(app.calendar.EndDate), std::tuple(1991, 12, 31));

    // Read month first, the same file's end date is no date and the import stops there.
    app.intl.DateFmt = 0;
    EXPECT_EQ(Import(file, CsvLayout::Basic), 0);
    EXPECT_TRUE(Symbols(0).empty());
}

TEST_F(CsvImport, ExpandedNumbersOutOfRangeAreReplaced) {
    const std::string file = WithHeader({
        "Line 0,,,,,,",
        "3 ",
        "1/10/1991,,17,11,300,6,1,1,",  // shape, type, target and link type too large
        "1/20/1991,,2,1,9,1,3000,1,",   // a connector past the line's end; no line 2999
        "1/30/1991,,1,0,0,1,2,5,",      // a task link to a slot line 1 does not have
        "Line 1,,,,,,",
        "1 ",
        "2/1/1991,,1,0,0,1,0,0,",
    });
    ASSERT_EQ(Import(file, CsvLayout::Expanded), 1);
    EXPECT_EQ(Types(Symbols(0)), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(LinkOf(0, 0).Conn1_Type, 0);
    EXPECT_EQ(LinkOf(0, 0).Conn1_To, 0);
    EXPECT_EQ(LinkOf(0, 0).Link1_Type, 0);
    EXPECT_EQ(LinkOf(0, 0).Link1_Line, 0);
    EXPECT_EQ(LinkOf(0, 0).Link1_Sym, 0);
    EXPECT_EQ(LinkOf(0, 1).Conn1_To, -1);
    EXPECT_EQ(LinkOf(0, 1).Link1_Line, -1);
    EXPECT_EQ(LinkOf(0, 2).Link1_Line, -1);
    EXPECT_EQ(LinkOf(0, 2).Link1_Sym, -1);
}

TEST_F(CsvImport, ExpandedSymbolRecordsThatAreNoSymbolsEndTheLineButNotTheFile) {
    const std::string file = WithHeader({
        "Line 0,,,,,,",
        "3 ",
        "1/10/1991,first,1,0,0,1,0,0,",
        "not a date,second,1,0,0,1,0,0,",
        "1/30/1991,third,1,0,0,1,0,0,",
        "Line 1,,,,,,",
        "0 ",
    });
    ASSERT_EQ(Import(file, CsvLayout::Expanded), 1);
    EXPECT_EQ(Symbols(0), (std::vector<SymbolSeen>{{1991, 1, 10, 0, "first"}}));
    EXPECT_EQ(Text(1, 1), "Line 1");
}

// PROJECT-CSV records of 35 fields: a task number, the name, the resource, eight fields the
// reader passes over, start and finish, 21 more, and notes.
std::string ProjectRecord(const std::string& id, const std::string& name,
                          const std::string& resource, const std::string& start,
                          const std::string& finish, const std::string& notes) {
    std::string record = id + "," + name + "," + resource;
    for (int field = 4; field <= 11; ++field) record += ",f" + std::to_string(field);
    record += "," + start + "," + finish;
    for (int field = 14; field <= 34; ++field) record += ",\"f" + std::to_string(field) + ", x\"";
    return record + "," + notes;
}

TEST_F(CsvImport, ProjectTaskListGivesTwoSymbolsPerTask) {
    const std::string file =
        ProjectRecord("ID", "Name", "Resource Names", "Start", "Finish", "Notes") + "\r\n" +
        ProjectRecord("1", "\"Design, phase 1\"", "Ann", "3/4/1991", "3/15/1991", "first") +
        "\r\n" + ProjectRecord("2", "Build", "Bob", "\"3/18/1991\"", "4/30/1991", "\"a, b\"") +
        "\r\n" + ProjectRecord("3", "Review", "", "5/2/1991", "TBD", "never read") + "\n";
    ASSERT_EQ(Import(file, CsvLayout::ProjectCsv), 1);

    // The column names become a line without symbols.
    EXPECT_EQ(Text(1, 0), "Name");
    EXPECT_EQ(Text(2, 0), "Resource Names");
    EXPECT_TRUE(Symbols(0).empty());
    EXPECT_EQ(Text(3, 0), "");

    EXPECT_EQ(Text(1, 1), "Design, phase 1");
    EXPECT_EQ(Text(2, 1), "Ann");
    EXPECT_EQ(Text(3, 1), "first");
    EXPECT_EQ(Symbols(1), (std::vector<SymbolSeen>{{1991, 3, 4, 0, ""}, {1991, 3, 15, 1, ""}}));
    EXPECT_EQ(Symbols(2), (std::vector<SymbolSeen>{{1991, 3, 18, 0, ""}, {1991, 4, 30, 1, ""}}));
    EXPECT_EQ(Text(3, 2), "a, b");

    // A finish that is no date ends the record: one symbol, and the notes are not read.
    EXPECT_EQ(Symbols(3), (std::vector<SymbolSeen>{{1991, 5, 2, 0, ""}}));
    EXPECT_EQ(Text(3, 3), "");
    EXPECT_EQ(app.stores.Num_Lines, 3);

    // The chart starts with the first task and ends with the month of the last date.
    EXPECT_EQ(YmdOf(app.calendar.StartDate), std::tuple(1991, 3, 1));
    EXPECT_EQ(YmdOf(app.calendar.EndDate), std::tuple(2000, 12, 31));
}

TEST_F(CsvImport, ProjectRecordsEndingEarlyKeepWhatTheyHad) {
    const std::string file = "1,Only a name\r\n2,Name,Res,4,5\r\n\r\n";
    ASSERT_EQ(Import(file, CsvLayout::ProjectCsv, {.bImpAutoConn = true}), 1);
    EXPECT_EQ(Text(1, 0), "Only a name");
    EXPECT_EQ(Text(2, 1), "Res");
    EXPECT_TRUE(Symbols(1).empty());
    EXPECT_EQ(app.stores.Num_Lines, 2);  // the empty last record is an empty line
}

// Files that break off or hold what the layout does not allow: the result, the message and
// what the chart holds afterwards.
TEST_F(CsvImport, BrokenFilesKeepWhatWasRead) {
    struct Case {
        const char* what;
        CsvLayout layout;
        std::string file;
        int result;
        int lines;                // Num_Lines afterwards
        std::string lastText;     // description of the last line read
        std::size_t lastSymbols;  // its symbols
        std::string title1;
    };
    const std::string tooLong(kMaxCsvRecordBytes + 10, 'x');
    std::string manyDates = "Many,";
    for (int i = 0; i < 310; ++i) manyDates += ",\"1/1/1991\"";
    const Case cases[] = {
        {"no start date", CsvLayout::Basic, "\"T1\"\r\n\"T2\"\r\n\"T3\"\r\nsoon\r\n", 0, -1, "", 0,
         "T1"},
        {"only two titles", CsvLayout::Expanded, "\"T1\"\r\n\"T2\"\r\n", 0, -1, "", 0, "T1"},
        {"no end date record", CsvLayout::Basic, "\"T1\"\r\n\"T2\"\r\n\"T3\"\r\n\"1/1/1991\"\r\n",
         1, -1, "", 0, "T1"},
        {"end before start", CsvLayout::Basic, WithHeader({"A,,"}, "1/1/1991", "12/31/1990"), 0, -1,
         "", 0, "T1"},
        {"bad symbol date", CsvLayout::Basic,
         WithHeader({"A,,\"1/2/1991\",\"2/30/1991\",\"3/1/1991\"", "B,,"}), 1, 1, "B", 0, "T1"},
        {"more than 300 dates", CsvLayout::Basic, WithHeader({manyDates, "Next,,"}), 1, 1, "Next",
         0, "T1"},
        {"record too long", CsvLayout::Basic, WithHeader({"A,,\"1/2/1991\"", tooLong, "C,,"}), 0, 0,
         "A", 1, "T1"},
        {"negative number", CsvLayout::Expanded,
         WithHeader({"A,,,,,,", "1 ", "1/2/1991,,1,0,0,1,0,0,", "B,,,,,,", "2 ",
                     "1/3/1991,,1,0,0,1,0,0,", "1/4/1991,,1,-3,0,1,0,0,"}),
         0, 1, "B", 1, "T1"},
        {"huge symbol count", CsvLayout::Expanded,
         WithHeader({"A,,,,,,", "0 ", "B,,,,,,", "99999999999 "}), 0, 1, "B", 0, "T1"},
        {"symbols missing at the end", CsvLayout::Expanded,
         WithHeader({"A,,,,,,", "3 ", "1/2/1991,,1,0,0,1,0,0,"}), 0, 0, "A", 1, "T1"},
        {"no count record", CsvLayout::Expanded, WithHeader({"A,,,,,,"}), 0, 0, "A", 0, "T1"},
        {"blank line at the end", CsvLayout::Expanded,
         WithHeader({"A,,,,,,", "1 ", "1/2/1991,,1,0,0,1,0,0,", ""}), 1, 0, "A", 1, "T1"},
        {"no symbol text", CsvLayout::Expanded, WithHeader({"A,,,,,,", "1 ", "1/2/1991"}), 0, 0,
         "A", 0, "T1"},
        {"huge numbers", CsvLayout::Expanded,
         WithHeader({"A,,,,,,", "1 ",
                     "1/2/1991,,999999999999,999999999,999999999,999999999,999999999,9999,"}),
         1, 0, "A", 1, "T1"},
    };
    for (const Case& c : cases) {
        tp.messageBoxes.shown.clear();
        EXPECT_EQ(Import(c.file, c.layout), c.result) << c.what;
        EXPECT_EQ(Messages(), c.result == 1 ? std::vector<std::string>{}
                                            : std::vector<std::string>{kNotAllRead})
            << c.what;
        EXPECT_EQ(app.stores.Num_Lines, c.lines) << c.what;
        EXPECT_EQ(app.format.Titl1, c.title1) << c.what;
        if (c.lines >= 0) {
            EXPECT_EQ(Text(1, c.lines), c.lastText) << c.what;
            EXPECT_EQ(Symbols(c.lines).size(), c.lastSymbols) << c.what;
        }
        // Whatever the file, the chart's span stays a span.
        EXPECT_LE(YmdOf(app.calendar.StartDate), YmdOf(app.calendar.EndDate)) << c.what;
        EXPECT_GE(app.calendar.Cum_End, 1) << c.what;
    }
}

TEST_F(CsvImport, ASymbolDateStopsAtTheFirstFieldThatIsNoDate) {
    ASSERT_EQ(Import(WithHeader({"A,,\"1/2/1991\",\"2/30/1991\",\"3/1/1991\""}), CsvLayout::Basic),
              1);
    EXPECT_EQ(Symbols(0), (std::vector<SymbolSeen>{{1991, 1, 2, 1, ""}}));
}

TEST_F(CsvImport, AtMostThreeThousandLinesAreRead) {
    std::vector<std::string> records(kMaxLines, "Line,,");
    ASSERT_EQ(Import(WithHeader(records), CsvLayout::Basic), 1);
    EXPECT_EQ(app.stores.Num_Lines, kMaxLines - 1);
    EXPECT_TRUE(Messages().empty());

    records.push_back("One too many,,");
    EXPECT_EQ(Import(WithHeader(records), CsvLayout::Basic), 0);
    EXPECT_EQ(app.stores.Num_Lines, kMaxLines - 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Maximum # of lines is 3000"});
    EXPECT_EQ(Text(1, kMaxLines - 1), "Line");
}

TEST_F(CsvImport, AStoreThatCannotGrowEndsTheImportWithWhatWasRead) {
    const std::string file =
        WithHeader({"A,,\"1/2/1991\",\"1/3/1991\",\"1/4/1991\",\"1/5/1991\"", "B,,"});
    // One growth of the text heap for the description; the fresh chart has records for three
    // symbols, the fourth needs a growth that fails.
    app.stores.nAllocationsLeft = 1;
    EXPECT_EQ(Import(file, CsvLayout::Basic), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Problem allocating memory"});
    EXPECT_EQ(Shown().at(0).icon, platform::MbIcon::Stop);
    EXPECT_EQ(app.stores.Num_Lines, 0);
    EXPECT_EQ(Text(1, 0), "A");
    EXPECT_EQ(Symbols(0).size(), 3u);
    EXPECT_EQ(app.stores.LastSym, 2);
}

TEST_F(CsvImport, SymbolRecordsOfAnEarlierChartAreResetWhole) {
    const std::int32_t s = AddDated(0, Ymd(1995, 5, 5), 4, "old");
    Sym(app.stores, s).Sym_Hour = 7;
    SymLink(app.stores, s).Link1_Type = 3;
    ASSERT_EQ(Import(WithHeader({"A,,\"1/2/1991\""}), CsvLayout::Basic), 1);
    ASSERT_EQ(SymbolAt(app.stores, 0, 0), 0);
    EXPECT_EQ(Sym(app.stores, 0).Sym_Hour, 12);
    EXPECT_EQ(SymLink(app.stores, 0).Link1_Type, 0);
    EXPECT_EQ(Symbols(0), (std::vector<SymbolSeen>{{1991, 1, 2, 1, ""}}));
    EXPECT_EQ(app.stores.LastSym, 0);
}

TEST_F(CsvImport, FromAFileTheChartCountsAsUnchangedAndIsPaddedToPages) {
    TempDir dir;
    dir.Write("tasks.csv", WithHeader({"A,,\"1/2/1991\"", "B,,"}));
    app.stores.bNeedSave = true;
    app.files.kvnFileName = "/charts/old.kv3";
    app.files.bNamedFile = true;
    app.view.Select_Flag = 1;
    app.view.Select_LineNo = 1;
    app.view.CUR_PAGE = 3;
    app.view.nVscrollPos = 40;

    EXPECT_EQ(ImportCsvFile(app, dir.file("tasks.csv"), CsvLayout::Basic, {}), 1);
    EXPECT_FALSE(app.stores.bNeedSave);
    EXPECT_EQ(app.files.kvnFileName, "/charts/old.kv3");
    EXPECT_TRUE(app.files.bNamedFile);
    EXPECT_EQ(app.view.Select_Flag, -1);
    EXPECT_EQ(app.view.Select_LineNo, -1);
    EXPECT_EQ(app.view.CUR_PAGE, 1);
    EXPECT_EQ(app.view.nVscrollPos, 0);
    EXPECT_EQ(app.stores.Num_Lines, LinesPerPage(app) - 1);
    EXPECT_EQ(Text(1, 1), "B");
}

TEST_F(CsvImport, AFileThatCannotBeOpenedLeavesTheChartAsItWas) {
    TempDir dir;
    SetText(1, 0, "keep me");
    app.stores.bNeedSave = true;
    for (const std::string& path : {dir.file("missing.csv"), dir.path()}) {
        tp.messageBoxes.shown.clear();
        EXPECT_EQ(ImportCsvFile(app, path, CsvLayout::Basic, {}), 0);
        EXPECT_EQ(Messages(), std::vector<std::string>{"Can not open file"});
        EXPECT_EQ(Text(1, 0), "keep me");
        EXPECT_TRUE(app.stores.bNeedSave);
    }
}

}  // namespace
}  // namespace korvane::testing
