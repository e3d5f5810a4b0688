#pragma once
// The Legend Entry Edit dialog: the selected entry's two text lines, and its symbol 1,
// connector and symbol 2 styles, each chosen from a list of style samples and switched on or
// off by its check box.
#include <cstddef>
#include <cstdint>

#include "drawing/drawing_objects.h"
#include "platform/dialogs.h"

namespace korvane {

struct AppState;

// The procedure of "LEGEDIT" for entry Select_LegNo (outside 0-14: entry 0). On opening the
// letter font of the samples is made, the lists select the entry's styles (a style outside
// the toolbox's selects entry 0), the check boxes show its switches and, when it edits an
// existing entry (CHG_FLAG 1), the fields show its lines; a new entry starts with empty
// lines. The check boxes change only the dialog's copy. OK stores the switches, the selected
// styles (none selected: 0) and the lines (at most 49 characters each) and ends with 1;
// Cancel ends with 0 and takes a new entry back (LegEnts drops by one).
class LEGEDIT : public platform::DialogProc {
  public:
    explicit LEGEDIT(AppState& app) : app_(app) {}
    bool onInit(platform::DialogContext& dlg) override;
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override;
    int onMeasureItem(int controlId) override;
    void onDrawItem(platform::DialogContext& dlg, const platform::OwnerDrawItem& item,
                    platform::DrawingContext& dc) override;

  private:
    void close();
    AppState& app_;
    std::size_t entry_ = 0;
    std::int16_t sym1_ = 0;
    std::int16_t conn_ = 0;
    std::int16_t sym2_ = 0;
    FontHandle savedMarkFont_;
};

// Paints one entry of a style list inside `rect` shrunk by 4 pixels: symbol style k
// (connector false) centred, or connector style k as a sample across the middle.
void DRAWLEGPART(AppState& app, platform::DrawingContext& dc, platform::Rect rect, int k,
                 bool connector);

// Runs the entry dialog on Select_LegNo; after OK the chart and the template are marked
// changed and the legend area is repainted. Returns the dialog's result (-1 when it could not
// be shown).
int RunLegEdit(AppState& app);

}  // namespace korvane
