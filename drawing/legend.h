#pragma once
// The legend entries as the user works on them: finding the entry under the pointer from the
// positions of the last screen drawing, selecting and highlighting it, adding an entry
// (command 307), removing the selected one, and the Legend Options dialog (command 611).
#include "platform/dialogs.h"
#include "platform/drawing_context.h"
#include "shell/input_hooks.h"

namespace korvane {

struct AppState;

// The entry nearest the window point (x, y): first the nearest column of text positions
// (EachLeg_Plotx), then the nearest entry in it (EachLeg_Ploty); ties go to the first. With
// one entry always 0; -1 without entries.
int FindLegEnt(const AppState& app, int x, int y);

// A click in the legend at window point (x, y). Without entries nothing happens. Otherwise
// the legend is selected (Select_Flag 3) and the nearest entry becomes Select_LegNo; a press
// highlights it on `window` and updates the menus, a double click opens the entry dialog on it
// and after OK repaints the legend.
void SelLeg(AppState& app, platform::DrawingContext& window, int x, int y, MouseKind kind);

// Draws the selected entry's text lines again at their window positions on `window` (a
// context over the main window's client area): white on black for mode 1, black on white
// for any other mode. A negative Select_LegNo becomes 0; nothing is drawn without entries or
// when Select_LegNo is past the last one. The pass's objects are made for it and dropped.
void HiliteLegend(AppState& app, platform::DrawingContext& window, int mode);

// Removes the selected entry (Select_LegNo): the later entries move up one place with all
// their fields, the vacated last one gets an empty first line and mark 0, LegEnts drops by
// one. Nothing happens without entries or when Select_LegNo is not an entry.
void CutLegEnt(AppState& app);

// Removing the selected entry as Edit Cut and Delete do with the legend selected: the entry
// goes, the selection is cleared, the chart (and, when an entry went, the template) is marked
// changed, the legend area repainted and the menus updated.
void CutLegendSelection(AppState& app);

// Command 307: selects the legend and adds an entry through the entry dialog; a sixteenth
// entry gets "Maximum # of legend entries is 15" and nothing is added. The chart counts as
// changed in every outcome. Returns the dialog's result (1 OK, 0 Cancel or full, -1 when it
// could not be shown).
int AddLegSym(AppState& app);

// The procedure of "LEGOPTS". The check box switches LegOrient at once (Cancel keeps it).
// OK marks the chart changed and takes the entries per row: empty or below 1 is 5, above 10
// is 10; it ends with 1. Cancel ends with 0.
class LEGOPTS : public platform::DialogProc {
  public:
    explicit LEGOPTS(AppState& app) : app_(app) {}
    bool onInit(platform::DialogContext& dlg) override;
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override;

  private:
    AppState& app_;
};

// Command 611: marks the chart changed, runs the options dialog, repaints the legend after
// OK and marks the template changed in every outcome. Returns the dialog's result.
int PutLegOpts(AppState& app);

}  // namespace korvane
