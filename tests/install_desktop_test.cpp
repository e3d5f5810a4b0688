// The installer's program groups and file types on a freedesktop desktop: the commands as the
// old program manager took them, the menu files, icons and MIME types they become, and the
// warning when the desktop's database tools are missing.
#include <gtest/gtest.h>

#include "install/desktop_menu.h"
#include "install/file_types.h"
#include "install/run_tool.h"
#include "install_fixture.h"

namespace korvane::install::testing {
namespace {

namespace fs = std::filesystem;

// Goes through PATH piece by piece. With "/bin::/usr/bin" it tries /bin, skips the empty piece and
// tries /usr/bin. The last piece ends at the length of the text, which puts start one beyond it
// and ends the loop; an empty PATH takes one turn and finds nothing.
bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    for (std::size_t start = 0; start <= dirs.size();) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        if (end > start && fs::exists(dirs.substr(start, end - start) + "/" + program)) return true;
        start = end + 1;
    }
    return false;
}

// Adds a DesktopMenu to the fixture's environment, with its data and configuration folders inside
// the temporary home, so that the real desktop is not touched.
class InstallDesktop : public InstallFixture {
  protected:
    std::string dest() const { return home + "/Korvane"; }
    std::string data(const std::string& name) const { return home + "/.local/share/" + name; }
    std::string config(const std::string& name) const { return home + "/.config/" + name; }
    // The fixture's constructor cannot set this pointer, since the menu belongs to the derived
    // class and does not exist yet at that time.
    void SetUp() override { env.menu = &menu; }
    // The base class is built before this member, so home and env.runTool are already filled in
    // when they are used here.
    DesktopMenu menu{home + "/.local/share", home + "/.config", env.runTool};
};

TEST_F(InstallDesktop, GroupsBecomeMenusWithTheCommandsOfTheOldProgramManager) {
    // An entry as an earlier installation could have left it: it carries the prefix of the Korvane
    // group but matches no item of the script.
    const std::string stale = data("applications/korvane-korvane--old-item.desktop");
    writeFile(stale, "[Desktop Entry]\n");
    chooseDestination("~/Korvane");
    ASSERT_EQ(RunInstaller(env), kInstallComplete);

    const std::string d = dest();
    // Each group is deleted before it is created, which is how the stale entry goes away. Names of
    // installed files become full paths, while notepad, which is not among the copied files, stays
    // as it is. The Korvane group, marked ",1" in the script, is named once more at the end; the
    // other one gets a showgroup.
    EXPECT_EQ(
        menu.commands(),
        (std::vector<std::string>{
            "[deletegroup(Korvane)]",
            "[creategroup(Korvane)]",
            "[additem(" + d + "/system/korvav3,\"Korvane, charts\"," + d + "/system/korva.svg,0)]",
            "[additem(" + d + "/system/korvav3 " + d + "/project-plan.kv3,\"Project plan\"," + d +
                "/system/korva.svg,0)]",
            "[deletegroup(Korvane Extras)]",
            "[creategroup(Korvane Extras)]",
            "[additem(notepad,\"Notepad\",,0)]",
            "[showgroup(Korvane Extras,2)]",
            "[creategroup(Korvane)]",
            "[exitprogman(1)]",
        }));

    // A submenu per group, an entry per item, the icon in the user's theme.
    EXPECT_FALSE(exists(stale));
    // File names are built from slugs, so "Korvane Extras" becomes korvane-extras. An entry joins
    // the slugs of its group and its item with two hyphens.
    EXPECT_TRUE(exists(config("menus/applications-merged/korvane-korvane.menu")));
    EXPECT_TRUE(exists(config("menus/applications-merged/korvane-korvane-extras.menu")));
    EXPECT_TRUE(exists(data("desktop-directories/korvane-korvane-extras.directory")));
    const std::string plan = readFile(data("applications/korvane-korvane--project-plan.desktop"));
    EXPECT_NE(plan.find("\nName=Project plan\n"), std::string::npos);
    // Program and document are quoted one by one; quotes around both together would make them a
    // single program name.
    EXPECT_NE(plan.find("\nExec=\"" + d + "/system/korvav3\" \"" + d + "/project-plan.kv3\"\n"),
              std::string::npos);
    EXPECT_NE(plan.find("\nCategories=Office;X-Korvane-korvane;\n"), std::string::npos);
    // The icon takes the name of its entry, not the one it had on the disk.
    EXPECT_EQ(readFile(data("icons/hicolor/scalable/apps/korvane-korvane--project-plan.svg")),
              readFile(disk1 + "/korva.svg"));
    EXPECT_NE(readFile(data("applications/korvane-korvane-extras--notepad.desktop"))
                  .find("\nExec=\"notepad\"\n"),
              std::string::npos);

    // The file types and the program that opens them.
    const std::string xml = readFile(data("mime/packages/korvane.xml"));
    for (const char* glob : {"*.kv3", "*.kvn", "*.ktp"})
        EXPECT_NE(xml.find(std::string("<glob pattern=\"") + glob + "\"/>"), std::string::npos);
    // A separate entry from those in the menus: %f is where the desktop puts the file being
    // opened.
    const std::string handler = readFile(data("applications/korvane-korvav3.desktop"));
    EXPECT_NE(handler.find("\nExec=\"" + d + "/system/korvav3\" %f\n"), std::string::npos);
    EXPECT_NE(handler.find("MimeType=application/x-korvane-chart;"), std::string::npos);
    // The fixture notes the program and its last argument only. The order counts: the desktop
    // database is updated both before and after the MIME database.
    EXPECT_EQ(toolRuns, (std::vector<std::string>{
                            "update-desktop-database " + data("applications"),
                            "update-mime-database " + data("mime"),
                            "update-desktop-database " + data("applications"),
                        }));

    // The old program manager's window setting: a tenth in from the sides of a 1024 x 768
    // screen.
    platform::IniFile progman(config("korvane/progman.ini"));
    EXPECT_EQ(progman.getString("Settings", "Window", ""), "102 76 922 616 1");

    // Every entry is one the desktop accepts.
    if (!OnPath("desktop-file-validate")) GTEST_SKIP() << "desktop-file-validate is not installed";
    for (const auto& e : fs::directory_iterator(data("applications")))
        EXPECT_EQ(RunToolAndWait("desktop-file-validate", {e.path().string()}), 0) << e.path();
}

