#pragma once
// Copying one source list: disk by disk, each entry with the progress dialog's status line,
// the disk dialog when a file or its directory is not found, and the error dialog for any
// other failure.
#include <vector>

#include "install/copy_list.h"
#include "install/installer.h"

namespace korvane::install {

// False when the installation is to end: the user cancelled (disk dialog, exit question)
// or chose Exit, or a destination directory could not be made.
bool CopySourceList(InstallState& state, const std::vector<CopyEntry>& entries);

}  // namespace korvane::install
