#pragma once
// What the line and symbol editing keeps between its operations: the last line and slot it
// worked on, whether the pending cut copies, the highest line removed by the last removal,
// dependency mode and the date a moved symbol had before the move.
#include <cstdint>

#include "timescale/date_types.h"

namespace korvane {

struct EditState {
    std::int16_t CUR_LINE = -1;  // line and slot the last symbol operation worked on
    std::int16_t CUR_KVN = -1;
    bool bCopyLines = false;          // the pending cut keeps the lines in place (Copy)
    std::int16_t LastCutLine = -1;    // highest line index removed by the last removal
    bool bSymDepMode = false;         // moving a symbol shifts the symbols that depend on it
    DateRec olddate{-1, -1, -1, -1};  // the moved symbol's date before the move
    friend bool operator==(const EditState&, const EditState&) = default;
};

}  // namespace korvane
