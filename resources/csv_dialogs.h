#pragma once
// The dialogs of the CSV import and export: a file name, the files and directories of the
// listed directory, and the layout to read or write.
#include <array>
#include <string_view>

#include "platform/dialogs.h"
#include "resources/file_dialogs.h"

namespace korvane {

// Control numbers of "IMPORT" and "EXPCSV": the file controls are those of the file dialogs.
namespace csv_dialog {
inline constexpr int kOk = file_dialog::kOk;
inline constexpr int kCancel = file_dialog::kCancel;
inline constexpr int kFileList = file_dialog::kFileList;
inline constexpr int kDirectory = file_dialog::kDirectory;  // the listed directory
inline constexpr int kDirList = file_dialog::kDirList;      // subdirectories, the parent first
inline constexpr int kFileName = file_dialog::kFileName;
inline constexpr int kFormatList = 205;  // "Format:" (import), "CSV Options" (export)
inline constexpr int kAutoConn = 206;
inline constexpr int kAltSymT1 = 207;
inline constexpr int kAltSymT2 = 208;
inline constexpr int kOptCol1 = 209;
inline constexpr int kOptCol2 = 210;
inline constexpr int kNameLimit = file_dialog::kNameLimit;
}  // namespace csv_dialog

// The layout names of the two format lists, in the order of ImportFormat and ExportFormat.
inline constexpr std::array<std::string_view, 5> kImportFormatNames = {
    "BASIC", "BASIC+Opt Col 1", "BASIC+Opt Col 1&2", "EXPANDED", "PROJECT-CSV"};
inline constexpr std::array<std::string_view, 4> kExportFormatNames = {
    "BASIC", "BASIC+OPT COL1", "BASIC+OPT COL1&2", "EXPANDED"};

// "Import CSV File": name, file and directory lists, the "Format:" list and the group
// "Options for BASIC Format" with its five check boxes.
const platform::DialogTemplate& ImportTemplate();

// "Export Comma Delimited (CSV) File": name, file and directory lists and the "CSV Options"
// list of layouts.
const platform::DialogTemplate& ExportCsvTemplate();

}  // namespace korvane
