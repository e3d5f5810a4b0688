// The dispatcher: one case per command number, each taking over the typed text where the
// command calls for it and setting the flags around the call that the command's owner does
// not set itself. The first command of a session sets the title; the small commands (symbol
// sizes, toggles, page items, Redraw) are shell/small_commands.h's.
#include "shell/commands.h"

#include <string>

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
#include "resources/command_ids.h"
#include "shell/about.h"
#include "shell/app_state.h"
#include "shell/checksave.h"
#include "shell/draw.h"
#include "shell/edit_commands.h"
#include "shell/helpcmd.h"
#include "shell/memory.h"
#include "shell/toolproc.h"
#include "shell/tools.h"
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

namespace korvane {

namespace {

void PickUpText(AppState& app) {
    app.pass.windowHooks.PickUpText(app);
}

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

// New, Open and Save (As) of charts and templates. Each takes over the text being typed
// first; bTemplate tells the file commands which file the work is on and is 0 again after.
void FileCommand(AppState& app, int id) {
    PickUpText(app);
    app.files.bTemplate = id >= kCmdOpenTemplate;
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
    // A chart or template read brings its own tool styles: the toolbox shows them.
    if (id == kCmdNew || id == kCmdOpenChart || id == kCmdOpenTemplate) InvalidateToolbox(app);
}

// Page Layout: in every outcome a chart shorter than a page grows to one, and the format
// counts as changed.
void PageLayoutCommand(AppState& app) {
    PickUpText(app);
    PutLayoutBox(app);
    ChartStores& st = app.stores;
    if (st.Num_Lines < app.format.Lines_Per_Page) {
        const int grow = app.format.Lines_Per_Page - st.Num_Lines + 1;
        for (int i = 0; i < grow; ++i) GetMoreMemory(app);
    }
    app.files.bNeedSaveTemplate = true;
}

// The international name dialogs: the format counts as changed in every outcome.
void NamesCommand(AppState& app, int (*run)(AppState&)) {
    PickUpText(app);
    run(app);
    app.files.bNeedSaveTemplate = true;
}

// The command's work; false for a number no command has.
bool RunCommand(AppState& app, int id, ChartSaver& saver) {
    switch (id) {
        case kCmdPrint:
            PrintCommand(app);
            return true;
        case kCmdPrinterSetup:
            PrinterSetupCommand(app);
            return true;
        case kCmdAbout:
            RunAboutBox(app);
            return true;
        case kCmdHelpIndex:
            HelpIndexCommand(app);
            return true;
        case kCmdUsingHelp:
            UsingHelpCommand(app);
            return true;
        case kCmdControlPanel:
            ControlPanelCommand(app);
            return true;
        case kCmdExit:
            PickUpText(app);
            if (app.sys.window != nullptr) app.sys.window->requestClose();
            return true;
        case kCmdExportCsv:
            RunExportCommand(app);
            return true;
        case kCmdImport:
            PickUpText(app);
            RunImportCommand(app, saver);
            RefreshScreen(app);
            return true;
        case kCmdExportMetafile:
            ExportMetafileCommand(app);
            return true;
        case kCmdClipMetafile:
            MetaClip(app);
            return true;
        case kCmdClipBitmap:
            PUTCLIP(app);
            return true;
        case kCmdPageLayout:
            PageLayoutCommand(app);
            return true;
        case kCmdGoToPage:
            PickUpText(app);
            if (RunGoToPage(app) > 0) {
                ResetScroll(app);
                RefreshScreen(app);
            }
            return true;
        case kCmdFrame:
            RunFrameDialog(app);
            return true;
        case kCmdTitle:
            RunTitleDialog(app);
            return true;
        case kCmdColumnHeadings:
            RunColHeadDialog(app);
            return true;
        case kCmdPageNumbers:
            TogglePageNumbers(app);
            return true;
        case kCmdDateHeadings:
            PickUpText(app);
            RunDateHeadDialog(app);
            return true;
        case kCmdFreeTextOptions:
            PickUpText(app);
            RunFreeTextDialog(app);
            return true;
        case kCmdScheduleDetails:
            PickUpText(app);
            RunStEndDialog(app);
            return true;
        case kCmdCurrentDate:
            PutCurdBox(app);
            return true;
        case kCmdDateOffset:
            RunOffsetDialog(app);
            return true;
        case kCmdShiftAllDates:
            PickUpText(app);
            RunShiftDialog(app);
            return true;
        case kCmdSymbolText:
            // The chart and its format count as changed before the dialog opens.
            PickUpText(app);
            app.stores.bNeedSave = true;
            app.files.bNeedSaveTemplate = true;
            RunSymTextDialog(app);
            return true;
        case kCmdSymDateTextDisplay:
            PickUpText(app);
            RunDSymTextDialog(app);
            return true;
        case kCmdSymDateFormat:
            RunSymDOptsDialog(app);
            return true;
        case kCmdVertGrid:
            RunVertGridDialog(app);
            return true;
        case kCmdHorzGrid:
            RunHorzGridDialog(app);
            return true;
        case kCmdGridLine:
            PickUpText(app);
            RunHorzGridLineDialog(app);
            return true;
        case kCmdTextStyle:
            PickUpText(app);
            RunFontSetCommand(app);
            return true;
        case kCmdIndivTextSize:
            PickUpText(app);
            RunSizeSetCommand(app);
            return true;
        case kCmdRasterScreenFonts:
            PickUpText(app);
            ToggleRasterFonts(app);
            return true;
        case kCmdConnectFromSymbol:
            ConnectFromSymbol(app);
            return true;
        case kCmdToolbox:
            ToggleToolbox(app);
            return true;
        case kCmdSymbolStyle:
            RunSymSelCommand(app);
            return true;
        case kCmdConnectorStyle:
            RunConnSelCommand(app);
            return true;
        case kCmdTaskLinkStyle:
            RunVertConnSelCommand(app);
            return true;
        case kCmdLegendEntry:
            AddLegSym(app);
            return true;
        case kCmdLegendOptions:
            PutLegOpts(app);
            return true;
        case kCmdMonthNames:
            NamesCommand(app, RunMonthEdit);
            return true;
        case kCmdWeekdayNames:
            NamesCommand(app, RunWeekEdit);
            return true;
        case kCmdPageWords:
            NamesCommand(app, RunOtherEdit);
            return true;
        default:
            break;
    }
    if (EditCommand(app, id)) return true;
    if (IsFileCommand(id)) {
        FileCommand(app, id);
        return true;
    }
    if (IsDefaultTextCommand(id)) {
        PickUpText(app);
        return RunDefaultTextCommand(app, id);
    }
    // The View menu's zoom items (430-435).
    return ViewCommand(app, id) != 0;
}

}  // namespace

void commands(AppState& app, int id, ChartSaver& saver) {
    // The print job's band notice comes while the job holds the window.
    if (id == kCmdBandSent) {
        PrintBandSentCommand(app);
        return;
    }
    // While a drag or a child operation holds the window, commands are dropped.
    if (app.view.bChildWindow) return;
    BeginSessionByCommand(app);
    if (id == kCmdUndo || id == kCmdRedo) {
        UndoCommand(app, id == kCmdRedo);
        InvalidateToolbox(app);
        return;
    }
    const std::string chartBefore = app.files.kvnFileName;
    BeginUndoStep(app);
    if (!SmallCommand(app, id)) RunCommand(app, id, saver);
    EndCommandStep(app, id, chartBefore);
    // A save, New or Open leaves nothing unsaved: the recovery copy goes at once.
    if (IsFileCommand(id)) KeepRecoveryCopy(app);
}

}  // namespace korvane
