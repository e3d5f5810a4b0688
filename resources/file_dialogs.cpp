/*
 * Builds the open and save dialogs, applies the rules for file extensions, and runs the name field
 * and the two lists that such dialogs share. Init gives a FilePanel its directory, and Resolve
 * reads typed names against that directory, so Init comes first. OnCommand then turns list clicks
 * into text in the name field, a new listing or a wish for OK. Relist does the listing for all of
 * these paths and keeps the directory, the filter and the controls in step. The path checks only
 * answer questions; acting on a file is left to the caller.
 */
#include "resources/file_dialogs.h"

#include <utility>

#include "platform/text.h"
#include "resources/dialog_builder.h"
#include "resources/message_table.h"
#include "shell/okmessag.h"

namespace korvane::file_dialog {

namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogContext;
using platform::DialogTemplate;
using platform::Rect;
namespace notify = platform::notify;
namespace style = platform::control_style;

using dialog_builder::Label;

DialogTemplate BuildOpenTemp() {
    // The caption is set when the dialog opens: chart or template.
    DialogTemplate t{"OPENTEMP", "Open", {300, 160}, {}};
    AddFileControls(t);
    t.controls.push_back(
        {kMerge, ControlKind::CheckBox, "Merge with", Rect{204, 70, 292, 82}, 0, style::kTabStop});
    t.controls.push_back(Label("Current Chart", Rect{216, 84, 292, 92}));
    return t;
}

DialogTemplate BuildSaveTemp() {
    DialogTemplate t{"SAVETEMP", "Save", {300, 160}, {}};
    AddFileControls(t);
    return t;
}

// Returns the name to use, or nullopt when its extension is not accepted. With a default of
// ".wmf", "plan" becomes "plan.wmf" and "plan.WMF" stays as typed; "plan.csv" passes only with
// anyThreeLetters, and "plan.html" or "plan." never does.
std::optional<std::string> ApplyExtensionRule(std::string_view text, std::string_view defaultExt,
                                              bool anyThreeLetters) {
    // The cut comes before the default extension is added, so the result can be longer than
    // kTypedLimit by that extension.
    std::string typed(text.substr(0, std::min(text.size(), kTypedLimit)));
    // Only the file name is searched: a directory may have a dot in its name.
    const std::string name = platform::LastComponent(typed);
    // The last dot counts: "a.b.wmf" has the extension ".wmf".
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return typed + std::string(defaultExt);
    const std::string_view ext = std::string_view(name).substr(dot);
    // Four characters are the dot and three more.
    if (ext.size() != 4) return std::nullopt;
    if (anyThreeLetters || platform::EqualNoCase(ext, defaultExt)) return typed;
    return std::nullopt;
}

}  // namespace

// These controls leave the area right of x = 192 and below y = 46 free; the dialogs that call this
// put their own controls there or below the lists, so growing anything here can cover them.
void AddFileControls(DialogTemplate& t) {
    t.controls.push_back(Label("File &Name:", Rect{8, 6, 80, 14}));
    t.controls.push_back(
        {kFileName, ControlKind::Edit, "", Rect{8, 16, 192, 28}, kNameLimit, style::kTabStop});
    t.controls.push_back(Label("Directory:", Rect{8, 33, 46, 41}));
    t.controls.push_back({kDirectory, ControlKind::Static, "", Rect{48, 33, 292, 41}, 0, 0});
    t.controls.push_back(Label("&Files:", Rect{8, 45, 96, 53}));
    t.controls.push_back({kFileList, ControlKind::ListBox, "", Rect{8, 55, 96, 150}, 0,
                          style::kTabStop | style::kVScroll});
    t.controls.push_back(Label("&Directories:", Rect{104, 45, 192, 53}));
    t.controls.push_back({kDirList, ControlKind::ListBox, "", Rect{104, 55, 192, 150}, 0,
                          style::kTabStop | style::kVScroll});
    t.controls.push_back({kOk, ControlKind::PushButton, "Ok", Rect{240, 14, 292, 28}, 0,
                          style::kDefault | style::kTabStop});
    t.controls.push_back(
        {kCancel, ControlKind::PushButton, "Cancel", Rect{240, 32, 292, 46}, 0, style::kTabStop});
}

