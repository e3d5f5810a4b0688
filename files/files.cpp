/*
 * Runs the File menu's chart and template commands on the shared AppState: it asks the save
 * questions, leaves the reading and writing to ReadFile and WriteFile, then brings the file flags,
 * names and window title into line with the result. Saving funnels into two helpers that set
 * bTemplate before WriteFile runs, and FileCommandSaver leads the save questions back into those
 * same commands. New and the two Open commands ask first and reset the view only when no question
 * was cancelled. The start-up functions ask nothing and install the default template before they
 * read.
 */
#include "files/files.h"

#include "files/default_template.h"
#include "files/gettemplate.h"
#include "files/open.h"
#include "files/readfil.h"
#include "files/writfil.h"
#include "platform/file_system.h"
#include "platform/paths.h"
#include "resources/message_table.h"
#include "shell/draw.h"
#include "shell/init.h"
#include "shell/lock.h"
#include "shell/memory.h"
#include "shell/okmessag.h"
#include "shell/packline.h"
#include "shell/records.h"
#include "shell/select.h"
#include "shell/view.h"

namespace korvane {

namespace {

constexpr std::size_t kTitleNameLimit = 60;

int Ask(AppState& app, const std::string& text, platform::MbButtons buttons, int defaultButton) {
    // Without message boxes the answer is IDCANCEL: NewKvnFile then stops, while
    // AskSaveTemplateFirst just leaves the template unsaved.
    if (app.sys.messageBoxes == nullptr) return platform::IDCANCEL;
    platform::MessageBoxRequest request;
    request.text = text;
    request.caption = LoadMessageText(kMsgMessageFromKorvane);
    request.buttons = buttons;
    request.icon = platform::MbIcon::Question;
    request.defaultButton = defaultButton;
    return app.sys.messageBoxes->show(request);
}

platform::FileSystem& FileSystemOf(const AppState& app) {
    return app.sys.fileSystem ? *app.sys.fileSystem : platform::DefaultFileSystem();
}

// The chart's stores made anew with one page of empty lines; false when they can't be had
// (message 45 has been shown).
bool StartEmptyChart(AppState& app) {
    if (AllocMinMemory(app) == 0) return false;
    ChartStores& st = app.stores;
    LockTaskData(app);
    // Num_Lines is the index of the last line, not a count: 20 lines a page give 19, and -1 stands
    // for no lines.
    st.Num_Lines = static_cast<std::int16_t>(LinesPerPage(app) - 1);
    // Runs through Memory_Lines rather than Num_Lines, so the lines held beyond the first page are
    // blank too.
    for (int line = 0; line <= st.Memory_Lines; ++line) clrentry(app, line);
    UnlockTaskData(app);
    return true;
}

// After a template changed the lines a page: the chart's lines fill whole pages of the new
// size, without empty pages after the last used line.
void FillLastPage(AppState& app) {
    PackLines(app, 0);
    PackLines(app, 1);
}

int SaveChart(AppState& app, bool saveAs) {
    app.files.bTemplate = false;
    // A failed or cancelled write returns before any flag changes, so the chart still counts as
    // unsaved.
    if (WriteFile(app, saveAs) == 0) return 0;
    app.files.bNamedFile = true;
    app.stores.bNeedSave = false;
    SetTheWindowText(app);
    return 1;
}

int SaveTemplate(AppState& app, bool saveAs) {
    // Nothing here sets this back. SaveChart clears it before its own write, which matters when
    // AskSaveTemplateFirst has saved the template just ahead of the chart.
    app.files.bTemplate = true;
    if (WriteFile(app, saveAs) == 0) return 0;
    app.files.bNeedSaveTemplate = false;
    app.files.bNamedTemplate = true;
    SetTheWindowText(app);
    return 1;
}

}  // namespace

std::string WindowTitle(const FileState& files) {
    std::string title = "Korvane ";
    std::size_t chartLength = 0;
    if (files.bNamedFile) {
        chartLength = files.kvnFileName.size();
        title += chartLength < kTitleNameLimit ? files.kvnFileName
                                               : platform::FileNameOnly(files.kvnFileName);
    } else {
        title += LoadMessageText(kMsgUntitled);
    }
    // chartLength is the full path's length even when only the file name is shown, and 0 for an
    // untitled chart. A path of 50 characters leaves room for a template name of 9 (59 in all) but
    // not of 10.
    if (chartLength + files.TemplateName.size() < kTitleNameLimit)
        title += " " + files.TemplateName;
    return title;
}

void SetTheWindowText(AppState& app) {
    if (app.sys.window) app.sys.window->setTitle(WindowTitle(app.files));
}

int NewKvnFile(AppState& app) {
    FileCommandSaver saver;
    // Both questions come before the stores are freed, so Cancel at either one keeps the chart.
    if (CheckSave(app, saver) == kAnswerCancel) return 0;
    const int keep =
        Ask(app, LoadMessageText(kMsgKeepChartFormat), platform::MbButtons::YesNoCancel, 1);
    if (keep != platform::IDYES && keep != platform::IDNO) return 0;

    ResetScroll(app);
    app.stores.Num_Lines = -1;
    app.view.bInsertKeyOn = false;
    FreeMemory(app);
    app.stores.nWindows = -1;
    app.stores.LastTextPos = 0;

    if (keep == platform::IDYES) {
        initvars2(app);
    } else {
        initvars(app);
        GetTemplate2(app);
        // The format is now DEFAULT.KTP's (or the start-up values): nothing of it is unsaved.
        app.files.bNeedSaveTemplate = false;
    }

    if (!StartEmptyChart(app)) {
        if (app.sys.window) app.sys.window->requestClose();
        return 0;
    }
    app.stores.bNeedSave = false;
    app.files.bNamedFile = false;
    // GetTemplate2 sets this on success, so it must be cleared after that call for the new chart's
    // template to count as untitled.
    app.files.bNamedTemplate = false;
    app.files.kvnFileName.clear();
    SetTheWindowText(app);
    RefreshScreen(app);
    return 1;
}

int OpenKvnFile(AppState& app) {
    FileCommandSaver saver;
    if (CheckSaveTemplate(app, saver) == kAnswerCancel) return 0;
    if (CheckSave(app, saver) == kAnswerCancel) return 0;

    app.view.bInsertKeyOn = false;
    // Must follow the save questions: a template saved there goes through SaveTemplate, which sets
    // bTemplate.
    app.files.bTemplate = false;
    ResetScroll(app);

    const int result = ReadFile(app, kFileTypeChart, true);
    if (result != 0) {
        if (app.files.bMergeChart) {
            // The lines of two files together are saved in neither.
            app.stores.bNeedSave = true;
        } else {
            // Any result other than 0 and 1 is a chart read only in part. It loses its name, so
            // that a later Save asks for one instead of writing the shortened chart over its
            // source file.
            app.files.bNamedFile = result == 1;
            if (result != 1) app.files.kvnFileName.clear();
            app.stores.bNeedSave = false;
            app.files.bNeedSaveTemplate = false;
        }
        app.view.CUR_PAGE = 1;
        SetTheWindowText(app);
    }
    ClearSelection(app);
    RefreshScreen(app);
    return result != 0 ? 1 : 0;
}

int OpenKTPFile(AppState& app) {
    FileCommandSaver saver;
    if (CheckSaveTemplate(app, saver) == kAnswerCancel) return 0;
    ResetScroll(app);
    const int result = ReadFile(app, kFileTypeTemplate, true);
    // The new template may have another page size, so the lines are packed again. Only 1 counts as
    // read here, whereas OpenKvnFile accepts any result but 0.
    if (result == 1) FillLastPage(app);
    SetTheWindowText(app);
    ClearSelection(app);
    RefreshScreen(app);
    return result == 1 ? 1 : 0;
}

int SaveKvnFile(AppState& app) {
    return SaveChart(app, false);
}

int SaveAsKvnFile(AppState& app) {
    return SaveChart(app, true);
}

int SaveKTPFile(AppState& app) {
    return SaveTemplate(app, false);
}

int SaveAsKTPFile(AppState& app) {
    return SaveTemplate(app, true);
}

void AskSaveTemplateFirst(AppState& app, bool saveAs) {
    if (!app.files.bNeedSaveTemplate) return;
    const std::string name =
        app.files.bNamedTemplate ? app.files.TemplateName : LoadMessageText(kMsgUntitled);
    // Button 2, No, is the default. Any answer but Yes skips the template and lets the chart
    // command go on.
    const int answer =
        Ask(app, LoadMessageText(kMsgSaveCurrentTemplate) + name, platform::MbButtons::YesNo, 2);
    if (answer != platform::IDYES) return;
    if (saveAs) {
        SaveAsKTPFile(app);
    } else {
        SaveKTPFile(app);
    }
}

int SaveChartCommand(AppState& app) {
    // The outcome of the template question is not passed back, so the chart is saved after a No as
    // well.
    AskSaveTemplateFirst(app, false);
    return SaveKvnFile(app);
}

int SaveAsChartCommand(AppState& app) {
    AskSaveTemplateFirst(app, true);
    return SaveAsKvnFile(app);
}

bool FileCommandSaver::SaveChart(AppState& app) {
    return SaveKvnFile(app) == 1;
}

bool FileCommandSaver::SaveChartAs(AppState& app) {
    return SaveAsKvnFile(app) == 1;
}

bool FileCommandSaver::SaveTemplate(AppState& app) {
    return SaveKTPFile(app) == 1;
}

bool FileCommandSaver::SaveTemplateAs(AppState& app) {
    return SaveAsKTPFile(app) == 1;
}

bool ReadChartAtStartup(AppState& app) {
    // The chart's template falls back to the chart directory's DEFAULT.KTP: have one there.
    InstallDefaultTemplate(app);
    // A name that is no file opens nothing, without a word: the title says so.
    if (!FileSystemOf(app).isFile(app.files.kvnFileName)) return false;
    // The name is already in kvnFileName, so ReadFile gets false where the Open commands pass
    // true. A chart read in part gives false here.
    return ReadFile(app, kFileTypeChart, false) == 1;
}

void LoadStartupTemplate(AppState& app) {
    InstallDefaultTemplate(app);
    // A template already loaded by name is kept; the default one has still been installed by then.
    if (app.files.bNamedTemplate) return;
    const std::string path = ChartDirectoryDefaultTemplate(app);
    if (path.empty()) return;
    ReadTemplateFile(app, path);
    FillLastPage(app);
}

}  // namespace korvane
