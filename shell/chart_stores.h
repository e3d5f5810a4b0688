#pragma once
// The chart document: the stores of lines, symbol slots, symbol records, text heaps,
// free-form text items and the cut buffer, with their counters. Stores refer to one another
// by record number and byte position, never by address, so they are growable arrays.
#include <array>
#include <cstdint>
#include <vector>

#include "shell/chart_records.h"

namespace korvane {

inline constexpr int kFifoSize = 40;  // room for the largest removal of lines at once
inline constexpr int kFifoEmpty = 9999;

struct ChartStores {
    // Line group.
    std::vector<LineRec> TaskData;  // record n = line n, 0..Memory_Lines
    // 300 symbol numbers per line. Numbers are 32-bit: 3000 lines of 20 symbols already
    // pass what 16 bits count.
    std::vector<std::int32_t> SymPtr;
    std::vector<SymRec> SymData;       // record s = symbol number s
    std::vector<SymLinkRec> SymData2;  // same numbering as SymData
    std::vector<char> Desc;            // text heap of the lines' column texts
    std::vector<char> SymText;         // text heap of the symbol texts

    // Free-form text.
    std::vector<TextRec> TextData;
    std::vector<char> CharData;
    std::vector<char> TempText;  // scratch of the in-place edit box

    // Cut buffer.
    std::vector<CutLineRec> CutTaskData;
    std::vector<CutSymRec> CutSymData;
    std::vector<char> CutDesc;
    std::vector<char> CutSymText;

    // Font lists of screen and printer (records: drawing objects).
    std::vector<std::uint8_t> ScrFontData;
    std::vector<std::uint8_t> PrtFontData;

    // Byte sizes the growth rules speak of.
    std::int32_t dwBytesTaskData = 0;
    std::int32_t dwBytesSymPtr = 0;
    std::int32_t dwBytesSymData = 0;
    std::int32_t dwBytesSymData2 = 0;
    std::int32_t dwBytesDesc = 0;
    std::int32_t dwBytesSymText = 0;
    std::int32_t dwBytesTextData = 0;
    std::int32_t dwBytesChar = 0;
    std::int32_t dwBytesCutTaskData = 0;
    std::int32_t dwBytesCutSymData = 0;
    std::int32_t dwBytesCutDesc = 0;
    std::int32_t dwBytesScrFontData = 0;
    std::int32_t dwBytesPrtFontData = 0;

    // Counters.
    std::int16_t Num_Lines = 6;
    std::int16_t Memory_Lines = 6;
    std::int32_t LastSym = -1;
    std::int32_t desclen = -1;
    std::int32_t symtextlen = -1;
    std::int16_t nWindows = -1;
    std::int16_t LastTextPos = 0;
    std::int16_t Num_CutLines = -1;
    std::int16_t Num_CutSymbols = -1;
    std::int32_t Num_CutSymText = 0;  // 32 bits: 40 lines of symbol texts pass 16
    std::int32_t curcutlen = -1;

    // Lock flags of the store groups.
    bool bTaskLocked = false;
    bool bCutTaskLocked = false;
    bool bTextDataLocked = false;
    bool bCharLocked = false;
    bool bFontsLocked = false;

    bool bNeedSave = false;

    // Out-of-memory simulation: -1, memory never runs out; n >= 0, the next n store
    // allocations succeed and every later one fails as an exhausted memory would. Lets the
    // failure paths of the growth operations be exercised.
    int nAllocationsLeft = -1;

    // Free-line queue of CompressLines.
    std::array<std::int16_t, kFifoSize> nFIFOStack{};
    int nFIFOPtr = kFifoEmpty;

    friend bool operator==(const ChartStores&, const ChartStores&) = default;
};

}  // namespace korvane
