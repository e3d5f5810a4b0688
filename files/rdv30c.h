#pragma once
// Reading the current chart file ("KV30C") into the chart stores.
#include <string>
#include <vector>

#include "files/file_fields.h"
#include "shell/app_state.h"

namespace korvane {

// Reads a chart whose five-byte tag has been taken already. Without `merge` the chart is
// replaced: the template the file names is loaded (GetTemplate2), the stores are made anew
// and the file's lines become lines 0 on. With `merge` the format and the chart's lines stay,
// and the file's lines follow the last used line, their task links renumbered to match; the
// template name, dates, titles and free-text items become the file's.
// 1 on success (lines past the 3000-line limit are dropped after message 74); 0 when the
// line store could not be enlarged (message 45 was shown, the lines read so far stay); -1 when
// the file is damaged or ends early, or a store could not be had (the caller shows 47). The
// lines read before a failure stay, so the chart is always usable.
int RdFileV30C(AppState& app, FieldReader& in, bool merge);

// One symbol record as the file holds it.
struct SymbolFields {
    SymRec sym;
    SymLinkRec link;
    std::string text;
};

// One line record with its symbols as the file holds it.
struct LineFields {
    std::array<std::string, 3> texts;
    LineRec rec;
    std::vector<SymbolFields> symbols;
};

// Reads one line record and its symbols. False when the record is damaged (a text longer
// than its limit, a symbol count outside -1 to 299) or the file ends within it.
bool ReadLineFields(FieldReader& in, LineFields& fields);

// Stores a line read from the file as line `line` (which must exist): its texts, its words
// and its symbols in new symbol numbers after LastSym. Task links are moved down by
// `linkShift` lines. 1, or -1 after message 45 when a store could not grow (the symbols
// stored so far stay on the line).
int ReadTaskDataV30C(AppState& app, int line, const LineFields& fields, int linkShift);

// Puts one symbol read from the file into symbol number `s` (which must exist). -1 when the
// symbol-text store could not grow (the symbol stays, without its text).
int SetSym30C(AppState& app, std::int32_t s, const SymbolFields& fields, int linkShift);

// The free-text items (section 3): the item count, then each item. With `merge` the chart's
// items are dropped first. -1 when the file is damaged or a store could not grow.
int ReadTextData30C(AppState& app, FieldReader& in, bool merge);
int ReadOneText30C(AppState& app, int index, FieldReader& in);

// The line lists of the free-text items (section 10). -1 when the file is damaged.
int ReadTextDataPart230C(AppState& app, FieldReader& in);

// Clears the connectors and task links of lines first to last that name a slot or line that
// does not exist, so that nothing ever follows them out of the stores.
void DropDanglingReferences(ChartStores& st, int first, int last);

}  // namespace korvane
