/*
 * Turns argument strings into a Launch and builds the texts the program prints about itself.
 * ParseLaunchArguments runs twice in main: on the raw arguments, where help, version and batch
 * work are settled, and on what QApplication leaves, where the chart is named.
 * UnknownOptionBeforeToolkit and DisplayAvailable run between the two. No state is kept between
 * calls, and the environment is reached through the getter passed in.
 */
#include "command_line.h"

#include <algorithm>
#include <array>
#include <span>

#include "files/batch_options.h"

namespace korvane {

namespace {

bool IsSet(const EnvironmentGetter& getenv, const char* name) {
    const char* value = getenv(name);
    return value != nullptr && *value != '\0';
}

// A lone "-" is too short to be an option and ends up in the chart command line.
bool IsOption(const std::string& arg) {
    return arg.size() > 1 && arg.front() == '-';
}

// Batch work: the batch option and what follows it, then what stood before it.
Launch BatchLaunch(const std::vector<std::string>& args, std::size_t option) {
    Launch launch;
    launch.action = LaunchAction::Batch;
    // With {"a.kv3", "--dump", "x"} and option 1, batchArgs becomes {"--dump", "x", "a.kv3"}.
    launch.batchArgs.assign(args.begin() + static_cast<std::ptrdiff_t>(option), args.end());
    launch.batchArgs.insert(launch.batchArgs.end(), args.begin(),
                            args.begin() + static_cast<std::ptrdiff_t>(option));
    return launch;
}

// The toolkit's own command-line options: those that take the next argument as their value,
// and those that stand alone.
constexpr std::array<std::string_view, 15> kToolkitValueOptions = {
    "platform", "platformpluginpath", "platformtheme",   "plugin",       "qmljsdebugger",
    "style",    "stylesheet",         "session",         "display",      "name",
    "title",    "geometry",           "qwindowgeometry", "qwindowtitle", "qwindowicon"};
// The two lists must stay apart: a flag listed among the value options would make the scan swallow
// the argument after it.
constexpr std::array<std::string_view, 6> kToolkitFlags = {"reverse", "widgetcount", "testability",
                                                           "nograb",  "dograb",      "sync"};

// The option's name without its dashes and without "=value".
std::string_view OptionName(std::string_view arg) {
    // Needs an argument that passed IsOption. "--style=x" and "-style" both give "style"; the
    // result points into arg, which must outlive it.
    arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
    return arg.substr(0, arg.find('='));
}

bool Listed(std::span<const std::string_view> names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::string UnknownOptionBeforeToolkit(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
        const std::string& arg = args[i];
        if (!IsOption(arg)) continue;
        // Ends the scan with nothing to report; an unknown option standing earlier has already
        // been returned.
        if (arg == "--help" || arg == "-h" || arg == "--version") return {};
        if (FindBatchCommand(arg) != nullptr) return {};
        const std::string_view name = OptionName(arg);
        if (Listed(kToolkitFlags, name)) continue;
        if (Listed(kToolkitValueOptions, name)) {
            // "-style x" takes two arguments, "-style=x" only one. If the value is missing at the
            // end, the loop's bound check stops the scan.
            if (arg.find('=') == std::string::npos) ++i;
            continue;
        }
        return arg;
    }
    return {};
}

// A toolkit option in the raw arguments yields BadOption here; main acts on that action only after
// the second call.
Launch ParseLaunchArguments(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
        // Whichever stands first wins: "--help --dump" prints the help, while "--dump --help" is
        // batch work with "--help" among its arguments.
        if (args[i] == "--help" || args[i] == "-h" || args[i] == "--version") break;
        if (FindBatchCommand(args[i]) != nullptr) return BatchLaunch(args, i);
    }
    Launch launch;
    bool optionsEnded = false;
    for (const auto& arg : args) {
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && IsOption(arg)) {
            if (arg == "--help" || arg == "-h") return Launch{LaunchAction::PrintHelp, {}, {}};
            if (arg == "--version") return Launch{LaunchAction::PrintVersion, {}, {}};
            // Only the first bad option is kept, and the loop goes on because a later --help or
            // --version still takes precedence.
            if (launch.action == LaunchAction::RunGui) {
                launch.action = LaunchAction::BadOption;
                launch.badOption = arg;
            }
            continue;
        }
        // "a.kv3" and ",3" become "a.kv3 ,3".
        if (!launch.chartCommandLine.empty()) launch.chartCommandLine += ' ';
        launch.chartCommandLine += arg;
    }
    if (launch.action == LaunchAction::BadOption) launch.chartCommandLine.clear();
    return launch;
}

std::string UsageText(std::string_view programName) {
    const std::string name(programName);
    return "Usage: " + name + " [CHART.kv3][,N]\n" + BatchSynopsis(name, "       ", "           ") +
           "Draws schedule charts.\n"
           "\n"
           "  CHART.kv3   open this chart (a name ending in kv3, in any case)\n"
           "  ,N          N from 1 to 9 picks one of the nine program icons\n"
           "  --help      show this text and end\n"
           "  --version   show the program's version and end\n"
           "\n"
           "Without a window (no display needed), then end:\n" +
           BatchHelp() +
           "A problem ends the program with status 2 and one line on standard error.\n"
           "\n"
           "Settings are read from $KORVANE_WININI, else $XDG_CONFIG_HOME/korvane/win.ini\n"
           "(~/.config/korvane/win.ini).\n";
}

std::string VersionText() {
    return "korvav3 (Korvane) 3.0, Rev 11/13\n";
}

// Looks only at what is named, without connecting; a failure to connect surfaces later, under
// DisplayStartGuard.
bool DisplayAvailable(const EnvironmentGetter& getenv, const std::vector<std::string>& args) {
    if (IsSet(getenv, "QT_QPA_PLATFORM") || IsSet(getenv, "DISPLAY") ||
        IsSet(getenv, "WAYLAND_DISPLAY"))
        return true;
    for (const auto& arg : args)
        if (arg == "-platform" || arg == "--platform" || arg.starts_with("-platform=") ||
            arg.starts_with("--platform="))
            return true;
    return false;
}

std::string NoDisplayMessage(std::string_view programName) {
    std::string name(programName);
    return name +
           ": no display is available (DISPLAY and WAYLAND_DISPLAY are not set).\n"
           "Start it from a desktop session, or use the command-line options (" +
           name + " --help).\n";
}

}  // namespace korvane
