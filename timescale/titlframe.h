#pragma once
// Two small option dialogs beside the title dialogs: Frame/Background Options (menu
// "&Frame/Background...") and Freeform Text Options (menu "&Free Form Text Options...", for
// the highlighted free-form text box). Their lists show colour swatches and frame
// thicknesses as owner-drawn items.
#include <cstdint>

#include "platform/dialogs.h"
#include "timescale/sample_lists.h"

namespace korvane {

struct AppState;

// The procedure of "FRAME". On opening an invalid Background_Color becomes white and an
// invalid Frame_Color black; a Frame_Thickness outside 0-3 shows no entry. The corner buttons
// set bFrame_Rounded at once (Cancel keeps it). OK marks the format changed, takes the three
// list selections into Frame_Color, Frame_Thickness and Background_Color (a list without a
// selection keeps its setting) and ends with 1; Cancel ends with 0.
class FRAME : public platform::DialogProc {
  public:
    explicit FRAME(AppState& app) : app_(app) {}
    bool onInit(platform::DialogContext& dlg) override;
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override;
    int onMeasureItem(int controlId) override;
    void onDrawItem(platform::DialogContext& dlg, const platform::OwnerDrawItem& item,
                    platform::DrawingContext& dc) override;

  private:
    AppState& app_;
};

// The procedure of "FREETEXT" for the highlighted text box (HilitedWindow; a number outside
// 0 to nWindows stands for box 0). The check boxes change only the dialog's copy. OK marks
// the chart changed and, while the box exists, stores its border, background colour (the
// list selection) and page (-1 for all pages, else CUR_PAGE); Cancel puts back the page and
// border it had at opening. The text store is locked while the record is read or written.
class FREETEXT : public platform::DialogProc {
  public:
    explicit FREETEXT(AppState& app) : app_(app) {}
    bool onInit(platform::DialogContext& dlg) override;
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override;
    int onMeasureItem(int controlId) override;
    void onDrawItem(platform::DialogContext& dlg, const platform::OwnerDrawItem& item,
                    platform::DrawingContext& dc) override;

  private:
    bool boxExists() const;
    AppState& app_;
    int box_ = 0;
    std::int16_t savedShowPage_ = -1;
    std::int16_t savedBorder_ = 0;
};

// Command 605: marks the chart changed, runs the frame dialog, marks the format changed when
// it closes (OK or Cancel) and after OK redraws the chart. Returns the dialog's result (1 OK,
// 0 Cancel, -1 when it could not be shown).
int RunFrameDialog(AppState& app);

// Command 7061 after the typed text has been taken over: runs the free-text options dialog;
// after OK the chart is marked changed and redrawn. Returns the result.
int RunFreeTextDialog(AppState& app);

}  // namespace korvane
