// The open and save dialogs: extension rules, listings, typed names and their messages.
#include <filesystem>
#include <optional>

#include "filecmd_fixture.h"
#include "files/open.h"
#include "files/writfil.h"
#include "resources/file_dialogs.h"

namespace korvane::filecmd_test {
namespace {

namespace fd = file_dialog;

// The expected name is compared exactly, so the table also fixes the spelling: a typed extension
// keeps its case, while an added one is spelled as in defaultExt.
struct ExtnCase {
    const char* typed;
    const char* defaultExt;
    bool anyThree;         // the open dialog's rule for charts
    const char* expected;  // nullptr: refused
};

TEST(FileDialogExtensions, SaveAndOpenRules) {
    const ExtnCase cases[] = {
        {"plan", ".KV3", false, "plan.KV3"},
        {"plan.kv3", ".KV3", false, "plan.kv3"},
        {"plan.KV3", ".KV3", false, "plan.KV3"},
        {"plan.txt", ".KV3", false, nullptr},
        {"plan.kv", ".KV3", false, nullptr},
        {"plan.", ".KV3", false, nullptr},
        {"plan.kvn", ".KV3", false, nullptr},
        {"plan.kvn", ".KV3", true, "plan.kvn"},
        {"plan.kv30", ".KV3", true, nullptr},
        {"*.kv?", ".KV3", true, "*.kv?"},
        {"*.*", ".KV3", true, nullptr},
        {"look.ktp", ".KTP", false, "look.ktp"},
        {"look.kv3", ".KTP", false, nullptr},
        {"look", ".KTP", false, "look.KTP"},
        // Only the file name counts: a dot in a directory's name is no extension.
        {"old.v2/plan", ".KV3", false, "old.v2/plan.KV3"},
        {"old.v2/plan.kv3", ".KV3", false, "old.v2/plan.kv3"},
    };
    for (const ExtnCase& c : cases) {
        // The false rows go through AddFileExtn and the true rows through AddOpenExtn with its
        // flag set. That is why plan.kvn appears twice, refused by the first and kept by the
        // second, while plan.kv30 is refused even by the second.
        const std::optional<std::string> got = c.anyThree
                                                   ? fd::AddOpenExtn(c.typed, c.defaultExt, true)
                                                   : fd::AddFileExtn(c.typed, c.defaultExt);
        if (c.expected == nullptr) {
            EXPECT_FALSE(got.has_value()) << c.typed;
        } else {
            // A refusal is turned into the text <refused>, so an unexpected one fails with a
            // readable difference instead of reading an empty optional.
            EXPECT_EQ(got.value_or("<refused>"), c.expected) << c.typed;
        }
    }
    // The rules read the first 100 characters of what was typed.
    const std::string longName(120, 'a');
    // The extension is added after the cut, so the result has 104 characters: 100 letters and the
    // four of .KV3.
    EXPECT_EQ(fd::AddFileExtn(longName, ".KV3"), std::string(100, 'a') + ".KV3");
}

TEST(FileDialogExtensions, DefaultsFollowTheKindOfFile) {
    FileState files;
    EXPECT_EQ(fd::DefaultExtension(files), ".KV3");
    EXPECT_EQ(fd::WrongExtensionMessage(files), 85);
    files.FileOutputType = 1;
    EXPECT_EQ(fd::DefaultExtension(files), ".WMF");
    files.FileOutputType = 2;
    EXPECT_EQ(fd::DefaultExtension(files), ".CSV");
    // FileOutputType is still 2 here, so the next check shows that the template flag wins over the
    // output type.
    files.bTemplate = true;
    EXPECT_EQ(fd::DefaultExtension(files), ".KTP");
    EXPECT_EQ(fd::WrongExtensionMessage(files), 32);
}

// Fills the chart directory anew for each test: three files that *.kv? matches, one template, one
// text file that no listing below shows, and a subdirectory with a chart of its own. Alpha.KV3 has
// its extension in capitals, so a listing by *.kv? has to ignore case to include it.
class FileDialogsTest : public FileCommandsTest {
  protected:
    FileDialogsTest() {
        WriteText(dir.File("beta.kv3"), "x");
        WriteText(dir.File("Alpha.KV3"), "x");
        WriteText(dir.File("older.kvn"), "x");
        WriteText(dir.File("look.ktp"), "x");
        WriteText(dir.File("notes.txt"), "x");
        std::filesystem::create_directory(dir.File("archive"));
        WriteText(dir.File("archive/old.kv3"), "x");
    }
};

TEST_F(FileDialogsTest, OpenChartListsEveryChartVersionAndTheDirectories) {
    std::vector<std::string> files, dirs, afterDoubleClick;
    std::string name, shownDir, caption;
    // Starts at a value that is neither checked nor unchecked, so the 0 expected below proves that
    // the script read the box.
    int merge = -1;
    // The script is queued first and played in order once DoFileOpenDlg runs the dialog. The
    // variables it points to are filled during that call, so they must outlive it and are checked
    // only afterwards.
    host()
        .expect("OPENTEMP")
        .readList(fd::kFileList, &files)
        .readList(fd::kDirList, &dirs)
        .readText(fd::kFileName, &name)
        .readText(fd::kDirectory, &shownDir)
        .readChecked(fd::kMerge, &merge)
        .doubleClick(fd::kDirList, 1)
        .readList(fd::kFileList, &afterDoubleClick)
        .click(fd::kCancel);
    EXPECT_FALSE(DoFileOpenDlg(app, kFileTypeChart).has_value());

    EXPECT_EQ(files, (std::vector<std::string>{"Alpha.KV3", "beta.kv3", "older.kvn"}));
    // Entry 0 is the parent and entry 1 is archive, so the scripted double click on index 1 enters
    // archive, and the second file listing shows its old.kv3.
    EXPECT_EQ(dirs, (std::vector<std::string>{"[..]", "[archive]"}));
    EXPECT_EQ(name, "*.kv?");
    EXPECT_EQ(shownDir, dir.path());
    EXPECT_EQ(merge, 0);
    EXPECT_EQ(afterDoubleClick, std::vector<std::string>{"old.kv3"});
    ASSERT_EQ(host().runs.size(), 1u);
    EXPECT_EQ(host().runs[0].caption, "Open Chart File");
    EXPECT_TRUE(host().runs[0].problems.empty());
}

TEST_F(FileDialogsTest, SelectingAFileNamesItAndDoubleClickingOpensIt) {
    std::string name;
    // Index 1 is beta.kv3 because Alpha.KV3 is listed before it. No click on OK follows: the
    // double click alone closes the dialog with the name.
    host()
        .expect("OPENTEMP")
        .select(fd::kFileList, 1)
        .readText(fd::kFileName, &name)
        .doubleClick(fd::kFileList, 1);
    EXPECT_EQ(DoFileOpenDlg(app, kFileTypeChart), dir.File("beta.kv3"));
    EXPECT_EQ(name, "beta.kv3");
}

TEST_F(FileDialogsTest, TypedNamesAreTakenInTheListedDirectoryWithoutRegardToCase) {
    // Spaces around the name are dropped and the missing extension is supplied, yet the result has
    // the spelling found on disk: alpha gives Alpha.KV3.
    host().expect("OPENTEMP").type(fd::kFileName, "  alpha  ").click(fd::kOk);
    EXPECT_EQ(DoFileOpenDlg(app, kFileTypeChart), dir.File("Alpha.KV3"));
    // A directory part is taken from the listed directory, not from the process's current one.
    host().expect("OPENTEMP").type(fd::kFileName, "archive/old").click(fd::kOk);
    EXPECT_EQ(DoFileOpenDlg(app, kFileTypeChart), dir.File("archive/old.kv3"));
}

TEST_F(FileDialogsTest, OkNeedsAName) {
    // Each flag starts as the opposite of what is expected, so a read that never happened fails
    // the test.
    bool enabledEmpty = true, enabledAgain = false;
    host()
        .expect("OPENTEMP")
        .type(fd::kFileName, "   ")
        .readEnabled(fd::kOk, &enabledEmpty)
        .type(fd::kFileName, "beta")
        .readEnabled(fd::kOk, &enabledAgain)
        .click(fd::kCancel);
    DoFileOpenDlg(app, kFileTypeChart);
    EXPECT_FALSE(enabledEmpty);
    EXPECT_TRUE(enabledAgain);
}

TEST_F(FileDialogsTest, OpenTemplateRefusesAnotherExtensionAndStaysOpen) {
    std::vector<std::string> files;
    bool mergeShown = true;
    // beta.kv3 exists, so it is refused for its extension and not because it is missing. The same
    // run then accepts LOOK, which shows that the dialog stayed open.
    host()
        .expect("OPENTEMP")
        .readList(fd::kFileList, &files)
        .readShown(fd::kMerge, &mergeShown)
        .type(fd::kFileName, "beta.kv3")
        .click(fd::kOk)
        .type(fd::kFileName, "LOOK")
        .click(fd::kOk);
    EXPECT_EQ(DoFileOpenDlg(app, kFileTypeTemplate), dir.File("look.ktp"));
    EXPECT_EQ(files, std::vector<std::string>{"look.ktp"});
    EXPECT_FALSE(mergeShown);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Template must have file type of KTP"});
    EXPECT_EQ(host().runs[0].caption, "Open Template File");
}

TEST_F(FileDialogsTest, ATypedFilterOrDirectoryIsListedAndABadOneSaysSo) {
    std::vector<std::string> filtered, inDir;
    std::string filterShown;
    // Each typed text is taken from the directory listed at that moment. After archive has been
    // entered, ../b*.kv3 leads back up, lists beta.kv3 and leaves only b*.kv3 in the name box.
    host()
        .expect("OPENTEMP")
        .type(fd::kFileName, "archive")
        .click(fd::kOk)
        .readList(fd::kFileList, &inDir)
        .type(fd::kFileName, "../b*.kv3")
        .click(fd::kOk)
        .readList(fd::kFileList, &filtered)
        .readText(fd::kFileName, &filterShown)
        .type(fd::kFileName, "missing/*.kv3")
        .click(fd::kOk)
        .type(fd::kFileName, "nothing-here")
        .click(fd::kOk)
        .click(fd::kCancel);
    EXPECT_FALSE(DoFileOpenDlg(app, kFileTypeChart).has_value());
    EXPECT_EQ(filtered, std::vector<std::string>{"beta.kv3"});
    EXPECT_EQ(inDir, std::vector<std::string>{"old.kv3"});
    EXPECT_EQ(filterShown, "b*.kv3");
    // One message is for the filter in a directory that does not exist, the other for a name that
    // matches no file; both leave the dialog open for the next step.
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Invalid file or path name", "Invalid file or path name"}));
}

TEST_F(FileDialogsTest, SaveDialogStaysOpenAtANameNoFileCanHave) {
    std::string caption;
    host()
        .expect("SAVETEMP")
        .type(fd::kFileName, "missing/plan")
        .click(fd::kOk)
        .type(fd::kFileName, "plan")
        .click(fd::kOk);
    EXPECT_EQ(DoFileSaveDlg(app), dir.File("plan.KV3"));
    // The refusal of missing/plan is silent: the dialog just waits for another name.
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(host().runs[0].caption, "Save Schedule File");

    // The save dialog takes its kind from this flag, not from an argument. The host keeps both
    // runs, so the second one is runs[1].
    app.files.bTemplate = true;
    host()
        .expect("SAVETEMP")
        .type(fd::kFileName, "look.kv3")
        .click(fd::kOk)
        .type(fd::kFileName, "look")
        .click(fd::kOk);
    // look.ktp is already there, so its spelling on disk is returned rather than look.KTP, which
    // the extension rule alone would give.
    EXPECT_EQ(DoFileSaveDlg(app), dir.File("look.ktp"));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Template must have file type of KTP"});
    EXPECT_EQ(host().runs[1].caption, "Save Template File");
}

TEST_F(FileDialogsTest, AChartDirectoryThatCannotBeListedStartsInTheProgramsDirectory) {
    // This directory was never created, so it cannot be listed and the dialog falls back to the
    // process's current directory.
    app.env.KorvaPath = dir.File("gone");
    std::string shownDir;
    host().expect("SAVETEMP").readText(fd::kDirectory, &shownDir).click(fd::kCancel);
    EXPECT_FALSE(DoFileSaveDlg(app).has_value());
    EXPECT_EQ(shownDir, std::filesystem::current_path().string());
}

}  // namespace
}  // namespace korvane::filecmd_test
