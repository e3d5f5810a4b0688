#include "files/csv_fields.h"

#include <string>

#include "platform/text.h"
#include "timescale/convert.h"

namespace korvane {

namespace {

constexpr char kQuote = '"';
constexpr char kComma = ',';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kEnd = std::char_traits<char>::eof();

using platform::IsContinuationByte;
using platform::IsDigit;

// The value of a quoted field whose opening quote is at `open`, into `value`; `close` receives
// the index of its closing quote, or text.size() when the record ends first.
void QuotedValue(std::string_view text, std::size_t open, std::size_t& close, std::string& value) {
    value.clear();
    std::size_t i = open + 1;
    while (i < text.size()) {
        if (text[i] == kQuote) {
            if (i + 1 < text.size() && text[i + 1] == kQuote) {
                value += kQuote;
                i += 2;
                continue;
            }
            break;
        }
        value += text[i++];
    }
    close = i;
}

// A stored text ends at its first zero byte, so a field's text does too.
using platform::UpToZeroByte;

std::string Doubled(std::string_view value) {
    std::string out;
    out.reserve(value.size() + 2);
    for (char c : value) {
        out += c;
        if (c == kQuote) out += kQuote;
    }
    return out;
}

}  // namespace

CsvRecordSource::CsvRecordSource(std::istream& in) : buf_(in.rdbuf()) {}

RecordStatus CsvRecordSource::GetRecord(std::string& record) {
    record.clear();
    if (buf_ == nullptr) return RecordStatus::EndOfFile;
    if (!started_) {
        started_ = true;
        // Drop a byte order mark, as spreadsheet programs write one.
        std::size_t matched = 0;
        while (matched < kByteOrderMark.size() &&
               buf_->sgetc() == static_cast<unsigned char>(kByteOrderMark[matched])) {
            buf_->sbumpc();
            ++matched;
        }
        // A partial mark is ordinary text.
        record.assign(kByteOrderMark.substr(0, matched == kByteOrderMark.size() ? 0 : matched));
    }

    int c = buf_->sbumpc();
    if (c == kEnd && record.empty()) return RecordStatus::EndOfFile;
    bool tooLong = record.size() > kMaxCsvRecordBytes;
    while (c != kEnd) {
        if (c == '\n') break;
        if (c == '\r') {
            if (buf_->sgetc() == '\n') buf_->sbumpc();
            break;
        }
        // Past the limit the rest of the line is passed over without being kept.
        if (record.size() < kMaxCsvRecordBytes)
            record += static_cast<char>(c);
        else
            tooLong = true;
        c = buf_->sbumpc();
    }
    if (tooLong) {
        record.clear();
        return RecordStatus::TooLong;
    }
    return RecordStatus::Record;
}

namespace {

// The next field as the record holds it, or the value of a quoted field (its doubled quotes
// single) kept in `unquoted`; nullopt when nothing of the record is left. Number and date
// fields are read from it without a string of their own.
std::optional<std::string_view> FieldText(CsvRecord& record, std::string& unquoted) {
    const std::string_view text = record.text;
    if (record.pos >= text.size()) return std::nullopt;

    if (text[record.pos] == kQuote) {
        std::size_t close = 0;
        QuotedValue(text, record.pos, close, unquoted);
        // Past the closing quote and the character after it (the comma).
        record.pos = close >= text.size() ? text.size() : std::min(close + 2, text.size());
        return unquoted;
    }
    const std::size_t comma = text.find(kComma, record.pos);
    if (comma == std::string_view::npos) {
        const std::string_view value = text.substr(record.pos);
        record.pos = text.size();
        return value;
    }
    const std::string_view value = text.substr(record.pos, comma - record.pos);
    record.pos = comma + 1;
    return value;
}

}  // namespace

std::optional<std::string> GetField(CsvRecord& record) {
    std::string unquoted;
    const std::optional<std::string_view> value = FieldText(record, unquoted);
    if (!value) return std::nullopt;
    return std::string(*value);
}

std::optional<std::string> GetTextFld(CsvRecord& record) {
    std::string unquoted;
    const std::optional<std::string_view> value = FieldText(record, unquoted);
    if (!value) return std::nullopt;
    return CutToBytes(UpToZeroByte(*value), kMaxTextFieldBytes);
}

std::optional<long> GetNumFld(CsvRecord& record) {
    std::string unquoted;
    const std::optional<std::string_view> value = FieldText(record, unquoted);
    if (!value) return std::nullopt;
    const std::string_view text = value->substr(0, kMaxNumFieldChars);

    // Nine characters hold at most nine digits, which a long always holds.
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    return static_cast<long>(platform::ReadSignedDigits(text, blank, LONG_MAX).signedValue());
}

std::optional<DateRec> CsvTextToDate(Calendar& cal, const IntlSettings& intl, std::string_view text,
                                     bool fixedWindow) {
    // Cvt_Date leaves a rejected date in its record, so it works on a copy.
    DateRec date;
    if (Cvt_Date(cal, intl, text, date, fixedWindow) != 0) return std::nullopt;
    if (date.year > kLatestChartYear) return std::nullopt;
    return date;
}

std::optional<DateRec> GetDateFld(Calendar& cal, const IntlSettings& intl, CsvRecord& record,
                                  bool fixedWindow) {
    if (record.remaining() < kMinDateFieldChars) return std::nullopt;
    std::string unquoted;
    const std::optional<std::string_view> value = FieldText(record, unquoted);
    if (!value) return std::nullopt;
    return CsvTextToDate(cal, intl, value->substr(0, kMaxDateFieldChars), fixedWindow);
}

std::string StripQuots(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != kQuote) out += c;
    return out;
}

std::string CutToBytes(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    std::size_t cut = maxBytes;
    while (cut > 0 && IsContinuationByte(text[cut])) --cut;
    return std::string(text.substr(0, cut));
}

std::string TitleRecordText(std::string_view record) {
    if (!record.empty() && record.front() == kQuote) {
        std::size_t close = 0;
        std::string value;
        QuotedValue(record, 0, close, value);
        if (close + 1 == record.size()) return CutToBytes(UpToZeroByte(value), kMaxTitleBytes);
    }
    return CutToBytes(UpToZeroByte(StripQuots(record)), kMaxTitleBytes);
}

std::string CsvQuoted(std::string_view value) {
    if (value.find_first_of(",\"") == std::string_view::npos) return std::string(value);
    return CsvEnclosed(value);
}

std::string CsvEnclosed(std::string_view value) {
    return kQuote + Doubled(value) + kQuote;
}

std::string WithoutLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\r' && c != '\n') out += c;
    return out;
}

std::string CsvDateText(const DateRec& date, const IntlSettings& intl) {
    IntlSettings written = intl;
    const char sep = intl.DateSep.empty() ? '\0' : intl.DateSep.front();
    if (sep == '\0' || IsDigit(sep) || sep == kQuote || sep == '\r' || sep == '\n')
        written.DateSep = "/";
    WorkDate work;
    work.month = date.month;
    work.day = date.day;
    work.year = date.year;
    return DateToString(work, written);
}

}  // namespace korvane
