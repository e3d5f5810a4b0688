// The main window's command dispatcher. The first command of a session sets the title; the
// small commands (symbol sizes, toggles, page items, Redraw) are shell/commands.h's. It carries
// the commands whose work exists: the About box, the manual, Control Panel, Exit, the international
// dialogs, the File menu's chart, template, CSV, metafile and printing commands, the clipboard, the
// page dialogs, the title block's dialogs, the grid lines, the text styles, the legend, the
// toolbox's style dialogs, the dialogs of the chart's dates and those of the symbols' dates
// and texts. Every other number is ignored.
#include "drawing/connsel.h"
#include "drawing/legend.h"
#include "drawing/symsel.h"
#include "files/export.h"
#include "files/files.h"
#include "files/import.h"
#include "files/metaclip.h"
#include "files/print.h"
#include "files/print_progress.h"
#include "files/prsetup.h"
#include "files/recovery_keeper.h"
#include "main_window.h"
#include "resources/command_ids.h"
#include "shell/about.h"
#include "shell/commands.h"
#include "shell/draw.h"
#include "shell/edit_commands.h"
#include "shell/helpcmd.h"
#include "shell/memory.h"
#include "shell/toolproc.h"
#include "shell/undo.h"
#include "shell/undo_command.h"
#include "shell/view.h"
#include "timescale/fdlg.h"
#include "timescale/griddlg.h"
#include "timescale/horzgrid.h"
#include "timescale/intldlg.h"
#include "timescale/layout.h"
#include "timescale/offset.h"
#include "timescale/scrns.h"
#include "timescale/shift.h"
#include "timescale/sizeset.h"
#include "timescale/stend.h"
#include "timescale/symtext.h"
#include "timescale/titl.h"
#include "timescale/titlframe.h"
#include "timescale/vertgrid.h"
#include "toolbox_window.h"

