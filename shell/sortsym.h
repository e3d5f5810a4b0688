#pragma once
// Keeping a line's symbols in time order. The key of a symbol is the day of its date counted
// from the chart's start (the hour takes no part); symbols on the same day keep their order.
#include <cstdint>

#include "shell/app_state.h"

namespace korvane {

// Days from the chart's start date to `date`: 0 for the start date, negative before it.
std::int32_t DayKey(AppState& app, const DateRec& date);

// The day key of the symbol in slot `slot` of `line`.
std::int32_t SlotDayKey(AppState& app, int line, int slot);

// Puts the symbols of `line` back into date order and makes every reference follow its
// symbol: the line's connector targets, the task links of earlier lines into it, and the
// selected slot when the line is the selected one. Needs the line group locked (else program
// error 03 and nothing changes).
void SortSym(AppState& app, int line);

// The line group is locked; when not, program error 03 is shown and false returned.
bool EditLocked(AppState& app);

}  // namespace korvane
