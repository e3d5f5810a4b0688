#pragma once
// The two questions asked before unsaved work is lost: save the chart, save its template.
#include "shell/app_state.h"

namespace korvane {

// What the file commands do when the user answers Yes. Each returns false when the save
// failed or its file dialog was cancelled.
class ChartSaver {
  public:
    virtual ~ChartSaver() = default;
    virtual bool SaveChart(AppState& app) = 0;       // under kvnFileName, without a dialog
    virtual bool SaveChartAs(AppState& app) = 0;     // through the Save As dialog
    virtual bool SaveTemplate(AppState& app) = 0;    // under TemplateName, without a dialog
    virtual bool SaveTemplateAs(AppState& app) = 0;  // through the Save As dialog
};

// Answers of the questions, as the message boxes give them.
inline constexpr int kAnswerYes = 6;  // yes, or nothing to save
inline constexpr int kAnswerNo = 7;
inline constexpr int kAnswerCancel = 2;

// Asks whether to save the chart's changes (bNeedSave). Yes saves it; a failed or
// cancelled save turns the answer into cancel. Clears bTemplate.
int CheckSave(AppState& app, ChartSaver& saver);

// The same for the template's changes (bNeedSaveTemplate). Sets bTemplate.
int CheckSaveTemplate(AppState& app, ChartSaver& saver);

}  // namespace korvane
