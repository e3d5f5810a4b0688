#pragma once
// The Specify Title dialog (menu "&Title...", and a double click on a title line), the Column
// Headings dialog (menu "&Column Headings...", and a double click on a column heading) and
// the Page Numbers switch (menu "Page &Numbers").
#include <cstdint>
#include <string>

#include "platform/dialogs.h"

namespace korvane {

struct AppState;

// The procedure of "TITLSCREEN". A Titl_Just outside 0-2 is shown, and stored, as 0 (Left).
// The justification buttons set Titl_Just at once, and Cancel keeps it. OK marks the chart
// and its format changed, stores the three fields (at most 99 characters each) and ends with
// 1; Cancel ends with 0.
class TITLESCREENPROC : public platform::DialogProc {
  public:
    explicit TITLESCREENPROC(AppState& app) : app_(app) {}
    bool onInit(platform::DialogContext& dlg) override;
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override;

  private:
    AppState& app_;
};

// The procedure of "COLHEAD". OK marks the format changed, stores the six fields (at most 59
// characters each) and ends with 1; Cancel ends with 0.
class COLHEAD : public platform::DialogProc {
  public:
    explicit COLHEAD(AppState& app) : app_(app) {}
    bool onInit(platform::DialogContext& dlg) override;
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override;

  private:
    AppState& app_;
};

// Command 606: marks the chart changed, runs the title dialog and after OK redraws the whole
// window. Returns the dialog's result (1 OK, 0 Cancel, -1 when it could not be shown).
int RunTitleDialog(AppState& app);

// Command 607: marks the chart changed, runs the column-heading dialog, marks the format
// changed when it closes (OK or Cancel) and after OK redraws the chart. Returns the result.
int RunColHeadDialog(AppState& app);

// Command 610: switches bPageNo and the check mark of the menu item, marks the chart and its
// format changed and redraws the chart.
void TogglePageNumbers(AppState& app);

}  // namespace korvane
