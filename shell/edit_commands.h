#pragma once
// The Edit menu's commands on lines and symbols (Cut, Copy, Delete, Paste Line, the three
// Clear Lines items and the dependency mode), and the connection of the editing operations to
// the gestures of the chart window (app.input).
#include "shell/app_state.h"

namespace korvane {

// Carries out command `id` when it is one of those; false for any other number.
bool EditCommand(AppState& app, int id);

// Fills the editing seams of app.input: paste at a click, add, sort, move, dependency shift,
// redraw scope, and joining symbols by clicks.
void ConnectEditing(AppState& app);

}  // namespace korvane
