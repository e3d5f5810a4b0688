#pragma once
// Stands in for the file commands until charts and templates can be written: every save
// says so and fails, so the close questions keep the window open after a Yes and nothing is
// lost without the user choosing No.
#include <string>

#include "platform/message_boxes.h"
#include "resources/message_table.h"
#include "shell/checksave.h"
#include "shell/okmessag.h"

namespace korvane {

class PendingSaver : public ChartSaver {
  public:
    static constexpr const char* kChartNotice = "Saving charts comes with a later version.";
    static constexpr const char* kTemplateNotice = "Saving templates comes with a later version.";

    bool SaveChart(AppState& app) override { return refuse(app, kChartNotice); }
    bool SaveChartAs(AppState& app) override { return refuse(app, kChartNotice); }
    bool SaveTemplate(AppState& app) override { return refuse(app, kTemplateNotice); }
    bool SaveTemplateAs(AppState& app) override { return refuse(app, kTemplateNotice); }

  private:
    static bool refuse(AppState& app, const char* notice) {
        if (app.sys.messageBoxes != nullptr) {
            platform::MessageBoxRequest request;
            request.text = notice;
            request.caption = LoadMessageText(kMessageCaptionId);
            request.buttons = platform::MbButtons::Ok;
            request.icon = platform::MbIcon::Exclamation;
            app.sys.messageBoxes->show(request);
        }
        return false;
    }
};

}  // namespace korvane
