#pragma once
// The text of a CSV export: the chart's title lines, span, task texts and symbols in one of the
// layouts the import reads back. Every line ends with CR LF; dates are written in the user's
// order with the user's separator.
#include <string>
#include <string_view>

#include "files/csv_layout.h"
#include "shell/app_state.h"

namespace korvane {

// The last line to export: the last line with a symbol or any of its three texts, at least 0.
int GetExportLines(const AppState& app);

// A text split into the two fields of its pair: the text up to its first carriage return or
// line feed, and the rest without any carriage return or line feed.
struct ExpLines {
    std::string first;
    std::string rest;
};
ExpLines GetExpLines(std::string_view text);

// The BASIC layouts: optional column 1 with optCol1, optional column 2 with optCol2.
std::string expcsv(const AppState& app, int lastLine, bool optCol1, bool optCol2);

// The EXPANDED layout.
std::string expcsv2(const AppState& app, int lastLine);

// The whole export of lines 0 to GetExportLines in a layout; "" for PROJECT-CSV, which is
// never written.
std::string CsvExportText(const AppState& app, CsvLayout layout);

}  // namespace korvane
