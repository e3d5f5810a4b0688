// The undo history over the chart's stores and format: steps taken around actions, undone
// and redone back to the same saved bytes, the save flag following the saved state, the cut
// buffer kept, and the history's bound.
#include <random>

#include "filecmd_fixture.h"
#include "files/import.h"
#include "resources/command_ids.h"
#include "shell/undo.h"
#include "shell/undo_command.h"
#include "timescale/shift.h"

namespace korvane::filecmd_test {
namespace {

class UndoHistoryTest : public FileCommandsTest {
  protected:
    UndoHistoryTest() { ClearUndoHistory(app); }

    // One user action: a step is taken around it, and it leaves the chart changed.
    template <typename Change>
    void Act(Change change) {
        BeginUndoStep(app);
        change();
        app.stores.bNeedSave = true;
        EndUndoStep(app);
    }

    // The chart file the current state saves to.
    std::string Saved() {
        const std::string path = dir.path() + "/now.kv3";
        EXPECT_EQ(WriteChartFile(app, path), 1);
        return ReadText(path);
    }

    // A random one of the changes the user makes: a description typed, lines added, a
    // title edited, the dates shifted.
    void RandomChange(std::mt19937& rng) {
        const int line = static_cast<int>(rng() % 12);
        switch (rng() % 4) {
            case 0:
                Act([&] { Describe(app, line, "task " + std::to_string(rng() % 1000)); });
                break;
            case 1:
                Act([&] { ASSERT_EQ(GetMoreMemory(app), 1); });
                break;
            case 2:
                Act([&] { app.format.Titl1 = "title " + std::to_string(rng() % 1000); });
                break;
            default:
                Act([&] { ShiftAllDates(app, static_cast<int>(rng() % 40) + 1, rng() % 2 == 0); });
                break;
        }
    }
};

TEST_F(UndoHistoryTest, UndoingAndRedoingEverythingGivesBackTheSameSavedBytes) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        app.stores = ChartStores{};
        AllocCharMemory(app);
        EmptyChart(app);
        ClearUndoHistory(app);
        const std::string start = Saved();
        std::mt19937 rng(seed);
        // Changes with undos and redos between them; a change after an undo drops the redos.
        for (int i = 0; i < 30; ++i) {
            switch (rng() % 5) {
                case 0:
                    UndoLastStep(app);
                    break;
                case 1:
                    RedoLastStep(app);
                    break;
                default:
                    RandomChange(rng);
                    break;
            }
        }
        Act([&] { ASSERT_EQ(GetMoreMemory(app), 1); });  // no redo is left beyond the last state
        const std::string last = Saved();
        while (UndoLastStep(app)) {
        }
        EXPECT_EQ(Saved(), start);
        while (RedoLastStep(app)) {
        }
        EXPECT_EQ(Saved(), last);
    }
}

TEST_F(UndoHistoryTest, AnActionThatChangesNothingIsNoStep) {
    BeginUndoStep(app);
    EndUndoStep(app);
    EXPECT_FALSE(CanUndo(app));
    // A copy to the cut buffer or a save changes no part of the chart an undo gives back.
    BeginUndoStep(app);
    app.stores.Num_CutLines = 0;
    app.stores.CutDesc.assign(8, 'x');
    app.stores.bNeedSave = false;
    EndUndoStep(app);
    EXPECT_FALSE(CanUndo(app));
}

TEST_F(UndoHistoryTest, TheSaveFlagIsClearExactlyInTheSavedState) {
    Act([&] { Describe(app, 1, "first"); });
    Act([&] { Describe(app, 2, "second"); });
    app.stores.bNeedSave = false;  // saved here
    BeginUndoStep(app);
    EndUndoStep(app);

    ASSERT_TRUE(UndoLastStep(app));
    EXPECT_EQ(Description(app, 2), "");
    EXPECT_TRUE(app.stores.bNeedSave);
    ASSERT_TRUE(RedoLastStep(app));
    EXPECT_EQ(Description(app, 2), "second");
    EXPECT_FALSE(app.stores.bNeedSave);
    EXPECT_FALSE(RedoLastStep(app));
}

TEST_F(UndoHistoryTest, UndoKeepsTheCutBufferAndFlagsAFormatChangeForTheTemplate) {
    Act([&] { app.format.Titl2 = "changed"; });
    app.stores.Num_CutLines = 0;
    app.stores.CutDesc.assign(4, 'c');
    app.files.bNeedSaveTemplate = false;
    ASSERT_TRUE(UndoLastStep(app));
    EXPECT_EQ(app.format.Titl2, "");
    EXPECT_EQ(app.stores.Num_CutLines, 0);
    EXPECT_EQ(app.stores.CutDesc, std::vector<char>(4, 'c'));
    EXPECT_TRUE(app.files.bNeedSaveTemplate);
}

TEST_F(UndoHistoryTest, AnImportIsOneStepThatGivesBackTheChartItReplaced) {
    Act([&] { Describe(app, 1, "kept"); });
    const std::string before = Saved();
    const std::string csv = dir.path() + "/tasks.csv";
    WriteText(csv,
              "\"T1\"\r\n\"T2\"\r\n\"T3\"\r\n\"1/1/1991\"\r\n\"12/31/1991\"\r\n"
              "Imported,,\"1/2/1991\"\r\n");
    BeginUndoStep(app);
    ASSERT_EQ(ImportCsvFile(app, csv, CsvLayout::Basic, {}), 1);
    EndUndoStep(app);
    ASSERT_EQ(Description(app, 0), "Imported");
    const std::string imported = Saved();

    ASSERT_TRUE(UndoLastStep(app));
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(Description(app, 1), "kept");
    EXPECT_TRUE(app.stores.bNeedSave) << "the replaced chart was never saved";
    ASSERT_TRUE(RedoLastStep(app));
    EXPECT_EQ(Saved(), imported);
}

TEST_F(UndoHistoryTest, TheOldestStepsGoPastTheBound) {
    for (std::size_t i = 0; i < kMaxUndoSteps + 5; ++i)
        Act([&] { app.format.Titl1 = std::to_string(i); });
    std::size_t undone = 0;
    while (UndoLastStep(app)) ++undone;
    EXPECT_EQ(undone, kMaxUndoSteps);
    EXPECT_EQ(app.format.Titl1, "4");
}

TEST_F(UndoHistoryTest, TheMenuItemsAreGreyedWhileThereIsNothingToUndoOrRedo) {
    GrayUndoItems(app);
    EXPECT_FALSE(tp.menu.isEnabled(kCmdUndo));
    EXPECT_FALSE(tp.menu.isEnabled(kCmdRedo));
    Act([&] { Describe(app, 1, "one"); });
    GrayUndoItems(app);
    EXPECT_TRUE(tp.menu.isEnabled(kCmdUndo));
    EXPECT_FALSE(tp.menu.isEnabled(kCmdRedo));
    EXPECT_TRUE(UndoCommand(app, false));
    EXPECT_FALSE(tp.menu.isEnabled(kCmdUndo));
    EXPECT_TRUE(tp.menu.isEnabled(kCmdRedo));
    EXPECT_TRUE(UndoCommand(app, true));
    EXPECT_EQ(Description(app, 1), "one");
}

}  // namespace
}  // namespace korvane::filecmd_test
