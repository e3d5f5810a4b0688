// The File menu's chart and template commands: saving, Save As, the template question, New,
// Open with and without merging, and the window title.
#include <filesystem>
#include <functional>

#include "filecmd_fixture.h"
#include "files/default_template.h"
#include "files/files.h"
#include "files/open.h"
#include "files/readfil.h"
#include "files/writfil.h"
#include "resources/file_dialogs.h"

namespace korvane::filecmd_test {
namespace {

namespace fd = file_dialog;
using platform::IDNO;
using platform::IDYES;

// A chart without a file goes through the Save dialog even for plain Save. A name typed without an
// extension gets ".KV3" in capitals, and the full path becomes the chart's name in the state and
// in the title.
TEST_F(FileCommandsTest, AnUntitledChartSavedUnderANameWithoutExtensionGetsKv3) {
    Describe(app, 0, "Design");
    app.stores.bNeedSave = true;
    // The dialog runs inside the command, so its script has to be queued before the command is
    // called.
    host().expect("SAVETEMP").type(fd::kFileName, "plan").click(fd::kOk);

    EXPECT_EQ(SaveChartCommand(app), 1);
    const std::string path = dir.File("plan.KV3");
    EXPECT_TRUE(Exists(path));
    EXPECT_EQ(app.files.kvnFileName, path);
    EXPECT_TRUE(app.files.bNamedFile);
    EXPECT_FALSE(app.stores.bNeedSave);
    EXPECT_EQ(tp.window.titleText, "Korvane " + path + " DEFAULT.KTP");
    EXPECT_NE(ReadText(path).find("Design"), std::string::npos);
}

// One script holds both attempts: the first OK is refused with the message and the second is
// pressed in the same dialog. A single entry in runs shows that the dialog was not closed and
// opened again.
TEST_F(FileCommandsTest, AWrongExtensionShowsMessage85AndKeepsTheDialogOpen) {
    host()
        .expect("SAVETEMP")
        .type(fd::kFileName, "plan.txt")
        .click(fd::kOk)
        .type(fd::kFileName, "plan.kv3")
        .click(fd::kOk);

    EXPECT_EQ(SaveAsChartCommand(app), 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"File must have type of KV3"});
    ASSERT_EQ(host().runs.size(), 1u);
    EXPECT_TRUE(host().runs[0].closedByScript);
    // An extension that was typed stays as typed, so this name ends in "kv3", not in the "KV3"
    // that the program adds itself.
    EXPECT_EQ(app.files.kvnFileName, dir.File("plan.kv3"));
    EXPECT_FALSE(Exists(dir.File("plan.txt")));
}

TEST_F(FileCommandsTest, SaveAsOntoAnExistingFileAnsweredNoKeepsTheOldName) {
    Describe(app, 0, "Mine");
    host().expect("SAVETEMP").type(fd::kFileName, "mine").click(fd::kOk);
    // This first save gives the chart a file of its own, the name that the refused Save As below
    // has to leave in place.
    ASSERT_EQ(SaveAsKvnFile(app), 1);
    const std::string mine = dir.File("mine.KV3");
    WriteText(dir.File("theirs.kv3"), "their chart");

    Describe(app, 1, "Changed");
    app.stores.bNeedSave = true;
    host().expect("SAVETEMP").type(fd::kFileName, "theirs").click(fd::kOk);
    tp.messageBoxes.queueAnswer(IDNO);
    EXPECT_EQ(SaveAsKvnFile(app), 0);

    ASSERT_EQ(tp.messageBoxes.shown.size(), 1u);
    const platform::MessageBoxRequest& question = tp.messageBoxes.shown[0];
    // "theirs" was typed without an extension, yet the question names "theirs.kv3" and not
    // "theirs.KV3": the file already there is found whatever the case of its extension.
    EXPECT_EQ(question.text, "Replace existing " + dir.File("theirs.kv3"));
    EXPECT_EQ(question.caption, "Message from Korvane");
    EXPECT_EQ(question.buttons, platform::MbButtons::YesNo);
    EXPECT_EQ(question.icon, platform::MbIcon::Question);
    // The second of the two buttons is No, so pressing Enter without reading does not replace the
    // file.
    EXPECT_EQ(question.defaultButton, 2);
    EXPECT_EQ(app.files.kvnFileName, mine);
    EXPECT_TRUE(app.stores.bNeedSave);
    EXPECT_EQ(ReadText(dir.File("theirs.kv3")), "their chart");

    // A later Save writes to the old file, without a dialog.
    EXPECT_EQ(SaveChartCommand(app), 1);
    // The two runs are the two Save As dialogs above; a third would mean that Save had asked for a
    // name.
    EXPECT_EQ(host().runs.size(), 2u);
    EXPECT_NE(ReadText(mine).find("Changed"), std::string::npos);
    EXPECT_FALSE(app.stores.bNeedSave);
}

TEST_F(FileCommandsTest, SaveAsOntoAnExistingFileAnsweredYesReplacesIt) {
    Describe(app, 0, "Mine");
    WriteText(dir.File("theirs.kv3"), "their chart");
    host().expect("SAVETEMP").type(fd::kFileName, "theirs").click(fd::kOk);
    tp.messageBoxes.queueAnswer(IDYES);
    EXPECT_EQ(SaveAsKvnFile(app), 1);
    // The chart takes the name in the spelling on disk, so no second file "theirs.KV3" appears
    // beside the old one.
    EXPECT_EQ(app.files.kvnFileName, dir.File("theirs.kv3"));
    EXPECT_NE(ReadText(dir.File("theirs.kv3")).find("Mine"), std::string::npos);
}

TEST_F(FileCommandsTest, AFailedSaveLeavesTheChangesUnsaved) {
    // The directory "gone" does not exist, so the file cannot be created. The chart counts as
    // named, which takes Save straight to writing without a dialog.
    app.files.kvnFileName = dir.File("gone/plan.kv3");
    app.files.bNamedFile = true;
    app.stores.bNeedSave = true;
    EXPECT_EQ(SaveChartCommand(app), 0);
    // The flag may be cleared only after a successful write; otherwise the user could close the
    // program and lose the changes without being asked.
    EXPECT_TRUE(app.stores.bNeedSave);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"File Problem.  Possibly insufficient disk space"});
    EXPECT_EQ(app.files.kvnFileName, dir.File("gone/plan.kv3"));
}

