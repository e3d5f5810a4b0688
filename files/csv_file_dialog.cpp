#include "files/csv_file_dialog.h"

#include <utility>

#include "files/csv_file_list.h"
#include "resources/csv_dialogs.h"
#include "shell/okmessag.h"

namespace korvane {

namespace {

constexpr int kMsgInvalidPath = 35;  // "Invalid file or path name"

namespace id = csv_dialog;
using platform::DialogContext;
namespace notify = platform::notify;

}  // namespace

std::string DirEntryText(const std::string& name) {
    return "[" + name + "]";
}

std::string DirEntryName(const std::string& text) {
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']')
        return text.substr(1, text.size() - 2);
    return text;
}

CsvFileDialog::CsvFileDialog(AppState& app, Kind kind, std::string filter, std::string defaultExt,
                             int wrongExtMessage)
    : app_(app),
      kind_(kind),
      filter_(std::move(filter)),
      defaultExt_(std::move(defaultExt)),
      wrongExtMessage_(wrongExtMessage) {}

void CsvFileDialog::Init(DialogContext& dlg) {
    dlg.limitText(id::kFileName, id::kNameLimit);
    const std::string start = app_.env.KorvaPath.empty() ? CurrentDirectory() : app_.env.KorvaPath;
    if (!Relist(dlg, ResolveTypedPath(CurrentDirectory(), start), filter_)) {
        // A chart directory that cannot be listed still starts the dialog there.
        dir_ = ResolveTypedPath(CurrentDirectory(), start);
        dlg.setItemText(id::kDirectory, dir_);
        dlg.setItemText(id::kFileName, filter_);
    }
    dlg.enableItem(id::kOk, true);
    dlg.setFocus(id::kFileName);
}

bool CsvFileDialog::Relist(DialogContext& dlg, const std::string& dir, const std::string& filter) {
    const std::optional<DirListing> listing = ListDirectory(dir, filter);
    if (!listing) return false;
    dir_ = dir;
    filter_ = filter;
    dlg.resetContent(id::kFileList);
    for (const std::string& name : listing->files) dlg.addString(id::kFileList, name);
    dlg.resetContent(id::kDirList);
    if (dir_ != "/") dlg.addString(id::kDirList, DirEntryText(".."));
    for (const std::string& name : listing->dirs) dlg.addString(id::kDirList, DirEntryText(name));
    dlg.setItemText(id::kDirectory, dir_);
    dlg.setItemText(id::kFileName, filter_);
    dlg.enableItem(id::kOk, true);
    return true;
}

bool CsvFileDialog::OnCommand(DialogContext& dlg, int control, int notifyCode, bool& okWanted) {
    okWanted = false;
    if (control == id::kFileName && notifyCode == notify::kEditChange) {
        dlg.enableItem(id::kOk, !TrimBlanks(dlg.itemText(id::kFileName)).empty());
        return true;
    }
    if (control == id::kFileList) {
        const int sel = dlg.curSel(id::kFileList);
        if (sel < 0) return true;
        if (notifyCode == notify::kSelChange) {
            dlg.setItemText(id::kFileName, dlg.itemString(id::kFileList, sel));
            dlg.enableItem(id::kOk, true);
        } else if (notifyCode == notify::kDoubleClick) {
            okWanted = true;
        }
        return true;
    }
    if (control == id::kDirList) {
        const int sel = dlg.curSel(id::kDirList);
        if (sel < 0) return true;
        const std::string name = DirEntryName(dlg.itemString(id::kDirList, sel));
        if (notifyCode == notify::kSelChange) {
            dlg.setItemText(id::kFileName, name + "/" + filter_);
            dlg.enableItem(id::kOk, true);
        } else if (notifyCode == notify::kDoubleClick) {
            if (!Relist(dlg, ResolveTypedPath(dir_, name), filter_)) Refuse(dlg, kMsgInvalidPath);
        }
        return true;
    }
    return false;
}

void CsvFileDialog::Refuse(DialogContext& dlg, int message) {
    ShowMessage(app_, message, kPlainMessage);
    dlg.setFocus(id::kFileName);
}

// A directory or a filter typed into the name field: its directory is listed under its
// filter, which becomes the dialog's filter.
std::optional<std::string> CsvFileDialog::ListTyped(DialogContext& dlg, const std::string& typed) {
    std::string text = typed;
    if (!HasWildcard(LastComponent(text))) {
        if (!text.empty() && text.back() != '/') text += '/';
        text += filter_;
    }
    const std::string full = ResolveTypedPath(dir_, text);
    const std::string dir = DirectoryPart(full);
    const std::string filter = LastComponent(full);
    if (HasWildcard(dir) || !Relist(dlg, dir, filter)) Refuse(dlg, kMsgInvalidPath);
    return std::nullopt;
}

std::optional<std::string> CsvFileDialog::Accept(DialogContext& dlg) {
    const std::string typed = TrimBlanks(dlg.itemText(id::kFileName));
    if (typed.empty()) return std::nullopt;

    // A directory is listed before any extension is given to its name.
    const std::string asTyped = ResolveTypedPath(dir_, typed);
    if (!HasWildcard(typed) && IsExistingDirectory(asTyped)) {
        if (!Relist(dlg, asTyped, filter_)) Refuse(dlg, kMsgInvalidPath);
        return std::nullopt;
    }

    const std::optional<std::string> named =
        kind_ == Kind::Open ? AddOpenExtn(typed, defaultExt_) : AddExtn(typed, defaultExt_);
    if (!named) {
        Refuse(dlg, wrongExtMessage_);
        return std::nullopt;
    }
    if (HasWildcard(*named)) return ListTyped(dlg, *named);

    const std::string full = FindFileIgnoringCase(ResolveTypedPath(dir_, *named));
    if (IsExistingFile(full)) return full;
    if (kind_ == Kind::Export) {
        if (IsValidNewFilePath(full)) return full;
        Refuse(dlg, kMsgInvalidPath);
        return std::nullopt;
    }
    return ListTyped(dlg, typed);
}

}  // namespace korvane
