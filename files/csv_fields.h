#pragma once
// Records and fields of comma-separated task files, read and written by the same rules so that
// whatever the export writes the import reads back.
//
// A record is one line of the file, ended by CR LF, by a line feed or a carriage return alone,
// or by the end of the file. Within a record the fields are read from left to right: a field
// that begins with a double quote runs to its closing quote (two quotes in a row inside it
// stand for one quote) and the character after the closing quote, the comma, is skipped; any
// other field runs to the next comma, which is skipped. A field that reaches the end of the
// record without its comma or its closing quote takes the rest of the record. The quotes that
// enclose a field are not part of its value.
#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "timescale/date_types.h"
#include "timescale/intl_types.h"

namespace korvane {

// A record longer than this is not taken: the reader stops there. The longest record the
// export writes (300 quoted dates after three text pairs) stays well below it.
inline constexpr std::size_t kMaxCsvRecordBytes = 16384;
inline constexpr std::size_t kMaxTextFieldBytes = 60;
inline constexpr std::size_t kMaxNumFieldChars = 9;
inline constexpr std::size_t kMaxDateFieldChars = 29;
// A date field is only tried when at least this many characters of the record are left.
inline constexpr std::size_t kMinDateFieldChars = 6;
inline constexpr std::size_t kMaxTitleBytes = 99;
// The latest year the day numbers of a chart can count.
inline constexpr int kLatestChartYear = 3000;

enum class RecordStatus {
    Record,     // a record was read
    EndOfFile,  // no record is left
    TooLong,    // the record is longer than kMaxCsvRecordBytes (it has been passed over)
};

// The records of a file, one after the other. A UTF-8 byte order mark at the start of the
// file is dropped.
class CsvRecordSource {
  public:
    explicit CsvRecordSource(std::istream& in);
    // The next record without its line end, in `record`.
    RecordStatus GetRecord(std::string& record);

  private:
    std::streambuf* buf_;
    bool started_ = false;
};

// One record with the position of the next field to read.
struct CsvRecord {
    std::string text;
    std::size_t pos = 0;

    std::size_t remaining() const { return pos < text.size() ? text.size() - pos : 0; }
};

// The next field's value; nullopt when nothing of the record is left.
std::optional<std::string> GetField(CsvRecord& record);

// A text field: at most 60 bytes of the value up to its first zero byte (where a stored text
// ends), never ending inside a UTF-8 sequence.
std::optional<std::string> GetTextFld(CsvRecord& record);

// A number field: its first 9 characters read as a decimal integer (leading blanks, an
// optional sign, digits; no digits read as 0).
std::optional<long> GetNumFld(CsvRecord& record);

// A date text converted by Cvt_Date in the user's date order; fixedWindow picks the century
// rule for two-digit years. nullopt when the text is not a date or its year is beyond what a
// chart can count.
std::optional<DateRec> CsvTextToDate(Calendar& cal, const IntlSettings& intl, std::string_view text,
                                     bool fixedWindow);

// A date field (at most 29 characters of it). Not tried, and nothing consumed, when fewer than
// 6 characters of the record are left.
std::optional<DateRec> GetDateFld(Calendar& cal, const IntlSettings& intl, CsvRecord& record,
                                  bool fixedWindow);

// The text without any of its double quotes.
std::string StripQuots(std::string_view text);

// At most `maxBytes` bytes of the text, cut before a UTF-8 sequence rather than inside it.
std::string CutToBytes(std::string_view text, std::size_t maxBytes);

// A title record's text: a record that is exactly one quoted field gives that field's value;
// any other record is taken whole with every double quote removed. At most 99 bytes, up to a
// zero byte.
std::string TitleRecordText(std::string_view record);

// Writing. A field value with a comma or a double quote in it is enclosed in double quotes,
// with each of its quotes doubled; any other value is written as it is.
std::string CsvQuoted(std::string_view value);

// A value always enclosed in double quotes (its own quotes doubled), as titles and the dates
// of the BASIC layout are written.
std::string CsvEnclosed(std::string_view value);

// The text with every carriage return and line feed left out.
std::string WithoutLineBreaks(std::string_view text);

// A date as the files carry it: three numbers in the user's order joined by the user's date
// separator, the year in full. A separator that could not be read back (a digit, a double
// quote, a line break or nothing) is written as "/".
std::string CsvDateText(const DateRec& date, const IntlSettings& intl);

}  // namespace korvane
