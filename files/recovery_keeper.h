#pragma once
// Keeping the recovery copy of a window's chart while it has unsaved changes: the copy is
// written through the atomic writer (private to the user) into the recovery directory, under
// a name of its own whose lock file the window holds, and removed once the chart has nothing
// unsaved (a save, New, Open) or the window ends without saving. The main window's timer
// calls KeepRecoveryCopy; the decisions are files/recovery's.
#include <optional>
#include <string>

#include "files/recovery_record.h"
#include "shell/app_state.h"

namespace korvane {

// The file of copy `stem` in `dir`, and its lock file.
std::string RecoveryCopyPath(const std::string& dir, const std::string& stem);
std::string RecoveryLockPath(const std::string& dir, const std::string& stem);

// Whether the chart has changes a copy should keep: the chart's or its format's.
bool ChartHasUnsavedChanges(const AppState& app);

// Whether the chart may be copied now: no action is under way (a command, a dialog of one, a
// drag), so the stores are as the user left them.
bool RecoveryMayRunNow(const AppState& app);

// The chart as the chart writer writes it, the format as the template writer writes it, and
// the names that belong to them, at the wall clock's now; nullopt when a writer failed. The
// window's state is left exactly as it was.
std::optional<RecoveryCopy> MakeRecoveryCopy(const AppState& app);

// Writes the window's copy now, taking a name for it first when it has none (or its chart was
// renamed). False when it could not be written; the user is told so once per run.
bool WriteRecoveryCopy(AppState& app);

// Removes the window's copy and lets go of its lock; the schedule starts afresh.
void RemoveRecoveryCopy(AppState& app);

// Removes the files of copy `stem` in `dir`, the lock file last.
void RemoveRecoveryFiles(const std::string& dir, const std::string& stem);

// One look at the chart, at the steady clock's now: writes the copy when it is due, removes
// it when nothing is unsaved any more. Does nothing without a recovery directory or while
// an action is under way.
void KeepRecoveryCopy(AppState& app);

}  // namespace korvane
