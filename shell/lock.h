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

// Holds a store group locked for the life of a scope, leaving a lock the caller already
// holds in place.
template <void (*Lock)(AppState&), void (*Unlock)(AppState&), bool ChartStores::*Flag>
class ScopedStoreLock {
  public:
    explicit ScopedStoreLock(AppState& app) : app_(app), wasLocked_(app.stores.*Flag) {
        Lock(app_);
    }
    ~ScopedStoreLock() {
        if (!wasLocked_) Unlock(app_);
    }
    ScopedStoreLock(const ScopedStoreLock&) = delete;
    ScopedStoreLock& operator=(const ScopedStoreLock&) = delete;

  private:
    AppState& app_;
    bool wasLocked_;
};

using TaskStoreLock = ScopedStoreLock<LockTaskData, UnlockTaskData, &ChartStores::bTaskLocked>;
using TextStoreLock = ScopedStoreLock<LockTextData, UnlockTextData, &ChartStores::bTextDataLocked>;

}  // namespace korvane
