#pragma once
// The parts of the main window's life that are not the window itself: what creating it
// sets up, how the toolbox follows a resize, the window's background colour and the
// questions asked before it closes. The main window calls these in the order described.
#include <functional>
#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "shell/app_state.h"
#include "shell/checksave.h"

namespace korvane {

// What the caller knows about the machine: the user's home directory (the chart directory
// defaults to home/Korvane) and the manual installed with the program.
struct StartupDefaults {
    std::string home;
    std::string helpFile;
};

// Reads the chart directory and the help file ("Korvane": "charts", "help"), whether the
// drawing stamps glyphs and shapes ("Korvane": "stamps", off only for "0") and the default
// printer ("windows": "device", as name,driver,port). An absent or empty key takes the
// default of `defaults`; no printer leaves the three printer names empty.
void ReadProgramEnv(AppState& app, const StartupDefaults& defaults);

// Splits a "device" value into printer name, driver and port: the name runs to the first
// comma, the driver and the port are the next two words separated by commas or blanks.
void SplitPrinterDevice(std::string_view device, ProgramEnv& env);

// The chart path a command line names: the line without surrounding blanks or quotes and
// without the trailing icon choices (",1" to ",9").
std::string ChartPathFromCommandLine(std::string_view commandLine);

// Whether a path names a chart file: its last three characters are "kv3" in any case.
bool NamesChartFile(std::string_view path);

// What later parts of the program do during creation. An empty hook is skipped.
struct StartupHooks {
    // Makes a command-line path absolute (the current directory is the caller's); empty:
    // the path is used as given.
    std::function<std::string(std::string_view)> fullPath;
    // Reads the chart named in kvnFileName; false when it could not be read.
    std::function<bool(AppState&)> readChart;
    // Builds the screen and printer font catalogues; true when there were too many fonts.
    std::function<bool(AppState&)> buildFontCatalogues;
    // Brings the menu up to date with the selection.
    std::function<void(AppState&)> grayMenuItems;
    // Makes the screen's pens and brushes of every colour.
    std::function<void(AppState&)> makeScreenPens;
    // Sets the zoom from a View menu command (430 = "Actual").
    std::function<void(AppState&, int)> viewSet;
};

// Title of a chart named on the command line when it was opened, until the first command.
std::string OpenedFromCommandLineTitle(const std::string& fileName);

// Everything that happens when the main window is created, in order: program settings,
// start-up values, the chart stores, the menu state, the font catalogues, the chart on the
// command line, the character cell and zoom, the international settings. False when the
// chart stores could not be had (message 16 was shown): the caller destroys the window.
bool CreateKvnWindow(AppState& app, std::string_view commandLine, const StartupDefaults& defaults,
                     const StartupHooks& hooks);

// After a resize to `client`: keeps the toolbox inside the client area, moving it left or up
// so that it ends at the client edge, never past 0. Also records the client size. True when
// ToolX or ToolY changed.
bool ToolboxClampOnResize(ViewState& view, platform::Size client);

// The colour the main window's background is painted in: Background_Color, which is first
// corrected to white when it lies outside the palette.
platform::Color WindowBackgroundColor(ChartFormat& format);

// A close request: refused while a child operation holds the window; otherwise asks about the
// template, then about the chart. True when the window may close (no question was cancelled).
bool QueryClose(AppState& app, ChartSaver& saver);

// The session ends: the same two questions; true when the program agrees to end.
bool QueryEndSession(AppState& app, ChartSaver& saver);

}  // namespace korvane
