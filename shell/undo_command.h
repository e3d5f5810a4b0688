#pragma once
// Edit ▸ Undo and Edit ▸ Redo as the user gives them, and their menu items' state.
#include "shell/app_state.h"
#include "shell/undo.h"

namespace korvane {

// Undo (or, with `redo`, Redo) of the last step: the text being typed is taken over first,
// nothing stays selected, and the whole window is repainted. False when there was nothing
// to undo or redo.
bool UndoCommand(AppState& app, bool redo);

// Undo and Redo are greyed while there is nothing to undo or redo.
void GrayUndoItems(AppState& app);

// One action for the length of a scope: a press, a release or a key of the chart window, a
// click on the toolbox. With `kTypedText`, typed text being taken into the chart's stores: one
// step of its own, before the step of the action that takes it over.
class UndoStepScope {
  public:
    enum Kind { kAction, kTypedText };
    explicit UndoStepScope(AppState& app, Kind kind = kAction) : app_(app), kind_(kind) {
        BeginUndoStep(app_);
    }
    ~UndoStepScope() {
        if (kind_ == kTypedText)
            EndUndoStepOnItsOwn(app_);
        else
            EndUndoStep(app_);
        GrayUndoItems(app_);
    }
    UndoStepScope(const UndoStepScope&) = delete;
    UndoStepScope& operator=(const UndoStepScope&) = delete;

  private:
    AppState& app_;
    Kind kind_;
};

}  // namespace korvane
