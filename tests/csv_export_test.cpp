// The CSV export: which lines are written, the text pairs, dates in the user's order, the
// EXPANDED numbers, and files that cannot be written, which leave the old file as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "csv_fixture.h"
#include "files/export.h"
#include "files_failing_sink.h"

namespace korvane::testing {
namespace {

using platform::SinkWrapper;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start) + "<no line end>");
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The task records after the five header records.
std::vector<std::string> TaskLines(const std::string& text) {
    std::vector<std::string> lines = Lines(text);
    lines.erase(lines.begin(), lines.begin() + std::min<std::size_t>(5, lines.size()));
    return lines;
}

using CsvExport = CsvChart;

TEST_F(CsvExport, LinesUpToTheLastUsedOneAreWritten) {
    app.format.Lines_Per_Page = 20;
    StartChart();
    SetText(1, 0, "First");
    AddDated(4, Ymd(2000, 3, 1));
    EXPECT_EQ(GetExportLines(app), 4);
    EXPECT_EQ(TaskLines(CsvExportText(app, CsvLayout::Basic)),
              (std::vector<std::string>{"First,,", ", ,", ", ,", ", ,", ", ,\"3/1/2000\""}));

    // An empty chart still writes its line 0.
    StartChart();
    EXPECT_EQ(GetExportLines(app), 0);
    EXPECT_EQ(TaskLines(CsvExportText(app, CsvLayout::Basic)), std::vector<std::string>{", ,"});
}

TEST_F(CsvExport, TextsAreWrittenAsPairs) {
    struct Case {
        std::string text;
        std::string pair;
    };
    const Case cases[] = {
        {"One line", "One line,,"},
        {"Two\r\nlines", "Two,lines,"},
        {"Three\rline\nparts", "Three,lineparts,"},
        {"\r\nSecond only", ",Second only,"},
        {"", ", ,"},
        {"a, b", "\"a, b\",,"},
        {"say \"hi\"\rthen, go", "\"say \"\"hi\"\"\",\"then, go\","},
    };
    for (const Case& c : cases) {
        StartChart();
        if (!c.text.empty()) SetText(1, 0, c.text);
        EXPECT_EQ(TaskLines(CsvExportText(app, CsvLayout::Basic)).at(0), c.pair) << c.text;
    }
}

TEST_F(CsvExport, DatesInTheUsersOrderAndSeparator) {
    app.intl.DateFmt = 1;
    app.intl.DateSep = ".";
    SetSpan(Ymd(1991, 1, 1), Ymd(1991, 12, 31));
    SetText(1, 0, "Task");
    AddDated(0, Ymd(1991, 1, 15), 0);

    const std::vector<std::string> basic = Lines(CsvExportText(app, CsvLayout::Basic));
    EXPECT_EQ(basic.at(3), "\"1.1.1991\"");
    EXPECT_EQ(basic.at(4), "\"31.12.1991\"");
    EXPECT_EQ(basic.at(5), "Task,,\"15.1.1991\"");

    const std::vector<std::string> expanded = Lines(CsvExportText(app, CsvLayout::Expanded));
    EXPECT_EQ(expanded.at(3), "1.1.1991");
    EXPECT_EQ(expanded.at(4), "31.12.1991");
    EXPECT_EQ(expanded.at(7), "15.1.1991,,1,0,0,1,0,0,");
}

TEST_F(CsvExport, ExpandedWritesCountsAndNumbersOneAboveTheirValues) {
    app.format.Titl1 = "Plan";
    app.format.Titl2 = "Line\r\nbreak";
    SetText(1, 0, "Has symbols");
    const std::int32_t s = AddDated(0, Ymd(2000, 2, 1), 4, "note,\r\nmore");
    SymLink(app.stores, s).Conn1_To = 1;
    SymLink(app.stores, s).Conn1_Type = 5;
    SymLink(app.stores, s).Link1_Line = 1;
    SymLink(app.stores, s).Link1_Sym = 0;
    SymLink(app.stores, s).Link1_Type = 2;
    const std::int32_t unset = AddDated(0, Ymd(2000, 2, 9), 0);
    SymLink(app.stores, unset).Link1_Type = -7;  // damaged values are written as unset
    SetText(1, 1, "No symbols");

    EXPECT_EQ(Lines(CsvExportText(app, CsvLayout::Expanded)),
              (std::vector<std::string>{"\"Plan\"", "\"Linebreak\"", "\"\"", "1/1/2000",
                                        "12/31/2000", "Has symbols,,, ,, ,", "2 ",
                                        "2/1/2000,\"note,more\",5,6,2,3,2,1,",
                                        "2/9/2000,,1,0,0,0,0,0,", "No symbols,,, ,, ,", "0 "}));
}

