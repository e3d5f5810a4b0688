#pragma once
// The program's command line: `korvav3 [CHART][,N]`, plus --help and --version, which answer
// on standard output without opening a window, and the batch options --render, --dump,
// --convert and --print, which work without a window and end. Also the check whether a
// display is there at all, so that a start without one ends with a plain message instead of
// a crash.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

enum class LaunchAction {
    RunGui,        // open the main window with chartCommandLine
    PrintHelp,     // print UsageText and end with 0
    PrintVersion,  // print VersionText and end with 0
    BadOption,     // an option the program does not know: say so and end with 2
    Batch,         // --render, --dump, --convert or --print: batch work without a window
};

struct Launch {
    LaunchAction action = LaunchAction::RunGui;
    // The arguments that name the chart and the icon, joined by blanks into the one command
    // line the start-up reads (a chart path, a comma and an icon digit).
    std::string chartCommandLine;
    std::string badOption;
    // For Batch: the batch option first, then its arguments (arguments that stood before the
    // option follow them).
    std::vector<std::string> batchArgs;
};

// Reads the arguments after the program name. "--" ends the options, so that a chart whose
// name starts with "-" can still be named. Run it before the GUI toolkit starts for --help and
// --version, and again on what the toolkit left over for the chart arguments.
Launch ParseLaunchArguments(const std::vector<std::string>& args);

// The first option of the arguments that neither the program nor the toolkit knows (the
// toolkit's own options, such as -platform NAME or -style NAME, are passed over with their
// values); "" when there is none. Asked before the toolkit starts, so that an unknown option
// is reported before the toolkit says anything.
std::string UnknownOptionBeforeToolkit(const std::vector<std::string>& args);

std::string UsageText(std::string_view programName);
std::string VersionText();

// Looks up an environment variable; nullptr when it is not set.
using EnvironmentGetter = std::function<const char*(const char*)>;

// True when a display can be reached: QT_QPA_PLATFORM names a platform, DISPLAY or
// WAYLAND_DISPLAY is set (non-empty), or the arguments carry the toolkit's -platform option.
bool DisplayAvailable(const EnvironmentGetter& getenv, const std::vector<std::string>& args);

// What the program says on standard error when DisplayAvailable is false.
std::string NoDisplayMessage(std::string_view programName);

}  // namespace korvane
