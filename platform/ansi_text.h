#pragma once
// The program's UTF-8 text in the 8-bit character set that Windows metafiles carry
// (Windows-1252, the "ANSI" set of the fonts they name).
#include <string>
#include <string_view>

namespace korvane::platform {

// Every character of the set becomes its byte; a character outside it becomes '?'. A byte
// that does not start a valid UTF-8 sequence is taken as a byte of the set already (text
// that came in from an old file unconverted), so nothing is ever dropped.
std::string ToWindows1252(std::string_view utf8);

// The character a byte of the set stands for; the five bytes the set leaves unassigned stand
// for the code point of the same number.
char32_t FromWindows1252(unsigned char byte);

// Whether the set holds the character (as one of its bytes).
bool InWindows1252(char32_t code);

// A stored chart text as UTF-8: valid UTF-8 sequences stay as they are (text the program's
// dialogs put in), every other byte is read as a byte of the set (text typed into the chart
// or read from an old file).
std::string StoredTextToUtf8(std::string_view stored);

}  // namespace korvane::platform
