#pragma once
// Walking the references between symbols: every symbol of a range of lines with its link
// record, and the two task links of one record. The structural edits renumber references
// through these.
#include <cstdint>

#include "shell/chart_access.h"

namespace korvane {

// Calls f(line, slot, SymLinkRec&) for every filled slot of the lines first..last that hold
// symbols (lines outside the store and slots naming no record are skipped).
template <class F>
void ForEachSymbolLink(ChartStores& st, int first, int last, F f) {
    if (first < 0) first = 0;
    for (int line = first; line <= last && ValidLine(st, line); ++line) {
        const LineRec& rec = Line(st, line);
        if (!HasSymbols(rec)) continue;
        for (int slot = 0; slot <= rec.last_sym; ++slot) {
            const std::int32_t s = SymbolAt(st, line, slot);
            if (ValidSymbol(st, s)) f(line, slot, SymLink(st, s));
        }
    }
}

// Calls f(targetLine, targetSlot) with references to both task links of the record.
template <class F>
void ForEachTaskLink(SymLinkRec& link, F f) {
    f(link.Link1_Line, link.Link1_Sym);
    f(link.Link2_Line, link.Link2_Sym);
}

// Calls f(target, type) with references to both connectors of the record.
template <class F>
void ForEachConnector(SymLinkRec& link, F f) {
    f(link.Conn1_To, link.Conn1_Type);
    f(link.Conn2_To, link.Conn2_Type);
}

inline void RemoveTaskLink(std::int16_t& line, std::int16_t& slot) {
    line = -1;
    slot = -1;
}

inline void RemoveConnector(std::int16_t& target, std::int16_t& type) {
    target = -1;
    type = -1;
}

}  // namespace korvane