// One state goes through three saves: No leaves the template flag set, so the second save asks
// again, and Yes clears it, so the third does not ask. The order of the steps matters.
TEST_F(FileCommandsTest, TheTemplateQuestionComesBeforeAChartIsSaved) {
    app.files.kvnFileName = dir.File("plan.kv3");
    app.files.bNamedFile = true;
    app.files.TemplateName = dir.File("look.ktp");
    app.files.bNamedTemplate = true;
    app.files.bNeedSaveTemplate = true;

    // No: only the chart is written, and the format stays unsaved.
    tp.messageBoxes.queueAnswer(IDNO);
    // The answer No does not stop the command: the result is still 1 and the chart is written.
    EXPECT_EQ(SaveChartCommand(app), 1);
    ASSERT_EQ(tp.messageBoxes.shown.size(), 1u);
    const platform::MessageBoxRequest& question = tp.messageBoxes.shown[0];
    EXPECT_EQ(question.text, "Save Current Template? " + dir.File("look.ktp"));
    EXPECT_EQ(question.buttons, platform::MbButtons::YesNo);
    EXPECT_EQ(question.defaultButton, 2);
    EXPECT_EQ(question.icon, platform::MbIcon::Question);
    EXPECT_FALSE(Exists(dir.File("look.ktp")));
    EXPECT_TRUE(Exists(dir.File("plan.kv3")));
    EXPECT_TRUE(app.files.bNeedSaveTemplate);

    // Yes: the template is written first, under its name.
    tp.messageBoxes.queueAnswer(IDYES);
    EXPECT_EQ(SaveChartCommand(app), 1);
    EXPECT_TRUE(Exists(dir.File("look.ktp")));
    EXPECT_FALSE(app.files.bNeedSaveTemplate);
    // Both the chart and the template had names, so neither write needed a dialog.
    EXPECT_TRUE(host().runs.empty());

    // Nothing unsaved in the format: no question.
    tp.messageBoxes.shown.clear();
    EXPECT_EQ(SaveChartCommand(app), 1);
    EXPECT_TRUE(tp.messageBoxes.shown.empty());
}

