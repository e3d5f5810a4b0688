#pragma once
// A second, private state beside a window's: the chart and its settings copied or read there
// without touching the window's chart, its locks, its selection, its menu or its screen, and
// without a word to the user (its message boxes show nothing and are counted).
#include "shell/app_state.h"

namespace korvane {

class SilentMessageBoxes : public platform::MessageBoxes {
  public:
    int show(const platform::MessageBoxRequest&) override {
        ++shown;
        return platform::IDOK;
    }
    int shown = 0;
};

struct ScratchState {
    // The window's services without its window, cursors, dialogs, edit box, menu and message
    // boxes; its program settings and international settings.
    explicit ScratchState(const AppState& window);
    ScratchState(const ScratchState&) = delete;
    ScratchState& operator=(const ScratchState&) = delete;

    // The window's chart, its format and what of it the chart and template files keep.
    void CopyChartOf(const AppState& window);

    SilentMessageBoxes boxes;
    platform::MenuModel menu{platform::MenuTemplate{}};  // checked and greyed by no one
    platform::Services services;
    AppState app;
};

}  // namespace korvane
