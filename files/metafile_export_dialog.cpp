/*
 * Builds and runs the dialog that picks the path for a metafile export. The template uses the
 * control numbers of the CSV dialogs, so that the shared CsvFileDialog and HandleFileDialogCommand
 * can work its name field and lists. An accepted path travels from Ok through a reference into the
 * string of whoever ran the dialog. ChooseMetafileExportFile adds the question about an existing
 * file and passes the path on only once both steps are settled.
 */
#include "files/metafile_export_dialog.h"

#include <optional>

#include "files/confirm_replace.h"
#include "files/csv_dialog_commands.h"
#include "files/csv_file_dialog.h"
#include "resources/csv_dialogs.h"
#include "resources/message_table.h"
#include "shell/dialog_run.h"
#include "shell/okmessag.h"

namespace korvane {

namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;
using platform::Rect;
namespace style = platform::control_style;
namespace id = csv_dialog;  // the file controls are numbered as in the CSV dialogs

constexpr const char* kWmfFilter = "*.wmf";
constexpr const char* kWmfExtension = ".WMF";
// The labels share this number, so none of them can be singled out by it.
constexpr int kLabelId = -1;

ControlTemplate Label(const std::string& text, Rect pos) {
    return {kLabelId, ControlKind::Static, text, pos, 0, 0};
}

DialogTemplate BuildExportMetafile() {
    DialogTemplate t{"EXPTEMP", "Export Windows Metafile", {300, 160}, {}};
    t.controls.push_back(Label("File &Name:", Rect{8, 6, 80, 14}));
    t.controls.push_back({id::kFileName, ControlKind::Edit, "", Rect{8, 16, 192, 28},
                          id::kNameLimit, style::kTabStop});
    t.controls.push_back(Label("Directory:", Rect{8, 33, 46, 41}));
    t.controls.push_back({id::kDirectory, ControlKind::Static, "", Rect{48, 33, 292, 41}, 0, 0});
    t.controls.push_back(Label("&Files:", Rect{8, 45, 96, 53}));
    t.controls.push_back({id::kFileList, ControlKind::ListBox, "", Rect{8, 55, 96, 150}, 0,
                          style::kTabStop | style::kVScroll});
    t.controls.push_back(Label("&Directories:", Rect{104, 45, 192, 53}));
    t.controls.push_back({id::kDirList, ControlKind::ListBox, "", Rect{104, 55, 192, 150}, 0,
                          style::kTabStop | style::kVScroll});
    t.controls.push_back({id::kOk, ControlKind::PushButton, "Ok", Rect{240, 14, 292, 28}, 0,
                          style::kDefault | style::kTabStop});
    t.controls.push_back({id::kCancel, ControlKind::PushButton, "Cancel", Rect{240, 32, 292, 46}, 0,
                          style::kTabStop});
    return t;
}

class MetafileExportDlgProc : public platform::DialogProc {
  public:
    // Keeps a reference to `chosen`, so the caller's string must outlive the dialog.
    MetafileExportDlgProc(AppState& app, std::string& chosen)
        : chosen_(chosen),
          files_(app, CsvFileDialog::Kind::Export, kWmfFilter, kWmfExtension, kMsgMustBeWmf) {}

    bool onInit(platform::DialogContext& dlg) override {
        files_.Init(dlg);
        return true;
    }

    bool onCommand(platform::DialogContext& dlg, int control, int notifyCode) override {
        return HandleFileDialogCommand(files_, dlg, control, notifyCode, [&] { Ok(dlg); });
    }

  private:
    void Ok(platform::DialogContext& dlg) {
        const std::optional<std::string> chosen = files_.Accept(dlg);
        // Without an accepted path the dialog is not ended here and chosen_ keeps its value.
        if (!chosen) return;
        chosen_ = *chosen;
        // 1 is the one result that ChooseMetafileExportFile takes as a choice.
        dlg.endDialog(1);
    }

    std::string& chosen_;
    CsvFileDialog files_;
};

}  // namespace

const platform::DialogTemplate& ExportMetafileTemplate() {
    // Built on the first call and kept, so the returned reference stays valid afterwards.
    static const DialogTemplate t = BuildExportMetafile();
    return t;
}

int DoMetafileExportDlg(AppState& app, std::string& chosen) {
    return RunDialog<MetafileExportDlgProc>(app, ExportMetafileTemplate, {}, chosen);
}

int ChooseMetafileExportFile(AppState& app, std::string& chosen) {
    // A local string, so that a cancelled dialog or a refused replacement leaves the caller's
    // `chosen` as it was.
    std::string path;
    const int result = DoMetafileExportDlg(app, path);
    // A result of -1 shows the message here, then leaves with 0 at the next test, just as a cancel
    // does.
    if (result < 0) MemoryErrMsg(app);
    if (result != 1) return 0;
    if (PathExists(path) && !ConfirmReplace(app, path)) return 0;
    chosen = path;
    return 1;
}

}  // namespace korvane
