#pragma once
// The undo history: whole copies of the chart document taken just before the user's actions
// changed it. The work on it is in shell/undo.h.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "shell/chart_format.h"
#include "shell/chart_stores.h"
#include "timescale/date_types.h"
#include "timescale/intl_types.h"

namespace korvane {

// The chart as one action found it: stores (without the cut buffer, the lock flags and the
// save flag, which an undo leaves as they are), format, calendar and names.
struct ChartSnapshot {
    ChartStores stores;
    ChartFormat format;
    Calendar calendar;
    NameTables names;
    std::size_t bytes = 0;  // memory the copy holds, for the history's bound
};

// One state of the chart the user can go back (or forward) to. `id` names the state so that
// returning to the one last saved clears the save flag.
struct UndoStep {
    ChartSnapshot chart;
    std::uint64_t id = 0;
};

struct UndoHistory {
    std::deque<UndoStep> undo;    // oldest first
    std::vector<UndoStep> redo;   // next redo last
    std::size_t bytes = 0;        // held by `undo` and `redo`
    std::uint64_t currentId = 0;  // the state the chart is in now
    std::uint64_t savedId = 0;    // the state last read or saved
    std::uint64_t nextId = 1;
    // The chart as the action under way found it, until the action ends; actions begun
    // within it (a command sent while a dialog runs) are part of it.
    std::optional<ChartSnapshot> pending;
    int depth = 0;
    // The state a new text box was made in, until its text is stored (0: none).
    std::uint64_t newTextBoxFrom = 0;
};

}  // namespace korvane
