#pragma once
// What the readers of the older chart versions share: the dates with the rule for a chart
// without a fixed current date, the two-part texts of the older line records, a line's list
// of symbol records (the current version's reader takes it from here too), a fresh set of
// chart stores, and the whole read of the three versions close to the current one ("KV30B",
// "KV30A", "KV30 "), which differ only in their records and in the sections they hold.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "files/file_fields.h"
#include "files/rdv30c.h"
#include "shell/app_state.h"

namespace korvane {

// Reads one line record with its symbols into `fields`; false when the record is damaged or
// the file ends within it. Fields the record does not hold keep the values of a reset line and
// a new symbol.
using LineRecordReader = bool (*)(const AppState& app, FieldReader& in, LineFields& fields);

// One of the chart versions "KV30B", "KV30A" and "KV30 ".
struct OlderChartLayout {
    bool freeTextItems;  // the free-text items follow the template name
    bool lineLists;      // the items' line lists follow the last line
    LineRecordReader readLine;
    int lineStoreFull;  // the result when the line store could not grow (message 45 shown)
};

// Reads a chart of one of these versions after its tag, as the current version is read: the
// template it names (unless merging), the free-text items, the dates, the titles, the lines
// and the line lists, as far as the version holds them. Lines past the 3000-line limit are
// read and dropped, with message 74 at the end. 1 when read; the layout's lineStoreFull when
// the line store could not grow; -1 when the file is damaged, ends early or a store could not
// be had. The lines read before stay, so the chart is always usable.
int ReadOlderChart(AppState& app, FieldReader& in, bool merge, const OlderChartLayout& layout);

// Frees the chart stores and makes the minimum stores anew, with no free-text items, no
// symbols and every line reset. False when they could not be made (message 45 was shown).
bool MakeChartStoresAnew(AppState& app);

// The start, end and current dates, four words each, all applied. False when a month, day or
// year is negative; then none of the three changes. A current date with a word of 0 or less marks a
// chart without a fixed current date: it shows today.
bool ReadChartDates(AppState& app, FieldReader& in);

// The dates as ReadChartDates reads them, then the three titles. False when a date or a title
// is damaged; the fields read before stay.
bool ReadDatesAndTitles(AppState& app, FieldReader& in);

// A string field of up to `limit` bytes, taken up to its first zero byte as the old readers'
// buffers held it. False for a count above the limit or a field the file ends in.
bool ReadOlderText(FieldReader& in, std::string& into, int limit);

// A line text stored as its first and its second line: both joined by a carriage return and
// a line feed when the second is not empty, else the first alone; no longer than a column
// keeps. False when either part is damaged.
bool ReadTwoPartText(FieldReader& in, std::string& text);

inline std::int16_t Word(int value) {
    return static_cast<std::int16_t>(value);
}

// A line's symbol records: the number of its last slot, then each record read by `Read`, none
// shorter than `minRecordBytes`. False for a slot number outside the line, more records than
// the file can hold, or a record that does not read.
template <auto Read, class Symbol>
bool ReadSymbolList(FieldReader& in, std::vector<Symbol>& symbols, std::size_t minRecordBytes) {
    const int last = in.GetNum();
    if (in.ranOut() || last < -1 || last > kSlotsPerLine - 1) return false;
    if (!in.CanHold(last + 1, minRecordBytes)) return false;
    symbols.resize(static_cast<std::size_t>(last + 1));
    for (Symbol& sym : symbols) {
        if (!Read(in, sym)) return false;
    }
    return true;
}

}  // namespace korvane
