#pragma once
// The About box, "ABOUTBOX": the program icon, the name and version, the revision.
#include "platform/dialogs.h"

namespace korvane {

namespace about_dialog {
inline constexpr int kOk = 1;
}  // namespace about_dialog

const platform::DialogTemplate& AboutDialogTemplate();

}  // namespace korvane
