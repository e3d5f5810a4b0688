#pragma once
// Reading the chart files of versions "KV30A" and "KV30 ": the sections of the current layout
// up to the last line, with line texts stored in two parts, line records without underline
// words and symbol records without underline, hour, second connector and second task link.
// "KV30 " holds no free-text items either.
#include "files/file_fields.h"
#include "files/rdv30c.h"
#include "shell/app_state.h"

namespace korvane {

// Reads a "KV30A" chart whose tag has been taken already. 1 on success; -1 when the file is
// damaged, a store could not be had, or the line store could not be enlarged (message 45 was
// shown first; the lines read so far stay).
int RdFileV30A(AppState& app, FieldReader& in, bool merge);

// Reads a "KV30 " chart whose tag has been taken already. Unless merging, the chart has no
// free-text items afterwards. 1 on success; 0 when the line store could not be enlarged
// (message 45 was shown; the lines read so far stay); -1 when the file is damaged or a store
// could not be had.
int RdFileV3(AppState& app, FieldReader& in, bool merge);

// One line record of "KV30A" with its symbols; false when it is damaged or the file ends
// within it.
bool ReadTaskDataV30A(const AppState& app, FieldReader& in, LineFields& fields);

// One line record of "KV30 ": as "KV30A", and a colour word above 13 becomes the palette's
// black entry.
bool ReadTaskDataV3(const AppState& app, FieldReader& in, LineFields& fields);

// One symbol record of 17 fields ("KV30A" and "KV30 " alike). What the record does not hold
// takes the values of a new symbol.
bool SetSym30A(FieldReader& in, SymbolFields& fields);
inline bool SetSym3(FieldReader& in, SymbolFields& fields) {
    return SetSym30A(in, fields);
}

}  // namespace korvane