TEST_F(FileCommandsTest, AnUnnamedTemplateIsSavedThroughTheDialogFromTheQuestion) {
    app.files.kvnFileName = dir.File("plan.kv3");
    app.files.bNamedFile = true;
    app.files.bNeedSaveTemplate = true;
    tp.messageBoxes.queueAnswer(IDYES);
    host().expect("SAVETEMP").type(fd::kFileName, "look").click(fd::kOk);

    // The result 0 stands for the chart's own dialog, which was cancelled. The template saved
    // before it stays saved, with its new name.
    EXPECT_EQ(SaveAsChartCommand(app), 0);
    EXPECT_EQ(tp.messageBoxes.shown[0].text, "Save Current Template? (Untitled)");
    EXPECT_TRUE(Exists(dir.File("look.KTP")));
    EXPECT_EQ(app.files.TemplateName, dir.File("look.KTP"));
    EXPECT_TRUE(app.files.bNamedTemplate);
    // Save As Chart then asks for the chart's name as well; the script ran out, so it was
    // cancelled and the chart keeps its file.
    ASSERT_EQ(host().runs.size(), 2u);
    EXPECT_EQ(host().runs[1].caption, "Save Schedule File");
}

// Three kinds of name are resolved: a bare name of an existing file gives the path where it was
// found, a bare name not found goes to the chart directory, and an absolute path is used
// unchanged.
TEST_F(FileCommandsTest, ANamedTemplateFromAChartIsSavedWhereItWasFound) {
    WriteTemplateWithLines(dir.File("look.ktp"), 9);
    app.files.TemplateName = "look.ktp";  // as a chart file names it
    app.files.bNamedTemplate = true;
    EXPECT_EQ(TemplateSavePath(app), dir.File("look.ktp"));
    app.files.TemplateName = "new.ktp";
    EXPECT_EQ(TemplateSavePath(app), dir.File("new.ktp"));
    app.files.TemplateName = "/elsewhere/a.ktp";
    EXPECT_EQ(TemplateSavePath(app), "/elsewhere/a.ktp");
}

TEST_F(FileCommandsTest, ATemplateNamedWithDirectoriesInAChartIsKeptByItsFileNameOnly) {
    WriteTemplateWithLines(dir.File("look.ktp"), 9);
    // The chart names a template through parent directories. Only "look.ktp" is kept, and the
    // template of that name in the chart directory formats the chart, which its 9 lines a page
    // show.
    WriteChartWithLines(dir.File("odd.kv3"), {"Design"}, "../../elsewhere/look.ktp");
    host().expect("OPENTEMP").type(fd::kFileName, "odd").click(fd::kOk);
    ASSERT_EQ(OpenKvnFile(app), 1);
    EXPECT_EQ(app.files.TemplateName, "look.ktp");
    EXPECT_EQ(app.format.Lines_Per_Page, 9);
    EXPECT_EQ(TemplateSavePath(app), dir.File("look.ktp"));
}

