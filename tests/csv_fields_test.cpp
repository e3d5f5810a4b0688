// Records and fields of CSV files: line ends, the record limit, quoted fields, the limits of
// text, number and date fields, title records, and the writer's quoting read back.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "files/csv_fields.h"

namespace korvane {
namespace {

// Stops at the first status other than Record, so an overlong record would end the list just as
// the end of the file does. The limit test therefore calls the source directly.
std::vector<std::string> Records(const std::string& file) {
    std::istringstream in(file);
    CsvRecordSource source(in);
    std::vector<std::string> records;
    std::string record;
    while (source.GetRecord(record) == RecordStatus::Record) records.push_back(record);
    return records;
}

// Each GetField call moves the record's position past one field and its comma; an empty result
// means that the record is used up, not that a field was empty.
std::vector<std::string> Fields(const std::string& text) {
    CsvRecord record{text, 0};
    std::vector<std::string> fields;
    while (auto field = GetField(record)) fields.push_back(*field);
    return fields;
}

using Strings = std::vector<std::string>;

TEST(CsvRecords, AnyLineEndEndsARecord) {
    struct Case {
        std::string file;
        Strings records;
    };
    // A CR LF pair counts as one line end, while two pairs in a row give an empty record between
    // them. An empty file gives no record at all, not one empty record.
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},  // the last record without its line end
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"", {}},
        {"\xEF\xBB\xBFtitle\r\n", {"title"}},  // a byte order mark is no part of the title
        {"\xEFtitle", {"\xEFtitle"}},          // a lone first byte of one is text
    };
    for (const Case& c : cases) EXPECT_EQ(Records(c.file), c.records) << c.file;
}

TEST(CsvRecords, ARecordPastTheLimitIsPassedOverAndReported) {
    // The second record is one byte over the limit. The last is exactly at it and has no line end,
    // so it tests the boundary and the end of the file together.
    std::istringstream in("first\r\n" + std::string(kMaxCsvRecordBytes + 1, 'x') + "\r\nnext\r\n" +
                          std::string(kMaxCsvRecordBytes, 'y'));
    CsvRecordSource source(in);
    std::string record;
    EXPECT_EQ(source.GetRecord(record), RecordStatus::Record);
    EXPECT_EQ(record, "first");
    EXPECT_EQ(source.GetRecord(record), RecordStatus::TooLong);
    // The buffer is cleared, so a caller that ignores the status does not process "first" again.
    EXPECT_EQ(record, "");
    EXPECT_EQ(source.GetRecord(record), RecordStatus::Record);
    EXPECT_EQ(record, "next");
    EXPECT_EQ(source.GetRecord(record), RecordStatus::Record);  // exactly the limit is taken
    EXPECT_EQ(record.size(), kMaxCsvRecordBytes);
    EXPECT_EQ(source.GetRecord(record), RecordStatus::EndOfFile);
}

