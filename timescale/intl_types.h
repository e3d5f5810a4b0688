#pragma once
// International settings (from the settings file) and the chart's own month and weekday
// names and page-number words (saved with its template).
#include <array>
#include <string>

namespace korvane {

struct IntlSettings {
    int DateFmt = 0;            // 0 month-day-year, 1 day-month-year, 2 year-month-day
    std::string DateSep = "/";  // one character used
    int bMetric = 1;
};

// One entry of the names table; entry i holds month i and (for i < 7) weekday i, Sunday 0.
struct IntlEntry {
    std::string MonthName;    // up to 19 characters
    std::string MonthAbbr;    // up to 8
    std::string MonthLetter;  // up to 3
    std::string DayName;      // up to 19
    std::string DayAbbr;      // up to 8
    std::string DayLetter;    // up to 3
    friend bool operator==(const IntlEntry&, const IntlEntry&) = default;
};

struct NameTables {
    std::array<IntlEntry, 12> IntlData;
    std::string Page_Word = "Page";  // up to 9 characters
    std::string Of_Word = "of";
    friend bool operator==(const NameTables&, const NameTables&) = default;
};

}  // namespace korvane
