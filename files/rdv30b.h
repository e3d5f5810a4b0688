#pragma once
// Reading a chart file of the version before the current one ("KV30B"): the current layout
// in every section, with a shorter symbol record that holds no hour, no second connector and
// no second task link.
#include "files/file_fields.h"
#include "files/rdv30c.h"
#include "shell/app_state.h"

namespace korvane {

// Reads a "KV30B" chart whose tag has been taken already, as RdFileV30C reads the current
// version. 1 on success; 0 when the line store could not be enlarged (message 45 was shown,
// the lines read so far stay); -1 when the file is damaged or a store could not be had.
int RdFileV30B(AppState& app, FieldReader& in, bool merge);

// One line record of this version with its symbols; false when it is damaged or the file
// ends within it.
bool ReadTaskDataV30B(const AppState& app, FieldReader& in, LineFields& fields);

// One symbol record of 18 fields. The record holds no hour, no second connector and no second
// task link: those take the values of a new symbol (hour 12, no targets).
bool SetSym30B(FieldReader& in, SymbolFields& fields);

}  // namespace korvane
