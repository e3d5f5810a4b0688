#pragma once
// The Date Headings dialog (menu "&Headings...", and a double click on a heading row): the
// format, frequency and start number of each of the four heading levels, and whether the
// rows show at the top, at the bottom or both.
#include <cstdint>

#include "platform/dialogs.h"

namespace korvane {

struct AppState;

// The list entry of a level's unit and format: 0 "(None)", 1-5 yearly, 6-12 quarterly, 13-17
// monthly, 18-21 weekly, 22-24 daily, 25-29 hourly; -1 for a pair that names no entry (a
// damaged template).
int HeadingListIndex(int unit, int format);

// The unit and format of a list entry 0-29; false for any other index.
bool HeadingFromListIndex(int index, int& unit, int& format);

// The procedure of "DATEHEAD". The two check boxes change Date_Heading_Top and
// Date_Heading_Bottom at once. OK stores each level's selected entry as unit and format (a
// list without a selection leaves its level alone), its frequency and its start number (a
// field that is not a number gives 0) and ends with 1; Cancel puts both check-box flags back
// and ends with 0.
class DATEHEAD : public platform::DialogProc {
  public:
    explicit DATEHEAD(AppState& app) : app_(app) {}
    bool onInit(platform::DialogContext& dlg) override;
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override;

  private:
    void store(platform::DialogContext& dlg);
    AppState& app_;
    std::int16_t savedTop_ = 0;
    std::int16_t savedBottom_ = 0;
};

// Command 624 after the typed text has been taken over: runs the dialog; after OK the chart
// format is marked changed and the whole window is redrawn. Returns the dialog's result (1
// OK, 0 Cancel, -1 when it could not be shown).
int RunDateHeadDialog(AppState& app);

}  // namespace korvane
