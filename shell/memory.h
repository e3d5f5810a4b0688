#pragma once
// Allocation, growth and release of the chart stores. Growth happens in the smallest steps
// (one line, one symbol, one text at a time); a growth that fails keeps the store and its
// content as they were and returns 0. Every operation returns 1 on success unless stated.
#include <cstdint>

#include "shell/app_state.h"

namespace korvane {

// Initial sizes in bytes, and the growth steps the limits are counted in.
inline constexpr int kInitialDescBytes = 64;
inline constexpr int kInitialSymTextBytes = 46;
inline constexpr int kInitialTextDataBytes = 182;
inline constexpr int kInitialSymRecords = 3;
inline constexpr int kInitialCharBytes = 100;
inline constexpr int kTempTextBytes = 10000;
inline constexpr int kInitialFontListBytes = 22;
inline constexpr int kTextDataStep = 177;
inline constexpr int kScrFontStep = 8;
inline constexpr int kPrtFontStep = 11;
inline constexpr int kSlotBytes = 2;  // a symbol slot as the byte counts see it

// Limits.
inline constexpr int kMaxListBytes = 63700;  // TextData and each font list
inline constexpr int kMaxCharData = 19999;   // all free-form text characters together
inline constexpr int kMinMemoryLines = 6;    // Memory_Lines never starts below this
// The highest record index the line store can count in its 16-bit counters.
inline constexpr int kMaxMemoryLineIndex = INT16_MAX - 1;

// Lines_Per_Page corrected to its range 2-99.
int LinesPerPage(const AppState& app);

// Sets Memory_Lines to Lines_Per_Page - 1 (at least 6) and allocates Desc, TextData,
// SymText, TaskData, SymPtr, SymData and SymData2 at their initial sizes, in that order. The
// first failure shows message 45 and returns 0; stores allocated before it stay. Neither
// clears records (the new line records hold the values of an unused line) nor resets counters.
int AllocMinMemory(AppState& app);

// CharData (100 bytes) and TempText (10000 bytes), allocated when the main window is made;
// and the two font lists at 22 bytes each, before the font catalogues are built.
int AllocCharMemory(AppState& app);
int AllocTempTextMemory(AppState& app);
int AllocFontMemory(AppState& app);

// Adds one line record (and its 300 slots), increments Memory_Lines and clears the new
// record. Returns with the line group unlocked.
int GetMoreMemory(AppState& app);

// Completes the current page and adds lines: grows by whole pages past Num_Lines, clears
// every record after Num_Lines and sets Num_Lines to Memory_Lines. Failures of the single
// growths are ignored. Padding stops at the 3000-line limit. Returns with the line group
// unlocked.
void GetMemoryPage(AppState& app);

// Resizes TaskData to n + 1 records, n raised to at least Lines_Per_Page - 1 and to
// Num_Lines (a shrink never drops a line of the chart); SymPtr keeps its size. Memory_Lines
// becomes n. A failed shrink keeps the old store in use and shows message 86.
int ReAllocTaskMemory(AppState& app, int n);

// Unlocks the line group and grows SymData and SymData2 by one record each.
int GetMoreSymMemory(AppState& app);

// Grow Desc or SymText by n + 2 bytes.
int GetMoreDescMemory(AppState& app, int n);
int GetMoreSymTextMemory(AppState& app, int n);

// Unlocks TextData and grows it by 177 bytes; refused past 63700 bytes.
int GetMoreTextMemory(AppState& app);

// Refused when LastTextPos + n reaches 19999; else unlocks CharData and grows it by n + 10
// bytes. A failed reallocation shows message 45.
int GetMoreCharMemory(AppState& app, int n);

// Unlock the font lists and grow the screen list by 8 or the printer list by 11 bytes;
// refused past 63700 bytes.
int GetMoreScrFontMemory(AppState& app);
int GetMorePrtFontMemory(AppState& app);

// Allocates a new cut buffer for `lines` lines, `symbols` symbols and the given text bytes:
// CutDesc descBytes + 20, CutSymText textBytes + 20, CutTaskData lines + 1 records,
// CutSymData symbols + 3 records. On failure shows message 45 and leaves no cut buffer
// (its stores freed, its counters empty).
int InitCutMemory(AppState& app, int lines, int descBytes, int symbols, int textBytes);

// Frees the four cut stores (the counters stay: a new cut sets them before it frees).
void FreeCutMemory(AppState& app);

// Frees the line group, TextData and the cut buffer, whose counters become empty so that
// nothing pastes from the freed buffer. CharData, TempText and the font lists survive.
void FreeMemory(AppState& app);

// Frees both font lists.
void FreeFontMemory(AppState& app);

}  // namespace korvane
