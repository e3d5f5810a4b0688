#pragma once
// Locking of the store groups. The stores are ordinary arrays, so a lock only records that a
// group is in use; the record operations refuse to work on a group that is not locked, which
// keeps every caller to the lock / work / unlock discipline. Locking a locked group or
// unlocking an unlocked one does nothing, so callers may lock defensively.
#include "shell/app_state.h"

namespace korvane {

// The line group: TaskData, SymPtr, SymData, SymData2, Desc, SymText (bTaskLocked). Until
// the first menu command (bNewSession) these act whatever the flag says.
void LockTaskData(AppState& app);
void UnlockTaskData(AppState& app);

// Holds the line group locked for a scope, leaving in place a lock the caller already holds.
class TaskDataLock {
  public:
    explicit TaskDataLock(AppState& app) : app_(app), wasLocked_(app.stores.bTaskLocked) {
        LockTaskData(app_);
    }
    ~TaskDataLock() {
        if (!wasLocked_) UnlockTaskData(app_);
    }
    TaskDataLock(const TaskDataLock&) = delete;
    TaskDataLock& operator=(const TaskDataLock&) = delete;

  private:
    AppState& app_;
    bool wasLocked_;
};

// The cut buffer (bCutTaskLocked).
void LockCutTaskData(AppState& app);
void UnlockCutTaskData(AppState& app);

// The free-form text items (bTextDataLocked) and their characters (bCharLocked).
void LockTextData(AppState& app);
void UnlockTextData(AppState& app);
void LockCharData(AppState& app);
void UnlockCharData(AppState& app);

// Both font lists (bFontsLocked).
void LockFontData(AppState& app);
void UnlockFontData(AppState& app);

// Single stores locked around their own growth or use; they carry no flag, and with
// growable arrays there is nothing to fix in place, so these only mark the protocol.
inline void LockDesc(AppState&) {}
inline void UnlockDesc(AppState&) {}
inline void LockSymText(AppState&) {}
inline void UnlockSymText(AppState&) {}
inline void LockTempText(AppState&) {}
inline void UnlockTempText(AppState&) {}

}  // namespace korvane
