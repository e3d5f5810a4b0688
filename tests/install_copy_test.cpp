// The installer driven headless from a distribution tree of our own into a temporary home:
// the copy disk by disk, the disk and error dialogs, the space check, the exit question and
// the refusal of anything that would write outside the destination.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include "install/copy_files.h"
#include "install/copy_list.h"
#include "install/install_dialogs.h"
#include "install/messages.h"
#include "install/safe_paths.h"
#include "install_fixture.h"

namespace korvane::install::testing {
namespace {

namespace fs = std::filesystem;
using platform::IDNO;
using platform::IDYES;

// Tests of the copying itself. Each one queues its dialog scripts and message box answers first,
// then calls RunInstaller, because the call returns only when the whole installation has ended.
class InstallCopy : public InstallFixture {
  protected:
    // Where the files land when "~/Korvane" is typed or left as the script's default, the "~"
    // standing for the fixture's temporary home.
    std::string dest() const { return home + "/Korvane"; }
    std::time_t mtime(const std::string& path) const {
        // Zeroed first, so that a file that is not there gives a date of 0 and fails the
        // comparison instead of giving a random one.
        struct stat info {};
        ::stat(path.c_str(), &info);
        return info.st_mtime;
    }
};

TEST_F(InstallCopy, CopiesEveryFileDiskByDiskWithItsDate) {
    // Dates of their own on the disks, so that a copy made now would show.
    for (const char* name : {"korvav3", "project-plan.kv3", "disk2/index.html"}) {
        // Access and modification time, both far in the past. The modification time is the one
        // compared after the copy.
        const struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
        ::utimensat(AT_FDCWD, (disk1 + "/" + name).c_str(), old, 0);
    }
    std::string copyingStatus, copyTo;
    // Nothing is typed here, so the text read is what the dialog itself proposes.
    dialogs.expect("INSTALL").readText(200, &copyTo).click(1);
    // Read only, with no button pressed, so the copy runs through undisturbed.
    dialogs.expect("PROGRESS").readText(kIdStatus1, &copyingStatus);

    EXPECT_EQ(RunInstaller(env), kInstallComplete);

    EXPECT_EQ(copyTo, "~/Korvane");  // the script's default directory
    // The whole tree is compared, so a file too many fails as well as one too few. "?*.kv3" takes
    // multi-page.KV3 too, so patterns ignore case, and "1:*readme" matches nothing on the disk
    // without stopping the installation.
    EXPECT_EQ(
        filesUnder(dest()),
        (std::vector<std::string>{"multi-page.KV3", "project-plan.kv3", "system/config.sys",
                                  "system/help/index.html", "system/korva.svg", "system/korvav3"}));
    EXPECT_EQ(readFile(dest() + "/system/config.sys"), "settings");  // from config.sy$
    EXPECT_EQ(readFile(dest() + "/system/help/index.html"), readFile(disk2 + "/index.html"));
    for (const char* name : {"system/korvav3", "project-plan.kv3", "system/help/index.html"})
        EXPECT_EQ(mtime(dest() + "/" + name), 1000000000) << name;
    // The fixture sets the owner's execute bit on the source file; without it on the copy the
    // chart program could not be started.
    EXPECT_NE(fs::status(dest() + "/system/korvav3").permissions() & fs::perms::owner_exec,
              fs::perms::none);

    // The dialogs take their captions from the script; the progress dialog ran to the end.
    ASSERT_NE(lastRun("INSTALL"), nullptr);
    EXPECT_EQ(lastRun("INSTALL")->caption, "Korvane Setup");
    const auto* progress = lastRun("PROGRESS");
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->caption, "Korvane Setup");
    EXPECT_EQ(copyingStatus, "Install is copying files...");
    // The second disk lies at .\disk2 below the first, where the script says, so nobody is asked
    // for it.
    EXPECT_EQ(lastRun("DISK"), nullptr);

