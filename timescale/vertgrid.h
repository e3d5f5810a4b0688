#pragma once
// The Vertical Grid Options dialog (menu "Grid Lines", "&Vertical..."): for each of the seven
// kinds of calendar boundary (years, fiscal years, quarters, months, weeks, days, hours)
// whether grid lines are drawn, on every how-many-th boundary, in which line type and colour.
#include <array>
#include <cstdint>

#include "platform/dialogs.h"
#include "resources/grid_dialogs.h"

namespace korvane {

struct AppState;
struct ChartFormat;

// The settings of one kind of vertical grid line.
struct VertGridKind {
    std::int16_t* on;
    std::int16_t* frequency;
    std::int16_t* lineType;
    std::int16_t* colour;
};

// The seven kinds in the dialog's row order: yearly, fiscal yearly, quarterly, monthly,
// weekly, daily, hourly.
std::array<VertGridKind, vertgrid_dialog::kKinds> VertGridKinds(ChartFormat& format);

// The procedure of "VERTGRID". A check box switches its kind on or off at once. OK reads the
// frequencies as unsigned numbers (a field that is not one gives 0) and every kind's line type
// and colour from its lists (-1 without a selection), and ends with 1; Cancel puts every
// kind's on/off value back as it was at opening and ends with 0.
class VERTGRID : public platform::DialogProc {
  public:
    explicit VERTGRID(AppState& app) : app_(app) {}
    bool onInit(platform::DialogContext& dlg) override;
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override;
    int onMeasureItem(int controlId) override;
    void onDrawItem(platform::DialogContext& dlg, const platform::OwnerDrawItem& item,
                    platform::DrawingContext& dc) override;

  private:
    void store(platform::DialogContext& dlg);
    AppState& app_;
    std::array<std::int16_t, vertgrid_dialog::kKinds> savedOn_{};
};

// Command 604: runs the dialog; after OK the format is marked changed and the whole window
// redrawn. Returns the dialog's result (1 OK, 0 Cancel, -1 when it could not be shown).
int RunVertGridDialog(AppState& app);

}  // namespace korvane
