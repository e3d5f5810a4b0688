#pragma once
// Adding a symbol at the pointer's date, moving the selected symbol to a new date and
// carrying its dependants along, and how much a change of a symbol must repaint. The
// operations that need the line group locked show program error 03 and change nothing
// without it.
#include "shell/app_state.h"

namespace korvane {

// Adds a symbol of the chosen symbol tool (0 without one) on the selected line at the date of
// GlobMousex, in the line's last slot, and, when a connection is being made from the selected
// symbol and the new one is not on an earlier day, connects them (connector 1 when free, else
// connector 2). A line with 300 symbols refuses with message 18 and ends the add gesture. The
// caller has grown the symbol stores by one record and sorts the line afterwards. 1 when added.
int AddNewSymbol(AppState& app, int x, int y);

// Gives the selected symbol the date and hour of the drop (gesture.rDate), keeping its
// previous date in olddate.
void SetDateInfo(AppState& app);

// Dependency mode after a move: the later symbols of the moved symbol's line, and through
// each line's first task link the target symbol and the later ones of its line, move by as
// many days as the symbol moved. The caller keeps the selection in savelin and savekvn and
// restores it afterwards; every line the shift changed is put back into date order, and
// savekvn follows the moved symbol.
void SlipLine(AppState& app);

// Whether a change of symbols on `line` can move task links: the line is outside the chart,
// one of its symbols has a task link or a symbol of an earlier line links into it.
bool IsVertConnection(AppState& app, int line, int slot);

// The date `days` days after `date` (before it for a negative count); the start date for a
// result before the start.
DateRec ShiftedDate(AppState& app, const DateRec& date, int days);

}  // namespace korvane
