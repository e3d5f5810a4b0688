#pragma once
// The readers of the CSV import. They replace the chart's title lines, span and task lines
// with what a comma-separated file holds; the format, the free-form text and every setting
// stay. Whatever the file holds, what was read up to a fault stays in the chart, and the chart
// is left consistent: every symbol in a slot of its line, the end date not before the start.
#include <istream>

#include "files/csv_layout.h"
#include "shell/app_state.h"

namespace korvane {

// How a reading ended.
enum class ImportEnd {
    Complete,   // the whole file was read
    Stopped,    // a record did not have the layout's form (or was too long); the rest is unread
    NoMemory,   // a store could not grow (message 45 was shown)
    LineLimit,  // the file holds more than 3000 task lines
};

// Empties the chart's lines (every line record reset, symbol numbering from the start) and
// reads the records of `in` in the layout: BASIC (impcsv; the optional columns by the
// options), EXPANDED (impcsv2) or PROJECT-CSV (impproj). Shows no message itself. Returns
// with the line group unlocked; Num_Lines is the last line read (-1 for none).
ImportEnd ReadCsvLines(AppState& app, std::istream& in, CsvLayout layout,
                       const CsvImportOptions& options);

// ReadCsvLines, then the messages of an incomplete reading: 74 "Warning ... Not all lines
// read in" when the file stopped being readable, 23 "Maximum # of lines is 3000" at the line
// limit. Returns 1 when the whole file was read, else 0.
int ImportCsvStream(AppState& app, std::istream& in, CsvLayout layout,
                    const CsvImportOptions& options);

}  // namespace korvane