// A chart kept with its own template in a directory that is neither the chart directory nor
// the current one: opened through the dialog or named at start-up, it is formatted by the
// template beside it (as the command line's render formats it), and saving the template
// writes that file again.
TEST_F(FileCommandsTest, AChartOpenedFromAnotherDirectoryTakesTheTemplateBesideIt) {
    // The line counts tell the sources apart: 9 is the template beside the chart, 13 would be the
    // chart directory's default, and 20, set before each pass, would mean that no template was
    // applied.
    WriteTemplateWithLines(dir.File("DEFAULT.KTP"), 13);
    const std::string projects = dir.File("projects");
    ASSERT_TRUE(std::filesystem::create_directory(projects));
    const std::string plan = projects + "/plan.kv3";
    const std::string planTemplate = projects + "/PLAN.KTP";
    WriteTemplateWithLines(planTemplate, 9);
    WriteChartWithLines(plan, {"Design"}, "PLAN.KTP");

    // The first way goes through the Open dialog with a full path typed in; the second sets the
    // file name and reads directly, as at start-up.
    const std::function<int()> ways[] = {
        [&] {
            host().expect("OPENTEMP").type(fd::kFileName, plan).click(fd::kOk);
            return OpenKvnFile(app);
        },
        [&] {
            app.files.kvnFileName = plan;
            return ReadFile(app, kFileTypeChart, false);
        },
    };
    for (const auto& open : ways) {
        // Set again for each pass, so that the second way cannot succeed on the 9 left by the
        // first.
        app.format.Lines_Per_Page = 20;
        ASSERT_EQ(open(), 1);
        EXPECT_EQ(app.files.TemplateName, "PLAN.KTP");
        EXPECT_EQ(app.format.Lines_Per_Page, 9);
        // The path of the chart being read is kept only during the read. The save path checked
        // next must come out right without it.
        EXPECT_EQ(app.files.szReadingChart, "");
        EXPECT_EQ(TemplateSavePath(app), planTemplate);
    }
}

TEST_F(FileCommandsTest, NewAnsweredYesKeepsTheFormatAndEmptiesTheLines) {
    app.format.Lines_Per_Page = 10;
    app.format.Desc_Size = 14;
    app.format.Titl1 = "Old plan";
    Describe(app, 0, "Design");
    Describe(app, 12, "Build");
    app.files.bNamedFile = true;
    app.files.kvnFileName = dir.File("old.kv3");
    tp.messageBoxes.queueAnswer(IDYES);

    EXPECT_EQ(NewKvnFile(app), 1);
    EXPECT_EQ(tp.messageBoxes.shown[0].text, "Keep current chart format?");
    EXPECT_EQ(tp.messageBoxes.shown[0].buttons, platform::MbButtons::YesNoCancel);
    EXPECT_EQ(app.format.Lines_Per_Page, 10);
    EXPECT_EQ(app.format.Desc_Size, 14);
    // The titles belong to the chart's content here: they are emptied even though the rest of the
    // format is kept.
    EXPECT_EQ(app.format.Titl1, "");
    // The new chart is one whole page: 10 lines, with indexes 0 to 9.
    EXPECT_EQ(app.stores.Num_Lines, 9);
    for (int line = 0; line <= app.stores.Num_Lines; ++line) {
        EXPECT_TRUE(IsEmptyLine(Line(app.stores, line))) << line;
        EXPECT_EQ(Description(app, line), "");
    }
    EXPECT_FALSE(app.files.bNamedFile);
    EXPECT_FALSE(app.files.bNamedTemplate);
    EXPECT_EQ(tp.window.titleText, "Korvane (Untitled) DEFAULT.KTP");
}

TEST_F(FileCommandsTest, NewAnsweredNoTakesTheChartDirectorysDefaultTemplate) {
    WriteTemplateWithLines(dir.File("DEFAULT.KTP"), 15);
    app.format.Lines_Per_Page = 10;
    app.files.bNeedSaveTemplate = true;
    tp.messageBoxes.queueAnswer(IDNO);
    EXPECT_EQ(NewKvnFile(app), 1);
    EXPECT_EQ(app.format.Lines_Per_Page, 15);
    // The page size comes from the template just read, so 15 lines a page give a last index of 14.
    EXPECT_EQ(app.stores.Num_Lines, 14);
    // The unsaved format has been replaced by the default one, so there is nothing left to save.
    EXPECT_FALSE(app.files.bNeedSaveTemplate);
    EXPECT_FALSE(app.files.bNamedTemplate);
}

