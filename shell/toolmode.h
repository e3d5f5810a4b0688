#pragma once
// The tool modes of the main window: 0 add and connect (cross cursor), 1 select and move
// (arrow; free-form text boxes take presses first), 2 type text (I-beam; a press opens a text
// for typing). The toolbox's mode row, the middle button and F12 choose them.
namespace korvane {

struct AppState;

// Puts Selected_Tool_Mode in force: bPoint and bAddText, the highlights (taken down for text
// mode, which also gives the chart the focus) and the cursor, which becomes CurCursor; the
// toolbox's mode row is repainted.
void ApplyToolMode(AppState& app);

// The next mode (command 100 to the toolbox): the highlights and the selection go, bAddText
// and ToolMode are cleared, the mode moves on by one (after text mode: add mode) and is
// applied.
void NextToolMode(AppState& app);

}  // namespace korvane
