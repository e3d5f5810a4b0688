// The File menu's chart and template commands reach the file commands from the real window:
// the menu items, the headless dialogs and message boxes in place of the Qt ones.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <filesystem>
#include <memory>
#include <string>

#include "main_window.h"
#include "platform/testing/test_dialogs.h"
#include "platform/testing/test_services.h"
#include "resources/file_dialogs.h"
#include "shell/columinf.h"
#include "shell/lock.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
namespace fd = file_dialog;
using platform::testing::MemorySettings;
using platform::testing::TestDialogHost;
using platform::testing::TestMessageBoxes;

class FileMenuTest : public ::testing::Test {
  protected:
    FileMenuTest() {
        std::string pattern = (fs::temp_directory_path() / "korvane-filemenu-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
        settings.writeString("Korvane", "charts", dir_);
        MainWindowSetup setup;
        setup.settings = &settings;
        setup.home = "/nonexistent-home";
        window = std::make_unique<KorvaneMainWindow>(setup);
        window->services().dialogs = &dialogs;
        window->services().messageBoxes = &boxes;
    }
    ~FileMenuTest() override {
        window.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    std::string File(const std::string& name) const { return dir_ + "/" + name; }

    std::string dir_;
    MemorySettings settings;
    TestDialogHost dialogs;
    TestMessageBoxes boxes;
    std::unique_ptr<KorvaneMainWindow> window;
};

TEST_F(FileMenuTest, TheChartDirectoryGetsTheProgramsTemplateAtStart) {
    EXPECT_TRUE(fs::exists(File("DEFAULT.KTP")));
    EXPECT_TRUE(window->state().files.bNamedTemplate);
    EXPECT_EQ(window->state().format.Lines_Per_Page, 12);
}

TEST_F(FileMenuTest, SaveAsChartNewAndOpenChartFromTheMenu) {
    AppState& app = window->state();
    LockTaskData(app);
    ASSERT_EQ(PutColumnInfo(app, 1, 0, "Design"), 1);
    UnlockTaskData(app);
    app.stores.bNeedSave = true;

    dialogs.expect("SAVETEMP").type(fd::kFileName, "plan").click(fd::kOk);
    window->menuAction(104)->trigger();  // File, Save As, Chart...
    EXPECT_TRUE(fs::exists(File("plan.KV3")));
    EXPECT_FALSE(app.stores.bNeedSave);
    // The template loaded at start is named by its full path: too long to stand beside it.
    EXPECT_EQ(app.files.TemplateName, File("DEFAULT.KTP"));
    EXPECT_EQ(window->windowTitle().toStdString(), "Korvane " + File("plan.KV3"));
    EXPECT_FALSE(app.files.bTemplate);

    boxes.queueAnswer(platform::IDYES);  // keep the current chart format
    window->menuAction(101)->trigger();  // File, New
    std::string text;
    GetColumnInfo(app, 1, 0, text);
    EXPECT_EQ(text, "");
    EXPECT_FALSE(app.files.bNamedFile);

    dialogs.expect("OPENTEMP").type(fd::kFileName, "plan").click(fd::kOk);
    window->menuAction(102)->trigger();  // File, Open, Chart...
    GetColumnInfo(app, 1, 0, text);
    EXPECT_EQ(text, "Design");
    EXPECT_EQ(app.files.kvnFileName, File("plan.KV3"));
    ASSERT_EQ(dialogs.runs.size(), 2u);
    EXPECT_EQ(dialogs.runs[1].caption, "Open Chart File");
}

TEST_F(FileMenuTest, SaveAsTemplateFromTheMenu) {
    AppState& app = window->state();
    app.files.bNeedSaveTemplate = true;
    dialogs.expect("SAVETEMP").type(fd::kFileName, "look").click(fd::kOk);
    window->menuAction(115)->trigger();  // File, Save As, Template...
    EXPECT_TRUE(fs::exists(File("look.KTP")));
    EXPECT_EQ(app.files.TemplateName, File("look.KTP"));
    EXPECT_FALSE(app.files.bNeedSaveTemplate);
    EXPECT_FALSE(app.files.bTemplate);
    EXPECT_EQ(dialogs.runs[0].caption, "Save Template File");
}

}  // namespace
}  // namespace korvane