    // The settings the chart program reads, and the closing message.
    platform::IniFile written(home + "/.config/korvane/win.ini");
    // Read back through a new IniFile on the same path, which shows what reached the disk and not
    // what the installer holds in memory.
    EXPECT_EQ(written.getString("Korvane", "charts", ""), dest());
    EXPECT_EQ(written.getString("Korvane", "help", ""), dest() + "/system/help/index.html");
    // The program's full path, a space, then "^" and the extension. The entry for kvn is written
    // although no .kvn file is among those copied.
    EXPECT_EQ(written.getString("Extensions", "kv3", ""), dest() + "/system/korvav3 ^.kv3");
    EXPECT_EQ(written.getString("Extensions", "kvn", ""), dest() + "/system/korvav3 ^.kvn");
    // An assertion that ends the test, since back() on an empty list is undefined.
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.back().text, "Korvane installation complete.");
    EXPECT_EQ(boxes.shown.back().caption, "Korvane Installation");
}

// The distribution's own script, with the manual's lines tools/make-distribution.sh adds:
// the manual goes to system/help, its pictures from the second disk's images directory to
// system/help/images, the example charts to the destination itself.
TEST_F(InstallCopy, TheDistributionsScriptInstallsTheManualWithItsPictures) {
    // This replaces the sample script that the fixture wrote, while the fixture's other files stay
    // on the disks.
    writeFile(disk1 + "/korva.inf",
              readFile(std::string(KORVANE_SOURCE_DIR) + "/install/korva.inf") + "2:?*.html\n");
    writeFile(disk2 + "/using.html", "<html></html>");
    writeFile(disk2 + "/images/main-window.png", "png");
    writeFile(disk2 + "/images/toolbox.png", "png");
    writeFile(disk2 + "/all-styles.kv3", "KV30C styles");
    writeFile(disk2 + "/project-plan.kv3", "KV30C plan");
    writeFile(disk2 + "/DEFAULT.KTP", "KV30B");
    chooseDestination("~/Korvane");

    EXPECT_EQ(RunInstaller(env), kInstallComplete);
    // config.sy$ and multi-page.KV3 still lie on disk 1 but are not expected here: the script
    // decides what is installed, not what the disk holds. DEFAULT.KTP comes first because the sort
    // goes by character code, capitals before small letters.
    EXPECT_EQ(
        filesUnder(dest()),
        (std::vector<std::string>{"DEFAULT.KTP", "all-styles.kv3", "project-plan.kv3",
                                  "system/help/images/main-window.png",
                                  "system/help/images/toolbox.png", "system/help/index.html",
                                  "system/help/using.html", "system/korva.svg", "system/korvav3"}));
    ASSERT_EQ(boxes.shown.size(), 1u);  // no disk asked for, no error: only the end
    EXPECT_EQ(boxes.shown[0].text, "Korvane installation complete.");
}

TEST_F(InstallCopy, AMissingDiskIsAskedFor) {
    const std::string moved = root + "/elsewhere/disk2";
    // rename does not create the parent of its target, so that has to exist first.
    fs::create_directories(root + "/elsewhere");
    fs::rename(disk2, moved);

    // Cancel: the installation ends, nothing half-copied and no settings written.
    chooseDestination("~/Korvane");
    dialogs.expect("DISK").click(platform::IDCANCEL);
    EXPECT_EQ(RunInstaller(env), kInstallStopped);
    const auto* disk = lastRun("DISK");
    ASSERT_NE(disk, nullptr);
    EXPECT_EQ(disk->texts.at(kIdDiskName), "Korvane Disk 2: Manual");
    // The dialog proposes the directory where the disk was looked for: the script's .\disk2 joined
    // to the start directory.
    EXPECT_EQ(disk->texts.at(kIdDiskPath), disk2);
    // Copying follows the order of the script, not the disk numbers. config.sys is on disk 1, but
    // its line comes after the one for disk 2, so it is missing here, while the files copied
    // before the cancel stay in place.
    EXPECT_EQ(filesUnder(dest()), (std::vector<std::string>{"multi-page.KV3", "project-plan.kv3",
                                                            "system/korva.svg", "system/korvav3"}));
    EXPECT_FALSE(exists(home + "/.config/korvane/win.ini"));

    // The directory typed in the disk dialog is where that disk is sought next; the first
    // disk is still found where it was.
    chooseDestination("~/Korvane");
    // What is typed is the directory above the disk. The script's .\disk2 is still joined to it,
    // which gives elsewhere/disk2.
    dialogs.expect("DISK").type(kIdDiskPath, root + "/elsewhere").click(platform::IDOK);
    EXPECT_EQ(RunInstaller(env), kInstallComplete);
    EXPECT_EQ(readFile(dest() + "/system/help/index.html"), readFile(moved + "/index.html"));
    // A script left over would mean that a dialog expected above never opened, the disk dialog of
    // the second run among them.
    EXPECT_EQ(dialogs.pendingScripts(), 0);
}

