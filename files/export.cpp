/*
 * Turns the chart into CSV text in memory and then writes that text to a file. The menu path
 * settles name, layout and replacement with the user, while the direct path asks nothing; both end
 * in the same writing routine. A cancelled or refused export returns before PackLines is called.
 */
#include "files/export.h"

#include "files/confirm_replace.h"
#include "files/csv_export_dialog.h"
#include "files/csv_export_writer.h"
#include "files/wait_cursor.h"
#include "resources/message_table.h"
#include "shell/okmessag.h"
#include "shell/packline.h"

namespace korvane {

namespace {

constexpr std::int16_t kCsvOutput = 2;  // FileOutputType of a CSV export

int WriteExport(AppState& app, const std::string& path, CsvLayout layout,
                const platform::SinkWrapper& wrap) {
    // Taken before the file is opened, because it picks the message when opening fails.
    const bool replacing = PathExists(path);
    WaitCursor wait(app);
    // Failures below set the result instead of returning, so the closing PackLines call is still
    // reached.
    PackLines(app, 0);
    const std::string text = CsvExportText(app, layout);

    int result = 1;
    platform::AtomicFile file(path, wrap);
    if (!file.Open()) {
        ShowMessage(app, replacing ? kMsgFileProblem : kMsgUnanticipatedFileError, kStopMessage);
        result = 0;
    } else if (!file.Write(text) || !file.Commit()) {
        ShowMessage(app, kMsgFileProblem, kStopMessage);
        result = 0;
    }
    PackLines(app, 1);
    return result;
}

}  // namespace

int ExportCsvFile(AppState& app, const std::string& path, CsvLayout layout,
                  const platform::SinkWrapper& wrap) {
    if (layout == CsvLayout::ProjectCsv) return 0;
    return WriteExport(app, path, layout, wrap);
}

int ExportFile(AppState& app) {
    std::string path;
    const int chosen = DoExportDlg(app, path);
    if (chosen < 0) MemoryErrMsg(app);
    if (chosen != 1) return 0;
    if (PathExists(path) && !ConfirmReplace(app, path)) return 0;
    const int format = app.files.ExportFormat;
    // Number 4, PROJECT-CSV, would pass the range check in CsvLayoutFromIndex; the tighter bound
    // here turns it into BASIC.
    const CsvLayout layout = format >= 0 && format < kCsvExportLayoutCount
                                 ? CsvLayoutFromIndex(format)
                                 : CsvLayout::Basic;
    return WriteExport(app, path, layout, {});
}

int RunExportCommand(AppState& app) {
    app.files.FileOutputType = kCsvOutput;
    return ExportFile(app);
}

}  // namespace korvane
