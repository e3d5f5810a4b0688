#pragma once
// The texts of the chart: a line's three columns (1 the description, 2 and 3 the optional
// text columns) in Desc, the cut lines' columns in CutDesc and the symbols' texts in SymText.
// A text is a run of bytes at a heap position; a stored text is zero-terminated, so it ends
// at its first zero byte. Heaps only grow: a longer replacement is appended and the old bytes
// stay behind unreferenced until the chart is next loaded.
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/app_state.h"

namespace korvane {

// Copies the text of column `col` of `line` into `buffer` ("" when it has none). For a line
// outside 0 to Memory_Lines or a column outside 1-3 the buffer is left untouched and 0 is
// returned; else 1.
int GetColumnInfo(const AppState& app, int col, int line, std::string& buffer);

// Stores `text` as the column's text: "" empties the column, a text no longer than the old
// one overwrites it in place, a longer one is appended to Desc. 0 when Desc cannot grow or
// the line or column does not exist.
int PutColumnInfo(AppState& app, int col, int line, std::string_view text);

// The same on cut line `cutLine` and CutDesc. PutCutColumnInfo appends after curcutlen and
// ignores an empty text; it refuses (0) a text the cut buffer was not sized for.
int GetCutColumnInfo(const AppState& app, int col, int cutLine, std::string& buffer);
int PutCutColumnInfo(AppState& app, int col, int cutLine, std::string_view text);

// Copies the text of symbol number `s` into `buffer` ("" when it has none or no such symbol
// exists; 0 in the last case).
int GetSymText(const AppState& app, std::int32_t s, std::string& buffer);

// The same text where SymText holds it, without a copy: valid until SymText next changes.
std::string_view SymTextView(const AppState& app, std::int32_t s);

// Stores `text` cut to 60 characters as the symbol's text, like PutColumnInfo. 0 when
// SymText cannot grow or the symbol does not exist.
int PutSymText(AppState& app, std::int32_t s, std::string_view text);

}  // namespace korvane