// New can ask two questions, first about unsaved changes and then about the format. Cancel at
// either must return 0 before anything is cleared.
TEST_F(FileCommandsTest, NewAsksToSaveFirstAndCancelChangesNothing) {
    Describe(app, 0, "Design");
    app.stores.bNeedSave = true;
    tp.messageBoxes.queueAnswer(platform::IDCANCEL);
    EXPECT_EQ(NewKvnFile(app), 0);
    EXPECT_EQ(tp.messageBoxes.shown[0].text, "Save Current Changes (untitled)");
    EXPECT_EQ(Description(app, 0), "Design");

    // The format question's Cancel ends it too.
    tp.messageBoxes.queueAnswer(IDNO);
    tp.messageBoxes.queueAnswer(platform::IDCANCEL);
    EXPECT_EQ(NewKvnFile(app), 0);
    EXPECT_EQ(Description(app, 0), "Design");
    // Answering No to saving does not clear the flag by itself. The chart is still there after the
    // second Cancel, so its changes still count as unsaved.
    EXPECT_TRUE(app.stores.bNeedSave);
}

TEST_F(FileCommandsTest, OpenChartReadsTheChosenChartAndNamesIt) {
    WriteChartWithLines(dir.File("plan.kv3"), {"Design", "Build"});
    Describe(app, 0, "Unsaved");
    app.stores.bNeedSave = true;
    // A line is selected beforehand because opening must drop the selection; an index kept from
    // the old chart could point to a line that the new one does not have.
    app.view.Select_Flag = 1;
    app.view.Select_LineNo = 0;
    // Answers the question about the unsaved line, which comes before the dialog.
    tp.messageBoxes.queueAnswer(IDNO);
    host().expect("OPENTEMP").type(fd::kFileName, "plan").click(fd::kOk);

    EXPECT_EQ(OpenKvnFile(app), 1);
    EXPECT_EQ(Description(app, 0), "Design");
    EXPECT_EQ(Description(app, 1), "Build");
    EXPECT_EQ(app.files.kvnFileName, dir.File("plan.kv3"));
    EXPECT_TRUE(app.files.bNamedFile);
    EXPECT_FALSE(app.stores.bNeedSave);
    EXPECT_EQ(app.view.Select_Flag, -1);
    EXPECT_EQ(app.view.Select_LineNo, -1);
    EXPECT_EQ(app.view.CUR_PAGE, 1);
    EXPECT_EQ(tp.window.titleText, "Korvane " + dir.File("plan.kv3") + " DEFAULT.KTP");
}

TEST_F(FileCommandsTest, OpenWithMergeAppendsTheLinesAfterTheLastUsedLine) {
    WriteChartWithLines(dir.File("three.kv3"), {"One", "Two", "Three"});
    app.format.Lines_Per_Page = 7;
    for (int line = 0; line <= 9; ++line) Describe(app, line, "Line " + std::to_string(line));
    app.files.kvnFileName = dir.File("mine.kv3");
    app.files.bNamedFile = true;
    // Starts at -1, so that the 0 expected below can only come from the dialog's box.
    int mergeBefore = -1;
    host()
        .expect("OPENTEMP")
        .readChecked(fd::kMerge, &mergeBefore)
        .click(fd::kMerge)
        .type(fd::kFileName, "three.kv3")
        .click(fd::kOk);

    EXPECT_EQ(OpenKvnFile(app), 1);
    EXPECT_EQ(mergeBefore, 0);
    EXPECT_TRUE(app.files.bMergeChart);
    for (int line = 0; line <= 9; ++line)
        EXPECT_EQ(Description(app, line), "Line " + std::to_string(line));
    EXPECT_EQ(Description(app, 10), "One");
    EXPECT_EQ(Description(app, 11), "Two");
    EXPECT_EQ(Description(app, 12), "Three");
    // The chart keeps its own name and counts as changed.
    EXPECT_EQ(app.files.kvnFileName, dir.File("mine.kv3"));
    EXPECT_TRUE(app.stores.bNeedSave);

    // The next visit of the dialog starts without merging (after the question about the
    // merged, unsaved chart).
    tp.messageBoxes.queueAnswer(IDNO);
    host().expect("OPENTEMP").click(fd::kCancel);
    EXPECT_EQ(OpenKvnFile(app), 0);
    // The flag is cleared when the dialog is visited again, even if it is cancelled. A merge
    // choice therefore never carries over to the next Open.
    EXPECT_FALSE(app.files.bMergeChart);
}