const DialogTemplate& OpenTempTemplate() {
    static const DialogTemplate t = BuildOpenTemp();
    return t;
}

const DialogTemplate& SaveTempTemplate() {
    static const DialogTemplate t = BuildSaveTemp();
    return t;
}

std::string_view DefaultExtension(const FileState& files) {
    // The template flag wins over the output type, and any type other than 1 or 2 counts as a
    // chart.
    if (files.bTemplate) return kTemplateExt;
    switch (files.FileOutputType) {
        case 1:
            return kMetafileExt;
        case 2:
            return kCsvExt;
        default:
            return kChartExt;
    }
}

// Takes the same cases in the same order as DefaultExtension, so that the message fits the
// extension that was asked for; change the two together.
int WrongExtensionMessage(const FileState& files) {
    if (files.bTemplate) return kMsgTemplateMustBeKtp;
    switch (files.FileOutputType) {
        case 1:
            return kMsgMustBeWmf;
        case 2:
            return kMsgMustBeCsv;
        default:
            return kMsgMustBeKv3;
    }
}

std::optional<std::string> AddFileExtn(std::string_view text, std::string_view defaultExt) {
    return ApplyExtensionRule(text, defaultExt, false);
}

// The looser rule for opening: with anyThreeLetters set, a file may carry an extension other than
// the default.
std::optional<std::string> AddOpenExtn(std::string_view text, std::string_view defaultExt,
                                       bool anyThreeLetters) {
    return ApplyExtensionRule(text, defaultExt, anyThreeLetters);
}

std::string DirEntryText(const std::string& name) {
    return "[" + name + "]";
}

// Undoes DirEntryText by taking off one pair of brackets: "[old]" gives "old", and a directory
// really named "[a]" is listed as "[[a]]" and comes back whole. Text without the pair is returned
// unchanged. The size test also keeps front and back from being called on an empty text.
std::string DirEntryName(const std::string& text) {
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']')
        return text.substr(1, text.size() - 2);
    return text;
}

std::string TrimBlanks(std::string_view text) {
    return std::string(platform::Trimmed(text));
}

FilePanel::FilePanel(AppState& app, std::string filter)
    : app_(app),
      fs_(app.sys.fileSystem ? *app.sys.fileSystem : platform::DefaultFileSystem()),
      filter_(std::move(filter)) {}

void FilePanel::Init(DialogContext& dlg) {
    dlg.limitText(kFileName, kNameLimit);
    const std::string here = fs_.currentDirectory();
    const std::string chartDir =
        app_.env.KorvaPath.empty() ? here : platform::ResolvePath(here, app_.env.KorvaPath);
    // Tries the chart directory first and the current one only if that fails. When neither can be
    // listed, the dialog still shows the current directory and the filter, so that another path
    // can be typed.
    if (!Relist(dlg, chartDir, filter_) && !Relist(dlg, here, filter_)) {
        dir_ = here;
        dlg.setItemText(kDirectory, dir_);
        dlg.setItemText(kFileName, filter_);
    }
    dlg.enableItem(kOk, true);
    dlg.setFocus(kFileName);
}

bool FilePanel::Relist(DialogContext& dlg, const std::string& dir, const std::string& filter) {
    // The listing is fetched before anything changes; on failure the directory, the filter and the
    // controls stay as they were, and the caller can try another directory or show a message.
    const std::optional<platform::DirectoryListing> listing = fs_.list(dir, filter);
    if (!listing) return false;
    dir_ = dir;
    // Init and ListDirectory pass filter_ itself here, which makes this a harmless
    // self-assignment.
    filter_ = filter;
    dlg.resetContent(kFileList);
    for (const std::string& name : listing->files) dlg.addString(kFileList, name);
    dlg.resetContent(kDirList);
    // The root has no parent to go up to.
    if (dir_ != "/") dlg.addString(kDirList, DirEntryText(".."));
    for (const std::string& name : listing->dirs) dlg.addString(kDirList, DirEntryText(name));
    dlg.setItemText(kDirectory, dir_);
    dlg.setItemText(kFileName, filter_);
    dlg.enableItem(kOk, true);
    return true;
}

