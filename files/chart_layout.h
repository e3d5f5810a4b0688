#pragma once
// The layout of the current chart file ("KV30C") that its writer and its reader share: the
// order of the number fields in the line, symbol and free-text records, and the byte limits
// of the string fields.
#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <utility>

#include "shell/chart_records.h"

namespace korvane {

inline constexpr char kChartTag[] = "KV30C";

// String limits. The chart's template is named by file name only. Line texts are written
// with the limit the column store keeps (198 characters), so that saving never shortens a
// description; the reader takes texts up to that length.
inline constexpr int kTemplateNameLimit = 100;
inline constexpr int kTitleLimit = 100;
inline constexpr int kLineTextLimit = kMaxColumnTextLen;
inline constexpr int kSymTextLimit = 80;
inline constexpr int kFaceNameLimit = kFaceNameBytes;
inline constexpr int kFreeTextLimit = 1000;
inline constexpr int kMaxFreeTextChars = 999;

inline constexpr int kLineWordCount = 20;  // the attribute words between texts and last_sym
inline constexpr int kSymWordCount = 23;   // the numbers before the symbol's text
inline constexpr int kTextWordCount = 13;  // the numbers before the item's face name

// The smallest records can be: every number field and every string field with count 0.
inline constexpr std::size_t kMinLineRecordBytes = 8 * (3 + kLineWordCount + 1);
inline constexpr std::size_t kMinSymRecordBytes = 8 * (kSymWordCount + 1);
inline constexpr std::size_t kMinTextRecordBytes = 8 * (kTextWordCount + 1);

// A line record's attribute words in file order.
template <class Rec>
auto LineWords(Rec& r) {
    return std::array{
        &r.offset_type,      &r.offset_days,       &r.EachDesc_Color,    &r.EachCol2_Color,
        &r.EachCol3_Color,   &r.EachDesc_BoldItal, &r.EachCol2_BoldItal, &r.EachCol3_BoldItal,
        &r.EachDesc_Under,   &r.EachCol2_Under,    &r.EachCol3_Under,    &r.EachDesc_Size,
        &r.EachCol2_Size,    &r.EachCol3_Size,     &r.LineGrid_Type,     &r.LineGrid_Color,
        &r.LineGrid_OptCol1, &r.LineGrid_OptCol2,  &r.LineGrid_Graph,    &r.LineGrid_Desc};
}

// A symbol's numbers in file order, from both of its records.
template <class Sym, class Link>
auto SymWords(Sym& s, Link& l) {
    return std::array{&s.Sym_BoldItal,  &s.Date_Just,    &s.Text_Just,      &s.Sym_Under,
                      &s.Sym_Type,      &s.Date_Disp,    &s.Text_Disp,      &l.Conn1_To,
                      &l.Conn1_Type,    &s.Text_Size,    &s.Sym_Date.month, &s.Sym_Date.day,
                      &s.Sym_Date.year, &s.Sym_Date.cum, &s.Sym_Hour,       &l.Link1_Line,
                      &l.Link1_Sym,     &l.Link1_Type,   &l.Conn2_To,       &l.Conn2_Type,
                      &l.Link2_Line,    &l.Link2_Sym,    &l.Link2_Type};
}

// A free-text item's numbers in file order.
template <class Rec>
auto TextWords(Rec& t) {
    return std::array{&t.Box_Left,      &t.Box_Top,    &t.Box_Right,  &t.Box_Bottom, &t.Show_Page,
                      &t.Draw_Border,   &t.Back_Color, &t.Text_Color, &t.Char_Len,   &t.Font_Size,
                      &t.Font_BoldItal, &t.reserved,   &t.Font_Under};
}

static_assert(std::tuple_size_v<decltype(LineWords(std::declval<LineRec&>()))> == kLineWordCount);
static_assert(
    std::tuple_size_v<decltype(SymWords(std::declval<SymRec&>(), std::declval<SymLinkRec&>()))> ==
    kSymWordCount);
static_assert(std::tuple_size_v<decltype(TextWords(std::declval<TextRec&>()))> == kTextWordCount);

}  // namespace korvane
