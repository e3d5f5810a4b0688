#pragma once
// Undo and redo of the user's actions on the chart. Each action that may change the chart is
// bracketed by BeginUndoStep and EndUndoStep; when it did change the chart, the copy taken at
// its start becomes one undo step. The history is bounded in steps and in memory, the oldest
// step dropped first; a new or opened chart starts it afresh, a save does not.
#include <cstddef>

#include "shell/app_state.h"

namespace korvane {

inline constexpr std::size_t kMaxUndoSteps = 200;
inline constexpr std::size_t kMaxUndoBytes = 64u * 1024u * 1024u;

ChartSnapshot TakeSnapshot(AppState& app);
// Whether the chart differs from `snapshot` (the cut buffer, lock and save flags aside).
bool ChartDiffersFrom(AppState& app, const ChartSnapshot& snapshot);

// The chart as it is now becomes the start of an action.
void BeginUndoStep(AppState& app);
// Ends the action begun last: when the chart changed, its start becomes an undo step and the
// redo steps are dropped. A chart whose save flag is clear is the saved state from now on.
void EndUndoStep(AppState& app);
// Ends the action begun last as EndUndoStep does, but when an action around it goes on, what
// the chart changed so far is a step of its own and the rest of that action starts from here
// (typed text that a command takes over is one step, the command's change another).
void EndUndoStepOnItsOwn(AppState& app);
// A new free-form text box is made in the action under way.
void NoteNewTextBox(AppState& app);
// The text of the new box has just been stored, the chart being in state `typedFrom` before
// (UndoHistory::currentId): its step joins the step that made the box, so that one undo takes
// both back. When the box is gone again (`boxGone`: it was left empty), the chart is put back
// as it was before the box and neither is a step.
void JoinNewTextBoxStep(AppState& app, std::uint64_t typedFrom, bool boxGone);
// Ends the action begun last without a step: what it changed (the whole pages a save leaves)
// is no step of its own.
void EndUndoStepWithoutStep(AppState& app);
// Ends any action without a step, and drops every step: the chart is a new one.
void ClearUndoHistory(AppState& app);

bool CanUndo(const AppState& app);
bool CanRedo(const AppState& app);
// Puts the chart back as it was before the last action (Undo) or after the last undone one
// (Redo). The save flag is clear exactly when the chart is back in its saved state; the
// template's flag is set when the format changed. False when there is nothing to undo/redo.
bool UndoLastStep(AppState& app);
bool RedoLastStep(AppState& app);

}  // namespace korvane
