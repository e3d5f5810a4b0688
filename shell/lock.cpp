/*
 * Keeps one in-use flag for each store group; these functions only set or clear it, and record
 * operations elsewhere test it.
 */
#include "shell/lock.h"

namespace korvane {

// Locks are not counted: the flag ends up set on either path, so a single unlock releases the
// group however often it was locked.
void LockTaskData(AppState& app) {
    if (app.stores.bTaskLocked && app.view.bNewSession == 0) return;
    app.stores.bTaskLocked = true;
}

void UnlockTaskData(AppState& app) {
    if (!app.stores.bTaskLocked && app.view.bNewSession == 0) return;
    app.stores.bTaskLocked = false;
}

void LockCutTaskData(AppState& app) {
    app.stores.bCutTaskLocked = true;
}
void UnlockCutTaskData(AppState& app) {
    app.stores.bCutTaskLocked = false;
}

void LockTextData(AppState& app) {
    app.stores.bTextDataLocked = true;
}
void UnlockTextData(AppState& app) {
    app.stores.bTextDataLocked = false;
}

void LockCharData(AppState& app) {
    app.stores.bCharLocked = true;
}
void UnlockCharData(AppState& app) {
    app.stores.bCharLocked = false;
}

void LockFontData(AppState& app) {
    app.stores.bFontsLocked = true;
}
void UnlockFontData(AppState& app) {
    app.stores.bFontsLocked = false;
}

}  // namespace korvane