bool FilePanel::ListDirectory(DialogContext& dlg, const std::string& dir) {
    return Relist(dlg, dir, filter_);
}

// Returns true when the id is one of the panel's own controls, even if there was nothing to do,
// and false to let the dialog handle it. okWanted is set only by a double click on a file, which
// the caller should treat like OK.
bool FilePanel::OnCommand(DialogContext& dlg, int id, int notifyCode, bool& okWanted) {
    okWanted = false;
    if (id == kFileName) {
        // A name of nothing but blanks counts as empty and disables OK.
        if (notifyCode == notify::kEditChange)
            dlg.enableItem(kOk, !TrimBlanks(dlg.itemText(kFileName)).empty());
        return true;
    }
    if (id == kFileList) {
        const int sel = dlg.curSel(kFileList);
        if (sel < 0) return true;
        if (notifyCode == notify::kSelChange) {
            dlg.setItemText(kFileName, dlg.itemString(kFileList, sel));
            dlg.enableItem(kOk, true);
        } else if (notifyCode == notify::kDoubleClick) {
            // The name field is not filled here; it holds what the selection change put there.
            okWanted = true;
        }
        return true;
    }
    if (id == kDirList) {
        const int sel = dlg.curSel(kDirList);
        if (sel < 0) return true;
        const std::string name = DirEntryName(dlg.itemString(kDirList, sel));
        if (notifyCode == notify::kSelChange) {
            dlg.setItemText(kFileName, name + "/" + filter_);
            dlg.enableItem(kOk, true);
        } else if (notifyCode == notify::kDoubleClick) {
            if (!ListDirectory(dlg, Resolve(name))) Refuse(dlg, kMsgInvalidPath);
        }
        return true;
    }
    return false;
}

void FilePanel::ListTyped(DialogContext& dlg, const std::string& typed) {
    std::string text = typed;
    if (!platform::HasWildcard(platform::LastComponent(text))) {
        if (!text.empty() && text.back() != '/') text += '/';
        text += filter_;
    }
    const std::string full = Resolve(text);
    const std::string dir = platform::DirectoryOf(full);
    const std::string filter = platform::LastComponent(full);
    // Wildcards may stand only in the last component; a pattern in the directory part is refused.
    if (dir.empty() || platform::HasWildcard(dir) || !Relist(dlg, dir, filter))
        Refuse(dlg, kMsgInvalidPath);
}

std::string FilePanel::Resolve(std::string_view typed) const {
    return platform::ResolvePath(dir_, typed);
}

// Returns the path as given if that file exists, else the first file whose name differs only in
// case, else an empty string.
std::string FilePanel::ExistingFile(const std::string& path) const {
    if (fs_.isFile(path)) return path;
    const std::string name = platform::LastComponent(path);
    // The name is about to serve as a filter, so a wildcard in it would match some unrelated file.
    if (name.empty() || platform::HasWildcard(name)) return {};
    // The name as a filter matches the files of that name in any case.
    const std::string dir = platform::DirectoryOf(path);
    const std::optional<platform::DirectoryListing> listing = fs_.list(dir, name);
    if (!listing || listing->files.empty()) return {};
    return platform::ResolvePath(dir, listing->files.front());
}

// Asks whether a file could be written there: the directory must exist and the path must not be a
// directory itself. A file that already exists passes too, so a question about overwriting belongs
// to the caller.
bool FilePanel::IsValidNewFile(const std::string& path) const {
    const std::string name = platform::LastComponent(path);
    if (name.empty() || name == "." || name == ".." || platform::HasWildcard(name)) return false;
    return fs_.isDirectory(platform::DirectoryOf(path)) && !fs_.isDirectory(path);
}

// Focus goes back to the name field after the message, ready for a correction; the typed text is
// left as it is.
void FilePanel::Refuse(DialogContext& dlg, int message) {
    ShowMessage(app_, message, kPlainMessage);
    dlg.setFocus(kFileName);
}

}  // namespace korvane::file_dialog
