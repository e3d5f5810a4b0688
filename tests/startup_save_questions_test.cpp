// The save questions before unsaved work is lost, and the close sequence that asks them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/test_platform.h"
#include "shell/app_state.h"
#include "shell/checksave.h"
#include "shell/startup.h"

namespace korvane {
namespace {

using platform::IDCANCEL;
using platform::IDNO;
using platform::IDOK;
using platform::IDYES;
using platform::MbButtons;
using platform::MbIcon;
using platform::testing::TestPlatform;

// Records which save the question asked for and answers as told.
class FakeSaver : public ChartSaver {
  public:
    bool SaveChart(AppState&) override { return record("SaveChart"); }
    bool SaveChartAs(AppState&) override { return record("SaveChartAs"); }
    bool SaveTemplate(AppState&) override { return record("SaveTemplate"); }
    bool SaveTemplateAs(AppState&) override { return record("SaveTemplateAs"); }

    // Set to false to play a save that failed or a Save As dialog that was cancelled; the call is
    // still recorded.
    bool succeeds = true;
    // Method names in the order they were called, so tests can check both which save ran and which
    // came first.
    std::vector<std::string> calls;

  private:
    bool record(const char* what) {
        calls.push_back(what);
        return succeeds;
    }
};

struct SaveQuestions : ::testing::Test {
    TestPlatform platform;
    // Built from the platform's services, so platform has to be declared before it: members are
    // initialised in the order of declaration.
    AppState app{platform.services};
    FakeSaver saver;

