// GrayMenuItems: the steps run in a fixed order, since later steps enable items that earlier
// ones grayed (Export CSV, Cut, Delete).
#include "shell/graymenu.h"

#include <algorithm>
#include <initializer_list>

#include "resources/command_ids.h"
#include "shell/app_state.h"
#include "shell/select_kinds.h"
#include "shell/small_commands.h"
#include "shell/undo_command.h"
#include "timescale/grafcalc.h"

namespace korvane {

namespace {

namespace sk = select_kind;

void Enable(platform::MenuModel& m, std::initializer_list<int> ids) {
    for (int id : ids) m.enableItem(id, true);
}
void Gray(platform::MenuModel& m, std::initializer_list<int> ids) {
    for (int id : ids) m.enableItem(id, false);
}
void EnableText(platform::MenuModel& m, int id, const char* text) {
    m.setItemText(id, text);
    m.enableItem(id, true);
}

// The title and top-row kinds must stay one unbroken run of numbers from kTitle1 to kTopRow4, and
// the bottom rows four consecutive values from kBottomRow1. A new kind numbered inside either run
// would get Text Style as well.
bool IsTextStyleKind(int flag) {
    return (flag >= sk::kTitle1 && flag <= sk::kTopRow4) ||
           (flag >= sk::kBottomRow1 && flag <= sk::kBottomRow1 + 3) || flag == sk::kTextBox;
}

// Expects the caller to have grayed the items that depend on the selection, since a case mostly
// switches on what its kind allows. A kind without a case of its own leaves the caller's state
// alone, unless it carries a text style.
void BySelection(AppState& app, platform::MenuModel& m) {
    switch (app.view.Select_Flag) {
        case sk::kLine:
            Enable(m, {kCmdClearVertConns});
            EnableText(m, kCmdDelete, "&Delete Selected Line(s)");
            EnableText(m, kCmdCut, "&Cut Line");
            Gray(m, {kCmdTextStyle});
            Enable(m, {kCmdIndivTextSize, kCmdDateOffset, kCmdGridLine, kCmdCut, kCmdCopy,
                       kCmdClearHorzConns, kCmdClearSymbols});
            break;
        case sk::kSymbol:
            Enable(m, {kCmdClearVertConns});
            EnableText(m, kCmdDelete, "&Delete Selected Symbol(s)");
            Enable(m, {kCmdDateOffset, kCmdSymbolText, kCmdIndivTextSize, kCmdClearHorzConns});
            Gray(m, {kCmdTextStyle});
            break;
        case sk::kLegend:
            EnableText(m, kCmdDelete, "&Delete Legend Entry");
            Enable(m, {kCmdCut, kCmdTextStyle});
            break;
        default:
            if (IsTextStyleKind(app.view.Select_Flag)) Enable(m, {kCmdTextStyle});
            break;
    }
}

}  // namespace

void GrayMenuItems(AppState& app) {
    if (app.sys.menu == nullptr) return;
    platform::MenuModel& m = *app.sys.menu;
    const ViewState& v = app.view;
    const ChartFormat& f = app.format;

    GrayUndoItems(app);
    CheckSymSizeItem(app);                    // 1
    Gray(m, {kCmdCopy, kCmdClearVertConns});  // 2
    // The plain text goes back first, because an earlier selection may have left a longer one such
    // as "&Delete Legend Entry" on the item.
    m.setItemText(kCmdDelete, "&Delete");
    Gray(m, {kCmdDelete});
    // 3. The View toggles name what choosing them would do.
    m.setItemText(kCmdHideTaskLinks,
                  v.bHideTaskLinks != 0 ? "&Show Task Links" : "&Hide Task Links");
    m.setItemText(kCmdHideBorder, v.bHideBorder ? "&Show Border" : "&Hide Border");
    m.setItemText(kCmdHideLineGuides,
                  f.bShowGuides != 0 ? "&Hide Line Guides" : "&Show Line Guides");
    m.checkItem(kCmdSymDateSensitive, f.bSymDateSens != 0);  // 4
    m.checkItem(kCmdRasterScreenFonts, f.bRasterGDI != 0);
    m.checkItem(kCmdConnDateSensitive, f.bConnDateSens != 0);
    m.checkItem(kCmdPageNumbers, f.bPageNo != 0);
    // At least one page, so that a count of 0 still gives usable limits: on page 1 of 1 both 1 < 1
    // and 1 > 1 fail and all three items are grey, while on page 2 of 3 all three are enabled.
    const int pages = std::max(1, PageCount(app));  // 5
    m.enableItem(kCmdNextPage, v.CUR_PAGE < pages);
    m.enableItem(kCmdPreviousPage, v.CUR_PAGE > 1);
    m.enableItem(kCmdGoToPage, pages > 1);
    Enable(m, {kCmdNew,         kCmdOpenChart,      kCmdPrint,           kCmdExit,
               kCmdSaveChart,   kCmdSaveTemplate,  // 6
               kCmdSaveAsChart, kCmdSaveAsTemplate, kCmdClipBitmap,      kCmdViewActual,
               kCmdView75,      kCmdView50,         kCmdViewFit,         kCmdView200,
               kCmdView400,     kCmdPageLayout,     kCmdScheduleDetails, kCmdCurrentDate,
               kCmdTitle,       kCmdPageNumbers});
    // Step 8 may turn Export CSV on again, and BySelection turns on Symbol Text for a symbol and
    // Grid Line for a line.
    Gray(m, {kCmdExportCsv, kCmdSymbolText, kCmdGridLine});
    m.enableItem(kCmdPasteLine, v.bCutLine);  // 7
    // Must come before step 9 and BySelection; placed after them it would gray what the selection
    // had just enabled.
    Gray(m, {kCmdCut, kCmdCopy, kCmdClearHorzConns, kCmdClearSymbols, kCmdTextStyle, kCmdDateOffset,
             kCmdIndivTextSize});
    // One of the three conditions is enough, so a chart with neither a name nor unsaved changes
    // can still be exported once Num_Lines is 0 or more.
    if (app.stores.bNeedSave || app.files.bNamedFile || app.stores.Num_Lines >= 0)  // 8
        Enable(m, {kCmdExportCsv});
    // A threshold, not an equality: kinds numbered above kTextBox get the same Delete and Cut. A
    // case in BySelection that sets the Delete text would replace this one, as it runs later.
    if (v.Select_Flag >= sk::kTextBox) {  // 9
        EnableText(m, kCmdDelete, "&Delete Text Item");
        Enable(m, {kCmdCut});
    }
    BySelection(app, m);
    m.enableItem(kCmdFreeTextOptions, v.Select_Flag == sk::kTextBox && v.HilitedWindow >= 0);
}

}  // namespace korvane
