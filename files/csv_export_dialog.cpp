/*
 * Runs the dialog that picks a CSV export's file and layout. The file controls belong to the
 * CsvFileDialog member, while this class adds the layout list and ends the dialog with 1 once a
 * name is accepted. The list position itself is the value kept in ExportFormat, so the order of
 * the names matters.
 */
#include "files/csv_export_dialog.h"

#include <optional>

#include "files/csv_dialog_commands.h"
#include "files/csv_layout.h"
#include "resources/csv_dialogs.h"
#include "resources/message_table.h"
#include "shell/dialog_run.h"

namespace korvane {

namespace {

constexpr const char* kCsvFilter = "*.csv";

namespace id = csv_dialog;

}  // namespace

FileExportDlgProc::FileExportDlgProc(AppState& app, std::string& chosen)
    : app_(app),
      chosen_(chosen),
      files_(app, CsvFileDialog::Kind::Export, kCsvFilter, std::string(file_dialog::kCsvExt),
             kMsgMustBeCsv) {}

bool FileExportDlgProc::onInit(platform::DialogContext& dlg) {
    files_.Init(dlg);
    dlg.resetContent(id::kFormatList);
    for (std::string_view name : kExportFormatNames)
        dlg.addString(id::kFormatList, std::string(name));
    const int format = app_.files.ExportFormat;
    // A stored layout outside the list selects the first entry.
    dlg.setCurSel(id::kFormatList, format >= 0 && format < kCsvExportLayoutCount ? format : 0);
    return true;
}

bool FileExportDlgProc::onCommand(platform::DialogContext& dlg, int control, int notifyCode) {
    return HandleFileDialogCommand(files_, dlg, control, notifyCode, [&] { Ok(dlg); });
}

void FileExportDlgProc::Ok(platform::DialogContext& dlg) {
    const int format = dlg.curSel(id::kFormatList);
    // Stored before the name is checked, so the choice of layout survives a refused name or a
    // later Cancel.
    if (format >= 0 && format < kCsvExportLayoutCount)
        app_.files.ExportFormat = static_cast<std::int16_t>(format);
    const std::optional<std::string> chosen = files_.Accept(dlg);
    // Without an accepted name the dialog stays open.
    if (!chosen) return;
    chosen_ = *chosen;
    dlg.endDialog(1);
}

int DoExportDlg(AppState& app, std::string& chosen) {
    return RunDialog<FileExportDlgProc>(app, ExportCsvTemplate, {}, chosen);
}

}  // namespace korvane
