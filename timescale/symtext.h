#pragma once
// The dialogs of the symbols' dates and texts: Symbol/Date Text (menu "Symbol Text..." and a
// double click on a symbol), Default Symbol/Date Text Placement ("Symbol Date && Text
// Display...") and Set Symbol Date Display ("Symbol Date Format..."). The current symbol is
// Select_LineNo, Select_KvnNo; the selected symbols are the list SelectedSymbolsLine /
// SelectedSymbols up to NumSelectedSymbols.
#include <cstdint>

#include "platform/dialogs.h"
#include "resources/symtext_dialogs.h"
#include "timescale/date_types.h"
#include "timescale/symd.h"

namespace korvane {

struct AppState;

// The placement and justification radio buttons of a dialog, shown for `codes`; a click on
// one sets its code in `codes`. Shared by SYMTEXT and DSYMTEXT.
void ShowPlacements(platform::DialogContext& dlg, const PlacementButtons& b,
                    const SymbolLabelCodes& codes);
bool ClickPlacement(const PlacementButtons& b, int id, SymbolLabelCodes& codes);

// The current symbol's text ("" when it has none).
std::string SetTheText(const AppState& app);
// One placement code of the current symbol as stored (negative: the chart default).
std::int16_t GetSymTextJust(const AppState& app);
std::int16_t GetSymDateJust(const AppState& app);
std::int16_t GetSymDateDisp(const AppState& app);
std::int16_t GetSymTextDisp(const AppState& app);

// "SYMTEXT". With fewer than two symbols listed it edits the current symbol: its date (read
// in the user's order, a two-digit year completed by the chart's century), its hour (outside
// 0-24 it becomes 0), its text (up to 60 characters) and its four codes; a date that cannot
// be read shows "Problem converting date -#SYMD-01" and leaves the symbol as it was; a
// changed date puts the line back in date order. With two or more listed only the codes are
// edited, written into every listed symbol; their lines are repainted and the list emptied.
// OK ends with 1 (0 after the date message), Cancel with 0 and nothing changed.
class SYMTEXT : public platform::DialogProc {
  public:
    explicit SYMTEXT(AppState& app) : app_(app) {}
    bool onInit(platform::DialogContext& dlg) override;
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override;

    bool multiple() const { return multiple_; }
    bool dateChanged() const { return dateChanged_; }

  private:
    void InitSYMDATE(platform::DialogContext& dlg);
    int SYMTEXTOK(platform::DialogContext& dlg);
    void StoreForSelected();

    AppState& app_;
    SymbolLabelCodes codes_;
    bool multiple_ = false;
    bool dateChanged_ = false;
    std::int32_t symbol_ = -1;
    DateRec shown_{-1, -1, -1, -1};  // the date as shown at opening
};

// Writes the four chart defaults into every symbol of the chart, in place of their own codes.
void SetDateData(AppState& app);

// "DSYMTEXT": the four default codes; OK stores them and applies them to every symbol
// (SetDateData) and ends with 1; Cancel changes nothing and ends with 0.
class DSYMTEXT : public platform::DialogProc {
  public:
    explicit DSYMTEXT(AppState& app) : app_(app) {}
    bool onInit(platform::DialogContext& dlg) override;
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override;

  private:
    AppState& app_;
    SymbolLabelCodes codes_;
};

// "SYMDOPTS": a click on a form sets DefaultSymDate_Type at once (a stored value outside -1
// to 4 is shown as 1); OK ends with 1, Cancel with 0, and neither undoes the choice.
class SYMDOPTS : public platform::DialogProc {
  public:
    explicit SYMDOPTS(AppState& app) : app_(app) {}
    bool onInit(platform::DialogContext& dlg) override;
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override;

  private:
    AppState& app_;
};

// Command 217: the dialog for the current symbol with the line group locked; after OK the
// chart is marked changed and the symbol's line redrawn (the whole schedule when its changed
// date moves a task link). Returns the dialog's result, -1 when it could not be shown.
int RunSymTextDialog(AppState& app);
// A double click on a symbol: connecting ends, the dialog runs, and the selection is cleared
// afterwards.
void OpenSymText(AppState& app);
// Command 2009: after OK the format and the chart are marked changed and the window redrawn.
int RunDSymTextDialog(AppState& app);
// Command 2010: after OK, and after Cancel when the form differs from the one at opening (a
// choice takes effect at once), the format is marked changed and the chart redrawn.
int RunSymDOptsDialog(AppState& app);

// Puts OpenSymText in the main window's double-click seam.
void InstallSymTextHooks(AppState& app);

}  // namespace korvane
