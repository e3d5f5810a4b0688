/*
 * Lets the user pick a chart or a template and reads it into the application state. ReadFile is
 * the entry: it takes the path from the file state or, when told to ask, from DoFileOpenDlg, which
 * runs OpenDlgProc modally and gets the path back through chosen(). The path then goes to
 * ReadChartAt or ReadTemplateAt, which settle the file names once they know how the read went. The
 * merge choice travels separately, in app.files.bMergeChart.
 */
#include "files/open.h"

#include <cstdint>
#include <fstream>
#include <vector>

#include "files/file_bytes.h"
#include "files/file_name_typed.h"
#include "files/file_panel_commands.h"
#include "files/gettemplate.h"
#include "files/readfil.h"
#include "platform/paths.h"
#include "resources/message_table.h"
#include "shell/okmessag.h"

namespace korvane {

namespace {

namespace fd = file_dialog;
using platform::DialogContext;

bool IsTemplate(int fileType) {
    return fileType == kFileTypeTemplate;
}

std::string StartFilter(int fileType) {
    return std::string(IsTemplate(fileType) ? fd::kTemplateFilter : fd::kChartFilter);
}

int ReadChartAt(AppState& app, const std::string& path, bool merge) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFileBytes(path, kMaxChartFileBytes, bytes)) {
        ShowMessage(app, kMsgCannotOpenFile, kStopMessage);
        return 0;
    }
    // Holds the path only while ReadChartBytes runs; it is cleared before the result is looked at,
    // so success and failure both leave it empty.
    app.files.szReadingChart = path;
    const int result = ReadChartBytes(app, bytes, merge);
    app.files.szReadingChart.clear();
    // -2 leaves before any name is touched. Every other result goes through the cut to a bare file
    // name below, so a chart read in part gets it as well.
    if (result == -2) return 0;
    // The template's name came from the file: only its file name is ever used, so that no
    // file can make a later Save Template write somewhere else.
    const std::string templateName = platform::FileNameOnly(app.files.TemplateName);
    app.files.TemplateName = templateName.empty() ? kDefaultTemplateName : templateName;
    if (result != 1) return -1;
    if (!merge) app.files.kvnFileName = path;
    return 1;
}

int ReadTemplateAt(AppState& app, const std::string& path) {
    if (!std::ifstream(path, std::ios::binary)) {
        ShowMessage(app, kMsgCannotOpenFile, kStopMessage);
        return 0;
    }
    // The template reader names the template only when it was read; an empty name tells
    // that apart from a failed read of the template already in use.
    const std::string oldName = app.files.TemplateName;
    const bool oldNamed = app.files.bNamedTemplate;
    app.files.TemplateName.clear();
    ReadTemplateFile(app, path);
    // Anything but the exact path counts as a failed read; the old name and its flag then go back
    // together, so that they still match.
    if (app.files.TemplateName == path) return 1;
    app.files.TemplateName = oldName;
    app.files.bNamedTemplate = oldNamed;
    return 0;
}

}  // namespace

OpenDlgProc::OpenDlgProc(AppState& app, int fileType)
    : app_(app), fileType_(fileType), panel_(app, StartFilter(fileType)) {}

bool OpenDlgProc::onInit(DialogContext& dlg) {
    // Cleared at each opening, so that a tick from an earlier dialog can't turn a plain open into
    // a merge.
    app_.files.bMergeChart = false;
    dlg.setCaption(IsTemplate(fileType_) ? "Open Template File" : "Open Chart File");
    panel_.Init(dlg);
    dlg.checkButton(fd::kMerge, 0);
    // Merging takes lines from a chart; a template has none.
    dlg.showItem(fd::kMerge, !IsTemplate(fileType_));
    return false;
}

bool OpenDlgProc::onCommand(DialogContext& dlg, int id, int notifyCode) {
    if (id == fd::kMerge) {
        app_.files.bMergeChart = dlg.isButtonChecked(fd::kMerge) != 0;
        return true;
    }
    return HandleFilePanelCommand(panel_, dlg, id, notifyCode, [&] { Accept(dlg); });
}

// Keeps the dialog open on every path but one: only an existing file ends it.
void OpenDlgProc::Accept(DialogContext& dlg) {
    const std::optional<std::string> name = TypedFileName(panel_, dlg);
    if (!name) return;
    const std::string& typed = *name;

    const bool anyThree = !IsTemplate(fileType_);
    const std::string_view ext = IsTemplate(fileType_) ? fd::kTemplateExt : fd::kChartExt;
    const std::optional<std::string> named = fd::AddOpenExtn(typed, ext, anyThree);
    if (!named) {
        panel_.Refuse(dlg, IsTemplate(fileType_) ? kMsgTemplateMustBeKtp : kMsgMustBeKv3);
        return;
    }
    // A pattern can't name one file, so it skips the lookup and goes to ListTyped. A plain name
    // for which ExistingFile returns nothing ends up there too.
    if (!platform::HasWildcard(*named)) {
        const std::string file = panel_.ExistingFile(panel_.Resolve(*named));
        if (!file.empty()) {
            // Must be set before the dialog is done: DoFileOpenDlg wants both a positive result
            // and a path that is not empty.
            chosen_ = file;
            dlg.endDialog(1);
            return;
        }
    }
    panel_.ListTyped(dlg, *named);
}

std::optional<std::string> DoFileOpenDlg(AppState& app, int fileType) {
    if (app.sys.dialogs == nullptr) return std::nullopt;
    OpenDlgProc proc(app, fileType);
    const int result = app.sys.dialogs->runModal(fd::OpenTempTemplate(), proc);
    if (result <= 0 || proc.chosen().empty()) return std::nullopt;
    return proc.chosen();
}

int ReadFile(AppState& app, int fileType, bool ask) {
    // kFileTypeImport gets 0 here, since the code below treats whatever is not a template as a
    // chart.
    if (fileType != kFileTypeChart && fileType != kFileTypeTemplate) return 0;
    const bool isTemplate = IsTemplate(fileType);
    std::string path = isTemplate ? app.files.TemplateName : app.files.kvnFileName;
    bool merge = false;
    if (ask) {
        const std::optional<std::string> chosen = DoFileOpenDlg(app, fileType);
        if (!chosen) return 0;
        path = *chosen;
        // The flag is looked at only after the dialog, which has just reset it. Without `ask`
        // merge stays false, even if the flag is still set from an earlier open.
        merge = !isTemplate && app.files.bMergeChart;
    }
    return isTemplate ? ReadTemplateAt(app, path) : ReadChartAt(app, path, merge);
}

}  // namespace korvane
