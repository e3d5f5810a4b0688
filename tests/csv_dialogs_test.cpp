// The import and export dialogs driven headless: what they list, how names typed or picked
// become files, directories and filters, the refused names, and the menu commands around them
// (the save question before an import, the replace question before an export).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "csv_fixture.h"
#include "files/csv_import_dialog.h"
#include "files/export.h"
#include "files/import.h"
#include "platform/testing/test_dialogs.h"
#include "resources/csv_dialogs.h"
#include "shell/checksave.h"

namespace korvane::testing {
namespace {

namespace id = csv_dialog;
using Strings = std::vector<std::string>;

// Stands in for the saver that the import commands call when the user agrees to save. Nothing is
// written: the flag records that a chart save was asked for, and the success result lets the
// command carry on. The template saves leave the flag alone.
class NoSaver : public ChartSaver {
  public:
    bool SaveChart(AppState&) override { return saved = true; }
    bool SaveChartAs(AppState&) override { return saved = true; }
    bool SaveTemplate(AppState&) override { return true; }
    bool SaveTemplateAs(AppState&) override { return true; }
    bool saved = false;
};

class CsvDialogs : public CsvChart {
  protected:
    // Builds one directory with something to list and something to leave out: CSV files in both
    // extension cases, another file type, a hidden file and a hidden directory. Only a.csv has
    // content: three titles, the start and end of the span, and one line with two dates.
    CsvDialogs() {
        dir.Write("a.csv",
                  "\"Imported\"\r\n\"\"\r\n\"\"\r\n\"1/1/1991\"\r\n\"12/31/1991\"\r\n"
                  "Task,,\"1/10/1991\",\"2/10/1991\"\r\n");
        dir.Write("B.CSV", "");
        dir.Write("notes.txt", "");
        dir.Write(".hidden.csv", "");
        std::filesystem::create_directory(dir.file("sub"));
        std::filesystem::create_directory(dir.file(".cache"));
        dir.Write("sub/inner.csv", "");
        // The dialogs take their first directory from here; without it the listings would not show
        // the files made above.
        app.env.KorvaPath = dir.path();
        // A known text at this place lets a test tell an untouched chart (this text) from an
        // imported one ("Task").
        SetText(1, 0, "The chart before");
    }

    platform::testing::TestDialogHost& host() { return *tp.dialogs; }
    // The size check does not stop the test, so at(0) follows it: with no run it throws and fails
    // the test instead of reading past the end.
    const platform::testing::TestDialogHost::Run& OnlyRun() {
        EXPECT_EQ(host().runs.size(), 1u);
        return host().runs.at(0);
    }