TEST_F(InstallDesktop, MissingDatabaseToolsGiveAWarningAndTheInstallationGoesOn) {
    // Every tool now reports failure. The fixture's runTool reads this member when it is called,
    // so setting it after the menu was built is early enough.
    toolResult = -1;
    chooseDestination("~/Korvane");
    ASSERT_EQ(RunInstaller(env), kInstallComplete);
    ASSERT_GE(boxes.shown.size(), 2u);
    // The warning is the last box but one, just before the closing message. The size check above
    // keeps the index from running below zero.
    const auto& warning = boxes.shown[boxes.shown.size() - 2];
    EXPECT_NE(
        warning.text.find("update-mime-database and update-desktop-database could not be run"),
        std::string::npos);
    EXPECT_EQ(boxes.shown.back().text, "Korvane installation complete.");
}

TEST_F(InstallDesktop, ALinkInTheMenuFoldersIsReplacedNotFollowed) {
    const std::string outside = root + "/outside.txt";
    writeFile(outside, "keep me");
    fs::create_directories(data("applications"));
    // The link has exactly the name that the entry for "Project plan" will get. Writing through it
    // would overwrite the file outside.
    fs::create_symlink(outside, data("applications/korvane-korvane--project-plan.desktop"));
    chooseDestination("~/Korvane");
    ASSERT_EQ(RunInstaller(env), kInstallComplete);
    EXPECT_EQ(readFile(outside), "keep me");
    EXPECT_FALSE(fs::is_symlink(data("applications/korvane-korvane--project-plan.desktop")));
}

TEST_F(InstallDesktop, ThePackagedMimeTypesAreTheInstallersOwn) {
    // Compared byte for byte, so a change to MimePackage() has to be made in the packaged file as
    // well, down to the white space.
    EXPECT_EQ(readFile(KORVANE_SOURCE_DIR "/packaging/korvane-mime.xml"), MimePackage());
}

TEST(InstallCommands, CommandsNamesAndExecLines) {
    struct Parse {
        const char* command;
        std::vector<std::string> parts;
    };
    // The command's name comes first, then its arguments. A comma inside quotes does not split,
    // and an empty argument is kept, so that those after it hold their places. Without the
    // brackets, with a quote left open or with nothing inside, the result is empty.
    const Parse parses[] = {
        {"[creategroup(Korvane)]", {"creategroup", "Korvane"}},
        {"[additem(/k/p /k/d.kv3,\"A, b\",,0)]", {"additem", "/k/p /k/d.kv3", "A, b", "", "0"}},
        {"[exitprogman(1)]", {"exitprogman", "1"}},
        {"creategroup(x)", {}},
        {"[additem(\"open)]", {}},
        {"[]", {}},
    };
    for (const Parse& p : parses) EXPECT_EQ(ParseGroupCommand(p.command), p.parts) << p.command;

    // Letters become small, each run of other characters turns into one hyphen, and none is left
    // at the ends. That takes slashes and dots out of names that become file names; when nothing
    // remains, the slug is "item".
    EXPECT_EQ(NameSlug("Korvane, charts"), "korvane-charts");
    EXPECT_EQ(NameSlug("../../etc/passwd"), "etc-passwd");
    EXPECT_EQ(NameSlug("***"), "item");
    // Each argument gets its own quotes. A percent sign is doubled because a single one starts a
    // field code in a desktop entry; quote, dollar, backquote and backslash get a backslash in
    // front.
    EXPECT_EQ(ExecLine({"/a b/p", "100%", "x\"$`\\"}), "\"/a b/p\" \"100%%\" \"x\\\"\\$\\`\\\\\"");

    DesktopMenu menu(::testing::TempDir(), ::testing::TempDir(), {});
    // An item needs a group created before it, and an unknown command is refused, but showgroup
    // succeeds even for a group that was never created.
    EXPECT_FALSE(menu.execute("[additem(p,\"t\",,0)]"));  // no group yet
    EXPECT_FALSE(menu.execute("[format(c:)]"));
    EXPECT_TRUE(menu.execute("[showgroup(Korvane,2)]"));
}

}  // namespace
}  // namespace korvane::install::testing
