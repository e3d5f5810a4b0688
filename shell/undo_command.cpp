/*
 * Routes Undo and Redo through one path and sets both menu items from the resulting history.
 */
#include "shell/undo_command.h"

#include "resources/command_ids.h"
#include "shell/draw.h"
#include "shell/select.h"
#include "shell/undo.h"

namespace korvane {

bool UndoCommand(AppState& app, bool redo) {
    // Changed text ends as a step before the history moves, so Undo takes back that typing first.
    BeginUndoStep(app);
    app.pass.windowHooks.PickUpText(app);
    EndUndoStep(app);
    ClearSelection(app);
    const bool done = redo ? RedoLastStep(app) : UndoLastStep(app);
    RefreshScreen(app);
    GrayUndoItems(app);
    return done;
}

void GrayUndoItems(AppState& app) {
    if (app.sys.menu == nullptr) return;
    app.sys.menu->enableItem(kCmdUndo, CanUndo(app));
    app.sys.menu->enableItem(kCmdRedo, CanRedo(app));
}

}  // namespace korvane