    TempDir dir;
    NoSaver saver;
};

TEST_F(CsvDialogs, ImportDialogShowsTheChartDirectoryTheLayoutsAndTheOptions) {
    // The format is a zero-based index into the layout list, so 3 must come up as EXPANDED, the
    // fourth entry.
    app.files.ImportFormat = 3;
    app.files.ImportOptions.bImpOptCol1 = true;
    Strings files, dirs, formats;
    std::string name, shownDir;
    // No expected result is -1, so a value the script failed to read cannot pass by chance.
    int format = -1, optCol1 = -1, autoConn = -1;
    host()
        .expect("IMPORT")
        .readList(id::kFileList, &files)
        .readList(id::kDirList, &dirs)
        .readList(id::kFormatList, &formats)
        .readSel(id::kFormatList, &format)
        .readText(id::kFileName, &name)
        .readText(id::kDirectory, &shownDir)
        .readChecked(id::kOptCol1, &optCol1)
        .readChecked(id::kAutoConn, &autoConn)
        .click(id::kCancel);
    EXPECT_EQ(DoImportDlg(app), 0);
    EXPECT_EQ(OnlyRun().caption, "Import CSV File");
    EXPECT_TRUE(OnlyRun().problems.empty());
    // The order ignores case; by byte value B.CSV would come before a.csv. The filter "*.csv" also
    // matches the upper-case extension, while hidden names stay out.
    EXPECT_EQ(files, (Strings{"a.csv", "B.CSV"}));
    EXPECT_EQ(dirs, (Strings{"[..]", "[sub]"}));
    EXPECT_EQ(formats, (Strings{"BASIC", "BASIC+Opt Col 1", "BASIC+Opt Col 1&2", "EXPANDED",
                                "PROJECT-CSV"}));
    EXPECT_EQ(format, 3);
    EXPECT_EQ(name, "*.csv");
    EXPECT_EQ(shownDir, dir.path());
    EXPECT_EQ(optCol1, 1);
    EXPECT_EQ(autoConn, 0);
}

TEST_F(CsvDialogs, ImportCommandReadsTheChosenFileInTheChosenLayout) {
    // With nothing to save, the command goes straight to the dialog, so no message box answer is
    // queued.
    app.stores.bNeedSave = false;
    std::string name;
    // The box starts unchecked, so one click turns connecting on. Entry 0 of the formats is BASIC,
    // and entry 0 of the files is a.csv, whose name must then appear in the name field.
    host()
        .expect("IMPORT")
        .click(id::kAutoConn)
        .select(id::kFormatList, 0)
        .select(id::kFileList, 0)
        .readText(id::kFileName, &name)
        .click(id::kOk);
    // Set beforehand so that the check for false below proves that the import clears it.
    app.files.bTemplate = true;
    EXPECT_EQ(RunImportCommand(app, saver), 1);
    EXPECT_TRUE(OnlyRun().closedByScript);
    EXPECT_EQ(name, "a.csv");
    EXPECT_EQ(app.files.szImportFileName, dir.file("a.csv"));
    EXPECT_EQ(app.files.ImportFormat, 0);
    EXPECT_TRUE(app.files.ImportOptions.bImpAutoConn);
    EXPECT_EQ(app.format.Titl1, "Imported");
    EXPECT_EQ(Text(1, 0), "Task");
    // The two dates on the Task line become symbols 0 and 1, and automatic connecting joins the
    // first to the second.
    EXPECT_EQ(LinkOf(0, 0).Conn1_To, 1);
    // Num_Lines is the index of the last line, not a count, so a chart padded to one full page
    // ends at the page length minus one.
    EXPECT_EQ(app.stores.Num_Lines, LinesPerPage(app) - 1);
    EXPECT_FALSE(app.files.bTemplate);
    EXPECT_EQ(tp.cursors.shape, platform::CursorShape::Arrow);
}

TEST_F(CsvDialogs, CancellingTheImportKeepsTheChartAndItsChanges) {
    app.stores.bNeedSave = true;
    // Answering No goes on to the dialog without calling the saver. Cancelling that dialog must
    // then leave the chart marked as changed, or its edits could be lost later without a question.
    tp.messageBoxes.queueAnswer(platform::IDNO);  // do not save
    host().expect("IMPORT").click(id::kOptCol2).click(id::kAltSymT2).click(id::kCancel);
    EXPECT_EQ(ImportKvnFile(app, saver), 0);
    EXPECT_FALSE(saver.saved);
    EXPECT_TRUE(app.stores.bNeedSave);
    EXPECT_EQ(Text(1, 0), "The chart before");
    // The check boxes change the options at once.
    EXPECT_TRUE(app.files.ImportOptions.bImpOptCol2);
    EXPECT_TRUE(app.files.ImportOptions.bImpAltSymT2);
}

// No dialog script is queued here: an empty run list shows that the command stopped at the
// question.
TEST_F(CsvDialogs, CancellingTheSaveQuestionOpensNoDialog) {
    app.stores.bNeedSave = true;
    tp.messageBoxes.queueAnswer(platform::IDCANCEL);
    EXPECT_EQ(ImportKvnFile(app, saver), 0);
    EXPECT_TRUE(host().runs.empty());
    EXPECT_EQ(Text(1, 0), "The chart before");
}

TEST_F(CsvDialogs, TypedNamesInTheImportDialog) {
    Strings subFiles, txtFiles, backFiles;
    std::string afterSub, afterTxt;
    // Each flag starts at the opposite of its expected value, so a skipped read fails the test.
    bool emptyOk = true, typedOk = false;
    // One dialog run handles every name, since a refused name, a directory or a filter leaves it
    // open. Only the last OK names an existing file and closes it with 1.
    host()
        .expect("IMPORT")
        .type(id::kFileName, "  ")
        .readEnabled(id::kOk, &emptyOk)
        .type(id::kFileName, "plan.csvx")  // refused extension: message 33
        .readEnabled(id::kOk, &typedOk)
        .click(id::kOk)
        .type(id::kFileName, "missing.csv")  // no such file, and no directory to list
        .click(id::kOk)
        .type(id::kFileName, "sub")  // a directory is listed
        .click(id::kOk)
        .readList(id::kFileList, &subFiles)
        .readText(id::kFileName, &afterSub)
        .doubleClick(id::kDirList, 0)  // "[..]"
        .readList(id::kFileList, &backFiles)
        .type(id::kFileName, "*.txt")  // a new filter
        .click(id::kOk)
        .readList(id::kFileList, &txtFiles)
        .readText(id::kFileName, &afterTxt)
        .type(id::kFileName, "A")  // no extension: ".CSV", found whatever its case
        .click(id::kOk);
    EXPECT_EQ(DoImportDlg(app), 1);
    EXPECT_EQ(OnlyRun().actionsLeft, 0);
    EXPECT_FALSE(emptyOk);
    EXPECT_TRUE(typedOk);
    // Two messages for five OK clicks: a directory, a filter and an accepted file raise none.
    EXPECT_EQ(Messages(), (Strings{"Must have file type of CSV", "Invalid file or path name"}));
    EXPECT_EQ(subFiles, Strings{"inner.csv"});
    EXPECT_EQ(afterSub, "*.csv");
    EXPECT_EQ(backFiles, (Strings{"a.csv", "B.CSV"}));
    EXPECT_EQ(txtFiles, Strings{"notes.txt"});
    EXPECT_EQ(afterTxt, "*.txt");
    // The typed "A" becomes "A.CSV", yet the stored name has the spelling found on disk, which a
    // case-sensitive file system needs to open it.
    EXPECT_EQ(app.files.szImportFileName, dir.file("a.csv"));
}

TEST_F(CsvDialogs, PickingADirectoryAndDoubleClickingAFile) {
    std::string picked;
    // Entry 0 is "[..]", so "[sub]" is entry 1. Selecting it only puts its path and the filter in
    // the name field; the double click enters it, and a double click on a file accepts that file
    // without OK.
    host()
        .expect("IMPORT")
        .select(id::kDirList, 1)  // "[sub]"
        .readText(id::kFileName, &picked)
        .doubleClick(id::kDirList, 1)
        .doubleClick(id::kFileList, 0);
    EXPECT_EQ(DoImportDlg(app), 1);
    EXPECT_EQ(picked, "sub/*.csv");
    EXPECT_EQ(app.files.szImportFileName, dir.file("sub/inner.csv"));
}

TEST_F(CsvDialogs, ExportCommandWritesTheChosenLayoutUnderTheDefaultExtension) {
    Strings formats;
    host()
        .expect("EXPCSV")
        .readList(id::kFormatList, &formats)
        .select(id::kFormatList, 3)
        .type(id::kFileName, "plan")
        .click(id::kOk);
    EXPECT_EQ(RunExportCommand(app), 1);
    EXPECT_EQ(OnlyRun().caption, "Export Comma Delimited (CSV) File");
    // PROJECT-CSV, which the import dialog lists fifth, is not offered for export.
    EXPECT_EQ(formats, (Strings{"BASIC", "BASIC+OPT COL1", "BASIC+OPT COL1&2", "EXPANDED"}));
    EXPECT_EQ(app.files.FileOutputType, 2);
    EXPECT_EQ(app.files.ExportFormat, 3);
    // The added extension is upper case, so the file must be looked up as plan.CSV. Its bytes are
    // compared with the text built directly for the EXPANDED layout.
    EXPECT_EQ(dir.Read("plan.CSV"), CsvExportText(app, CsvLayout::Expanded));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(CsvDialogs, ReplacingAnExistingFileIsAsked) {
    for (const int answer : {platform::IDNO, platform::IDYES}) {
        // Each round starts from the same old content and an empty message list, so the Yes round
        // cannot pass on what the No round left.
        dir.Write("old.csv", "old");
        tp.messageBoxes.shown.clear();
        tp.messageBoxes.queueAnswer(answer);
        host().expect("EXPCSV").type(id::kFileName, "old.csv").click(id::kOk);
        EXPECT_EQ(ExportFile(app), answer == platform::IDYES ? 1 : 0);
        ASSERT_EQ(Shown().size(), 1u);
        EXPECT_EQ(Shown()[0].text, "Replace existing " + dir.file("old.csv"));
        EXPECT_EQ(Shown()[0].caption, "Message from Korvane");
        EXPECT_EQ(Shown()[0].buttons, platform::MbButtons::YesNo);
        // Button 2 of a Yes/No box is No, so pressing Enter without reading keeps the old file.
        EXPECT_EQ(Shown()[0].defaultButton, 2);
        EXPECT_EQ(Shown()[0].icon, platform::MbIcon::Question);
        // Checks both directions at once: the old content survives after No and must be gone after
        // Yes.
        EXPECT_EQ(dir.Read("old.csv") == "old", answer == platform::IDNO);
    }
}

TEST_F(CsvDialogs, RefusedNamesInTheExportDialog) {
    // Both refusals keep the dialog open, so the script needs Cancel to end it, and the export
    // then returns 0.
    host()
        .expect("EXPCSV")
        .type(id::kFileName, "out.txt")  // only ".CSV" is accepted
        .click(id::kOk)
        .type(id::kFileName, "no/such/dir/out.csv")
        .click(id::kOk)
        .click(id::kCancel);
    EXPECT_EQ(ExportFile(app), 0);
    EXPECT_EQ(Messages(), (Strings{"Must have file type of CSV", "Invalid file or path name"}));
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.txt")));
    EXPECT_EQ(OnlyRun().actionsLeft, 0);
}

}  // namespace
}  // namespace korvane::testing
