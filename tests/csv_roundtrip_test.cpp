// Every layout the export writes reads back through the import: the same titles, span, texts
// and symbol dates (and, in EXPANDED, the same symbol texts, shapes, connectors and task
// links), and a second export of the imported chart writes the same bytes.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "csv_fixture.h"
#include "files/export.h"
#include "files/import.h"

namespace korvane::testing {
namespace {

struct RoundTripCase {
    const char* name;
    CsvLayout layout;
    CsvImportOptions options;
    int columns;         // text columns the layout carries: 1 to 3
    bool symbolDetails;  // shapes, symbol texts, connectors and links travel too
};
void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << c.name;
}

const RoundTripCase kCases[] = {
    {"Basic", CsvLayout::Basic, {}, 1, false},
    {"BasicOptCol1", CsvLayout::BasicOptCol1, {.bImpOptCol1 = true}, 2, false},
    {"BasicOptCol12",
     CsvLayout::BasicOptCol12,
     {.bImpOptCol1 = true, .bImpOptCol2 = true},
     3,
     false},
    {"Expanded", CsvLayout::Expanded, {}, 3, true},
};

// What a chart holds that the CSV files carry.
struct ChartSeen {
    std::array<std::string, 3> titles;
    std::tuple<int, int, int> start, end;
    std::vector<std::array<std::string, 3>> texts;
    std::vector<std::vector<SymbolSeen>> symbols;
    friend bool operator==(const ChartSeen&, const ChartSeen&) = default;
};

class CsvRoundTrip : public CsvChart, public ::testing::WithParamInterface<RoundTripCase> {
  protected:
    CsvRoundTrip() {
        app.format.Titl1 = "Project Plan 1991";
        app.format.Titl2 = "Second, with a comma";
        app.format.Titl3 = "Third \"quoted\"";
        SetSpan(Ymd(1991, 1, 1), Ymd(1991, 12, 31));

        SetText(1, 0, "Design\rReview");
        SetText(2, 0, "Ann");
        SetText(3, 0, "Q1");
        first_ = AddDated(0, Ymd(1991, 1, 15), 0, "Kick-off");
        AddDated(0, Ymd(1991, 2, 1), 3, "a, b");
        third_ = AddDated(0, Ymd(1991, 3, 31), 15, "say \"hi\"");

        SetText(1, 1, "Build, test and \"ship\"");
        // Line 2 stays empty between used lines.
        SetText(1, 3, "Launch");
        SetText(3, 3, "x,y");
        AddDated(3, Ymd(1991, 12, 31), 1);

        SymLink(app.stores, first_).Conn1_To = 1;
        SymLink(app.stores, first_).Conn1_Type = 2;
        SymLink(app.stores, third_).Link1_Line = 3;
        SymLink(app.stores, third_).Link1_Sym = 0;
        SymLink(app.stores, third_).Link1_Type = 1;
    }

    // The chart as the layout carries it: columns it does not carry are empty, and without
    // symbol details every symbol is the BASIC reader's type 2 without text.
    ChartSeen Seen(int columns, bool details) const {
        ChartSeen seen{{app.format.Titl1, app.format.Titl2, app.format.Titl3},
                       YmdOf(app.calendar.StartDate),
                       YmdOf(app.calendar.EndDate),
                       {},
                       {}};
        for (int line = 0; line <= 3; ++line) {
            std::array<std::string, 3> texts;
            for (int col = 1; col <= columns; ++col) texts[col - 1] = Text(col, line);
            seen.texts.push_back(texts);
            std::vector<SymbolSeen> symbols = Symbols(line);
            if (!details)
                for (SymbolSeen& s : symbols) s = {s.year, s.month, s.day, 1, ""};
            seen.symbols.push_back(symbols);
        }
        return seen;
    }

    std::int32_t first_ = -1, third_ = -1;
};

TEST_P(CsvRoundTrip, ExportThenImportGivesTheSameChart) {
    const RoundTripCase& c = GetParam();
    TempDir dir;
    const std::string path = dir.file("plan.csv");
    const ChartSeen before = Seen(c.columns, c.symbolDetails);

    ASSERT_EQ(ExportCsvFile(app, path, c.layout), 1);
    const std::string written = dir.Read("plan.csv");
    // The chart the file is read into starts out different in everything the file carries.
    app.format.Titl1 = app.format.Titl2 = app.format.Titl3 = "old";
    SetSpan(Ymd(2005, 6, 1), Ymd(2005, 6, 30));
    SetText(1, 5, "an old line");

    EXPECT_EQ(ImportCsvFile(app, path, c.layout, c.options), 1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Seen(c.columns, c.symbolDetails), before);
    EXPECT_EQ(Text(1, 5), "");

    if (c.symbolDetails) {
        EXPECT_EQ(LinkOf(0, 0).Conn1_To, 1);
        EXPECT_EQ(LinkOf(0, 0).Conn1_Type, 2);
        EXPECT_EQ(LinkOf(0, 2).Link1_Line, 3);
        EXPECT_EQ(LinkOf(0, 2).Link1_Sym, 0);
        EXPECT_EQ(LinkOf(0, 2).Link1_Type, 1);
        EXPECT_EQ(LinkOf(0, 1).Conn1_To, -1);
    }

    // What the import made of the file is written back byte for byte.
    ASSERT_EQ(ExportCsvFile(app, path, c.layout), 1);
    EXPECT_EQ(dir.Read("plan.csv"), written);
}

INSTANTIATE_TEST_SUITE_P(Layouts, CsvRoundTrip, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace korvane::testing
