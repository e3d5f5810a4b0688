#pragma once
// Small accessors of the chart stores. Indexing is unchecked: the caller makes sure the line,
// slot or symbol exists, with the Valid* checks where the index comes from outside.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "shell/chart_stores.h"

namespace korvane {

// The line record exists (0 to Memory_Lines) and so do its symbol slots.
inline bool ValidLine(const ChartStores& st, int line) {
    return line >= 0 && line <= st.Memory_Lines &&
           static_cast<std::size_t>(line) < st.TaskData.size() &&
           (static_cast<std::size_t>(line) + 1) * kSlotsPerLine <= st.SymPtr.size();
}

inline bool ValidSlot(const ChartStores& st, int line, int slot) {
    return ValidLine(st, line) && slot >= 0 && slot < kSlotsPerLine;
}

// Symbol number s has both its records.
inline bool ValidSymbol(const ChartStores& st, std::int32_t s) {
    return s >= 0 && static_cast<std::size_t>(s) < st.SymData.size() &&
           static_cast<std::size_t>(s) < st.SymData2.size();
}

inline LineRec& Line(ChartStores& st, int line) {
    return st.TaskData[static_cast<std::size_t>(line)];
}
inline const LineRec& Line(const ChartStores& st, int line) {
    return st.TaskData[static_cast<std::size_t>(line)];
}

inline std::size_t SlotIndex(int line, int slot) {
    return static_cast<std::size_t>(line) * kSlotsPerLine + static_cast<std::size_t>(slot);
}

// The symbol number held in a slot.
inline std::int32_t SymbolAt(const ChartStores& st, int line, int slot) {
    return st.SymPtr[SlotIndex(line, slot)];
}
// The slot itself, for storing a symbol number.
inline std::int32_t& SymbolSlot(ChartStores& st, int line, int slot) {
    return st.SymPtr[SlotIndex(line, slot)];
}

inline SymRec& Sym(ChartStores& st, std::int32_t s) {
    return st.SymData[static_cast<std::size_t>(s)];
}
inline const SymRec& Sym(const ChartStores& st, std::int32_t s) {
    return st.SymData[static_cast<std::size_t>(s)];
}

inline SymLinkRec& SymLink(ChartStores& st, std::int32_t s) {
    return st.SymData2[static_cast<std::size_t>(s)];
}
inline const SymLinkRec& SymLink(const ChartStores& st, std::int32_t s) {
    return st.SymData2[static_cast<std::size_t>(s)];
}

// A free-form text item's face name, up to its terminating zero.
inline std::string_view FaceNameOf(const TextRec& rec) {
    const auto* end = std::find(rec.Face_Name.begin(), rec.Face_Name.end(), '\0');
    return std::string_view(rec.Face_Name.data(),
                            static_cast<std::size_t>(end - rec.Face_Name.begin()));
}

// Stores a face name in a free-form text item: cleared first, then at most 59 bytes.
inline void SetFaceName(TextRec& rec, std::string_view face) {
    rec.Face_Name.fill('\0');
    face.copy(rec.Face_Name.data(), std::min(face.size(), rec.Face_Name.size() - 1));
}

// A free-form text item's characters as the character store holds them; never more than
// are there, "" for an item without text or one whose place is broken.
inline std::string_view ItemText(const ChartStores& st, const TextRec& t) {
    if (t.Char_Len <= 0 || t.Char_Pos < 0) return {};
    const auto pos = static_cast<std::size_t>(t.Char_Pos);
    if (pos >= st.CharData.size()) return {};
    const std::size_t n =
        std::min<std::size_t>(static_cast<std::size_t>(t.Char_Len), st.CharData.size() - pos);
    return std::string_view(st.CharData.data() + pos, n);
}

// A line that holds symbols has a last_sym of 0-299 (the deletion mark is not one).
inline bool HasSymbols(const LineRec& rec) {
    return rec.last_sym >= 0 && rec.last_sym < kSlotsPerLine;
}

// A line is empty when it has no symbols and none of its three texts.
inline bool IsEmptyLine(const LineRec& rec) {
    return rec.last_sym < 0 && rec.text_pos[0] < 0 && rec.text_pos[1] < 0 && rec.text_pos[2] < 0;
}

}  // namespace korvane
