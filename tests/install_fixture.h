/*
 * Builds a small two-disk distribution anew for each test and fills an InstallerEnv with test
 * services, so that RunInstaller can go through a whole installation without a screen. A test
 * first queues what the user does in the dialogs and message boxes, then runs the installer, then
 * looks at the recorded dialogs, boxes and tool calls and at the files in the temporary home. The
 * free space and the tools' result are plain members read at each call, so a test may change them
 * between two runs. The environment points into the fixture and is valid only as long as it lives.
 */
#pragma once
// A distribution tree of our own in a scratch directory, a temporary home with its XDG
// folders, and the test backends the installer runs against.
//
//   dist/disk1/korva.inf     the script (two disks, a "#" section, two groups)
//   dist/disk1/korvav3, korva.svg, config.sy$, *.kv3
//   dist/disk1/disk2/        the second disk: the manual
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "install/installer.h"
#include "platform/ini_file.h"
#include "platform/testing/test_dialogs.h"
#include "platform/testing/test_services.h"
#include "scratch_dir.h"

namespace korvane::install::testing {

// The tests count on these lines: the copy section makes six lists, and its heading and "[charts]"
// mark the part that one test replaces. config.sys lies on the disk as config.sy$, and *readme
// matches no file there. A change here changes the expected file lists and group commands too.
inline constexpr const char* kSampleScript = R"(; The Korvane distribution
[dialog]
caption = "Korvane Setup"

[data]
defdir = "~/Korvane"     ; where it goes unless the user says otherwise

[needed.space]
minspace = 200000

[disks]
1 = ., "Korvane Disk 1"
2 = .\disk2, "Korvane Disk 2: Manual"

[app.copy.appstuff]
1:korvav3, 0:system
#charts, 0:
1:korva.svg, 0:system
2:index.html, 0:system\help
1:config.sys, 0:system
1:*readme, 0:

[charts]
1:?*.kv3

[progman.groups]
Korvane,1
"Korvane Extras"

[Korvane]
"Korvane, charts",korvav3,,korva.svg,0
"Project plan",korvav3,project-plan.kv3,korva.svg

["Korvane Extras"]
Notepad,notepad
)";

class InstallFixture : public ::testing::Test {
  protected:
    // Done in the constructor and not in SetUp, so that members of derived classes can use home
    // and env when they are initialised.
    InstallFixture() : scratch_("korvane-install") {
        root = scratch_.path();
        disk1 = root + "/dist/disk1";
        disk2 = disk1 + "/disk2";
        home = root + "/home";
        // Makes disk 1 on the way, as disk 2 lies inside it.
        std::filesystem::create_directories(disk2);
        std::filesystem::create_directories(home);
        writeFile(disk1 + "/korva.inf", kSampleScript);
        writeFile(disk1 + "/korvav3", "#!/bin/sh\necho chart program\n");
        // Added to the permissions the file has; replacing them would take away the right to read
        // it.
        std::filesystem::permissions(disk1 + "/korvav3", std::filesystem::perms::owner_exec,
                                     std::filesystem::perm_options::add);
        writeFile(disk1 + "/korva.svg", "<svg xmlns='http://www.w3.org/2000/svg'/>");
        writeFile(disk1 + "/config.sy$", "settings");
        writeFile(disk1 + "/project-plan.kv3", "KV30C plan");
        // The capitals are on purpose: the script's pattern is written in small letters.
        writeFile(disk1 + "/multi-page.KV3", "KV30C pages");
        writeFile(disk2 + "/index.html", "<html><title>Korvane</title></html>");
        settingsFile = std::make_unique<platform::IniFile>(home + "/.config/korvane/win.ini");

        env.boxes = &boxes;
        env.dialogs = &dialogs;
        env.cursors = &cursors;
        env.settings = settingsFile.get();
        env.startDir = disk1;
        env.home = home;
        env.dataHome = home + "/.local/share";
        env.configHome = home + "/.config";
        // The lambdas hold this and read the members when called, not their values from now.
        env.freeSpace = [this](const std::string&) { return freeBytes; };
        env.runTool = [this](const std::string& program, const std::vector<std::string>& args) {
            // The last argument is the folder a database tool works on. The test for emptiness is
            // needed because back() on an empty list is undefined.
            toolRuns.push_back(program + (args.empty() ? "" : " " + args.back()));
            return toolResult;
        };
    }

    static void writeFile(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // The stream is a temporary, closed at the end of this statement, so the text is on the
        // disk for whoever reads it next.
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string readFile(const std::string& path) {
        // A file that cannot be opened reads as an empty text, without an error.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static bool exists(const std::string& path) {
        std::error_code ec;
        // Looks at the link itself, so one that leads nowhere still counts as existing.
        return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
    }

    // The install dialog with the destination typed and Continue.
    void chooseDestination(const std::string& typed) {
        // Only queues the script for the next install dialog; it has to be called before
        // RunInstaller, once for each run.
        dialogs.expect("INSTALL").type(200, typed).click(1);
    }

    // Whether any file at all lies under dir (a half-copied one among them).
    static std::vector<std::string> filesUnder(const std::string& dir) {
        std::vector<std::string> out;
        std::error_code ec;
        // A directory that is not there gives an empty list; the iterator below would throw.
        if (!std::filesystem::exists(dir, ec)) return out;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
            if (!e.is_directory()) out.push_back(std::filesystem::relative(e.path(), dir).string());
        // The order of a directory walk is not fixed, so it is sorted for comparing with a written
        // list.
        std::sort(out.begin(), out.end());
        return out;
    }

    std::string settingsText() const { return readFile(home + "/.config/korvane/win.ini"); }

    const platform::testing::TestDialogHost::Run* lastRun(const std::string& name) const {
        const platform::testing::TestDialogHost::Run* found = nullptr;
        for (const auto& run : dialogs.runs)
            if (run.name == name) found = &run;
        return found;
    }

    // Declared first, so it is destroyed last, after everything that uses files in the directory.
    test_support::ScratchDir scratch_;
    std::string root, disk1, disk2, home;
    std::unique_ptr<platform::IniFile> settingsFile;
    platform::testing::TestMessageBoxes boxes;
    platform::testing::TestDialogHost dialogs;
    platform::testing::TestCursors cursors;
    // One gigabyte, far above the 200000 bytes the sample script asks for, so only tests that
    // lower it meet the space message.
    std::optional<std::uint64_t> freeBytes = std::uint64_t{1} << 30;
    std::vector<std::string> toolRuns;
    int toolResult = 0;
    InstallerEnv env;
};

}  // namespace korvane::install::testing