// A chart holds its texts in two forms: UTF-8 from the dialogs and an import, bytes of the
// 8-bit set (Windows-1252) where they were typed or read from an old file. The file is
// written in the 8-bit set throughout, so that a reader can decode it one way; a character
// the set lacks becomes '?'.
TEST_F(CsvExport, EveryTextIsWrittenInTheChartsEightBitSet) {
    app.format.Titl1 = "B\xc3\xbcro \xe2\x82\xac";  // "Büro €" from the dialog
    app.format.Titl2 =
        "\xc5\x81\xc3\xb3"
        "d\xc5\xba";                     // "Łódź": Ł and ź lack a byte
    SetText(1, 0, "Caf\xe9\r\nf\xfcr");  // typed: "Café", "für"
    SetText(2, 0,
            "\xc3\x9c"
            "bergabe");                                   // imported: "Übergabe"
    AddDated(0, Ymd(2000, 2, 1), 1, "\x80 5, \xc3\xa9");  // typed € and imported é

    EXPECT_EQ(Lines(CsvExportText(app, CsvLayout::BasicOptCol1)),
              (std::vector<std::string>{"\"B\xfcro \x80\"",
                                        "\"?\xf3"
                                        "d?\"",
                                        "\"\"", "\"1/1/2000\"", "\"12/31/2000\"",
                                        "Caf\xe9,f\xfcr,\xdc"
                                        "bergabe,,\"2/1/2000\""}));
    EXPECT_EQ(TaskLines(CsvExportText(app, CsvLayout::Expanded)).at(2),
              "2/1/2000,\"\x80 5, \xe9\",2,0,0,1,0,0,");
}

TEST_F(CsvExport, ProjectCsvIsNeverWritten) {
    TempDir dir;
    EXPECT_EQ(CsvExportText(app, CsvLayout::ProjectCsv), "");
    EXPECT_EQ(ExportCsvFile(app, dir.file("p.csv"), CsvLayout::ProjectCsv), 0);
    EXPECT_FALSE(std::filesystem::exists(dir.file("p.csv")));
}

TEST_F(CsvExport, TheLineCountIsPaddedToWholePagesAfterwards) {
    TempDir dir;
    SetText(1, 0, "Only line");
    app.stores.Num_Lines = 2;
    ASSERT_EQ(ExportCsvFile(app, dir.file("out.csv"), CsvLayout::Basic), 1);
    EXPECT_EQ(app.stores.Num_Lines, LinesPerPage(app) - 1);
    EXPECT_EQ(TaskLines(dir.Read("out.csv")).size(), 1u);
}

TEST_F(CsvExport, AFailedWriteLeavesTheOldFileAsItWas) {
    TempDir dir;
    dir.Write("plan.csv", "the old content\r\n");
    SetText(1, 0, "New content");
    const SinkWrapper failHalfWay = files_test::FailAfter(20);
    EXPECT_EQ(ExportCsvFile(app, dir.file("plan.csv"), CsvLayout::Basic, failHalfWay), 0);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"File Problem.  Possibly insufficient disk space"});
    EXPECT_EQ(Shown().at(0).icon, platform::MbIcon::Stop);
    EXPECT_EQ(dir.Read("plan.csv"), "the old content\r\n");
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(CsvExport, FilesThatCannotBeMadeOrReplaced) {
    TempDir dir;
    // A new file in a directory that does not exist cannot be created.
    EXPECT_EQ(ExportCsvFile(app, dir.file("no/such/dir/out.csv"), CsvLayout::Basic), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Unanticipated File Error"});

    // What is there under the name is no file to replace.
    tp.messageBoxes.shown.clear();
    std::filesystem::create_directory(dir.file("taken.csv"));
    EXPECT_EQ(ExportCsvFile(app, dir.file("taken.csv"), CsvLayout::Basic), 0);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"File Problem.  Possibly insufficient disk space"});
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("taken.csv")));
}

}  // namespace
}  // namespace korvane::testing
