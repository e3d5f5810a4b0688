#pragma once
// The main window's command dispatcher. Every menu choice, every command the toolbox sends
// and the print job's band notice arrive here by number (resources/command_ids.h). For each
// command it decides the small things: whether the text being typed is taken over first,
// which flag is set around the call, which dialog is opened, whether the chart (bNeedSave) or
// its format (bNeedSaveTemplate) counts as changed and how much of the window is redrawn.
// The work itself belongs to the module that owns the command. Any other number is ignored.
#include "shell/small_commands.h"

namespace korvane {

struct AppState;
class ChartSaver;

// Carries out command `id`. The band notice is passed on even while a drag or a modal child
// holds the window (bChildWindow); every other command is then dropped. Each command but
// Undo and Redo is one undo step. `saver` answers the save question of Import.
void commands(AppState& app, int id, ChartSaver& saver);

}  // namespace korvane
