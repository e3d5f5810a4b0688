/*
 * Replaces the chart's lines with those of a CSV file, given by path or chosen in the import
 * dialog. Both ways clear the selection and scroll to the top, then meet in ReadImportFile, which
 * opens the file and hands the stream to ImportCsvStream. The window is repainted whether or not
 * the import succeeded.
 */
#include "files/import.h"

#include <fstream>

#include "files/csv_import_dialog.h"
#include "files/csv_import_reader.h"
#include "files/wait_cursor.h"
#include "platform/file_system.h"
#include "resources/message_table.h"
#include "shell/draw.h"
#include "shell/okmessag.h"
#include "shell/packline.h"
#include "shell/select.h"

namespace korvane {

namespace {

void ScrollToTop(AppState& app) {
    app.view.nHscrollPos = 0;
    app.view.nVscrollPos = 0;
    if (app.sys.window) {
        app.sys.window->setScrollPos(platform::ScrollBar::Horizontal, 0);
        app.sys.window->setScrollPos(platform::ScrollBar::Vertical, 0);
    }
}

// Opens and reads the file. The chart is only emptied once the file is open, so a file that
// cannot be read costs nothing.
int ReadImportFile(AppState& app, const std::string& path, CsvLayout layout,
                   const CsvImportOptions& options) {
    std::ifstream in;
    const platform::FileSystem& fs =
        app.sys.fileSystem ? *app.sys.fileSystem : platform::DefaultFileSystem();
    if (fs.isFile(path)) in.open(path, std::ios::binary);
    // The stream stays closed when the path is no file, so this one test covers a missing file and
    // a failed open.
    if (!in.is_open()) {
        ShowMessage(app, kMsgCannotOpenFile, kStopMessage);
        return 0;
    }
    WaitCursor wait(app);
    // Cleared only once the file is open, so a failed open leaves the chart's changed flag alone.
    app.stores.bNeedSave = false;
    app.view.CUR_PAGE = 1;
    return ImportCsvStream(app, in, layout, options);
}

}  // namespace

int ImportCsvFile(AppState& app, const std::string& path, CsvLayout layout,
                  const CsvImportOptions& options) {
    ClearSelection(app);
    ScrollToTop(app);
    const int result = ReadImportFile(app, path, layout, options);
    RefreshWholeWindow(app);
    PackLines(app, 1);
    return result;
}

int ImportKvnFile(AppState& app, ChartSaver& saver) {
    if (CheckSave(app, saver) == kAnswerCancel) return 0;
    ClearSelection(app);
    ScrollToTop(app);
    int result = 0;
    const int chosen = DoImportDlg(app);
    // A negative result reports lack of memory. Only 1 starts the import; any other value goes
    // straight to the repaint.
    if (chosen < 0) MemoryErrMsg(app);
    if (chosen == 1) {
        result =
            ReadImportFile(app, app.files.szImportFileName,
                           CsvLayoutFromIndex(app.files.ImportFormat), app.files.ImportOptions);
    }
    RefreshWholeWindow(app);
    return result;
}

int RunImportCommand(AppState& app, ChartSaver& saver) {
    const int result = ImportKvnFile(app, saver);
    // ImportKvnFile does not pad the lines itself, unlike ImportCsvFile, so it is done here.
    PackLines(app, 1);
    app.files.bTemplate = false;
    return result;
}

}  // namespace korvane