TEST_F(InstallCopy, FreeSpaceIsCheckedBeforeAnythingIsCopied) {
    // Exactly the needed bytes are enough.
    freeBytes = 200000;
    chooseDestination("~/Korvane");
    EXPECT_EQ(RunInstaller(env), kInstallComplete);

    // One byte less: the message, then the install dialog again (here cancelled).
    fs::remove_all(dest());
    freeBytes = 199999;
    chooseDestination("~/Korvane");
    // Scripts for the same dialog are used in the order they were queued: Continue the first time,
    // Cancel when the dialog comes back.
    dialogs.expect("INSTALL").click(kIdCancel);
    boxes.shown.clear();
    // The answers are taken in the order of the boxes: OK for the space message, then Yes to the
    // exit question that Cancel brings up.
    boxes.queueAnswer(platform::IDOK);
    boxes.queueAnswer(IDYES);
    EXPECT_EQ(RunInstaller(env), kInstallStopped);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text, "Insufficent disk space on\nspecified destination drive.");
    EXPECT_EQ(boxes.shown[0].caption, "Install Error");
    EXPECT_EQ(boxes.shown[1].text, kExitQuestion);
    EXPECT_EQ(boxes.shown[1].defaultButton, 2);  // No
    // Not even the directory is made before the space check has passed.
    EXPECT_FALSE(exists(dest()));
}

// Each case puts a single line into the script's copy list and expects the installation to stop
// before the first file is written.
TEST_F(InstallCopy, NothingIsWrittenOutsideTheDestination) {
    const std::string outside = root + "/outside";
    fs::create_directories(outside);
    struct Case {
        const char* what;
        std::string copyLine;  // the copy list's only line
        bool linkSystemOut;    // the destination's "system" is a link out of it
    };
    // "0:" names the destination and the other numbers the disks. In the first case
    // "..\..\outside" climbs from home/Korvane over home to the scratch root, and so names the
    // very directory that must stay empty. In the last one "system\bin" looks harmless as text;
    // only following the link shows that it leads out.
    const Case cases[] = {
        {"a destination with ..", "1:korvav3, 0:..\\..\\outside", false},
        {"a file name with ..", "1:..\\..\\secret, 0:system", false},
        {"an absolute destination", "1:korvav3, 0:/tmp", false},
        {"a destination on another disk", "1:korvav3, 1:system", false},
        {"a link out of the destination", "1:korvav3, 0:system\\bin", true},
    };
    for (const Case& c : cases) {
        fs::remove_all(dest());
        // Made beforehand because the link below needs a directory to be created in.
        fs::create_directories(dest());
        if (c.linkSystemOut) fs::create_directory_symlink(outside, dest() + "/system");
        std::string script = kSampleScript;
        // The stretch from this heading up to "[charts]" is replaced. The line "#charts, 0:" has
        // no brackets, so the search passes over it, and it goes away with the rest of the old
        // list.
        const std::size_t start = script.find("[app.copy.appstuff]");
        const std::size_t end = script.find("[charts]");
        script.replace(start, end - start, "[app.copy.appstuff]\n" + c.copyLine + "\n");
        writeFile(disk1 + "/korva.inf", script);
        boxes.shown.clear();
        chooseDestination("~/Korvane");

        EXPECT_EQ(RunInstaller(env), kInstallStopped) << c.what;
        // One box only: the refusal ends the installation without the exit question and without
        // the closing message.
        ASSERT_EQ(boxes.shown.size(), 1u) << c.what;
        EXPECT_NE(boxes.shown[0].text.find("outside the destination directory"), std::string::npos)
            << c.what;
        EXPECT_TRUE(filesUnder(outside).empty()) << c.what;
        // Only files count. The link made for the last case leads to a directory, so filesUnder
        // does not list it.
        EXPECT_EQ(filesUnder(dest()), std::vector<std::string>{}) << c.what;
        // The progress dialog never opened, so the refusal comes before the copying starts and not
        // in the middle of it.
        EXPECT_EQ(lastRun("PROGRESS"), nullptr) << c.what;
        EXPECT_FALSE(exists(home + "/.config/korvane/win.ini")) << c.what;
    }
}

