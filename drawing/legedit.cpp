/*
 * Runs the dialog that edits one legend entry and paints the style samples in its lists. onInit
 * loads the entry from the chart format, the check boxes then change only the members, and OK
 * writes the members, the list selections and the texts back. Each list item carries its style
 * number, which onDrawItem hands to DRAWLEGPART. The samples' letter font stands in the shared
 * drawing objects while the dialog is open, so both ways out have to pass through close().
 */
#include "drawing/legedit.h"

#include <string>

#include "drawing/connector_geometry.h"
#include "drawing/font.h"
#include "drawing/plotleg.h"
#include "drawing/showconn.h"
#include "drawing/showsym.h"
#include "resources/legend_dialogs.h"
#include "shell/app_state.h"
#include "shell/dialog_run.h"
#include "shell/draw.h"

namespace korvane {

namespace {

constexpr int kItemInset = 4;       // pixels a sample keeps from its item's edges
constexpr int kConnectorInset = 5;  // pixels a connector sample keeps from its sides
constexpr double kSampleBand = 0.4;
constexpr int kSampleBandHeight = 30;  // band units of a connector sample's bar
constexpr int kMarkFontSize = 6;

// The test is made on the long, before the cut to 16 bits: 65537 gives 0 here, where a cut first
// would have made it 1.
std::int16_t StyleOrZero(long style, int count) {
    return static_cast<std::int16_t>(style >= 0 && style < count ? style : 0);
}

// Entries 0 to count - 1, each carrying its number, with `style` selected (entry 0 for a
// style outside them).
void FillStyleList(platform::DialogContext& dlg, int id, int count, int style) {
    dlg.resetContent(id);
    for (int k = 0; k < count; ++k) {
        const int index = dlg.addString(id, std::to_string(k));
        // The number is attached at the index addString returned, so painting and OK read the
        // style from the item itself and not from its position.
        dlg.setItemData(id, index, k);
    }
    dlg.setCurSel(id, StyleOrZero(style, count));
}

std::int16_t SelectedStyle(const platform::DialogContext& dlg, int id, int count) {
    const int index = dlg.curSel(id);
    // With nothing selected, -1 goes into StyleOrZero and comes back as style 0.
    return StyleOrZero(index >= 0 ? dlg.itemData(id, index) : -1, count);
}

std::int16_t Toggle(platform::DialogContext& dlg, int id, std::int16_t flag) {
    // Any non-zero flag counts as on and becomes 0. The caller must store the result, or the check
    // mark and its copy drift apart.
    const std::int16_t now = flag != 0 ? 0 : 1;
    dlg.checkButton(id, now);
    return now;
}

}  // namespace

void DRAWLEGPART(AppState& app, platform::DrawingContext& dc, platform::Rect rect, int k,
                 bool connector) {
    const platform::Rect r{rect.left + kItemInset, rect.top + kItemInset, rect.right - kItemInset,
                           rect.bottom - kItemInset};
    const std::int16_t wasDialog = app.device.bDialog;
    // Both drawing calls run with bDialog at 1. The earlier value is put back afterwards, not a
    // plain 0, so a flag that was already set survives the painting.
    app.device.bDialog = 1;
    const int middle = (r.top + r.bottom) / 2;
    if (connector) {
        ConnectorSpan span;
        span.sample = true;
        // The two insets add up: in an item from 0 to 100 the connector runs from 9 to 91.
        span.x1 = r.left + kConnectorInset;
        span.x2 = r.right - kConnectorInset;
        // The sample's bar is centred on the item's middle.
        span.y = middle - static_cast<int>(kSampleBandHeight * kSampleBand / 2);
        // 30 units at 0.4 make 12 pixels, so y lies 6 above the middle: an item from 0 to 40 has
        // its middle at 20 and y at 14.
        span.h = kSampleBand;
        span.endMode = kEndsBoth;
        ShowConn(app, dc, ToolConnectorLook(app.format, k), span);
    } else {
        ShowSym(app, dc, (r.left + r.right) / 2, middle, false, ToolSymbolLook(app.format, k));
    }
    app.device.bDialog = wasDialog;
}

bool LEGEDIT::onInit(platform::DialogContext& dlg) {
    using namespace legedit_dialog;
    ViewState& v = app_.view;
    ChartFormat& f = app_.format;
    // The font in use has to be kept before the next line overwrites it, or close() would have
    // nothing to restore.
    savedMarkFont_ = app_.objects.hSymMarkFont;
    app_.objects.hSymMarkFont = DoFont(app_, f.SymMark_Font, 0, kMarkFontSize, 0);
    // The correction goes into the view state as well, and entry_ then stays within 0 to
    // kLegendEntries - 1 up to the OK branch.
    if (v.Select_LegNo < 0 || v.Select_LegNo >= kLegendEntries) v.Select_LegNo = 0;
    entry_ = static_cast<std::size_t>(v.Select_LegNo);
    FillStyleList(dlg, kSymbol1Style, kSymbolTools, f.EachLeg_SymType1[entry_]);
    FillStyleList(dlg, kConnectorStyle, kConnectorTools, f.EachLeg_ConnType[entry_]);
    FillStyleList(dlg, kSymbol2Style, kSymbolTools, f.EachLeg_SymType2[entry_]);
    // Only the two lines depend on this. Styles and switches come from the entry's slot in either
    // case, so a new entry opens with what the slot holds.
    const bool existing = v.CHG_FLAG == 1;
    dlg.setItemText(kFirstLine, existing ? LegendLine(f.EachLeg_Text[entry_]) : "");
    dlg.setItemText(kSecondLine, existing ? LegendLine(f.EachLegLine2_Text[entry_]) : "");
    sym1_ = f.bLegSym1[entry_];
    conn_ = f.bLegConn[entry_];
    sym2_ = f.bLegSym2[entry_];
    dlg.checkButton(kSymbol1, sym1_ != 0 ? 1 : 0);
    dlg.checkButton(kConnector, conn_ != 0 ? 1 : 0);
    dlg.checkButton(kSymbol2, sym2_ != 0 ? 1 : 0);
    return true;
}

void LEGEDIT::close() {
    app_.objects.hSymMarkFont = savedMarkFont_;
}

bool LEGEDIT::onCommand(platform::DialogContext& dlg, int id, int notifyCode) {
    using namespace legedit_dialog;
    // Selection changes in the lists are not handled here; the lists are read once, at OK.
    if (notifyCode != platform::notify::kClicked) return false;
    ChartFormat& f = app_.format;
    switch (id) {
        case kSymbol1:
            sym1_ = Toggle(dlg, id, sym1_);
            return true;
        case kConnector:
            conn_ = Toggle(dlg, id, conn_);
            return true;
        case kSymbol2:
            sym2_ = Toggle(dlg, id, sym2_);
            return true;
        case kOk:
            close();
            f.EachLeg_SymType1[entry_] = SelectedStyle(dlg, kSymbol1Style, kSymbolTools);
            f.EachLeg_ConnType[entry_] = SelectedStyle(dlg, kConnectorStyle, kConnectorTools);
            f.EachLeg_SymType2[entry_] = SelectedStyle(dlg, kSymbol2Style, kSymbolTools);
            f.bLegSym1[entry_] = sym1_;
            f.bLegConn[entry_] = conn_;
            f.bLegSym2[entry_] = sym2_;
            f.EachLeg_Text[entry_] = LegendLine(dlg.itemText(kFirstLine));
            f.EachLegLine2_Text[entry_] = LegendLine(dlg.itemText(kSecondLine));
            app_.device.bDialog = 0;
            dlg.endDialog(1);
            return true;
        case kCancel:
            close();
            // AddLegSym raises LegEnts before it opens the dialog, so cancelling a new entry
            // lowers it again: 2 became 3 and returns to 2. For an existing entry CHG_FLAG is 1
            // and the number stays.
            if (app_.view.CHG_FLAG == 0 && app_.view.LegEnts >= 0) --app_.view.LegEnts;
            dlg.endDialog(0);
            return true;
        default:
            return false;
    }
}

int LEGEDIT::onMeasureItem(int /*controlId*/) {
    return legedit_dialog::kItemHeight;
}

void LEGEDIT::onDrawItem(platform::DialogContext& dlg, const platform::OwnerDrawItem& item,
                         platform::DrawingContext& dc) {
    // An index outside the list names no entry, so no item data is asked for and nothing is
    // painted.
    if (item.index < 0 || item.index >= dlg.itemCount(item.controlId)) return;
    const int k = static_cast<int>(dlg.itemData(item.controlId, item.index));
    DRAWLEGPART(app_, dc, item.rect, k, item.controlId == legedit_dialog::kConnectorStyle);
}

int RunLegEdit(AppState& app) {
    // The legend is kept in the template: a changed entry asks for the template's save too,
    // or closing the chart would lose it.
    return RunDialog<LEGEDIT>(app, LegEditTemplate,
                              {.chart = true, .templ = true, .repaint = RefreshLegend});
}

}  // namespace korvane
