#pragma once
// What the CSV import and export dialogs (and the metafile export's) share, on top of the file
// dialogs' panel: the name field (203), the listed directory (201) with its file list (200) and
// directory list (202), and what a name typed before "Ok" means.
//
// On "Ok" the name is trimmed. An existing directory is listed. Otherwise the extension rule
// applies: the open rule (any three-letter extension) or the export rule (only the default
// extension); a name without one gets the default extension, a refused one shows its message.
// A name without wildcards that names a file (in any case) or, for an export, a new file in
// an existing directory is the choice. Anything else is a directory or a filter to list; one
// that can't be listed shows "Invalid file or path name".
#include <optional>
#include <string>

#include "platform/dialogs.h"
#include "resources/file_dialogs.h"
#include "shell/app_state.h"

namespace korvane {

class CsvFileDialog {
  public:
    enum class Kind {
        Open,    // the file must exist; any three-letter extension is accepted
        Export,  // a new file may be named; only the default extension is accepted
    };
    // filter: the starting filter ("*.csv"); defaultExt: given to names without an extension
    // (".CSV"); wrongExtMessage: the message number of a refused extension.
    CsvFileDialog(AppState& app, Kind kind, std::string filter, std::string defaultExt,
                  int wrongExtMessage);

    // Lists the chart directory and puts the filter into the name field.
    void Init(platform::DialogContext& dlg);

    // The lists' and the name field's notifications. Returns true when handled; okWanted is set
    // when the notification means "Ok" (a double-clicked file).
    bool OnCommand(platform::DialogContext& dlg, int id, int notifyCode, bool& okWanted);

    // What "Ok" makes of the typed name: the chosen file's full path, or nullopt when the
    // dialog stays open (a listing, a refused name).
    std::optional<std::string> Accept(platform::DialogContext& dlg);

    const std::string& directory() const { return panel_.directory(); }
    const std::string& filter() const { return panel_.filter(); }

  private:
    Kind kind_;
    std::string defaultExt_;
    int wrongExtMessage_;
    file_dialog::FilePanel panel_;
};

}  // namespace korvane