TEST_F(InstallCopy, TheTypedDestinationMustBeAFullPathOfItsOwn) {
    struct Case {
        const char* typed;
        // The path as the installer will use it, or nothing when the text is refused.
        std::optional<std::string> dest;
    };
    // Spaces around the path and a slash at its end are dropped, so "  /opt/korvane/ " becomes
    // "/opt/korvane". A ".." is refused even where the path is a full one, and so are a space, a
    // comma or a "$" inside it.
    const Case cases[] = {
        {"~/Korvane", home + "/Korvane"},
        {"  /opt/korvane/ ", "/opt/korvane"},
        {"~", home},
        {"Korvane", std::nullopt},
        {"/opt/../etc", std::nullopt},
        {"/opt/my charts", std::nullopt},
        {"/opt/a,b", std::nullopt},
        {"/opt/$HOME", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        std::string problem;
        EXPECT_EQ(CheckedDestination(c.typed, home, &problem), c.dest) << c.typed;
        // The problem text is filled exactly when the destination is refused.
        EXPECT_EQ(problem.empty(), c.dest.has_value()) << c.typed;
    }

    // A refused destination is said, and the install dialog comes again with it.
    std::string shownAgain;
    chooseDestination("../Korvane");
    // The field is read before it is typed over; the other way round it would show the new text
    // and not the refused one.
    dialogs.expect("INSTALL")
        .readText(kIdCopyTo, &shownAgain)
        .type(kIdCopyTo, "~/Korvane")
        .click(1);
    EXPECT_EQ(RunInstaller(env), kInstallComplete);
    EXPECT_EQ(shownAgain, "../Korvane");
    EXPECT_NE(boxes.shown.front().text.find("full path"), std::string::npos);
}

// Cancel and F3 in the progress dialog put the same question. Yes stops the installation, No lets
// it run to its end.
TEST_F(InstallCopy, CancelOrF3AskFirstAndEndWithoutSettings) {
    struct Case {
        bool pressF3;
        int answer;
        int result;
    };
    for (const Case c : {Case{false, IDYES, kInstallStopped}, Case{true, IDYES, kInstallStopped},
                         Case{false, IDNO, kInstallComplete}}) {
        // Each case starts without a home, so settings found afterwards were written by its own
        // run.
        fs::remove_all(home);
        chooseDestination("~/Korvane");
        // Held by reference, so that the key or the button is added to the script already queued.
        auto& progress = dialogs.expect("PROGRESS");
        if (c.pressF3)
            progress.pressFunctionKey(3);
        else
            progress.click(kIdCancel);
        boxes.shown.clear();
        boxes.queueAnswer(c.answer);
        EXPECT_EQ(RunInstaller(env), c.result) << c.pressF3 << " " << c.answer;
        // The first box, not the last: after No the closing message follows it.
        EXPECT_EQ(boxes.shown.front().text, kExitQuestion);
        EXPECT_EQ(exists(home + "/.config/korvane/win.ini"), c.result == kInstallComplete);
    }
}

TEST_F(InstallCopy, OtherFailuresOfferRetryIgnoreAndExit) {
    // A directory where a file should be cannot be copied.
    fs::remove(disk1 + "/korva.svg");
    // The directory takes the name of a file that the script lists, so the copy finds something
    // there but cannot read it as a file.
    fs::create_directory(disk1 + "/korva.svg");
    for (const int button : {kIdIgnore, kIdExit}) {
        fs::remove_all(home);
        chooseDestination("~/Korvane");
        dialogs.expect("FILECOPYERROR").click(button);
        EXPECT_EQ(RunInstaller(env), button == kIdIgnore ? kInstallComplete : kInstallStopped);
        const auto* error = lastRun("FILECOPYERROR");
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->texts.at(kIdErrorText),
                  "Access denied; unable to copy file\n" + disk1 + "/korva.svg");
        // index.html comes after korva.svg in the script, so it is there only if the copying went
        // on past the error.
        EXPECT_EQ(exists(dest() + "/system/help/index.html"), button == kIdIgnore);
    }
}

