#pragma once
// The horizontal grid dialogs: Horizontal Grid Options edits the chart's default lines under
// the task lines (bSettingDefault 1), Set Task Line Grid Options the lines of the selected
// task lines (bSettingDefault 0). Both lists of the grid dialogs show their entries as
// owner-drawn line and colour samples (MAKETHELINE).
#include <cstdint>

#include "platform/dialogs.h"

namespace korvane {

struct AppState;

// The working values of one horizontal grid dialog: line type and colour (-1 the chart's
// default), and the four parts the line crosses (1 on, 0 off, -1 the default).
struct HorzGridValues {
    std::int16_t type = 0;
    std::int16_t colour = 0;
    std::int16_t graph = 0;
    std::int16_t desc = 0;
    std::int16_t optCol1 = 0;
    std::int16_t optCol2 = 0;
    friend bool operator==(const HorzGridValues&, const HorzGridValues&) = default;
};

// Replaces the working values from the selected line (Select_LineNo) when it is one of the
// chart's lines (0 to Num_Lines): its type and colour as stored, and each part 1 when the
// line's value is 1, else 0. The line store is locked meanwhile.
void GetHorzGrid(AppState& app, HorzGridValues& values);

// Writes the working values (all -1 with `reset`) into every line of the multiple line
// selection when there is one, else into the line Select_LineNo; nothing when Select_LineNo
// is not one of the chart's lines. Entries of the selection that name no line are passed by.
void SetGridType(AppState& app, HorzGridValues values, bool reset);

// Paints one owner-drawn item of a grid dialog's list inside its rectangle shrunk by `inset`:
// in a line-type list a line of that pattern in black across the middle (2 pixels in from
// either side; a type outside 0-3 draws nothing), in a colour list a swatch of the colour.
// Items the list does not hold are not painted.
void MAKETHELINE(const AppState& app, platform::DialogContext& dlg,
                 const platform::OwnerDrawItem& item, platform::DrawingContext& dc, int inset);

// The procedure of "HORZGRID" and "HORZGRIDLINE". The working values start from the chart's
// default (and, in the task-line dialog, from the selected line); the check boxes switch their
// flags at once. OK takes the type list's selection (-1 when none) and the colour list's
// (black when none), stores them as the chart's default or into the selected lines, and ends
// with 1; Cancel changes nothing and ends with 0.
class HORZGRID : public platform::DialogProc {
  public:
    explicit HORZGRID(AppState& app) : app_(app) {}
    bool onInit(platform::DialogContext& dlg) override;
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override;
    int onMeasureItem(int controlId) override;
    void onDrawItem(platform::DialogContext& dlg, const platform::OwnerDrawItem& item,
                    platform::DrawingContext& dc) override;

  private:
    static void Switch(std::int16_t& flag);
    AppState& app_;
    HorzGridValues values_;
    std::int16_t reset_ = 0;
};

// Command 623: the chart's default lines. The format is marked changed in every outcome;
// after OK the whole window is redrawn. Returns the dialog's result (1 OK, 0 Cancel, -1 when
// it could not be shown).
int RunHorzGridDialog(AppState& app);

// Command 207 after the typed text has been taken over: the selected lines' own grid lines;
// after OK the chart is marked changed and the whole window redrawn. Returns the result.
int RunHorzGridLineDialog(AppState& app);

}  // namespace korvane
