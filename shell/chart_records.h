#pragma once
// The records of the chart stores. Field order and widths are those the chart file, the cut
// buffer and the drawing read, so every record is a plain block of 16-bit words.
#include <array>
#include <cstdint>

#include "timescale/date_types.h"

namespace korvane {

inline constexpr int kSlotsPerLine = 300;
inline constexpr int kMaxLines = 3000;
inline constexpr int kMaxSymTextLen = 60;
inline constexpr int kMaxColumnTextLen = 198;

// The last_sym of a line marked for removal until the gaps are closed: below 0 like "no
// symbols", so every loop over a line's slots skips it, yet distinct from -1.
inline constexpr std::int16_t kDeletedLineMark = -2;

// One task line (60 bytes as stored).
struct LineRec {
    std::int16_t offset_type = -1;
    std::int16_t offset_days = 0;
    std::int16_t EachDesc_Color = -1;
    std::int16_t EachCol2_Color = -1;
    std::int16_t EachCol3_Color = -1;
    std::int16_t EachDesc_BoldItal = 0;
    std::int16_t EachCol2_BoldItal = 0;
    std::int16_t EachCol3_BoldItal = 0;
    std::int16_t EachDesc_Under = 0;
    std::int16_t EachCol2_Under = 0;
    std::int16_t EachCol3_Under = 0;
    std::int16_t EachDesc_Size = 0;
    std::int16_t EachCol2_Size = 0;
    std::int16_t EachCol3_Size = 0;
    std::int16_t line_top = -1;
    std::int16_t line_mid = -1;
    std::int16_t last_sym = -1;
    std::int16_t hLineFont = 0;
    std::int16_t LineGrid_Type = -1;
    std::int16_t LineGrid_Color = -1;
    std::int16_t LineGrid_OptCol1 = -1;
    std::int16_t LineGrid_OptCol2 = -1;
    std::int16_t LineGrid_Graph = -1;
    std::int16_t LineGrid_Desc = -1;
    // Byte positions in Desc are held in 32 bits: a chart of 3000 lines fills more than
    // a 16-bit position can address.
    std::array<std::int32_t, 3> text_pos = {-1, -1, -1};
    std::array<std::int16_t, 3> text_len = {-1, -1, -1};
    friend bool operator==(const LineRec&, const LineRec&) = default;
};
inline constexpr int kLineRecBytes = 60;  // the record's size as the growth rules count it

// One symbol's look and date (32 bytes).
struct SymRec {
    std::int16_t Sym_BoldItal = 0;
    std::int16_t Sym_Under = 0;
    std::int16_t Date_Just = -1;
    std::int16_t Text_Just = -1;
    std::int16_t Sym_Type = -1;
    std::int16_t Date_Disp = -1;
    std::int16_t Text_Disp = -1;
    std::int16_t Text_Size = 0;
    DateRec Sym_Date{-1, -1, -1, -1};
    std::int16_t Sym_Hour = 12;
    std::int16_t hSymFont = 0;
    std::array<std::int16_t, 2> unused = {0, 0};
    friend bool operator==(const SymRec&, const SymRec&) = default;
};
static_assert(sizeof(SymRec) == 32);

// One symbol's connectors, task links, positions and text (32 bytes as stored).
struct SymLinkRec {
    std::int16_t Conn1_To = -1;
    std::int16_t Conn1_Type = -1;
    std::int16_t Conn2_To = -1;
    std::int16_t Conn2_Type = -1;
    std::int16_t Win_X = -1;
    std::int16_t Dev_X = -1;
    std::int32_t SymText_Pos = -1;  // 32 bits, like the line texts' positions
    std::int16_t SymText_Len = -1;
    std::int16_t Link1_Line = -1;
    std::int16_t Link1_Sym = -1;
    std::int16_t Link1_Type = 0;
    std::int16_t Link2_Line = -1;
    std::int16_t Link2_Sym = -1;
    std::int16_t Link2_Type = 0;
    std::array<std::int16_t, 2> unused = {0, 0};
    friend bool operator==(const SymLinkRec&, const SymLinkRec&) = default;
};
inline constexpr int kSymRecBytes = 32;

inline constexpr int kFaceNameBytes = 60;
inline constexpr int kMaxTextLines = 40;

// One free-form text item (172 bytes).
struct TextRec {
    std::int16_t Box_Left = 0;
    std::int16_t Box_Top = 0;
    std::int16_t Box_Right = 0;
    std::int16_t Box_Bottom = 0;
    std::int16_t Last_TextLine = -1;
    std::array<std::int16_t, kMaxTextLines> LineLens{};
    std::int16_t Show_Page = -1;
    std::int16_t Draw_Border = 0;
    std::int16_t Back_Color = -1;
    std::int16_t Text_Color = 13;
    std::int16_t Char_Pos = -1;
    std::int16_t Char_Len = 0;
    std::array<char, kFaceNameBytes> Face_Name{};  // zero-terminated
    std::int16_t Font_Size = 12;
    std::int16_t Font_BoldItal = 0;
    std::int16_t reserved = 0;
    std::int16_t Font_Under = 0;
    std::int16_t hTextFont = 0;
    friend bool operator==(const TextRec&, const TextRec&) = default;
};
static_assert(sizeof(TextRec) == 172);

// One line of the cut buffer (660 bytes).
struct CutLineRec {
    std::array<std::int16_t, 330> words{};
    friend bool operator==(const CutLineRec&, const CutLineRec&) = default;
};
static_assert(sizeof(CutLineRec) == 660);

// One symbol of the cut buffer (56 bytes).
struct CutSymRec {
    std::array<std::int16_t, 28> words{};
    friend bool operator==(const CutSymRec&, const CutSymRec&) = default;
};
static_assert(sizeof(CutSymRec) == 56);

}  // namespace korvane