namespace korvane {

namespace {

bool IsFileCommand(int id) {
    return (id >= kCmdNew && id <= kCmdSaveAsChart) ||
           (id >= kCmdOpenTemplate && id <= kCmdSaveAsTemplate);
}

bool IsSaveCommand(int id) {
    return id == kCmdSaveChart || id == kCmdSaveAsChart || id == kCmdSaveTemplate ||
           id == kCmdSaveAsTemplate;
}

// A command that changed the chart is one undo step; a new or another opened chart starts
// the history afresh, and the whole pages a save leaves are no step.
void EndCommandStep(AppState& app, int id, const std::string& chartBefore) {
    const bool otherChart =
        id == kCmdNew || (id == kCmdOpenChart && app.files.kvnFileName != chartBefore);
    if (otherChart && app.undo.pending && ChartDiffersFrom(app, *app.undo.pending))
        ClearUndoHistory(app);
    else if (IsSaveCommand(id))
        EndUndoStepWithoutStep(app);
    else
        EndUndoStep(app);
    GrayUndoItems(app);
}
}  // namespace

// New, Open and Save (As) of charts and templates. Each takes over the text being typed
// first; bTemplate tells the file commands which file the work is on and is 0 again after.
void KorvaneMainWindow::onFileCommand(int id) {
    AppState& app = state();
    app.pass.windowHooks.PickUpText(app);
    const bool onTemplate = id >= kCmdOpenTemplate;
    app.files.bTemplate = onTemplate;
    switch (id) {
        case kCmdNew:
            NewKvnFile(app);
            break;
        case kCmdOpenChart:
            OpenKvnFile(app);
            app.pass.windowHooks.GrayMenuItems(app);
            break;
        case kCmdSaveChart:
            SaveChartCommand(app);
            break;
        case kCmdSaveAsChart:
            SaveAsChartCommand(app);
            break;
        case kCmdOpenTemplate:
            OpenKTPFile(app);
            break;
        case kCmdSaveTemplate:
            SaveKTPFile(app);
            break;
        case kCmdSaveAsTemplate:
            SaveAsKTPFile(app);
            break;
        default:
            break;
    }
    app.files.bTemplate = false;
    // A chart or template read may bring another background; the toolbox shows its tools.
    if (id == kCmdNew || id == kCmdOpenChart || id == kCmdOpenTemplate) {
        applyWindowBackground();
        if (toolbox() != nullptr) toolbox()->update();
    }
}

// Page Layout: in every outcome a chart shorter than a page grows to one, and the format
// counts as changed.
void KorvaneMainWindow::onPageLayout() {
    AppState& app = state();
    app.pass.windowHooks.PickUpText(app);
    PutLayoutBox(app);
    ChartStores& st = app.stores;
    if (st.Num_Lines < app.format.Lines_Per_Page) {
        const int grow = app.format.Lines_Per_Page - st.Num_Lines + 1;
        for (int i = 0; i < grow; ++i) GetMoreMemory(app);
    }
    app.files.bNeedSaveTemplate = true;
}

void KorvaneMainWindow::onCommand(int id) {
    AppState& app = state();
    // The print job's band notice comes while the job holds the window.
    if (id == kCmdBandSent) {
        PrintBandSentCommand(app);
        return;
    }
    // While a drag or a child operation holds the window, commands are dropped.
    if (app.view.bChildWindow) return;
    if (id == kCmdUndo || id == kCmdRedo) {
        UndoCommand(app, id == kCmdRedo);
        applyWindowBackground();
        if (toolbox() != nullptr) toolbox()->update();
        return;
    }
    const std::string chartBefore = app.files.kvnFileName;
    BeginUndoStep(app);
    runCommand(id);
    EndCommandStep(app, id, chartBefore);
    // A save, New or Open leaves nothing unsaved: the recovery copy goes at once.
    if (IsFileCommand(id)) KeepRecoveryCopy(app);
}

void KorvaneMainWindow::runCommand(int id) {
    AppState& app = state();
    BeginSessionByCommand(app);
    if (SmallCommand(app, id)) return;
    switch (id) {
        case kCmdPrint:
            PrintCommand(app);
            break;
        case kCmdPrinterSetup:
            PrinterSetupCommand(app);
            break;
        case kCmdAbout:
            RunAboutBox(app);
            break;
        case kCmdHelpIndex:
            HelpIndexCommand(app);
            break;
        case kCmdUsingHelp:
            UsingHelpCommand(app);
            break;
        case kCmdControlPanel:
            ControlPanelCommand(app);
            break;
        case kCmdExportCsv:
            RunExportCommand(app);
            break;
        case kCmdImport:
            app.pass.windowHooks.PickUpText(app);
            RunImportCommand(app, *saver_);
            RefreshScreen(app);
            break;
        case kCmdExportMetafile:
            ExportMetafileCommand(app);
            break;
        case kCmdClipMetafile:
            app.pass.windowHooks.PickUpText(app);
            MetaClip(app);
            RefreshWholeWindow(app);
            break;
        case kCmdClipBitmap:
            app.pass.windowHooks.PickUpText(app);
            PUTCLIP(app);
            break;
        case kCmdPageLayout:
            onPageLayout();
            break;
        case kCmdGoToPage:
            app.pass.windowHooks.PickUpText(app);
            if (RunGoToPage(app) > 0) {
                ResetScroll(app);
                RefreshScreen(app);
            }
            break;
        case kCmdFrame:
            RunFrameDialog(app);
            applyWindowBackground();
            break;
        case kCmdTitle:
            RunTitleDialog(app);
            break;
        case kCmdColumnHeadings:
            RunColHeadDialog(app);
            break;
        case kCmdPageNumbers:
            TogglePageNumbers(app);
            break;
        case kCmdDateHeadings:
            app.pass.windowHooks.PickUpText(app);
            RunDateHeadDialog(app);
            break;
        case kCmdFreeTextOptions:
            app.pass.windowHooks.PickUpText(app);
            RunFreeTextDialog(app);
            break;
        case kCmdScheduleDetails:
            app.pass.windowHooks.PickUpText(app);
            RunStEndDialog(app);
            break;
        case kCmdCurrentDate:
            PutCurdBox(app);
            break;
        case kCmdDateOffset:
            RunOffsetDialog(app);
            break;
        case kCmdShiftAllDates:
            app.pass.windowHooks.PickUpText(app);
            RunShiftDialog(app);
            break;
        case kCmdSymbolText:
            app.pass.windowHooks.PickUpText(app);
            RunSymTextDialog(app);
            break;
        case kCmdSymDateTextDisplay:
            app.pass.windowHooks.PickUpText(app);
            RunDSymTextDialog(app);
            break;
        case kCmdSymDateFormat:
            RunSymDOptsDialog(app);
            break;
        case kCmdVertGrid:
            RunVertGridDialog(app);
            break;
        case kCmdHorzGrid:
            RunHorzGridDialog(app);
            break;
        case kCmdGridLine:
            app.pass.windowHooks.PickUpText(app);
            RunHorzGridLineDialog(app);
            break;
        case kCmdTextStyle:
            app.pass.windowHooks.PickUpText(app);
            RunFontSetCommand(app);
            break;
        case kCmdIndivTextSize:
            app.pass.windowHooks.PickUpText(app);
            RunSizeSetCommand(app);
            break;
        case kCmdRasterScreenFonts:
            app.pass.windowHooks.PickUpText(app);
            ToggleRasterFonts(app);
            break;
        case kCmdConnectFromSymbol:
            ConnectFromSymbol(app);
            break;
        case kCmdToolbox:
            ToggleToolbox(app);
            break;
        case kCmdSymbolStyle:
            RunSymSelCommand(app);
            break;
        case kCmdConnectorStyle:
            RunConnSelCommand(app);
            break;
        case kCmdTaskLinkStyle:
            RunVertConnSelCommand(app);
            break;
        case kCmdLegendEntry:
            AddLegSym(app);
            break;
        case kCmdLegendOptions:
            PutLegOpts(app);
            break;
        case kCmdCut:
        case kCmdCopy:
        case kCmdDelete:
        case kCmdPasteLine:
        case kCmdClearHorzConns:
        case kCmdClearVertConns:
        case kCmdClearSymbols:
        case kCmdSymDepMode:
            EditCommand(app, id);
            break;
        case kCmdExit:
            requestClose();
            break;
        case kCmdMonthNames:
            RunMonthEdit(app);
            app.files.bNeedSaveTemplate = true;
            break;
        case kCmdWeekdayNames:
            RunWeekEdit(app);
            app.files.bNeedSaveTemplate = true;
            break;
        case kCmdPageWords:
            RunOtherEdit(app);
            app.files.bNeedSaveTemplate = true;
            break;
        default:
            if (IsFileCommand(id)) {
                onFileCommand(id);
                break;
            }
            if (IsDefaultTextCommand(id)) {
                app.pass.windowHooks.PickUpText(app);
                RunDefaultTextCommand(app, id);
                break;
            }
            // The View menu's zoom items (430-435); any other number is ignored.
            ViewCommand(app, id);
            break;
    }
}

}  // namespace korvane
