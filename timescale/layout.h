#pragma once
// The Page Layout dialog (menu "&Page Layout...") and the Go To Page dialog (menu "&Go To
// Page..."), and the rule that applies a new number of lines per page.
//
// Page Layout shows and reads every length in inches, or in centimetres when bMetric is set.
// An empty field stands for its default, taken in inches in both units: 11 and 8.5 for the
// paper, the paper size less 1 inch for the chart, half the paper width for the description
// column, 0 for the optional columns and the legend, 7 lines per page.
#include "platform/dialogs.h"
#include "shell/app_state.h"

namespace korvane {

// The procedure of "LAYOUT". OK marks the chart changed, reads the fields into the settings,
// corrects them, and closes only when the column widths, the chart size and the legend height
// pass their checks (each failure shows its message; the values read stay in effect).
// Cancel closes without reading. Ends with 1 for OK, 0 for Cancel.
class LAYOUT : public platform::DialogProc {
  public:
    explicit LAYOUT(AppState& app) : app_(app) {}
    bool onInit(platform::DialogContext& dlg) override;
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override;

  private:
    void readFields(platform::DialogContext& dlg);
    bool checksPass();
    AppState& app_;
};

// The procedure of "GOTOPAGE". OK with an empty field closes like Cancel (0); a page from 1 to
// the page count becomes CUR_PAGE and closes (1); any other entry shows "Page numbering
// problem" and keeps the dialog open.
class GOTOPAGE : public platform::DialogProc {
  public:
    explicit GOTOPAGE(AppState& app) : app_(app) {}
    bool onInit(platform::DialogContext& dlg) override;
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override;

  private:
    AppState& app_;
};

// Runs the Page Layout dialog; after OK the whole window is redrawn. Returns the dialog's
// result (1 OK, 0 Cancel, -1 when it could not be shown).
int PutLayoutBox(AppState& app);

// Runs the Go To Page dialog; the caller redraws the page. Returns the dialog's result.
int RunGoToPage(AppState& app);

// A new number of lines per page: CUR_PAGE is lowered to the page count under the new number;
// a chart with fewer lines than one new page is first extended with empty lines to a whole
// page; then the lines are packed into whole pages.
void ChangeLinesPerPage(AppState& app, int linesPerPage);

}  // namespace korvane
