#pragma once
// The Current Date Options dialog (menu "Cu&rrent Date...", and a double click on the
// current-date label): the date that stands for today on the chart, whether its label and its
// line are shown, and the line's type, colour and thickness.
#include <cstdint>

#include "platform/dialogs.h"
#include "timescale/date_types.h"

namespace korvane {

struct AppState;

// The procedure of "CURDATE". The two check boxes (bCurDate, bShowCurDateLine) and the
// thickness buttons change their settings at once. OK takes the line type and colour from
// their lists and reads the override field: more than 5 characters, a date (the chart's
// century for a two-digit year) that becomes CurDate, fixed by bCurdkey when it differs from
// the date at the opening; fewer than 5 characters, or a text that is no date, free the
// current date again (bCurdkey 0, CurDate today, or StartDate when today cannot be read);
// exactly 5 characters leave the date alone. Ends with 1. Cancel puts back the date, both
// switches and the line's settings and ends with 0.
class SCRCURD : public platform::DialogProc {
  public:
    explicit SCRCURD(AppState& app) : app_(app) {}
    bool onInit(platform::DialogContext& dlg) override;
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override;
    int onMeasureItem(int controlId) override;
    void onDrawItem(platform::DialogContext& dlg, const platform::OwnerDrawItem& item,
                    platform::DrawingContext& dc) override;

  private:
    void readOverride(platform::DialogContext& dlg);
    void restore();
    AppState& app_;
    DateRec savedDate_;
    std::int16_t savedThickness_ = 1;
    std::int16_t savedPattern_ = 1;
    std::int16_t savedColor_ = 0;
    std::int16_t savedShowDate_ = 1;
    std::int16_t savedShowLine_ = 1;
};

// The current date freed from an override: today's date read as at start-up, or StartDate
// when today cannot be read; bCurdkey cleared.
void FreeCurrentDate(AppState& app);

// A click on the current-date label: the previous selection's highlight is removed and the
// label becomes the selection (Select_Flag 9), drawn highlighted on the window for a single
// click, and the menu follows; a double click then opens the Current Date Options dialog,
// which redraws the chart after OK. Returns the dialog's result for a double click, else 0.
int SelCurd(AppState& app, bool doubleClick);

// Command 609: runs the dialog; the format counts as changed in every outcome, and after OK
// the chart is marked changed and redrawn. Returns the dialog's result (1 OK, 0 Cancel, -1
// when it could not be shown).
int PutCurdBox(AppState& app);

}  // namespace korvane
