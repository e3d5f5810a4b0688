/*
 * Runs the import dialog and leaves its result in app.files. onInit shows the stored layout and
 * options; onCommand writes a clicked check box straight back and sends the remaining
 * notifications to the shared file handling, which is handed Ok as a callback. Ok ends the dialog
 * only once a file was chosen.
 */
#include "files/csv_import_dialog.h"

#include <string>

#include "files/csv_dialog_commands.h"
#include "files/csv_layout.h"
#include "resources/csv_dialogs.h"
#include "resources/message_table.h"
#include "shell/dialog_run.h"

namespace korvane {

namespace {

constexpr const char* kCsvFilter = "*.csv";

namespace id = csv_dialog;

// The option a check box shows and toggles.
bool* OptionOf(CsvImportOptions& options, int control) {
    switch (control) {
        case id::kAutoConn:
            return &options.bImpAutoConn;
        case id::kAltSymT1:
            return &options.bImpAltSymT1;
        case id::kAltSymT2:
            return &options.bImpAltSymT2;
        case id::kOptCol1:
            return &options.bImpOptCol1;
        case id::kOptCol2:
            return &options.bImpOptCol2;
        default:
            return nullptr;
    }
}

}  // namespace

ImportDlgProc::ImportDlgProc(AppState& app)
    : app_(app),
      files_(app, CsvFileDialog::Kind::Open, kCsvFilter, std::string(file_dialog::kCsvExt),
             kMsgMustBeCsv) {}

bool ImportDlgProc::onInit(platform::DialogContext& dlg) {
    dlg.setCaption("Import CSV File");
    files_.Init(dlg);
    dlg.resetContent(id::kFormatList);
    for (std::string_view name : kImportFormatNames)
        dlg.addString(id::kFormatList, std::string(name));
    const int format = app_.files.ImportFormat;
    // A stored layout outside the list, such as a negative one, shows the first entry instead.
    dlg.setCurSel(id::kFormatList, format >= 0 && format < kCsvLayoutCount ? format : 0);
    // The ids from kAutoConn to kOptCol2 must be consecutive and each have a case in OptionOf, as
    // a null result would be dereferenced here.
    for (int control = id::kAutoConn; control <= id::kOptCol2; ++control)
        dlg.checkButton(control, *OptionOf(app_.files.ImportOptions, control) ? 1 : 0);
    return true;
}

bool ImportDlgProc::onCommand(platform::DialogContext& dlg, int control, int notifyCode) {
    if (bool* option = OptionOf(app_.files.ImportOptions, control)) {
        if (notifyCode == platform::notify::kClicked) *option = dlg.isButtonChecked(control) != 0;
        return true;
    }
    return HandleFileDialogCommand(files_, dlg, control, notifyCode, [&] { Ok(dlg); });
}

void ImportDlgProc::Ok(platform::DialogContext& dlg) {
    // The layout is stored before the name is judged, so it stays chosen even when Accept keeps
    // the dialog open.
    const int format = dlg.curSel(id::kFormatList);
    if (format >= 0 && format < kCsvLayoutCount)
        app_.files.ImportFormat = static_cast<std::int16_t>(format);
    const std::optional<std::string> chosen = files_.Accept(dlg);
    if (!chosen) return;
    app_.files.szImportFileName = *chosen;
    dlg.endDialog(1);
}

int DoImportDlg(AppState& app) {
    return RunDialog<ImportDlgProc>(app, ImportTemplate, {});
}

}  // namespace korvane
