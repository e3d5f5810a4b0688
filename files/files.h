#pragma once
// The File menu's chart and template commands: New, Open Chart, Open Template, Save and Save
// As of both; the question about the template before a chart is saved; the main window's
// title; what the save questions do on Yes; and the template the program starts with.
#include <string>

#include "shell/app_state.h"
#include "shell/checksave.h"

namespace korvane {

// New: asks to save the chart's changes (Cancel ends), then "Keep current chart format?"
// (Yes, No, Cancel). Empties the chart: Yes keeps the format, No takes the start-up values
// and DEFAULT.KTP. One page of empty lines follows; the chart and its template are untitled.
// 1 when a new chart was started, 0 when cancelled or the stores could not be had (message 45
// was shown and the main window asked to close).
int NewKvnFile(AppState& app);

// Open Chart: the save questions (template, then chart; Cancel ends), the open dialog, the
// read. A chart read whole is named after its file and shows from page 1; a merged chart
// keeps its name and counts as changed. Whatever the outcome the selection is cleared and the
// window repainted. 1 when a chart was read (whole, in part or merged), else 0.
int OpenKvnFile(AppState& app);

// Open Template: the template's save question (Cancel ends), the open dialog, the read; the
// template applies at once to the chart, whose lines stay and fill whole pages of the
// template's size. 1 when a template was read.
int OpenKTPFile(AppState& app);

// Save Chart: a named chart is written to its file, an untitled one through the save dialog.
// On success the chart is named, bNeedSave cleared and the title set. 1 on success.
int SaveKvnFile(AppState& app);

// Save As Chart: always through the save dialog; the chosen name becomes the chart's only
// when it was written.
int SaveAsKvnFile(AppState& app);

// Save Template and Save As Template: on success bNeedSaveTemplate is cleared, the template
// named and the title set.
int SaveKTPFile(AppState& app);
int SaveAsKTPFile(AppState& app);

// The question before a chart is saved while its format has unsaved changes: "Save Current
// Template? " with the template's name (or "(Untitled)"), Yes and No, No the default. Yes
// saves the template (through Save As with `saveAs`). Asks nothing when the format is saved.
void AskSaveTemplateFirst(AppState& app, bool saveAs);

// The commands 103 and 104: the template question, then Save Chart or Save As Chart.
int SaveChartCommand(AppState& app);
int SaveAsChartCommand(AppState& app);

// The main window's title: "Korvane " and the chart's path (its file name when the path is
// 60 characters or longer) or "(Untitled)", then a blank and TemplateName when the two names
// together stay below 60 characters.
std::string WindowTitle(const FileState& files);
void SetTheWindowText(AppState& app);

// What the save questions do on Yes: the chart and template commands above.
class FileCommandSaver : public ChartSaver {
  public:
    bool SaveChart(AppState& app) override;
    bool SaveChartAs(AppState& app) override;
    bool SaveTemplate(AppState& app) override;
    bool SaveTemplateAs(AppState& app) override;
};

// The chart named on the command line (kvnFileName), read at start-up; true when it was read
// whole. A name that is no file opens nothing and shows no message.
bool ReadChartAtStartup(AppState& app);

// After the main window was made: when no template was loaded by name, the chart directory's
// DEFAULT.KTP is loaded (a missing one leaves the start-up values; a damaged one shows
// message 47 and leaves them too), and the lines fill whole pages of its size. A chart directory
// without a DEFAULT.KTP first gets the program's own (InstallDefaultTemplate).
void LoadStartupTemplate(AppState& app);

}  // namespace korvane
