/*
 * Finds, highlights, adds and removes legend entries and runs the legend options dialog. The
 * shared view state carries the work: LegEnts is the index of the last entry, so one less than
 * their number, and Select_LegNo is the entry in hand. CHG_FLAG tells the entry dialog whether it
 * edits an existing entry (1) or a new one (0), so it and Select_LegNo must be set before
 * RunLegEdit. Finding and highlighting rely on the text positions kept in the chart format.
 */
#include "drawing/legend.h"

#include <cstddef>
#include <cstdlib>
#include <string>

#include "drawing/graphst.h"
#include "drawing/legedit.h"
#include "drawing/makeobjs.h"
#include "drawing/plotleg.h"
#include "resources/legend_dialogs.h"
#include "resources/message_table.h"
#include "shell/app_state.h"
#include "shell/draw.h"
#include "shell/lock.h"
#include "shell/okmessag.h"
#include "shell/select_kinds.h"

namespace korvane {

namespace {

constexpr int kFarAway = 9999;
constexpr int kDefaultPerRow = 5;
constexpr std::string_view kHeightSample = "ZZZZZZZZZZ";

std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

// Entry `to` takes every field of entry `from`.
void MoveEntry(ChartFormat& f, std::size_t to, std::size_t from) {
    // A field added to the legend entries has to be copied here as well, or CutLegEnt would leave
    // it behind with the wrong entry. The plot positions are not among the copied fields.
    f.EachLeg_Text[to] = f.EachLeg_Text[from];
    f.EachLegLine2_Text[to] = f.EachLegLine2_Text[from];
    f.EachLeg_SymType1[to] = f.EachLeg_SymType1[from];
    f.EachLeg_SymType2[to] = f.EachLeg_SymType2[from];
    f.EachLeg_ConnType[to] = f.EachLeg_ConnType[from];
    f.bLegSym1[to] = f.bLegSym1[from];
    f.bLegSym2[to] = f.bLegSym2[from];
    f.bLegConn[to] = f.bLegConn[from];
    f.EachLeg_Mark[to] = f.EachLeg_Mark[from];
    f.EachLeg_Type[to] = f.EachLeg_Type[from];
}

// The entries per row typed in the options field.
std::int16_t PerRow(const platform::DialogContext& dlg) {
    const std::string text = dlg.itemText(legopts_dialog::kPerRow);
    if (text.empty()) return kDefaultPerRow;
    // The cut keeps the number atoi reads short. Text without a leading number gives 0 and so ends
    // at the default of 5, like an empty field.
    const int n = std::atoi(text.substr(0, legopts_dialog::kPerRowLimit).c_str());
    if (n < 1) return kDefaultPerRow;
    return static_cast<std::int16_t>(n > kMaxLegendAcross ? kMaxLegendAcross : n);
}

}  // namespace

int FindLegEnt(const AppState& app, int x, int y) {
    const int count = LegendEntryCount(app);
    if (count == 0) return -1;
    if (count == 1) return 0;
    const ChartFormat& f = app.format;
    int column = 0;
    int best = kFarAway;
    for (int k = 0; k < count; ++k) {
        // With text columns at 10, 10 and 200 and a click at x 150 the distances are 140, 140 and
        // 50, so column 200 wins and the second loop looks at that entry alone, however near the
        // others are in y.
        const int d = std::abs(x - f.EachLeg_Plotx[Index(k)]);
        if (d < best) {
            best = d;
            column = f.EachLeg_Plotx[Index(k)];
        }
    }
    int found = -1;
    best = kFarAway;
    for (int k = 0; k < count; ++k) {
        if (f.EachLeg_Plotx[Index(k)] != column) continue;
        const int d = std::abs(y - f.EachLeg_Ploty[Index(k)]);
        // A distance of kFarAway or more never wins, so a point that far off can leave found at
        // -1, which SelLeg tests for.
        if (d < best) {
            best = d;
            found = k;
        }
    }
    return found;
}

void SelLeg(AppState& app, platform::DrawingContext& window, int x, int y, MouseKind kind) {
    if (LegendEntryCount(app) == 0) return;
    ViewState& v = app.view;
    v.Select_Flag = select_kind::kLegend;
    v.Select_LegNo = static_cast<std::int16_t>(FindLegEnt(app, x, y));
    if (v.Select_LegNo < 0) return;
    if (kind == MouseKind::Press) {
        HiliteLegend(app, window, 1);
        app.pass.windowHooks.GrayMenuItems(app);
        return;
    }
    // This must be set before the dialog opens: LEGEDIT reads it to fill in the lines, and its
    // Cancel reads it to decide whether an entry is taken back.
    v.CHG_FLAG = 1;
    RunLegEdit(app);
}

void HiliteLegend(AppState& app, platform::DrawingContext& window, int mode) {
    ViewState& v = app.view;
    // The 0 is stored in the view state, even when the legend turns out to have no entries.
    if (v.Select_LegNo < 0) v.Select_LegNo = 0;
    const int count = LegendEntryCount(app);
    if (count == 0 || v.Select_LegNo >= count) return;
    // Making the objects makes the page's line fonts too, which needs the line group.
    const TaskStoreLock lock(app);
    if (MakeObjects(app) == 0) {
        // A failed MakeObjects is followed by the same clean-up as a drawn highlight. The lock
        // above lasts to the end of the function, so both clean-ups run under it.
        EliminateObjects(app);
        return;
    }
    SelectObj(window, app.objects.hLegendFont);
    window.setBkMode(platform::BkMode::Opaque);
    window.setTextColor(mode == 1 ? platform::kWhite : platform::kBlack);
    window.setBkColor(mode == 1 ? platform::kBlack : platform::kWhite);
    // The height is that of the legend font, so it can be measured only after the font is
    // selected.
    const int h = window.textExtent(kHeightSample).cy;

    const ChartFormat& f = app.format;
    const std::size_t e = Index(v.Select_LegNo);
    const std::string first = LegendLine(f.EachLeg_Text[e]);
    const std::string second = LegendLine(f.EachLegLine2_Text[e]);
    const LegendTextRows rows = LegendTextRowsAt(f.EachLeg_Ploty[e], h, !second.empty());
    const int x = f.EachLeg_Plotx[e];
    // Alignment 0 starts the text at x and does not use the width, so 0 is passed for it.
    if (!first.empty()) GraphString(window, first, x, rows.first, 0, 0);
    if (!second.empty()) GraphString(window, second, x, rows.second, 0, 0);
    EliminateObjects(app);
}

void CutLegEnt(AppState& app) {
    ViewState& v = app.view;
    const int count = LegendEntryCount(app);
    if (count == 0 || v.Select_LegNo < 0 || v.Select_LegNo >= count) return;
    ChartFormat& f = app.format;
    // With four entries and Select_LegNo 1, entries 2 and 3 move to 1 and 2, slot 3 is emptied and
    // LegEnts becomes 2, the index of the last of three. Going upwards matters, as each slot is
    // copied before it is overwritten.
    for (int k = v.Select_LegNo; k < count - 1; ++k) MoveEntry(f, Index(k), Index(k + 1));
    const std::size_t last = Index(count - 1);
    f.EachLeg_Text[last].clear();
    f.EachLeg_Mark[last] = 0;
    v.LegEnts = static_cast<std::int16_t>(count - 2);
}

void CutLegendSelection(AppState& app) {
    // CutLegEnt gives no result, so a changed LegEnts is how this method learns that an entry
    // went.
    const std::int16_t before = app.view.LegEnts;
    CutLegEnt(app);
    if (app.view.LegEnts != before) app.files.bNeedSaveTemplate = true;
    app.view.Select_LegNo = -1;
    app.stores.bNeedSave = true;
    RefreshLegend(app);
    app.view.Select_Flag = select_kind::kNothing;
    app.pass.windowHooks.GrayMenuItems(app);
}

int AddLegSym(AppState& app) {
    ViewState& v = app.view;
    app.stores.bNeedSave = true;
    v.Select_Flag = select_kind::kLegend;
    int result = 0;
    // LegEnts is an index: at 13 the fifteenth entry still goes in as 14, and at 14 the legend is
    // full.
    if (v.LegEnts + 1 > kLegendEntries - 1) {
        v.LegEnts = kLegendEntries - 1;
        ShowMessage(app, kMsgMaxLegendEntries, kStopMessage);
    } else {
        ++v.LegEnts;
        v.Select_LegNo = v.LegEnts;
        v.CHG_FLAG = 0;
        result = RunLegEdit(app);
        // A dialog that never appeared adds nothing either.
        if (result < 0) --v.LegEnts;
    }
    app.pass.windowHooks.GrayMenuItems(app);
    return result;
}

bool LEGOPTS::onInit(platform::DialogContext& dlg) {
    using namespace legopts_dialog;
    const ChartFormat& f = app_.format;
    // A stored number outside the range is not written to the field, and OK then takes whatever
    // the field holds.
    if (f.LegAccross >= 1 && f.LegAccross <= kMaxLegendAcross)
        dlg.setItemInt(kPerRow, f.LegAccross);
    dlg.checkButton(kFrame, f.LegOrient == 1 ? 1 : 0);
    return true;
}

bool LEGOPTS::onCommand(platform::DialogContext& dlg, int id, int notifyCode) {
    using namespace legopts_dialog;
    if (notifyCode != platform::notify::kClicked) return false;
    ChartFormat& f = app_.format;
    switch (id) {
        case kFrame:
            // Any value other than 1 counts as off and becomes 1.
            f.LegOrient = f.LegOrient == 1 ? 0 : 1;
            dlg.checkButton(kFrame, f.LegOrient);
            return true;
        case kOk:
            app_.stores.bNeedSave = true;
            f.LegAccross = PerRow(dlg);
            dlg.endDialog(1);
            return true;
        case kCancel:
            dlg.endDialog(0);
            return true;
        default:
            return false;
    }
}

int PutLegOpts(AppState& app) {
    app.stores.bNeedSave = true;
    LEGOPTS proc(app);
    // Without a dialog service the result is -1, which skips the repaint just as Cancel does.
    const int result =
        app.sys.dialogs != nullptr ? app.sys.dialogs->runModal(LegOptsTemplate(), proc) : -1;
    if (result > 0) RefreshLegend(app);
    // This does not depend on the result, because the frame box changes LegOrient at once, even
    // when Cancel follows.
    app.files.bNeedSaveTemplate = true;
    return result;
}

}  // namespace korvane
