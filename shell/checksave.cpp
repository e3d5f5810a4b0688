#include "shell/checksave.h"

#include <string>

#include "resources/message_table.h"
#include "shell/okmessag.h"

namespace korvane {

namespace {

// Names this long or longer are left out of the question.
constexpr std::size_t kMaxNameInQuestion = 50;

// Any answer but Yes or No (a box that could not be shown) counts as cancel, so that nothing
// unsaved is given up without the user saying so.
int askYesNoCancel(AppState& app, const std::string& text) {
    if (!app.sys.messageBoxes) return kAnswerCancel;
    platform::MessageBoxRequest request;
    request.text = text;
    request.caption = LoadMessageText(kMsgMessageFromKorvane);
    request.buttons = platform::MbButtons::YesNoCancel;
    request.icon = platform::MbIcon::Question;
    const int answer = app.sys.messageBoxes->show(request);
    return answer == kAnswerYes || answer == kAnswerNo ? answer : kAnswerCancel;
}

std::string withName(int id, bool named, const std::string& name) {
    std::string text = LoadMessageText(id);
    if (named && name.size() < kMaxNameInQuestion) text += name;
    return text;
}

}  // namespace

int CheckSave(AppState& app, ChartSaver& saver) {
    app.files.bTemplate = false;
    if (!app.stores.bNeedSave) return kAnswerYes;

    const std::string text = app.files.bNamedFile
                                 ? withName(kMsgSaveCurrentChanges, true, app.files.kvnFileName)
                                 : LoadMessageText(kMsgSaveUntitledChanges);
    int answer = askYesNoCancel(app, text);
    if (answer == kAnswerYes) {
        const bool saved = app.files.bNamedFile ? saver.SaveChart(app) : saver.SaveChartAs(app);
        if (!saved) answer = kAnswerCancel;
    }
    return answer;
}

int CheckSaveTemplate(AppState& app, ChartSaver& saver) {
    app.files.bTemplate = true;
    if (!app.files.bNeedSaveTemplate) return kAnswerYes;

    const std::string text =
        withName(kMsgSaveCurrentTemplate, app.files.bNamedTemplate, app.files.TemplateName);
    int answer = askYesNoCancel(app, text);
    if (answer == kAnswerYes) {
        const bool saved =
            app.files.bNamedTemplate ? saver.SaveTemplate(app) : saver.SaveTemplateAs(app);
        if (!saved) answer = kAnswerCancel;
    }
    return answer;
}

}  // namespace korvane
