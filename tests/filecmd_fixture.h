#pragma once
// Shared set-up of the file command tests: a running program's state over the test platform
// (headless dialogs, scripted message boxes, the main menu), a scratch directory of its own
// as the chart directory, and small helpers to fill the chart and to read files back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "files/wrfile.h"
#include "files/wrtemp.h"
#include "platform/testing/test_dialogs.h"
#include "platform/testing/test_platform.h"
#include "resources/main_menu.h"
#include "scratch_dir.h"
#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "shell/columinf.h"
#include "shell/init.h"
#include "shell/lock.h"
#include "shell/memory.h"
#include "shell/records.h"

namespace korvane::filecmd_test {

// A directory of its own, removed with everything in it at the end.
class ScratchDir : public test_support::ScratchDir {
  public:
    ScratchDir() : test_support::ScratchDir("korvane-filecmd") {}
};

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

inline bool Exists(const std::string& path) {
    return std::filesystem::exists(path);
}

class FileCommandsTest : public ::testing::Test {
  protected:
    FileCommandsTest() {
        tp.menu = platform::MenuModel(MainMenuTemplate());
        initvars(app);
        app.view.bNewSession = 0;
        app.env.KorvaPath = dir.path();
        AllocCharMemory(app);
        EmptyChart(app);
    }

    static void EmptyChart(AppState& a) {
        EXPECT_EQ(AllocMinMemory(a), 1);
        a.stores.Num_Lines = static_cast<std::int16_t>(LinesPerPage(a) - 1);
        LockTaskData(a);
        for (int line = 0; line <= a.stores.Memory_Lines; ++line) clrentry(a, line);
        UnlockTaskData(a);
    }

    platform::testing::TestDialogHost& host() { return *tp.dialogs; }

    // The description of `line`, growing the chart as needed.
    static void Describe(AppState& a, int line, const std::string& text) {
        while (a.stores.Memory_Lines < line) ASSERT_EQ(GetMoreMemory(a), 1);
        if (a.stores.Num_Lines < line) a.stores.Num_Lines = static_cast<std::int16_t>(line);
        LockTaskData(a);
        ASSERT_EQ(PutColumnInfo(a, 1, line, text), 1);
        UnlockTaskData(a);
    }

    static std::string Description(const AppState& a, int line) {
        std::string text;
        GetColumnInfo(a, 1, line, text);
        return text;
    }

    // A chart file with one description per line, written by another program state; it names
    // the template `templateName` when that is given.
    void WriteChartWithLines(const std::string& path, const std::vector<std::string>& lines,
                             const std::string& templateName = {}) {
        platform::testing::TestPlatform otherPlatform;
        AppState other(otherPlatform.services);
        initvars(other);
        other.view.bNewSession = 0;
        EmptyChart(other);
        for (std::size_t i = 0; i < lines.size(); ++i)
            Describe(other, static_cast<int>(i), lines[i]);
        if (!templateName.empty()) other.files.TemplateName = templateName;
        ASSERT_EQ(WriteChartFile(other, path), 1);
    }

    // A template file with the start-up format and this many lines a page.
    void WriteTemplateWithLines(const std::string& path, int linesPerPage) {
        platform::testing::TestPlatform otherPlatform;
        AppState other(otherPlatform.services);
        initvars(other);
        other.format.Lines_Per_Page = static_cast<std::int16_t>(linesPerPage);
        ASSERT_EQ(WriteTemplateFile(other, path), 1);
    }

    std::vector<std::string> Messages() const { return tp.messageBoxes.texts(); }

    bool Shown(const std::string& text) const {
        for (const auto& box : tp.messageBoxes.shown)
            if (box.text == text) return true;
        return false;
    }

    ScratchDir dir;
    platform::testing::TestPlatform tp;
    AppState app{tp.services};
};

}  // namespace korvane::filecmd_test
