#pragma once
// The import dialog "IMPORT" ("Import CSV File"): the file to import, the layout it is read in
// and the options of the BASIC reader. The check boxes change the options at once; "Ok" stores
// the chosen layout in ImportFormat and, when the name names a file, its full path in
// szImportFileName.
#include "files/csv_file_dialog.h"
#include "platform/dialogs.h"
#include "shell/app_state.h"

namespace korvane {

class ImportDlgProc : public platform::DialogProc {
  public:
    explicit ImportDlgProc(AppState& app);
    bool onInit(platform::DialogContext& dlg) override;
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override;

  private:
    void Ok(platform::DialogContext& dlg);

    AppState& app_;
    CsvFileDialog files_;
};

// Runs the import dialog: 1 when a file was chosen, 0 when cancelled, -1 when the dialog could
// not be shown.
int DoImportDlg(AppState& app);

}  // namespace korvane
