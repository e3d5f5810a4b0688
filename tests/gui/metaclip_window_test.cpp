// The metafile of the real main window's File > Export metafile and the one the built program
// writes for --render of the same page: one page, one printer, the same bytes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "files/metaclip.h"
#include "main_window.h"
#include "platform/testing/test_services.h"
#include "program_run.h"
#include "toolbox_window.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

std::vector<char> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using gui_testing::ProgramPath;

TEST(MetafileWindowAndBatch, TheExportOfAPageIsTheMetafileTheCommandLineWrites) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The window and the command line both open this one chart, so any difference in the output
    // comes from the two routes and not from the input.
    const std::string chart = std::string(KORVANE_SOURCE_DIR) + "/examples/multi-page.kv3";
    const std::string settingsFile = dir.filePath("win.ini").toStdString();
    // The separate program reads its settings from this file, while the window gets the same three
    // values from MemorySettings below. The two sets must stay equal, or the runs could differ in
    // their settings. The stream is a temporary, so the file is written out and closed at the end
    // of the statement.
    std::ofstream(settingsFile) << "[Korvane]\ncharts=" << dir.filePath("charts").toStdString()
                                << "\n[intl]\nidate=0\nsdate=/\n";

    platform::testing::MemorySettings settings;
    settings.writeString("Korvane", "charts", dir.filePath("charts").toStdString());
    settings.writeString("intl", "idate", "0");
    settings.writeString("intl", "sdate", "/");
    MainWindowSetup setup;
    setup.settings = &settings;
    setup.commandLine = chart;
    setup.home = "/nonexistent-home";
    KorvaneMainWindow window(setup);
    window.showMaximized();
    // Running out of time is no failure here: the loop just ends after five seconds and the test
    // goes on.
    QDeadlineTimer deadline(5000);
    while (!window.toolbox()->isVisible() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);

    for (int page : {1, 2}) {
        SCOPED_TRACE("page " + std::to_string(page));
        const std::string exported = dir.filePath("window.wmf").toStdString();
        // The page is set directly in the state, counted from 1 just as --page counts it below.
        window.state().view.CUR_PAGE = static_cast<std::int16_t>(page);
        ASSERT_EQ(RenderMetafile(window.state(), exported), 1);

        const std::string rendered = dir.filePath("batch.wmf").toStdString();
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY KORVANE_WININI='" +
                                    settingsFile + "' '" + ProgramPath() + "' --render '" +
                                    rendered + "' --page " + std::to_string(page) + " '" + chart +
                                    "' >/dev/null 2>&1";
        // std::system gives back the wait status, so 0 means that the shell ran and the program
        // exited with 0.
        ASSERT_EQ(std::system(command.c_str()), 0);

        const std::vector<char> fromWindow = ReadBytes(exported);
        // ReadBytes returns an empty vector for a file it cannot open, so without this floor two
        // missing files would compare as equal.
        ASSERT_GT(fromWindow.size(), 1000u);
        EXPECT_TRUE(fromWindow == ReadBytes(rendered));
    }
}

}  // namespace
}  // namespace korvane
