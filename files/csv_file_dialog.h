#pragma once
// What the import and export dialogs share: the name field (203), the listed directory (201)
// with its file list (200) and directory list (202), and what a name typed before "Ok" means.
//
// - Selecting a file copies its name into the name field; double-clicking it is "Ok".
// - Selecting a directory puts it, followed by the filter, into the name field;
//   double-clicking it lists that directory.
// - "Ok" is enabled only while the name field holds text.
// - On "Ok" the name is trimmed. An existing directory is listed. Otherwise the extension
//   rule applies (the open rule or the export rule); a refused extension shows its message.
//   A name without wildcards that names a file (or, for an export, a new file in an existing
//   directory) is the choice. Anything else is a directory or a filter to list; a listing that
//   fails shows "Invalid file or path name".
#include <optional>
#include <string>

#include "platform/dialogs.h"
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

    const std::string& directory() const { return dir_; }
    const std::string& filter() const { return filter_; }

  private:
    bool Relist(platform::DialogContext& dlg, const std::string& dir, const std::string& filter);
    std::optional<std::string> ListTyped(platform::DialogContext& dlg, const std::string& typed);
    void Refuse(platform::DialogContext& dlg, int message);

    AppState& app_;
    Kind kind_;
    std::string filter_;
    std::string defaultExt_;
    int wrongExtMessage_;
    std::string dir_;
};

// The text a directory list shows for a subdirectory ("[name]"; the parent is "[..]"), and
// the name back from such a text.
std::string DirEntryText(const std::string& name);
std::string DirEntryName(const std::string& text);

}  // namespace korvane
