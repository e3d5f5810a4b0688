#pragma once
// The CSV export: the File menu's "Export" / "&CSV File..." and the same export without its
// dialog for the command line. The export writes lines 0 to the last used line in one of the
// layouts BASIC, BASIC+OPT COL1, BASIC+OPT COL1&2 and EXPANDED. The file is replaced only
// once the whole new content is written, so a failed export leaves the old file as it was.
#include <string>

#include "files/csv_layout.h"
#include "platform/atomic_write.h"
#include "shell/app_state.h"

namespace korvane {

// Writes the chart to `path` in the layout, replacing a file of that name without asking.
// 1 on success; 0 for PROJECT-CSV (never written) and when the file could not be written:
// message 30 "Unanticipated File Error" when it could not be created, 29 "File Problem.
// Possibly insufficient disk space" when an existing file could not be replaced or the
// writing failed. `wrap` lets a test put a failing sink under the writing.
int ExportCsvFile(AppState& app, const std::string& path, CsvLayout layout,
                  const platform::SinkWrapper& wrap = {});

// Runs the export dialog, asks before replacing an existing file ("Replace existing " and the
// path; No ends) and writes the chosen layout (ExportFormat). 1 when written, 0 when cancelled,
// refused or failed.
int ExportFile(AppState& app);

// Menu command 110: FileOutputType 2 (the name checks want ".CSV"), then ExportFile.
int RunExportCommand(AppState& app);

}  // namespace korvane
