#pragma once
// The name typed into the Open and Save As dialogs, as both take it when OK is chosen.
#include <optional>
#include <string>

#include "platform/dialogs.h"
#include "resources/file_dialogs.h"

namespace korvane {

// The file name typed, without its surrounding blanks. Nothing when it is empty, or when it
// names a directory without wildcards: that directory is then listed (or "Invalid file or
// path name" shown when it cannot be), and the dialog stays open.
std::optional<std::string> TypedFileName(file_dialog::FilePanel& panel,
                                         platform::DialogContext& dlg);

}  // namespace korvane