TEST_F(FileCommandsTest, AChartThatCannotBeReadLeavesTheNameAndTheChart) {
    WriteText(dir.File("junk.kv3"), "this is no chart at all");
    Describe(app, 0, "Mine");
    app.files.kvnFileName = dir.File("mine.kv3");
    app.files.bNamedFile = true;
    host().expect("OPENTEMP").type(fd::kFileName, "junk").click(fd::kOk);
    // A failed read must return before the chart's name is changed; otherwise the next Save would
    // write the old lines over the unreadable file.
    EXPECT_EQ(OpenKvnFile(app), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Problem reading file"});
    EXPECT_EQ(app.files.kvnFileName, dir.File("mine.kv3"));
    EXPECT_EQ(Description(app, 0), "Mine");
}

TEST_F(FileCommandsTest, OpenTemplateAppliesItAndKeepsTheLines) {
    WriteTemplateWithLines(dir.File("tall.ktp"), 20);
    Describe(app, 0, "Design");
    app.files.bNeedSaveTemplate = true;
    // No gives up the unsaved format changes; the template read next then clears their flag.
    tp.messageBoxes.queueAnswer(IDNO);
    host().expect("OPENTEMP").type(fd::kFileName, "tall").click(fd::kOk);

    EXPECT_EQ(OpenKTPFile(app), 1);
    EXPECT_EQ(app.format.Lines_Per_Page, 20);
    EXPECT_EQ(Description(app, 0), "Design");
    EXPECT_EQ(app.stores.Num_Lines, 19);  // one whole page of the new size
    EXPECT_EQ(app.files.TemplateName, dir.File("tall.ktp"));
    EXPECT_TRUE(app.files.bNamedTemplate);
    EXPECT_FALSE(app.files.bNeedSaveTemplate);

    // A damaged template changes nothing and keeps the name in use.
    WriteText(dir.File("bad.ktp"), "KV30B-1      ");
    host().expect("OPENTEMP").type(fd::kFileName, "bad.ktp").click(fd::kOk);
    // The 20 lines and the name from the first part are still in use, so this also shows that a
    // failed read does not fall back to the default format.
    EXPECT_EQ(OpenKTPFile(app), 0);
    EXPECT_EQ(app.format.Lines_Per_Page, 20);
    EXPECT_EQ(app.files.TemplateName, dir.File("tall.ktp"));
    EXPECT_TRUE(Shown("Problem reading file"));
}

// CheckSave asks the question and leaves the saving to the saver it is given. Its result combines
// both: Yes stays Yes only if the save went through.
TEST_F(FileCommandsTest, TheSaveQuestionsYesSavesThroughTheCommands) {
    FileCommandSaver saver;
    Describe(app, 0, "Design");
    app.stores.bNeedSave = true;
    tp.messageBoxes.queueAnswer(IDYES);
    host().expect("SAVETEMP").type(fd::kFileName, "closing").click(fd::kOk);
    EXPECT_EQ(CheckSave(app, saver), kAnswerYes);
    EXPECT_TRUE(Exists(dir.File("closing.KV3")));
    EXPECT_FALSE(app.stores.bNeedSave);

    // A cancelled dialog turns the answer into Cancel, so the program stays open.
    app.stores.bNeedSave = true;
    // The save above gave the chart a name. Without this reset the second Yes would write to that
    // file and the dialog, with its Cancel, would not appear.
    app.files.bNamedFile = false;
    tp.messageBoxes.queueAnswer(IDYES);
    host().expect("SAVETEMP").click(fd::kCancel);
    EXPECT_EQ(CheckSave(app, saver), kAnswerCancel);
    EXPECT_TRUE(app.stores.bNeedSave);
}

struct TitleCase {
    bool named;
    std::string chart;
    std::string templ;
    std::string expected;
};

TEST(WindowTitle, NamesChartAndTemplateWhileTheyFit) {
    const std::string path40 = "/home/user/Korvane/plans/this-year-1.kv3";  // 40 characters
    // The sums below depend on this length, so a changed path stops the test here.
    ASSERT_EQ(path40.size(), 40u);
    const std::string long70 =
        "/home/user/Korvane/plans/a-very-long-directory-name-indeed/plan-2027.kv3";
    // Both names appear while their lengths add up to less than 60: 40 + 19 = 59 shows both, 40 +
    // 20 = 60 drops the template. The 72-character path is cut to its file name, and the template
    // stays out although 13 + 11 would fit, because the full path is what counts.
    const TitleCase cases[] = {
        {false, "", "DEFAULT.KTP", "Korvane (Untitled) DEFAULT.KTP"},
        {true, path40, "DEFAULT.KTP", "Korvane " + path40 + " DEFAULT.KTP"},
        // 40 + 20 reaches 60: the chart path only.
        {true, path40, std::string(20, 't'), "Korvane " + path40},
        {true, path40, std::string(19, 't'), "Korvane " + path40 + " " + std::string(19, 't')},
        // A path of 60 characters or more shows its file name.
        {true, long70, "DEFAULT.KTP", "Korvane plan-2027.kv3"},
        {false, "", std::string(60, 't'), "Korvane (Untitled)"},
    };
    for (const TitleCase& c : cases) {
        FileState files;
        files.bNamedFile = c.named;
        files.kvnFileName = c.chart;
        files.TemplateName = c.templ;
        EXPECT_EQ(WindowTitle(files), c.expected);
    }
}

TEST_F(FileCommandsTest, StartUpInstallsAndLoadsTheProgramsDefaultTemplate) {
    // A value other than the program's 12 lines, so that the check below proves the template was
    // loaded.
    app.format.Lines_Per_Page = 7;
    LoadStartupTemplate(app);
    const std::string path = dir.File("DEFAULT.KTP");
    ASSERT_TRUE(Exists(path));
    EXPECT_EQ(app.format.Lines_Per_Page, 12);
    EXPECT_EQ(app.stores.Num_Lines, 11);
    EXPECT_TRUE(app.files.bNamedTemplate);
    EXPECT_EQ(app.files.TemplateName, path);

    // A template of the user's own is never replaced.
    WriteTemplateWithLines(path, 9);
    const std::string mine = ReadText(path);
    // Puts the flag back as it is before start-up, so the second call has to name and load the
    // template again.
    app.files.bNamedTemplate = false;
    LoadStartupTemplate(app);
    EXPECT_EQ(ReadText(path), mine);
    EXPECT_EQ(app.format.Lines_Per_Page, 9);
}

// A missing chart directory is created only if its parent exists. "Korvane" lies directly in the
// scratch directory and is made; "no-home/Korvane" would need two levels, so the call fails and
// leaves not even "no-home" behind.
TEST_F(FileCommandsTest, StartUpMakesAMissingChartDirectoryOnlyBesideAnExistingOne) {
    app.env.KorvaPath = dir.File("Korvane");
    EXPECT_TRUE(InstallDefaultTemplate(app));
    EXPECT_TRUE(Exists(dir.File("Korvane/DEFAULT.KTP")));
    app.env.KorvaPath = dir.File("no-home/Korvane");
    EXPECT_FALSE(InstallDefaultTemplate(app));
    EXPECT_FALSE(Exists(dir.File("no-home")));
}

TEST_F(FileCommandsTest, AChartOnTheCommandLineIsReadAndNamed) {
    WriteChartWithLines(dir.File("plan.kv3"), {"Design"});
    app.files.kvnFileName = dir.File("plan.kv3");
    EXPECT_TRUE(ReadChartAtStartup(app));
    EXPECT_EQ(Description(app, 0), "Design");
    // A missing file gives false without a message box, and the chart read before stays loaded.
    // The caller learns of the failure only from the result.
    app.files.kvnFileName = dir.File("missing.kv3");
    EXPECT_FALSE(ReadChartAtStartup(app));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Description(app, 0), "Design");
}

}  // namespace
}  // namespace korvane::filecmd_test
