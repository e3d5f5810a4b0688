#pragma once
// The selection: what a press selects by area, the line and symbol lists that Shift builds,
// and taking the highlight of the selection down again. A single press selects and highlights
// the element; a double click opens the element's dialog where it has one. The selection
// kinds of Select_Flag are named in shell/select_kinds.h.
#include "shell/graymenu.h"
#include "shell/input_hooks.h"
#include "shell/select_kinds.h"

namespace korvane {

struct AppState;
struct ViewState;

// The selection kind of heading row `row` (1-4 above the chart, 21-24 below it).
int HeadingRowKind(int row);

// Selects the line under y by its description: with Shift held it is added to the line list
// (at most 40 lines, each once), else the list becomes that line. Highlights the line's texts
// unless a click opens texts for typing, sets bDescSel and brings the menu up to date.
void SelLine(AppState& app, MouseKind kind, int y);

// Routes a press above or below the schedule (at gesture.mousex, mousey) to the element
// there: the legend, a title line, the current-date label, a column heading, a date-heading
// row. 1 when an area took the press; 0 when none matched (nothing selected).
int SelectHeadings(AppState& app, MouseKind kind);

// Title line 1-3: a press on a line with text selects and highlights it; a double click opens
// the title dialog (after Cancel the line is drawn normally and nothing is selected).
void SelTitl(AppState& app, int line, MouseKind kind);
// Column heading 1-3 (Select_Flag set by the caller): a press highlights it; a double click
// opens the column-heading dialog.
void SelColHead(AppState& app, int heading, MouseKind kind);
// Heading row 1-4 above or 21-24 below the chart: a press selects and highlights it; a double
// click opens the date-heading dialog and after OK clears the selection.
void SelDL(AppState& app, int row, MouseKind kind);
// The legend band at (x, y): the entry there is selected and highlighted, or opened for
// editing on a double click.
void SelLegend(AppState& app, int x, int y, MouseKind kind);
// The page-number label: selected and highlighted.
void SelPnum(AppState& app);
// The symbol found by GetSymbol: a press selects it (and lists it, with Shift up to 50
// symbols, each once) and highlights it, or completes the connection being drawn; a double
// click opens its dialog.
void SelSym(AppState& app, MouseKind kind);

// Takes the highlight of the selection down (with Shift held the line and symbol selections
// stay) and clears Select_Flag.
void DeHiliteStuff(AppState& app);

// No element is selected: Select_Flag, Select_LineNo and Select_KvnNo are -1 (the line and
// symbol lists are left as they are).
void ClearSelectedElement(ViewState& v);
// Nothing selected or highlighted any more: the highlight is taken down (through the window's
// hook), no element, no line list and no highlighted text box. Commands that put another
// chart, or another state of it, in place of the one shown end with this.
void ClearSelection(AppState& app);

// After a paint: the selected symbol, when no task link is being drawn and its line is on the
// current page, is highlighted again; otherwise both lists are emptied.
void RestoreHighlight(AppState& app);

}  // namespace korvane
