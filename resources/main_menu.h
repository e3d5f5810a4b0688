#pragma once
// The main window's menu, "MainMenu": every popup, item, command number and text.
#include "platform/menus.h"

namespace korvane {

const platform::MenuTemplate& MainMenuTemplate();

}  // namespace korvane