    // bNeedSave makes CheckSave ask at all, while bNamedFile steers a Yes to SaveChart; without it
    // the answer goes to SaveChartAs.
    void namedChart(const std::string& name) {
        app.stores.bNeedSave = true;
        app.files.bNamedFile = true;
        app.files.kvnFileName = name;
    }
    const platform::MessageBoxRequest& onlyBox() {
        EXPECT_EQ(platform.messageBoxes.shown.size(), 1u);
        // A failed EXPECT does not stop the function, so at() is used: with no box shown it
        // throws, and the test fails instead of reading past the end.
        return platform.messageBoxes.shown.at(0);
    }
};

TEST_F(SaveQuestions, NothingToSaveAnswersYesWithoutAsking) {
    // Starts as true so that CheckSave can be seen clearing it. Both checks set this flag even
    // when there is nothing to ask: CheckSave to false, CheckSaveTemplate to true.
    app.files.bTemplate = true;
    EXPECT_EQ(CheckSave(app, saver), kAnswerYes);
    EXPECT_FALSE(app.files.bTemplate);
    EXPECT_EQ(CheckSaveTemplate(app, saver), kAnswerYes);
    EXPECT_TRUE(app.files.bTemplate);
    EXPECT_TRUE(platform.messageBoxes.shown.empty());
    EXPECT_TRUE(saver.calls.empty());
}

TEST_F(SaveQuestions, NamedChartAsksWithItsNameAndSavesOnYes) {
    namedChart("/home/ann/Korvane/plan.kv3");
    // Answers must be queued before the call, since the question is asked and answered inside it.
    platform.messageBoxes.queueAnswer(IDYES);

    EXPECT_EQ(CheckSave(app, saver), kAnswerYes);

    const auto& box = onlyBox();
    EXPECT_EQ(box.text, "Save Current Changes: /home/ann/Korvane/plan.kv3");
    EXPECT_EQ(box.caption, "Message from Korvane");
    EXPECT_EQ(box.buttons, MbButtons::YesNoCancel);
    EXPECT_EQ(box.icon, MbIcon::Question);
    EXPECT_EQ(saver.calls, (std::vector<std::string>{"SaveChart"}));
}

// The first No leaves the chart marked as unsaved, so the second call asks again and takes the
// next answer in the queue.
TEST_F(SaveQuestions, NoAndCancelSaveNothing) {
    namedChart("plan.kv3");
    platform.messageBoxes.queueAnswer(IDNO);
    platform.messageBoxes.queueAnswer(IDCANCEL);
    EXPECT_EQ(CheckSave(app, saver), kAnswerNo);
    EXPECT_EQ(CheckSave(app, saver), kAnswerCancel);
    EXPECT_TRUE(saver.calls.empty());
}

TEST_F(SaveQuestions, FailedSaveTurnsYesIntoCancel) {
    namedChart("plan.kv3");
    saver.succeeds = false;
    platform.messageBoxes.queueAnswer(IDYES);
    // Yes normally lets the caller go on and drop the chart. Turning a failed save into Cancel
    // stops the caller while the work is still unsaved.
    EXPECT_EQ(CheckSave(app, saver), kAnswerCancel);
}

TEST_F(SaveQuestions, UntitledChartGoesThroughSaveAsAndItsCancelAnswersCancel) {
    app.stores.bNeedSave = true;
    // A name without bNamedFile does not count: the question says untitled and the save goes
    // through Save As.
    app.files.kvnFileName = "left over from an earlier chart.kv3";
    saver.succeeds = false;  // the Save As dialog was cancelled
    platform.messageBoxes.queueAnswer(IDYES);

    EXPECT_EQ(CheckSave(app, saver), kAnswerCancel);
    EXPECT_EQ(onlyBox().text, "Save Current Changes (untitled)");
    EXPECT_EQ(saver.calls, (std::vector<std::string>{"SaveChartAs"}));
}

TEST_F(SaveQuestions, NamesOfFiftyCharactersOrMoreAreLeftOutOfTheQuestion) {
    platform.messageBoxes.queueAnswer(IDNO);
    platform.messageBoxes.queueAnswer(IDNO);
    // 46 letters and the 4 characters of ".kv3" make exactly 50, which is already too long; 45 and
    // 4 make 49, the longest name still shown. The question then ends after its colon and blank.
    namedChart(std::string(46, 'a') + ".kv3");  // 50 characters
    EXPECT_EQ(CheckSave(app, saver), kAnswerNo);
    app.files.kvnFileName = std::string(45, 'b') + ".kv3";  // 49 characters
    CheckSave(app, saver);

    ASSERT_EQ(platform.messageBoxes.shown.size(), 2u);
    EXPECT_EQ(platform.messageBoxes.shown[0].text, "Save Current Changes: ");
    EXPECT_EQ(platform.messageBoxes.shown[1].text,
              "Save Current Changes: " + app.files.kvnFileName);
}

TEST_F(SaveQuestions, TemplateQuestionNamesTheTemplateOnlyWhenItHasOne) {
    app.files.bNeedSaveTemplate = true;
    platform.messageBoxes.queueAnswer(IDYES);
    platform.messageBoxes.queueAnswer(IDYES);

    // The fake saver neither names the template nor clears the need to save, so the test sets the
    // name itself and the second call asks again.
    EXPECT_EQ(CheckSaveTemplate(app, saver), kAnswerYes);  // untitled: Save As
    app.files.bNamedTemplate = true;
    app.files.TemplateName = "weekly.ktp";
    EXPECT_EQ(CheckSaveTemplate(app, saver), kAnswerYes);

    ASSERT_EQ(platform.messageBoxes.shown.size(), 2u);
    EXPECT_EQ(platform.messageBoxes.shown[0].text, "Save Current Template? ");
    EXPECT_EQ(platform.messageBoxes.shown[1].text, "Save Current Template? weekly.ktp");
    EXPECT_EQ(platform.messageBoxes.shown[1].buttons, MbButtons::YesNoCancel);
    EXPECT_EQ(saver.calls, (std::vector<std::string>{"SaveTemplateAs", "SaveTemplate"}));
    EXPECT_TRUE(app.files.bTemplate);
}

// A box that gives neither Yes nor No (it could not be shown) must not let work be lost.
TEST_F(SaveQuestions, AnAnswerThatIsNeitherYesNorNoCountsAsCancel) {
    namedChart("plan.kv3");
    platform.messageBoxes.queueAnswer(0);
    platform.messageBoxes.queueAnswer(IDOK);
    EXPECT_EQ(CheckSave(app, saver), kAnswerCancel);
    EXPECT_EQ(CheckSave(app, saver), kAnswerCancel);
    EXPECT_TRUE(saver.calls.empty());
}

struct CloseSequence : SaveQuestions {
    // Both questions are due, and both chart and template are marked as named, so a Yes leads to
    // the plain saves and not to Save As.
    void bothChanged() {
        namedChart("plan.kv3");
        app.files.bNeedSaveTemplate = true;
        app.files.bNamedTemplate = true;
    }
};

TEST_F(CloseSequence, RefusedWhileAChildOperationHoldsTheWindow) {
    bothChanged();
    app.view.bChildWindow = true;
    // The refusal comes before either question, so no box appears although both have changes.
    EXPECT_FALSE(QueryClose(app, saver));
    EXPECT_TRUE(platform.messageBoxes.shown.empty());
}

TEST_F(CloseSequence, NoToBothClosesWithoutSaving) {
    bothChanged();
    platform.messageBoxes.queueAnswer(IDNO);
    platform.messageBoxes.queueAnswer(IDNO);
    EXPECT_TRUE(QueryClose(app, saver));
    ASSERT_EQ(platform.messageBoxes.shown.size(), 2u);
    // Searching backwards from position 0 can only match at the start, so a result of 0 means the
    // text begins with this prefix. The template question comes first, the chart question second.
    EXPECT_EQ(platform.messageBoxes.shown[0].text.rfind("Save Current Template? ", 0), 0u);
    EXPECT_EQ(platform.messageBoxes.shown[1].text.rfind("Save Current Changes: ", 0), 0u);
    EXPECT_TRUE(saver.calls.empty());
}

TEST_F(CloseSequence, CancelToEitherQuestionKeepsTheProgramRunning) {
    bothChanged();
    platform.messageBoxes.queueAnswer(IDCANCEL);
    EXPECT_FALSE(QueryClose(app, saver));
    EXPECT_EQ(platform.messageBoxes.shown.size(), 1u);  // the chart question is not asked

    platform.messageBoxes.queueAnswer(IDNO);
    platform.messageBoxes.queueAnswer(IDCANCEL);
    EXPECT_FALSE(QueryClose(app, saver));
    // One box from the first attempt and two from the second: after No to the template, the chart
    // question is asked and cancelled.
    EXPECT_EQ(platform.messageBoxes.shown.size(), 3u);
}

TEST_F(CloseSequence, UntitledChartWhoseSaveAsIsCancelledStaysOpen) {
    app.stores.bNeedSave = true;
    saver.succeeds = false;
    platform.messageBoxes.queueAnswer(IDYES);
    // The refusal passes through every step: Yes leads to SaveChartAs, its failure turns the
    // answer into Cancel, and Cancel keeps the program open.
    EXPECT_FALSE(QueryClose(app, saver));
    EXPECT_EQ(saver.calls, (std::vector<std::string>{"SaveChartAs"}));
}

// Unlike QueryClose, the end of the session does not stop at bChildWindow: both questions are
// asked, and the template is saved before the chart.
TEST_F(CloseSequence, EndOfSessionAsksEvenWhileAChildOperationRuns) {
    bothChanged();
    app.view.bChildWindow = true;
    platform.messageBoxes.queueAnswer(IDYES);
    platform.messageBoxes.queueAnswer(IDYES);
    EXPECT_TRUE(QueryEndSession(app, saver));
    EXPECT_EQ(saver.calls, (std::vector<std::string>{"SaveTemplate", "SaveChart"}));
}

}  // namespace
}  // namespace korvane
