#pragma once
// The CSV import: the File menu's "&Import..." and the same import without its dialog for the
// command line. An import replaces the chart's title lines, span and task lines with those of
// a comma-separated file; the format, the free-form text and the settings stay, and so do the
// chart's file name and template. After an import the chart counts as unchanged (bNeedSave
// clear), nothing is selected and the view is back at the top of page 1.
#include <string>

#include "files/csv_layout.h"
#include "shell/app_state.h"
#include "shell/checksave.h"

namespace korvane {

// Imports the file at `path` in the layout with the options: 1 when the whole file was read,
// 0 when it could not be opened (message 46 "Can not open file"; the chart stays as it was)
// or the reading stopped early (what was read stays; see ImportCsvStream for the messages).
// The line count is padded to whole pages afterwards.
int ImportCsvFile(AppState& app, const std::string& path, CsvLayout layout,
                  const CsvImportOptions& options);

// Offers to save the chart (Cancel ends with 0), runs the import dialog and imports the chosen
// file in the chosen layout with the dialog's options. Cancelling the dialog leaves the chart
// and its changed flag as they were. Returns the import's result (0 when nothing was read).
int ImportKvnFile(AppState& app, ChartSaver& saver);

// Menu command 111 after the typed text was taken over: ImportKvnFile, then the line count
// padded to whole pages (PackLines(1)) and bTemplate cleared.
int RunImportCommand(AppState& app, ChartSaver& saver);

}  // namespace korvane
