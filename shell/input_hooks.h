#pragma once
// The seams between the chart's mouse and key handling and the work that belongs to the
// editing, text, symbol-text and toolbox code. The gesture handlers
// (shell/wndproc.h) make every state change of a gesture themselves and call these at the
// step where that work is done. Each starts as a stand-in that does nothing (or refuses), so
// the gestures run, and are tested, before that work exists.
#include <functional>

namespace korvane {

struct AppState;

// A press is a single click or the second press of a double click.
enum class MouseKind { Press, DoubleClick };

struct InputHooks {
    // ---- Editing lines and symbols ----
    // Pastes the cut lines at the press (x, y); 1 when done.
    std::function<int(AppState&, int x, int y)> PasteCutLine = [](AppState&, int, int) {
        return 0;
    };
    // Adds a symbol of the chosen symbol tool on Select_LineNo at the date of GlobMousex (and
    // the connector from the selected symbol when bConnect is set); 1 when added.
    std::function<int(AppState&, int x, int y)> AddNewSymbol = [](AppState&, int, int) {
        return 0;
    };
    // Puts the line's symbols in date order, keeping every reference right.
    std::function<void(AppState&, int line)> SortSym = [](AppState&, int) {};
    // Gives the selected symbol the date and hour of the drop (gesture.rDate).
    std::function<void(AppState&)> SetDateInfo = [](AppState&) {};
    // Dependency mode: moves the symbols that depend on the selected one by as many days.
    std::function<void(AppState&)> SlipLine = [](AppState&) {};
    // Whether the symbol takes part in a task link.
    std::function<bool(AppState&, int line, int slot)> IsVertConnection = [](AppState&, int, int) {
        return false;
    };
    // Inserts an empty line before (where -1) or after (where 1) the selected line, with the
    // line group locked (insert mode of the description editor).
    std::function<void(AppState&, int where)> InsertLine = [](AppState&, int) {};
    // Dependency mode is on.
    std::function<bool(const AppState&)> SymDepMode = [](const AppState&) { return false; };
    // Cut and Delete with a free-form text item selected: the item goes.
    std::function<void(AppState&)> CutFreeText = [](AppState&) {};

    // ---- Symbol clicks beyond selecting ----
    // A connector or task link is being drawn from a first symbol: the click on a symbol
    // completes (or refuses) it instead of selecting.
    std::function<bool(const AppState&)> Connecting = [](const AppState&) { return false; };
    std::function<void(AppState&)> FinishConnection = [](AppState&) {};
    // A double click on a symbol: the symbol's date and text dialog.
    std::function<void(AppState&)> OpenSymbolDialog = [](AppState&) {};

    // ---- Free-form text and typing ----
    // Opens column `column` of `line` for typing.
    std::function<void(AppState&, int column, int line)> SetDescripWindow = [](AppState&, int,
                                                                               int) {};
    // Stores a description that is open for typing.
    std::function<void(AppState&)> HandlePrevDesc = [](AppState&) {};
    // Opens text box `item` for typing.
    std::function<void(AppState&, int item)> SetTheWindow = [](AppState&, int) {};
    // Makes a new text box at the press and opens it (the text store grown by one item).
    std::function<void(AppState&)> MakeNewWindow = [](AppState&) {};

    // ---- The main window ----
    // A command sent to the main window's dispatcher (Delete 8112, Cut 201).
    std::function<void(AppState&, int command)> Command = [](AppState&, int) {};

    // ---- The toolbox ----
    // Command 100 (next tool mode) and 200 (repaint the mode row).
    std::function<void(AppState&, int command)> ToolboxCommand = [](AppState&, int) {};
};

}  // namespace korvane
