#pragma once
// The queue of free line indices that closing the gaps of removed lines works through:
// first in, first out, room for kFifoSize entries (the most lines removed at once).
#include "shell/app_state.h"

namespace korvane {

// Empties the queue.
void FIFOInit(AppState& app);

// Appends a line index; a full queue refuses it (0).
int FIFOPush(AppState& app, int line);

// Takes the oldest index; kFifoEmpty (9999) when the queue is empty.
int FIFOPop(AppState& app);

}  // namespace korvane
