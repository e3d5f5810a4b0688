#pragma once
// What the toolbox does with a click: the mode row picks the main window's tool mode, a
// symbol, connector or task-link tool becomes the current one for the next gesture (in
// select mode it also restyles the selected symbols), a double click opens the style's
// dialog; and the commands the main window sends it (100 next mode, 200 repaint the mode row).
#include "shell/input_hooks.h"

namespace korvane {

struct AppState;

// Kinds of SetToolSymConnType.
inline constexpr int kRestyleSymbol = 1;
inline constexpr int kRestyleConnector = 2;
inline constexpr int kRestyleTaskLink = 3;

// A left press or double click at the toolbox's client point (x, y), Shift held or not.
void ToolPress(AppState& app, int x, int y, MouseKind kind, bool shift);

// Restyles the selected symbols (the list, or the one selected symbol) with tool `tool`:
// kind 1 their shape style, kind 2 their connector 1's style (connector 2's with Shift),
// kind 3 their task link 1's style (task link 2's with Shift). A symbol without the connector
// or task link asked for ends the work there (the symbols before it keep their new style),
// redraws nothing and keeps the selection; returns 0 then. Otherwise the lines from the lowest
// to the highest restyled (kind 3: the whole chart) are redrawn, the selection and both lists
// are cleared and 1 is returned.
int SetToolSymConnType(AppState& app, int tool, int kind, bool shift);

// A left button release over the toolbox with no drag running: the armed add gesture is
// dropped; in select mode, symbols still listed as selected (a restyle that ended early) have
// their areas repainted (with their connector 1 after a connector tool).
void ToolButtonUp(AppState& app);

// The window rectangle around the selected symbol (Win_X +- getx(200), line_top +-
// gety(200)), or around it and its connector 1 up to the target's Win_X + getx(200) (line_top
// +- gety(350) x Sym_Size), into invalrect; false when there is no such symbol.
bool GetSymInvRect(AppState& app);
bool GetConnInvRect(AppState& app);
// Invalidate that rectangle (bRefreshingLine set); 1 when one was computed.
int RefreshSymbol(AppState& app);
int RefreshConn(AppState& app);

// Commands to the toolbox: 100 moves to the next tool mode, 200 repaints the mode row.
void ToolboxCommand(AppState& app, int command);

// Command 309: the next symbol click connects from the selected symbol (kept in savelin,
// savekvn); the chart counts as changed.
void ConnectFromSymbol(AppState& app);

// Command 440: takes over typed text and hides the shown toolbox (the menu item then reads
// "Show Toolbox") or shows the hidden one ("Hide Toolbox").
void ToggleToolbox(AppState& app);

}  // namespace korvane
