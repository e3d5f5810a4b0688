#include "files/file_name_typed.h"

#include "platform/paths.h"
#include "resources/message_table.h"

namespace korvane {

namespace fd = file_dialog;

std::optional<std::string> TypedFileName(fd::FilePanel& panel, platform::DialogContext& dlg) {
    std::string typed = fd::TrimBlanks(dlg.itemText(fd::kFileName));
    if (typed.empty()) return std::nullopt;

    // A directory is listed before any extension is given to its name.
    if (!platform::HasWildcard(typed) && panel.fileSystem().isDirectory(panel.Resolve(typed))) {
        if (!panel.ListDirectory(dlg, panel.Resolve(typed))) panel.Refuse(dlg, kMsgInvalidPath);
        return std::nullopt;
    }
    return typed;
}

}  // namespace korvane
