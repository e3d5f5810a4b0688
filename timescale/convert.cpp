#include "timescale/convert.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/text.h"
#include "timescale/date.h"

namespace korvane {

namespace {

// Only this many characters of a date text are read.
constexpr std::size_t kDateTextChars = 10;
constexpr std::size_t kNone = std::string_view::npos;

using platform::IsDigit;

// A number read from text is held at the 16-bit maximum rather than wrapped, so that a huge
// number can never come back as a valid month, day or year.
std::int16_t Saturate(long long value) {
    return static_cast<std::int16_t>(
        std::clamp<long long>(value, 0, std::numeric_limits<std::int16_t>::max()));
}

struct DateText {
    std::string_view counted;  // the first 10 characters
    bool endCounts;            // a shorter text: its end separates like a non-digit

    // Position of the first non-digit from `from` on; the end of a short text counts as one.
    std::size_t nextSeparator(std::size_t from) const {
        for (std::size_t i = from; i < counted.size(); ++i)
            if (!IsDigit(counted[i])) return i;
        return endCounts ? counted.size() : kNone;
    }

    long long number(std::size_t from, std::size_t to) const {
        long long value = 0;
        for (std::size_t i = from; i < to && i < counted.size(); ++i) {
            if (!IsDigit(counted[i])) continue;  // the third number skips stray characters
            value = std::min<long long>(value * 10 + (counted[i] - '0'), 1'000'000);
        }
        return value;
    }
};

}  // namespace

int StringToDate(std::string_view text, int DateFmt, WorkDate& rDate) {
    const DateText t{text.substr(0, kDateTextChars), text.size() < kDateTextChars};

    const std::size_t first = t.nextSeparator(0);
    if (first == kNone || first == 0 || first == t.counted.size()) return 1;
    const std::size_t second = t.nextSeparator(first + 1);
    if (second == kNone) return 1;
    const std::size_t thirdStart = second + 1;
    if (thirdStart >= t.counted.size() || !IsDigit(t.counted[thirdStart])) return 1;

    const std::int16_t a = Saturate(t.number(0, first));
    const std::int16_t b = Saturate(t.number(first + 1, second));
    const std::int16_t c = Saturate(t.number(thirdStart, t.counted.size()));
    switch (DateFmt) {
        case 1:
            rDate.day = a;
            rDate.month = b;
            rDate.year = c;
            break;
        case 2:
            rDate.year = a;
            rDate.month = b;
            rDate.day = c;
            break;
        default:
            rDate.month = a;
            rDate.day = b;
            rDate.year = c;
            break;
    }
    return 0;
}

int Cvt_Date(Calendar& cal, const IntlSettings& intl, std::string_view text, DateRec& date,
             bool fixedWindow) {
    WorkDate parsed;
    if (StringToDate(text, intl.DateFmt, parsed) != 0) return -1;

    long long year = parsed.year;
    if (year < 100) {
        if (fixedWindow)
            year += (year >= 51) ? 1900 : 2000;
        else
            year += (cal.StartDate.year / 100) * 100;
    } else if (year < 1000) {
        return -1;
    }

    date.month = parsed.month;
    date.day = parsed.day;
    date.year = static_cast<std::int16_t>(std::clamp<long long>(
        year, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
    if (date.month < 1 || date.month > 12) return -1;
    RebuildMonthDays(cal);
    CheckLeapYear(cal, date.year);
    if (date.day < 1 || date.day > cal.mdays[date.month - 1]) return -1;

    date.cum = static_cast<std::int16_t>(CalcCum(cal, date));
    return 0;
}

std::string DateToString(const WorkDate& rDate, const IntlSettings& intl) {
    // An empty separator setting would run the numbers together; the usual "/" stands in.
    const char sep = intl.DateSep.empty() || intl.DateSep[0] == '\0' ? '/' : intl.DateSep[0];
    int first = rDate.month, second = rDate.day, third = rDate.year;
    if (intl.DateFmt == 1) {
        first = rDate.day;
        second = rDate.month;
    } else if (intl.DateFmt == 2) {
        first = rDate.year;
        second = rDate.month;
        third = rDate.day;
    }
    std::string text = std::to_string(first);
    text += sep;
    text += std::to_string(second);
    text += sep;
    text += std::to_string(third);
    return text;
}

std::string DateFormatLabel(int DateFmt) {
    switch (DateFmt) {
        case 1:
            return "(DD/MM/YY)";
        case 2:
            return "(YY/MM/DD)";
        default:
            return "(MM/DD/YY)";
    }
}

std::string NumtoString(std::int16_t value) {
    return std::to_string(value);
}

std::string NumFPtoString(double value) {
    // Callers pass measures; anything that is not a number is shown as nothing at all, and
    // magnitudes are kept within what the rounding below can hold.
    if (!std::isfinite(value)) value = 0.0;
    const bool negative = value < 0.0;
    const double magnitude = std::min(std::fabs(value), 1e15);

    std::string digits = std::to_string(std::llround(magnitude * 100.0));
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    std::string text = digits.substr(0, digits.size() - 2) + "." + digits.substr(digits.size() - 2);
    if (negative && text.find_first_not_of("0.") != std::string::npos) text.insert(0, "-");
    if (text.size() < 8) text.pop_back();
    return text;
}

}  // namespace korvane
