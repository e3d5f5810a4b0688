#pragma once
// The About box's behaviour: any button ends it.
#include "platform/dialogs.h"
#include "shell/app_state.h"

namespace korvane {

class ABOUTDLGPROC : public platform::DialogProc {
  public:
    bool onInit(platform::DialogContext& dlg) override;
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override;
};

// Runs the About box over the main window; the dialog's result (-1 when it could not be
// shown).
int RunAboutBox(AppState& app);

}  // namespace korvane
