/*
 * Decides where a chart or template is saved and hands it to its writer. WriteFile branches on
 * bTemplate; a named file goes straight to the writer unless `ask` is set, and otherwise
 * DoFileSaveDlg runs SaveDlgProc, whose Accept turns the typed text into chosen_. The names in
 * app.files change only after the writer has reported success.
 */
#include "files/writfil.h"

#include "files/confirm_replace.h"
#include "files/file_bytes.h"
#include "files/file_name_typed.h"
#include "files/file_panel_commands.h"
#include "files/gettemplate.h"
#include "files/wrfile.h"
#include "files/wrtemp.h"
#include "platform/paths.h"
#include "resources/message_table.h"
#include "shell/okmessag.h"

namespace korvane {

namespace {

namespace fd = file_dialog;
using platform::DialogContext;

std::string StartFilter(const AppState& app) {
    return std::string(app.files.bTemplate ? fd::kTemplateFilter : fd::kSaveChartFilter);
}

platform::FileSystem& FileSystemOf(const AppState& app) {
    return app.sys.fileSystem ? *app.sys.fileSystem : platform::DefaultFileSystem();
}

int WriteChart(AppState& app, bool ask) {
    if (app.files.bNamedFile && !ask) return WriteChartFile(app, app.files.kvnFileName);
    const std::optional<std::string> path = DoFileSaveDlg(app);
    if (!path) return 0;
    if (FileSystemOf(app).isFile(*path) && !ConfirmReplace(app, *path)) return 0;
    if (WriteChartFile(app, *path) == 0) return 0;
    app.files.kvnFileName = *path;
    return 1;
}

int WriteTemplate(AppState& app, bool ask) {
    if (app.files.bNamedTemplate && !ask) return WriteTemplateFile(app, TemplateSavePath(app));
    const std::optional<std::string> path = DoFileSaveDlg(app);
    if (!path) return 0;
    if (WriteTemplateFile(app, *path) == 0) return 0;
    app.files.TemplateName = *path;
    app.files.bNamedTemplate = true;
    return 1;
}

}  // namespace

// The panel gets its filter once, here, so bTemplate must be set before the dialog is made and
// stay the same while it runs, as onInit and Accept read it again.
SaveDlgProc::SaveDlgProc(AppState& app) : app_(app), panel_(app, StartFilter(app)) {}

bool SaveDlgProc::onInit(DialogContext& dlg) {
    dlg.setCaption(
        LoadMessageText(app_.files.bTemplate ? kMsgSaveTemplateFile : kMsgSaveScheduleFile));
    panel_.Init(dlg);
    return false;
}

bool SaveDlgProc::onCommand(DialogContext& dlg, int id, int notifyCode) {
    return HandleFilePanelCommand(panel_, dlg, id, notifyCode, [&] { Accept(dlg); });
}

void SaveDlgProc::Accept(DialogContext& dlg) {
    const std::optional<std::string> name = TypedFileName(panel_, dlg);
    if (!name) return;
    const std::string& typed = *name;

    // For a chart, "plan" gets the default extension and goes on, while "plan.txt" gives nullopt
    // and is refused below.
    const std::optional<std::string> named =
        fd::AddFileExtn(typed, fd::DefaultExtension(app_.files));
    if (!named) {
        panel_.Refuse(dlg, fd::WrongExtensionMessage(app_.files));
        return;
    }
    // Must come before the path is resolved: a name such as "*.KV3" is a filter to list, not a
    // file to save.
    if (platform::HasWildcard(*named)) {
        panel_.ListTyped(dlg, *named);
        return;
    }
    const std::string full = panel_.Resolve(*named);
    const std::string existing = panel_.ExistingFile(full);
    if (!existing.empty() || panel_.IsValidNewFile(full)) {
        // For an existing file the name found by the panel is used, not the typed one, so the save
        // goes to that very file.
        chosen_ = existing.empty() ? full : existing;
        dlg.endDialog(1);
        return;
    }
    Beep();
    dlg.setFocus(fd::kFileName);
}

void SaveDlgProc::Beep() {
    if (app_.sys.capture != nullptr) app_.sys.capture->beep();
}

std::optional<std::string> DoFileSaveDlg(AppState& app) {
    if (app.sys.dialogs == nullptr) return std::nullopt;
    SaveDlgProc proc(app);
    const int result = app.sys.dialogs->runModal(fd::SaveTempTemplate(), proc);
    // An empty choice counts as cancelled, so the callers never get an empty path to write to.
    if (result <= 0 || proc.chosen().empty()) return std::nullopt;
    return proc.chosen();
}

std::string TemplateSavePath(const AppState& app) {
    const std::string& name = app.files.TemplateName;
    if (name.find('/') != std::string::npos) return name;
    for (const TemplateCandidate& c : TemplateSearchOrder(app, TemplateSearchDirs(app))) {
        // The search ends at the first default entry. Going on could pick the default template and
        // overwrite it with this chart's settings.
        if (c.isDefault) break;
        const std::string found = FindFileNoCase(c.dir, c.name);
        // Resolved against the current directory, so that a match in a relative directory still
        // gives a full path.
        if (!found.empty())
            return platform::ResolvePath(FileSystemOf(app).currentDirectory(), found);
    }
    return platform::JoinPath(app.env.KorvaPath, platform::FileNameOnly(name));
}

int WriteFile(AppState& app, bool ask) {
    app.files.FileOutputType = 0;
    return app.files.bTemplate ? WriteTemplate(app, ask) : WriteChart(app, ask);
}

}  // namespace korvane
