#pragma once
// The chart and template file dialogs: "OPENTEMP" (open a chart or a template, with the
// merge check box) and "SAVETEMP" (save one), their controls, the extension rules of their
// name field, and the part both share: the name field, the listed directory with its file
// list and directory list, and the filter.
//
// - Selecting a file copies its name into the name field; double-clicking it is "Ok".
// - Selecting a directory puts it, followed by the filter, into the name field;
//   double-clicking it lists that directory.
// - "Ok" is enabled only while the name field holds text.
// - A directory or a filter typed into the name field is listed and its filter becomes the
//   dialog's; one that can't be listed shows "Invalid file or path name".
#include <optional>
#include <string>
#include <string_view>

#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "shell/app_state.h"

namespace korvane::file_dialog {

inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kFileList = 200;
inline constexpr int kDirectory = 201;  // the listed directory
inline constexpr int kDirList = 202;    // the parent, then the subdirectories
inline constexpr int kFileName = 203;
inline constexpr int kMerge = 204;  // "Merge with" (open dialog only)
inline constexpr int kNameLimit = 80;
inline constexpr std::size_t kTypedLimit = 100;  // the extension rules read this much

// Default extensions by kind.
inline constexpr std::string_view kChartExt = ".KV3";
inline constexpr std::string_view kTemplateExt = ".KTP";
inline constexpr std::string_view kMetafileExt = ".WMF";
inline constexpr std::string_view kCsvExt = ".CSV";

// Starting filters: charts of every version (".KV3" and the older ".KVN"), templates.
inline constexpr std::string_view kChartFilter = "*.kv?";
inline constexpr std::string_view kTemplateFilter = "*.ktp";
inline constexpr std::string_view kSaveChartFilter = "*.kv3";

const platform::DialogTemplate& OpenTempTemplate();
const platform::DialogTemplate& SaveTempTemplate();

// The controls every file dialog has, these and the CSV ones: the name field, the listed
// directory, the two lists, Ok and Cancel.
void AddFileControls(platform::DialogTemplate& t);

// The default extension of the save dialog's name checks: ".KTP" for a template (bTemplate),
// else by FileOutputType ".KV3", ".WMF" or ".CSV".
std::string_view DefaultExtension(const FileState& files);

// The message of a refused extension for the same kinds: 32 for a template, 85 for a chart,
// 34 for a metafile, 33 for a CSV file.
int WrongExtensionMessage(const FileState& files);

// The save dialog's extension rule. The typed text (its first 100 characters) is searched
// from its end for the last "." of its file name: none, and the default extension is added;
// a "." followed by exactly three characters is accepted when those equal the default
// extension without regard to case; anything else is refused (nullopt).
std::optional<std::string> AddFileExtn(std::string_view text, std::string_view defaultExt);

// The open dialog's rule: the same, except that with `anyThreeLetters` (charts and imports)
// any three characters after the last "." are accepted.
std::optional<std::string> AddOpenExtn(std::string_view text, std::string_view defaultExt,
                                       bool anyThreeLetters);

// The text a directory list shows for a subdirectory ("[name]"; the parent is "[..]"), and
// the name back from such a text.
std::string DirEntryText(const std::string& name);
std::string DirEntryName(const std::string& text);

// The text without leading and trailing blanks.
std::string TrimBlanks(std::string_view text);

// The name field, the two lists and the listed directory of one visit of a file dialog.
class FilePanel {
  public:
    FilePanel(AppState& app, std::string filter);

    // Lists the chart directory (the program's directory when that can't be listed), puts
    // the filter into the name field and gives it the focus.
    void Init(platform::DialogContext& dlg);

    // The lists' and the name field's notifications; true when handled. okWanted is set when
    // the notification means "Ok" (a double-clicked file).
    bool OnCommand(platform::DialogContext& dlg, int id, int notifyCode, bool& okWanted);

    // A directory or a filter typed into the name field: without a wildcard, the text is a
    // directory and the filter is added. Lists it, or shows message 35 and keeps the list.
    void ListTyped(platform::DialogContext& dlg, const std::string& typed);

    // Lists `dir` under the current filter; false (and nothing changed) when it can't be.
    bool ListDirectory(platform::DialogContext& dlg, const std::string& dir);

    // A typed name as a full path, taken relative to the listed directory.
    std::string Resolve(std::string_view typed) const;

    // The file a path names: the path itself when it is a file, else a file of its
    // directory whose name differs only in case; "" when there is none.
    std::string ExistingFile(const std::string& path) const;

    // Whether a file could be made under this path: its directory exists and its last
    // component is a plain name that is no directory.
    bool IsValidNewFile(const std::string& path) const;

    // Shows a numbered message and gives the name field the focus again.
    void Refuse(platform::DialogContext& dlg, int message);

    const std::string& directory() const { return dir_; }
    const std::string& filter() const { return filter_; }
    platform::FileSystem& fileSystem() const { return fs_; }

  private:
    bool Relist(platform::DialogContext& dlg, const std::string& dir, const std::string& filter);

    AppState& app_;
    platform::FileSystem& fs_;
    std::string filter_;
    std::string dir_;
};

}  // namespace korvane::file_dialog
