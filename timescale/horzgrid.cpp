/*
 * Edits horizontal grid settings in a modal dialog, either the chart's defaults or those of the
 * selected task lines, through one working copy of six values. The run functions set
 * bSettingDefault before the dialog opens; onInit reads it to choose the source of the values and
 * OK reads it to choose their target, so it has to stay unchanged in between. Check boxes change
 * the working copy at once, while the two lists are read only on OK. The line store is touched
 * only under its lock.
 */
#include "timescale/horzgrid.h"

#include <cstddef>

#include "drawing/makeobjs.h"
#include "resources/grid_dialogs.h"
#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "shell/dialog_run.h"
#include "shell/draw.h"
#include "shell/lock.h"
#include "timescale/sample_lists.h"
#include "timescale/titl.h"

namespace korvane {

namespace {

// The control ids whose entries are line types. MAKETHELINE paints any list not named here as
// colour samples, so a new line-type list has to be added.
constexpr int kLineTypeLists[] = {1510, 1512, 1513, 1514, 1516, 1518, 1520, 1533};

bool IsLineTypeList(int id) {
    for (const int list : kLineTypeLists)
        if (list == id) return true;
    return false;
}

// One of the chart's lines, as the horizontal grid dialogs take a selected line.
bool IsChartLine(const AppState& app, int line) {
    // Num_Lines is the highest line index, not a count, hence <=. The range is tested first so
    // that ValidLine is asked only about indexes within it.
    return line >= 0 && line <= app.stores.Num_Lines && ValidLine(app.stores, line);
}

// Folds a stored -1 (use the default) into 0, since the check boxes have just two states.
std::int16_t FlagOf(std::int16_t lineValue) {
    return lineValue == 1 ? 1 : 0;
}

// Does no checking or locking of its own: SetGridType holds the lock and has tested the line
// before it calls this.
void WriteLine(ChartStores& st, int line, const HorzGridValues& v) {
    LineRec& rec = Line(st, line);
    rec.LineGrid_Type = v.type;
    rec.LineGrid_Color = v.colour;
    rec.LineGrid_Graph = v.graph;
    rec.LineGrid_Desc = v.desc;
    rec.LineGrid_OptCol1 = v.optCol1;
    rec.LineGrid_OptCol2 = v.optCol2;
}

bool SettingDefault(const AppState& app) {
    return app.view.bSettingDefault != 0;
}

}  // namespace

// Leaves the caller's values alone when no chart line is selected; onInit relies on this to keep
// the chart defaults it loaded first.
void GetHorzGrid(AppState& app, HorzGridValues& values) {
    // Held to the end of the function because rec below refers straight into the line store.
    const TaskStoreLock lock(app);
    const int line = app.view.Select_LineNo;
    if (!IsChartLine(app, line)) return;
    const LineRec& rec = Line(app.stores, line);
    values.type = rec.LineGrid_Type;
    values.colour = rec.LineGrid_Color;
    values.graph = FlagOf(rec.LineGrid_Graph);
    values.desc = FlagOf(rec.LineGrid_Desc);
    values.optCol1 = FlagOf(rec.LineGrid_OptCol1);
    values.optCol2 = FlagOf(rec.LineGrid_OptCol2);
}

// The values come by copy, so a reset here does not alter the dialog's own working values.
// Select_LineNo must name a chart line even when a multiple selection is what gets written.
void SetGridType(AppState& app, HorzGridValues values, bool reset) {
    const TaskStoreLock lock(app);
    const ViewState& v = app.view;
    if (!IsChartLine(app, v.Select_LineNo)) return;
    // Overrides the list choices too: after a reset, type and colour are also -1 and the line
    // follows the chart's defaults.
    if (reset) values = HorzGridValues{-1, -1, -1, -1, -1, -1};
    ChartStores& st = app.stores;
    // NumSelectedLines is the last used index of the selection: -1 means there is none, 0 means
    // one entry, and 2 means entries 0, 1 and 2.
    if (v.NumSelectedLines < 0) {
        WriteLine(st, v.Select_LineNo, values);
        return;
    }
    // The second condition keeps the index within kMaxSelectedLines whatever the stored number
    // says.
    for (int i = 0; i <= v.NumSelectedLines && i < kMaxSelectedLines; ++i) {
        const int line = v.sel.SelectedLines[static_cast<std::size_t>(i)];
        if (ValidLine(st, line)) WriteLine(st, line, values);
    }
}

void MAKETHELINE(const AppState& app, platform::DialogContext& dlg,
                 const platform::OwnerDrawItem& item, platform::DrawingContext& dc, int inset) {
    if (!ListItemExists(dlg, item)) return;
    // The entry's attached number decides what is drawn, not its position in the list, so the
    // order of the entries can change freely.
    const long value = dlg.itemData(item.controlId, item.index);
    if (!IsLineTypeList(item.controlId)) {
        DrawSampleItem(app, dc, item.rect, value, false, inset);
        return;
    }
    if (value < kLineSolid || value > kLineThick) return;
    const platform::Rect r{item.rect.left + inset, item.rect.top + inset, item.rect.right - inset,
                           item.rect.bottom - inset};
    // With an inset of 3, an item from top 10 to bottom 30 shrinks to 13 to 27, and the line runs
    // at height 20.
    const int middle = (r.top + r.bottom) / 2;
    SelectObj(dc, GetPen(app, static_cast<int>(value), app.format.black_index));
    dc.moveTo(platform::Point{r.left + 2, middle});
    dc.lineTo(platform::Point{r.right - 2, middle});
}

// Any nonzero value, -1 included, turns to 0. This agrees with onInit, which shows every nonzero
// flag as checked, so the first click always clears a checked box.
void HORZGRID::Switch(std::int16_t& flag) {
    flag = flag == 0 ? 1 : 0;
}

// Chart defaults are loaded in both modes and then replaced by the selected line's values in the
// line dialog, so the controls have something to show even without a usable line.
bool HORZGRID::onInit(platform::DialogContext& dlg) {
    using namespace horzgrid_dialog;
    const ChartFormat& f = app_.format;
    reset_ = 0;
    values_ = HorzGridValues{f.HorzGrid_Type, f.HorzGrid_Color, f.bHorzGraph,
                             f.bHorzDesc,     f.bHorzOptCol1,   f.bHorzOptCol2};
    if (!SettingDefault(app_)) GetHorzGrid(app_, values_);
    FillNumberList(dlg, kLineType, kGridLineTypes, values_.type);
    FillNumberList(dlg, kColour, kPaletteSize, values_.colour);
    dlg.checkButton(kGraph, values_.graph != 0 ? 1 : 0);
    dlg.checkButton(kDesc, values_.desc != 0 ? 1 : 0);
    dlg.checkButton(kOptCol1, values_.optCol1 != 0 ? 1 : 0);
    dlg.checkButton(kOptCol2, values_.optCol2 != 0 ? 1 : 0);
    return true;
}

// Check boxes only pick a flag in the switch and share the toggle after it; OK, Cancel and unknown
// controls return from inside, so flag is never null at the toggle.
bool HORZGRID::onCommand(platform::DialogContext& dlg, int id, int notifyCode) {
    using namespace horzgrid_dialog;
    if (notifyCode != platform::notify::kClicked) return false;
    std::int16_t* flag = nullptr;
    switch (id) {
        case kGraph:
            flag = &values_.graph;
            break;
        case kDesc:
            flag = &values_.desc;
            break;
        case kOptCol1:
            flag = &values_.optCol1;
            break;
        case kOptCol2:
            flag = &values_.optCol2;
            break;
        case kReset:
            flag = &reset_;
            break;
        case kOk: {
            values_.type = static_cast<std::int16_t>(SelectedNumber(dlg, kLineType));
            const long colour = SelectedNumber(dlg, kColour);
            // With nothing selected the number is -1, which is no palette entry, so black is
            // stored. The value -1 for the default colour therefore reaches a line through reset,
            // not through the list.
            values_.colour = ValidColorIndex(static_cast<int>(colour))
                                 ? static_cast<std::int16_t>(colour)
                                 : app_.format.black_index;
            if (SettingDefault(app_)) {
                ChartFormat& f = app_.format;
                f.HorzGrid_Type = values_.type;
                f.HorzGrid_Color = values_.colour;
                f.bHorzGraph = values_.graph;
                f.bHorzDesc = values_.desc;
                f.bHorzOptCol1 = values_.optCol1;
                f.bHorzOptCol2 = values_.optCol2;
            } else {
                // The reset flag counts only here; chart defaults have nothing further to fall
                // back on.
                SetGridType(app_, values_, reset_ != 0);
            }
            dlg.endDialog(1);
            return true;
        }
        case kCancel:
        case 2:  // what the Escape key sends
            dlg.endDialog(0);
            return true;
        default:
            return false;
    }
    Switch(*flag);
    dlg.checkButton(id, *flag != 0 ? 1 : 0);
    return true;
}

int HORZGRID::onMeasureItem(int /*controlId*/) {
    return kGridItemHeight;
}

void HORZGRID::onDrawItem(platform::DialogContext& dlg, const platform::OwnerDrawItem& item,
                          platform::DrawingContext& dc) {
    MAKETHELINE(app_, dlg, item, dc, kSampleInset);
}

// bSettingDefault has to be set before runModal, because onInit already depends on it.
int RunHorzGridDialog(AppState& app) {
    if (app.sys.dialogs == nullptr) return -1;
    app.view.bSettingDefault = 1;
    HORZGRID proc(app);
    const int result = app.sys.dialogs->runModal(HorzGridTemplate(), proc);
    // Both 1 (OK) and 0 (Cancel) mark the template for saving; a negative result, when the dialog
    // was not shown, does not.
    if (result >= 0) app.files.bNeedSaveTemplate = true;
    return AfterDialog(app, result, {.repaint = RefreshWholeWindow});
}

// Works on line records rather than the format, so AfterDialog is given the chart flag and no
// template mark is made here.
int RunHorzGridLineDialog(AppState& app) {
    if (app.sys.dialogs == nullptr) return -1;
    app.view.bSettingDefault = 0;
    HORZGRID proc(app);
    return AfterDialog(app, app.sys.dialogs->runModal(HorzGridLineTemplate(), proc),
                       {.chart = true, .repaint = RefreshWholeWindow});
}

}  // namespace korvane
