/*
 * Turns what was typed or clicked in a file dialog into one path, with the panel holding the
 * listed directory and the filter. Init fills the panel and OnCommand passes notifications to it;
 * once one of them means "Ok", the owner calls Accept. Accept returns a path only when a file was
 * chosen, so nullopt tells the owner to keep the dialog open.
 */
#include "files/csv_file_dialog.h"

#include <utility>

#include "platform/file_system.h"
#include "resources/message_table.h"

namespace korvane {

namespace fd = file_dialog;

CsvFileDialog::CsvFileDialog(AppState& app, Kind kind, std::string filter, std::string defaultExt,
                             int wrongExtMessage)
    : kind_(kind),
      defaultExt_(std::move(defaultExt)),
      wrongExtMessage_(wrongExtMessage),
      panel_(app, std::move(filter)) {}

void CsvFileDialog::Init(platform::DialogContext& dlg) {
    panel_.Init(dlg);
}

bool CsvFileDialog::OnCommand(platform::DialogContext& dlg, int control, int notifyCode,
                              bool& okWanted) {
    return panel_.OnCommand(dlg, control, notifyCode, okWanted);
}

std::optional<std::string> CsvFileDialog::Accept(platform::DialogContext& dlg) {
    const std::string typed = fd::TrimBlanks(dlg.itemText(fd::kFileName));
    if (typed.empty()) return std::nullopt;

    // A directory is listed before any extension is given to its name.
    if (!platform::HasWildcard(typed) && panel_.fileSystem().isDirectory(panel_.Resolve(typed))) {
        if (!panel_.ListDirectory(dlg, panel_.Resolve(typed))) panel_.Refuse(dlg, kMsgInvalidPath);
        return std::nullopt;
    }

    // With ".CSV" as the default, "plan.txt" passes for Open and is refused for Export.
    const std::optional<std::string> named = kind_ == Kind::Open
                                                 ? fd::AddOpenExtn(typed, defaultExt_, true)
                                                 : fd::AddFileExtn(typed, defaultExt_);
    if (!named) {
        panel_.Refuse(dlg, wrongExtMessage_);
        return std::nullopt;
    }
    if (!platform::HasWildcard(*named)) {
        const std::string full = panel_.Resolve(*named);
        const std::string file = panel_.ExistingFile(full);
        if (!file.empty()) return file;
        // An Open name that matched no file falls through to ListTyped, which takes it as a
        // directory or filter.
        if (kind_ == Kind::Export) {
            if (panel_.IsValidNewFile(full)) return full;
            panel_.Refuse(dlg, kMsgInvalidPath);
            return std::nullopt;
        }
    }
    panel_.ListTyped(dlg, *named);
    return std::nullopt;
}

}  // namespace korvane