TEST(CsvFields, QuotedAndPlainFields) {
    struct Case {
        std::string record;
        Strings fields;
    };
    // A comma ends a field and does not open another, so "a,,c," has three fields. Inside quotes a
    // comma is text and a doubled quote stands for one; a missing closing quote takes in the rest
    // of the record.
    const Case cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"a,,c,", {"a", "", "c"}},
        {", ,", {"", " "}},
        {"\"a,b\",c", {"a,b", "c"}},
        {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
        {"\"\",x", {"", "x"}},
        {"\"1/15/1991\",\"2/1/1991\"", {"1/15/1991", "2/1/1991"}},
        {"\"unclosed, to the end", {"unclosed, to the end"}},
        {"last field", {"last field"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Fields(c.record), c.fields) << c.record;
}

TEST(CsvFields, TextFieldsKeepSixtyBytesWithoutSplittingACharacter) {
    const std::string sixty(60, 't');
    // The third field has 59 letters and then a two-byte character, 61 bytes before the "z". A cut
    // at 60 would split that character, so it is dropped whole and 59 bytes remain.
    CsvRecord record{sixty + "overflow,next," + std::string(59, 'a') + "\xC3\xA9" + "z,", 0};
    EXPECT_EQ(GetTextFld(record), sixty);
    EXPECT_EQ(GetTextFld(record), "next");  // the cut text's rest does not become a field
    EXPECT_EQ(GetTextFld(record), std::string(59, 'a'));
    EXPECT_EQ(GetTextFld(record), std::nullopt);
}

TEST(CsvFields, NumberFieldsReadNineCharactersAsADecimal) {
    struct Case {
        std::string field;
        long value;
    };
    // Reading stops at the first character that cannot continue the number, and no digits give 0.
    // The sign counts among the nine characters, so the last case keeps eight nines where the one
    // before keeps nine digits.
    const Case cases[] = {
        {"17", 17},
        {" -42", -42},
        {"+5", 5},
        {"3 ", 3},
        {"abc", 0},
        {"", 0},
        {"12x", 12},
        {"123456789012", 123456789},
        {"-99999999999", -99999999},
    };
    for (const Case& c : cases) {
        CsvRecord record{c.field + ",", 0};
        EXPECT_EQ(GetNumFld(record), c.value) << c.field;
    }
    // An empty field reads as 0, but a record with nothing left gives no value, so callers can
    // tell the two apart.
    CsvRecord empty{"", 0};
    EXPECT_EQ(GetNumFld(empty), std::nullopt);
}

TEST(CsvFields, DateFieldsNeedSixCharactersAndAYearTheChartCanCount) {
    Calendar cal;
    IntlSettings intl;
    // Five characters remain, one fewer than the shortest date tried, such as 1/1/95.
    CsvRecord shortRest{"1/1/9", 0};
    EXPECT_EQ(GetDateFld(cal, intl, shortRest, false), std::nullopt);
    EXPECT_EQ(shortRest.pos, 0u);  // not tried, nothing consumed

    // Unlike the short rest above, a refused date is consumed: each call goes on to the next
    // field, so one bad date does not block those after it.
    CsvRecord record{"\"1/15/1991\",1/1/3001,2/30/1991,1/1/95,abcdef", 0};
    const auto first = GetDateFld(cal, intl, record, false);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->year, 1991);
    EXPECT_EQ(first->month, 1);
    EXPECT_EQ(first->day, 15);
    EXPECT_EQ(GetDateFld(cal, intl, record, false), std::nullopt);  // year past 3000
    EXPECT_EQ(GetDateFld(cal, intl, record, false), std::nullopt);  // no 30 February
    const auto chartCentury = GetDateFld(cal, intl, record, false);
    ASSERT_TRUE(chartCentury);
    EXPECT_EQ(chartCentury->year, 2095);  // the start date is in 2000
    // Six letters pass the length check but still form no date.
    EXPECT_EQ(GetDateFld(cal, intl, record, false), std::nullopt);
}

TEST(CsvFields, TitleRecords) {
    EXPECT_EQ(TitleRecordText("\"Plan 1991\""), "Plan 1991");
    EXPECT_EQ(TitleRecordText("\"a \"\"b\"\", c\""), "a \"b\", c");
    // The title does not start with a quote, so quotes inside it are dropped and the comma stays:
    // a title takes the whole record, not its first field.
    EXPECT_EQ(TitleRecordText("He said \"hi\", twice"), "He said hi, twice");
    EXPECT_EQ(TitleRecordText("\"open"), "open");
    // Titles are cut at 99 bytes, more than the 60 of a text field.
    EXPECT_EQ(TitleRecordText(std::string(150, 'T')), std::string(99, 'T'));
}

TEST(CsvFields, WhatTheWriterQuotesReadsBackTheSame) {
    const std::string values[] = {"",       "plain", "a,b",           "\"",     "\"\"",
                                  "x\"y,z", " lead", "\"starts\" so", "trail, "};
    // Each value is written by both functions into one record. Reading "end" third proves that
    // neither form left a stray quote or comma to shift the later fields.
    for (const std::string& value : values) {
        CsvRecord record{CsvQuoted(value) + "," + CsvEnclosed(value) + ",end", 0};
        EXPECT_EQ(GetField(record), value) << value;
        EXPECT_EQ(GetField(record), value) << value;
        EXPECT_EQ(GetField(record), "end") << value;
    }
    EXPECT_EQ(CsvQuoted("plain"), "plain");
}

TEST(CsvFields, DatesAreWrittenInTheUsersOrderWithAReadableSeparator) {
    const DateRec date{1, 15, 1991, 0};
    struct Case {
        int order;
        std::string separator;
        std::string text;
    };
    // Order 0 is month, day, year; 1 is day, month, year; 2 is year, month, day. A digit, a quote
    // or an empty separator is replaced by a slash: with "0", 15 and 1 would run together as 1501.
    const Case cases[] = {
        {0, "/", "1/15/1991"}, {1, ".", "15.1.1991"},  {2, "-", "1991-1-15"},
        {1, "0", "15/1/1991"}, {0, "\"", "1/15/1991"}, {0, "", "1/15/1991"},
    };
    for (const Case& c : cases) {
        IntlSettings intl;
        intl.DateFmt = c.order;
        intl.DateSep = c.separator;
        EXPECT_EQ(CsvDateText(date, intl), c.text) << c.separator;
    }
}

}  // namespace
}  // namespace korvane
