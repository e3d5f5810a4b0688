#pragma once
// Saving a chart or a template: the save dialog "SAVETEMP" and the write of the chart file or
// the template file it chooses.
#include <optional>
#include <string>

#include "platform/dialogs.h"
#include "resources/file_dialogs.h"
#include "shell/app_state.h"

namespace korvane {

// The dialog procedure of "SAVETEMP". Caption "Save Template File" (bTemplate) or "Save
// Schedule File". "Ok" gives a name without an extension the default one (".KTP", ".KV3");
// another extension shows message 32 or 85 and keeps the dialog open. A name that is an
// existing file, or under which a new file can be made, is the choice; a directory or a
// filter is listed; any other name beeps and keeps the dialog open.
class SaveDlgProc : public platform::DialogProc {
  public:
    explicit SaveDlgProc(AppState& app);

    bool onInit(platform::DialogContext& dlg) override;
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override;

    const std::string& chosen() const { return chosen_; }

  private:
    void Accept(platform::DialogContext& dlg);
    void Beep();

    AppState& app_;
    file_dialog::FilePanel panel_;
    std::string chosen_;
};

// Runs the save dialog for the chart or, with bTemplate set, the template; the chosen full
// path, or nullopt when it was cancelled or could not be shown.
std::optional<std::string> DoFileSaveDlg(AppState& app);

// Where a named template is written: TemplateName when it holds a directory; a bare file
// name (as a chart file names its template) is looked for where a chart's template is looked
// for (the current directory, then the chart directory), and is written to the chart
// directory when it is found in neither.
std::string TemplateSavePath(const AppState& app);

// Writes the chart or, with bTemplate set, the template. Without `ask`, a named chart goes to
// kvnFileName and a named template to TemplateSavePath; otherwise (or when unnamed) the save
// dialog chooses the file. An existing chart file chosen in the dialog is replaced only after
// "Replace existing <path>" is answered Yes; a template is replaced without a question.
// 1 when the file was written: a name chosen in the dialog then becomes kvnFileName, or
// TemplateName with bNamedTemplate set. 0 when cancelled, refused or failed (a failed write
// has shown message 29): names and files stay as they were. Sets FileOutputType to 0; after a
// chart write the line count is whole pages again.
int WriteFile(AppState& app, bool ask);

}  // namespace korvane
