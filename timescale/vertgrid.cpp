/*
 * Edits the vertical grid line settings directly in the application's ChartFormat. A table of
 * pointers into that format is rebuilt on each use and walked in step with the dialog's row table,
 * so one loop serves every kind. On/off switches reach the format at each click, while
 * frequencies, line types and colours stay in the controls until OK stores them. Opening must
 * therefore save the on/off values first, because Cancel restores only those.
 */
#include "timescale/vertgrid.h"

#include <cstddef>

#include "drawing/drawing_objects.h"
#include "shell/app_state.h"
#include "shell/dialog_run.h"
#include "shell/draw.h"
#include "timescale/horzgrid.h"
#include "timescale/sample_lists.h"
#include "timescale/titl.h"

namespace korvane {

namespace {

// A frequency field read as an unsigned 16-bit number; anything else gives 0.
std::int16_t ReadFrequency(const platform::DialogContext& dlg, int id) {
    bool ok = false;
    const int value = dlg.itemInt(id, &ok);
    if (!ok || value < 0 || value > 0xFFFF) return 0;
    // The 16 bits are kept as they are, so 40000 is stored as -25536; code that needs the number
    // must cast back to unsigned, as onInit does.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
}

}  // namespace

// The entries point into f and are valid only while it lives. Their order must match kRows, since
// both are indexed by the same k; a swap would tie a row's controls to another kind's settings.
std::array<VertGridKind, vertgrid_dialog::kKinds> VertGridKinds(ChartFormat& f) {
    return {{
        {&f.bVertYearly, &f.VertYearly_Freq, &f.VertYearly_Line, &f.VertYearly_Color},
        {&f.bVertFYearly, &f.VertFYearly_Freq, &f.VertFYearly_Line, &f.VertFYearly_Color},
        {&f.bVertQuarterly, &f.VertQuarterly_Freq, &f.VertQuarterly_Line, &f.VertQuarterly_Color},
        {&f.bVertMonthly, &f.VertMonthly_Freq, &f.VertMonthly_Line, &f.VertMonthly_Color},
        {&f.bVertWeekly, &f.VertWeekly_Freq, &f.VertWeekly_Line, &f.VertWeekly_Color},
        {&f.bVertDaily, &f.VertDaily_Freq, &f.VertDaily_Line, &f.VertDaily_Color},
        {&f.bVertHourly, &f.VertHourly_Freq, &f.VertHourly_Line, &f.VertHourly_Color},
    }};
}

bool VERTGRID::onInit(platform::DialogContext& dlg) {
    using namespace vertgrid_dialog;
    const auto kinds = VertGridKinds(app_.format);
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const Row& row = kRows[k];
        const VertGridKind& kind = kinds[k];
        savedOn_[k] = *kind.on;
        FillNumberList(dlg, row.lineType, kGridLineTypes, *kind.lineType);
        FillNumberList(dlg, row.colour, kPaletteSize, *kind.colour);
        dlg.checkButton(row.check, *kind.on != 0 ? 1 : 0);
        dlg.setItemInt(row.frequency, static_cast<std::uint16_t>(*kind.frequency));
    }
    return true;
}

void VERTGRID::store(platform::DialogContext& dlg) {
    using namespace vertgrid_dialog;
    const auto kinds = VertGridKinds(app_.format);
    for (std::size_t k = 0; k < kinds.size(); ++k)
        *kinds[k].frequency = ReadFrequency(dlg, kRows[k].frequency);
    // A list without a selection stores -1 here, replacing the earlier setting.
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        *kinds[k].lineType = static_cast<std::int16_t>(SelectedNumber(dlg, kRows[k].lineType));
        *kinds[k].colour = static_cast<std::int16_t>(SelectedNumber(dlg, kRows[k].colour));
    }
}

bool VERTGRID::onCommand(platform::DialogContext& dlg, int id, int notifyCode) {
    using namespace vertgrid_dialog;
    // Edits and list selections need no handling here, because store reads the controls on OK.
    if (notifyCode != platform::notify::kClicked) return false;
    const auto kinds = VertGridKinds(app_.format);
    if (id == kOk) {
        store(dlg);
        dlg.endDialog(1);
        return true;
    }
    if (id == kCancel || id == 2) {  // 2: what the Escape key sends
        for (std::size_t k = 0; k < kinds.size(); ++k) *kinds[k].on = savedOn_[k];
        dlg.endDialog(0);
        return true;
    }
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        if (kRows[k].check != id) continue;
        std::int16_t& on = *kinds[k].on;
        // Any nonzero value counts as on, so 5 becomes 0 and the next click gives 1; Cancel still
        // brings back the 5.
        on = on == 0 ? 1 : 0;
        dlg.checkButton(id, on);
        return true;
    }
    return false;
}

int VERTGRID::onMeasureItem(int /*controlId*/) {
    return kGridItemHeight;
}

void VERTGRID::onDrawItem(platform::DialogContext& dlg, const platform::OwnerDrawItem& item,
                          platform::DrawingContext& dc) {
    MAKETHELINE(app_, dlg, item, dc, kSampleInset);
}

int RunVertGridDialog(AppState& app) {
    return RunDialog<VERTGRID>(app, VertGridTemplate,
                               {.templ = true, .repaint = RefreshWholeWindow});
}

}  // namespace korvane
