#pragma once
// Opening a chart or a template: the open dialog "OPENTEMP" and the read of the chosen file.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/dialogs.h"
#include "resources/file_dialogs.h"
#include "shell/app_state.h"

namespace korvane {

// Which open dialog is wanted (FileType).
inline constexpr int kFileTypeChart = 0;
inline constexpr int kFileTypeTemplate = 1;
inline constexpr int kFileTypeImport = 2;

// The dialog procedure of "OPENTEMP" for a chart or a template. The merge check box sets
// bMergeChart (cleared when the dialog opens); it is hidden for templates. "Ok" checks the
// extension (a refused one shows message 85, or 32 for templates, and the dialog stays open),
// then takes an existing file as the choice, or lists the directory or filter typed.
class OpenDlgProc : public platform::DialogProc {
  public:
    OpenDlgProc(AppState& app, int fileType);

    bool onInit(platform::DialogContext& dlg) override;
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override;

    // The full path of the file chosen; "" until "Ok" took one.
    const std::string& chosen() const { return chosen_; }

  private:
    void Accept(platform::DialogContext& dlg);

    AppState& app_;
    int fileType_;
    file_dialog::FilePanel panel_;
    std::string chosen_;
};

// Runs the open dialog for a chart or a template; the chosen file's full path, or nullopt
// when it was cancelled or could not be shown. Names nothing in the file state: the caller
// takes the path over once the file has been read.
std::optional<std::string> DoFileOpenDlg(AppState& app, int fileType);

// Reads a chart or a template (by fileType). With `ask` the open dialog chooses the file
// (cancel: 0); else kvnFileName or TemplateName names it. A chart is merged into the current
// one when the dialog's merge box was checked. A file that can't be opened shows message 46
// "Can not open file". Results:
//   1  the file was read: it becomes kvnFileName (TemplateName, with bNamedTemplate, for a
//      template); a merged chart keeps its own name, so that saving it never replaces the
//      file merged in;
//   0  nothing was read; names and chart are as they were;
//  -1  a chart read in part (its reader failed and said so): the chart holds what was read
//      and takes no name, so that no save can replace the damaged file with part of it.
int ReadFile(AppState& app, int fileType, bool ask);

}  // namespace korvane
