#pragma once
// The metafile export's dialog "EXPTEMP" ("Export Windows Metafile"): the file name, the files
// and directories of the listed directory, "Ok" and "Cancel", as in the CSV export dialog
// without its layout list. Names get the extension ".WMF"; another one shows message 34
// "Must have file type of WMF for metafiles".
#include <string>

#include "platform/dialogs.h"
#include "shell/app_state.h"

namespace korvane {

inline constexpr std::int16_t kMetafileOutput = 1;  // FileOutputType of a metafile export

const platform::DialogTemplate& ExportMetafileTemplate();

// Runs "EXPTEMP": 1 with the chosen full path in `chosen`, 0 when cancelled, -1 when the
// dialog could not be shown.
int DoMetafileExportDlg(AppState& app, std::string& chosen);

// The dialog, then for an existing file the question "Replace existing " and the path (Yes
// and No, No the default). 1 with the path to write, 0 when cancelled or not to be replaced.
int ChooseMetafileExportFile(AppState& app, std::string& chosen);

}  // namespace korvane
