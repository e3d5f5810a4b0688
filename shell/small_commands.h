#pragma once
// The small commands that the dispatcher carries out itself: the symbol sizes, the toggles of
// the Edit, Setup and View menus, the page keys as menu items, Redraw Screen, and the title
// that the first command of a session sets.
#include <array>

#include "resources/command_ids.h"

namespace korvane {

struct AppState;

// The "Symbol Size" items and the size factor each sets.
struct SymSizeItem {
    int id;
    double size;
};
inline constexpr std::array<SymSizeItem, 8> kSymSizeItems{{{kCmdSymSize050, 0.5},
                                                           {kCmdSymSize075, 0.75},
                                                           {kCmdSymSize100, 1.0},
                                                           {kCmdSymSize125, 1.25},
                                                           {kCmdSymSize150, 1.5},
                                                           {kCmdSymSize175, 1.75},
                                                           {kCmdSymSize200, 2.0},
                                                           {kCmdSymSize225, 2.25}}};

// The first command of a session: clears bNewSession, marks the toolbox shown and sets the
// window title. Does nothing after the first.
void BeginSessionByCommand(AppState& app);

// Checks the symbol-size item whose value equals Sym_Size exactly; none for any other value.
void CheckSymSizeItem(AppState& app);

// Carries out one of the commands above; false when `id` is not one of them.
bool SmallCommand(AppState& app, int id);

}  // namespace korvane
