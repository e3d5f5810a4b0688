#pragma once
// The export dialog "EXPCSV" ("Export Comma Delimited (CSV) File"): the file to write and the
// layout, from the list "CSV Options". "Ok" stores the layout in ExportFormat and, for a name
// with the extension ".CSV" (given to a name without one) that names a file or a new file in
// an existing directory, hands back its full path.
#include <string>

#include "files/csv_file_dialog.h"
#include "platform/dialogs.h"
#include "shell/app_state.h"

namespace korvane {

class FileExportDlgProc : public platform::DialogProc {
  public:
    FileExportDlgProc(AppState& app, std::string& chosen);
    bool onInit(platform::DialogContext& dlg) override;
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override;

  private:
    void Ok(platform::DialogContext& dlg);

    AppState& app_;
    std::string& chosen_;
    CsvFileDialog files_;
};

// Runs the export dialog: 1 with the chosen full path in `chosen`, 0 when cancelled, -1 when
// the dialog could not be shown.
int DoExportDlg(AppState& app, std::string& chosen);

}  // namespace korvane
