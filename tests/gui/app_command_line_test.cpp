// The program's command line and the display check made before any window is
// opened.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "command_line.h"
#include "files/batch_options.h"
#include "files/render_formats.h"

namespace korvane {
namespace {

using Args = std::vector<std::string>;

// Checks how the program's arguments become a start-up action, how the help and the README keep up
// with the batch tables, and whether a display can be used. ParseLaunchArguments turns the
// argument list into a Launch holding an action, the chart command line and any bad option. The
// help checks build their expected text from the same tables the program uses. DisplayAvailable
// receives its environment lookup as a parameter, so the display cases do not depend on the
// machine running them.
TEST(LaunchArguments, ChartAndIconArgumentsMakeTheStartUpCommandLine) {
    struct Case {
        Args args;
        std::string commandLine;
    };
    // Separate arguments are joined with one space, so an unquoted file name with a space still
    // works. A "--" ends the options and is itself dropped, which lets a chart name begin with a
    // dash.
    const Case cases[] = {
        {{}, ""},
        {{"plan.kv3"}, "plan.kv3"},
        {{"plan.KV3,3"}, "plan.KV3,3"},
        {{",3"}, ",3"},
        {{"My", "Plan.kv3"}, "My Plan.kv3"},
        {{"--", "-odd.kv3"}, "-odd.kv3"},
        {{"--", "--help"}, "--help"},
    };
    for (const Case& c : cases) {
        const Launch launch = ParseLaunchArguments(c.args);
        EXPECT_EQ(launch.action, LaunchAction::RunGui);
        EXPECT_EQ(launch.chartCommandLine, c.commandLine);
    }
}

TEST(LaunchArguments, HelpAndVersionWinOverEverythingElse) {
    EXPECT_EQ(ParseLaunchArguments({"--help"}).action, LaunchAction::PrintHelp);
    EXPECT_EQ(ParseLaunchArguments({"-h"}).action, LaunchAction::PrintHelp);
    EXPECT_EQ(ParseLaunchArguments({"plan.kv3", "--version"}).action, LaunchAction::PrintVersion);
    // Help wins even over an unknown option that comes before it, so the arguments cannot be
    // judged by the first one alone.
    EXPECT_EQ(ParseLaunchArguments({"--bogus", "--help"}).action, LaunchAction::PrintHelp);
    EXPECT_NE(UsageText("korvav3").find("korvav3 [CHART.kv3][,N]"), std::string::npos);
    EXPECT_NE(VersionText().find("3.0"), std::string::npos);
}

TEST(BatchOptionsTable, TheUsageAndTheReadmeShowEveryBatchOptionAsTheTableHasIt) {
    std::ifstream in(std::string(KORVANE_SOURCE_DIR) + "/README.md");
    const std::string readme{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(readme.empty());
    // The synopsis is generated again with each text's own indents and must match character for
    // character, so a changed batch option fails here until the README is updated.
    EXPECT_NE(readme.find(BatchSynopsis("korvav3", "    ", "            ")), std::string::npos)
        << BatchSynopsis("korvav3", "    ", "            ");
    const std::string usage = UsageText("korvav3");
    EXPECT_NE(usage.find(BatchSynopsis("korvav3", "       ", "           ")), std::string::npos);
    for (const BatchCommandRow& command : BatchCommands()) {
        // The line break and the spaces on both sides tie the match to a whole label at the start
        // of a help line, not to a mention elsewhere.
        EXPECT_NE(usage.find("\n  " + std::string(command.helpLabel) + "  "), std::string::npos)
            << command.option;
        EXPECT_EQ(ParseLaunchArguments({std::string(command.option)}).action, LaunchAction::Batch);
    }
    // The help's words, whatever line they wrap onto.
    std::string words;
    // Each run of blanks and line breaks becomes one space and leading ones are dropped, so "a", a
    // line break, four spaces and "b" become "a b".
    for (const char c : usage)
        if (!(c == ' ' || c == '\n') || (!words.empty() && words.back() != ' '))
            words += (c == '\n') ? ' ' : c;
    for (const RenderFormatRow& format : kRenderFormats) {
        EXPECT_NE(readme.find("`" + std::string(format.extension) + "`"), std::string::npos);
        EXPECT_NE(words.find(std::string(format.help)), std::string::npos) << format.help;
    }
}

TEST(LaunchArguments, UnknownOptionIsReportedAndOpensNothing) {
    const Launch launch = ParseLaunchArguments({"plan.kv3", "--frobnicate"});
    EXPECT_EQ(launch.action, LaunchAction::BadOption);
    EXPECT_EQ(launch.badOption, "--frobnicate");
    // The chart named before the bad option is discarded too.
    EXPECT_EQ(launch.chartCommandLine, "");
}

TEST(DisplayCheck, NeedsAPlatformADisplayOrThePlatformOption) {
    struct Case {
        std::map<std::string, std::string> env;
        Args args;
        bool available;
    };
    // A variable that is set but empty counts as unset, and a chart argument alone does not stand
    // in for a display.
    const Case cases[] = {
        {{}, {}, false},
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, {}, false},
        {{{"DISPLAY", ":0"}}, {}, true},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, {}, true},
        {{{"QT_QPA_PLATFORM", "offscreen"}}, {}, true},
        {{}, {"-platform", "offscreen"}, true},
        {{}, {"plan.kv3"}, false},
    };
    for (const Case& c : cases) {
        // Like the real getenv, this returns null for a missing name and an empty string for an
        // empty value. The returned pointers point into c.env, which outlives the call.
        const auto getenv = [&c](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(DisplayAvailable(getenv, c.args), c.available);
    }
    const std::string message = NoDisplayMessage("korvav3");
    EXPECT_NE(message.find("no display is available"), std::string::npos);
    EXPECT_NE(message.find("korvav3 --help"), std::string::npos);
}

}  // namespace
}  // namespace korvane