TEST(InstallErrors, ErrorTexts) {
    struct Case {
        int code;
        std::optional<std::uint64_t> free;
        std::string text;
    };
    // The advice on disk space needs both a write fault and little room: it appears with 49999
    // bytes free but not with 1048576, and not for a missing file even with 0 free. A code without
    // a text of its own is given by its number.
    const Case cases[] = {
        {kErrFileNotFound, 0, "File not found; unable to copy file\n/d/f"},
        {kErrWriteFault, 1 << 20, "Write error; unable to copy file\n/d/f"},
        {kErrWriteFault, 49999,
         "Write error; unable to copy file\nInsufficient disk space; exit Install and delete one "
         "or more files to increase available disk space.\n/d/f"},
        {11, 0, "DOS Error #11\n/d/f"},
        {kErrNetwork, 0, "Network error; unable to copy file\n/d/f"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorText(CopyFailure{c.code, "/d/f"}, c.free), c.text);
}

TEST(InstallDisks, DiskDirectories) {
    struct Case {
        std::string source, diskPath, dir;
    };
    // A relative disk path is joined to the source with one slash, and an absolute one stands
    // alone. The source must end in the whole name to count as there already, so xdisk2 still gets
    // disk2 added. ".." is kept as written, not worked out.
    const Case cases[] = {
        {"/dist", "", "/dist"},
        {"/dist", ".", "/dist"},
        {"/dist", ".\\disk2", "/dist/disk2"},
        {"/mnt/disk2", "./disk2", "/mnt/disk2"},  // the directory ends in it already
        {"/mnt/xdisk2", "./disk2", "/mnt/xdisk2/disk2"},
        {"/dist/", "./disk2/", "/dist/disk2"},
        {"/dist", "/media/cdrom", "/media/cdrom"},
        {"/dist/one", "../two", "/dist/one/../two"},
    };
    for (const Case& c : cases) EXPECT_EQ(DiskDirectory(c.source, c.diskPath), c.dir) << c.diskPath;
    // A label is a single character: digits first, letters from 10 on, and an empty text beyond
    // the last disk.
    EXPECT_EQ(DiskLabel(1), "1");
    EXPECT_EQ(DiskLabel(10), "A");
    EXPECT_EQ(DiskLabel(kLastDisk), "Z");
    EXPECT_EQ(DiskLabel(kLastDisk + 1), "");
}

TEST_F(InstallCopy, CopyListsFollowHashSectionsAndCountTheirLines) {
    env.startDir = disk1;
    InstallState state(env);
    ASSERT_TRUE(LoadScript(state));
    const auto lists = CopyLists(state.script);
    // One list for each line of the section: korvav3, the charts, korva.svg, index.html,
    // config.sys and *readme.
    ASSERT_EQ(lists.size(), 6u);
    ASSERT_EQ(lists[1].size(), 1u);  // "#charts": its one line, with the "#" line's destination
    EXPECT_EQ(lists[1][0].file, "?*.kv3");
    EXPECT_EQ(lists[1][0].destination, "0:");
    // Lines are counted, not files: "?*.kv3" stands for two files on the disk but adds one.
    EXPECT_EQ(CountEntries(lists), 6);

    // A script that is not there.
    fs::remove(disk1 + "/korva.inf");
    // A new state, so that nothing loaded from the earlier script can answer for the missing one.
    InstallState missing(env);
    EXPECT_FALSE(LoadScript(missing));
    EXPECT_EQ(boxes.shown.back().text, InstallString(kMsgNoScript));
    // A failed load too must leave the pointer as the arrow.
    EXPECT_EQ(cursors.shape, platform::CursorShape::Arrow);
}

}  // namespace
}  // namespace korvane::install::testing
