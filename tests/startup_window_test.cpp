// Creating the main window: program settings, the command line and its icon choice, the
// toolbox and background rules, and what creation leaves behind.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/testing/test_platform.h"
#include "shell/app_state.h"
#include "shell/seticon.h"
#include "shell/startup.h"

namespace korvane {
namespace {

using platform::testing::TestPlatform;

// platform is declared ahead of app because app is constructed from platform.services. Members are
// built in declaration order, so swapping the two would hand app services that do not exist yet.
struct Startup : ::testing::Test {
    TestPlatform platform;
    AppState app{platform.services};
    StartupDefaults defaults{"/home/ann", "/usr/share/doc/korvane/manual.html"};

    // Writes into the test platform's settings store, so it has to be called before ReadProgramEnv
    // or create(), which read the values.
    void setting(const std::string& section, const std::string& key, const std::string& value) {
        platform.settings.writeString(section, key, value);
    }
};

TEST_F(Startup, IconChoiceOnTheCommandLine) {
    struct Case {
        std::string commandLine;
        int icon;  // -1: unchanged
    };
    // The number on the command line counts from one and the result from zero, so ",3" gives icon
    // 2, while ",0" chooses nothing. The two long entries bracket the search limit: 148 letters
    // put the comma at index 148 and the digit at 149, inside the first 151 characters, while 150
    // letters push the digit to index 151, just outside.
    const Case cases[] = {
        {",3", 2},
        {",1", 0},
        {",9", 8},
        {",0", -1},
        {",x", -1},
        {"plan.kv3", -1},
        {"plan.kv3,4", 3},
        {",2,7", 6},                        // several commas: the last wins
        {",5,x", 4},                        // a comma without a digit changes nothing
        {std::string(148, 'a') + ",6", 5},  // comma and digit within the first 151
        {std::string(150, 'a') + ",6", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commandLine);
        // 42 is none of the icons in the table, so a window icon that was left alone can be told
        // from one that was set. It is restored on each pass because the window is shared by the
        // whole loop.
        platform.window.icon = 42;
        EXPECT_EQ(SetIcon(app, c.commandLine), c.icon);
        EXPECT_EQ(platform.window.icon, c.icon < 0 ? 42 : c.icon);
    }
}

TEST_F(Startup, ProgramSettingsFromTheSettingsFile) {
    setting("Korvane", "charts", "/srv/charts");
    setting("Korvane", "help", "/opt/korvane/help.html");
    // The blank before LPT1: is dropped from the port, but the blanks inside the printer name have
    // to survive.
    setting("windows", "device", "HP LaserJet III,HPPCL, LPT1:");
    ReadProgramEnv(app, defaults);
    EXPECT_EQ(app.env.KorvaPath, "/srv/charts");
    EXPECT_EQ(app.env.HelpPath, "/opt/korvane/help.html");
    EXPECT_EQ(app.env.CurPrinter, "HP LaserJet III");
    EXPECT_EQ(app.env.CurDriver, "HPPCL");
    EXPECT_EQ(app.env.CurPort, "LPT1:");
}

TEST_F(Startup, OnlyAZeroStampsSettingTurnsTheDrawingStampsOff) {
    // Spelling out std::pair in the first element fixes the element type of the list; the bare
    // brace pairs after it convert to that type.
    for (const auto& [value, on] : {std::pair{"", true}, {"1", true}, {"0", false}}) {
        setting("Korvane", "stamps", value);
        ReadProgramEnv(app, defaults);
        EXPECT_EQ(app.env.bStamps, on) << "'" << value << "'";
    }
}

TEST_F(Startup, AbsentProgramSettingsTakeTheCallersDefaults) {
    setting("Korvane", "help", "");
    ReadProgramEnv(app, defaults);
    // The chart directory is the first default with "/Korvane" appended, whereas the help path is
    // the second default taken as it stands.
    EXPECT_EQ(app.env.KorvaPath, "/home/ann/Korvane");
    EXPECT_EQ(app.env.HelpPath, "/usr/share/doc/korvane/manual.html");
    EXPECT_EQ(app.env.CurPrinter, "");
    EXPECT_EQ(app.env.CurDriver, "");
    EXPECT_EQ(app.env.CurPort, "");
}

TEST(PrinterDevice, SplitsNameDriverAndPort) {
    struct Case {
        const char* device;
        const char* printer;
        const char* driver;
        const char* port;
    };
    // The string is cut at its commas, and parts that are not there come out empty: a name alone
    // leaves driver and port blank. Colons and slashes have no meaning to the split, so a whole
    // printer URI fits in the port.
    const Case cases[] = {
        {"Office,ipp,ipp://host/printers/office", "Office", "ipp", "ipp://host/printers/office"},
        {"Laser Jet,pcl, lp0", "Laser Jet", "pcl", "lp0"},
        {"Only a name", "Only a name", "", ""},
        {"Name,driver", "Name", "driver", ""},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        // A new record for each case keeps a driver or port left by the previous one from passing
        // as the result of this split.
        ProgramEnv env;
        SplitPrinterDevice(c.device, env);
        EXPECT_EQ(env.CurPrinter, c.printer);
        EXPECT_EQ(env.CurDriver, c.driver);
        EXPECT_EQ(env.CurPort, c.port);
    }
}

TEST(CommandLine, ChartPathAndItsFileType) {
    EXPECT_EQ(ChartPathFromCommandLine("  /charts/plan.kv3  "), "/charts/plan.kv3");
    EXPECT_EQ(ChartPathFromCommandLine("/charts/plan.kv3,3"), "/charts/plan.kv3");
    // The quotes let the path contain a blank. They are removed together with the blank before the
    // comma and the whole run of icon choices, not just the last of them.
    EXPECT_EQ(ChartPathFromCommandLine("\"/my charts/plan.kv3\" ,2,5"), "/my charts/plan.kv3");
    EXPECT_EQ(ChartPathFromCommandLine(",3"), "");
    // A comma and digit inside the name belong to the path: here ".kv3" still follows ",2", so
    // nothing is cut off.
    EXPECT_EQ(ChartPathFromCommandLine("/charts/plan,2.kv3"), "/charts/plan,2.kv3");
    EXPECT_TRUE(NamesChartFile("/charts/PLAN.KV3"));
    EXPECT_TRUE(NamesChartFile("plan.Kv3"));
    EXPECT_FALSE(NamesChartFile("plan.kvn"));
    EXPECT_FALSE(NamesChartFile("plan.kv3.txt"));
    // Two characters cannot hold the four of ".kv3", so the answer has to be no without looking
    // ahead of the start of the name.
    EXPECT_FALSE(NamesChartFile("v3"));
}

TEST(ToolboxClamp, KeepsTheToolboxInsideTheClientArea) {
    struct Case {
        const char* what;
        int x, y;
        platform::Size client;
        int wantX, wantY;
        bool moved;
    };
    // The expected positions imply a toolbox 80 wide and 264 high: 800 - 80 = 720 and 600 - 264 =
    // 336. A client area smaller than that would give a negative position, such as 50 - 80 = -30,
    // and the position stops at 0 instead. Touching an edge exactly does not count as a move.
    const Case cases[] = {
        {"inside", 910, 5, {1000, 700}, 910, 5, false},
        {"beyond the right edge", 910, 5, {800, 700}, 720, 5, true},
        {"beyond the bottom edge", 100, 500, {800, 600}, 100, 336, true},
        {"narrower than the toolbox", 910, 5, {50, 700}, 0, 5, true},
        {"lower than the toolbox", 100, 300, {800, 200}, 100, 0, true},
        {"edges touching", 720, 336, {800, 600}, 720, 336, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ViewState view;
        view.ToolX = c.x;
        view.ToolY = c.y;
        EXPECT_EQ(ToolboxClampOnResize(view, c.client), c.moved);
        EXPECT_EQ(view.ToolX, c.wantX);
        EXPECT_EQ(view.ToolY, c.wantY);
        // The client size is recorded in the view whether or not the toolbox had to move.
        EXPECT_EQ(view.xClient, c.client.cx);
        EXPECT_EQ(view.yClient, c.client.cy);
    }
}

TEST(WindowBackground, ColoursOutsideThePaletteBecomeWhite) {
    ChartFormat f;
    f.Background_Color = 20;
    EXPECT_EQ(WindowBackgroundColor(f), platform::kWhite);
    // The bad index is also replaced in the format itself, so calling this function can change the
    // chart's settings. An index within the palette, like 11 below, is left as it was.
    EXPECT_EQ(f.Background_Color, kWhiteIndex);
    f.Background_Color = -1;
    EXPECT_EQ(WindowBackgroundColor(f), platform::kWhite);
    f.Background_Color = 11;
    EXPECT_EQ(WindowBackgroundColor(f), (platform::Color{128, 128, 255}));
    EXPECT_EQ(f.Background_Color, 11);
    f.Background_Color = 13;
    EXPECT_EQ(WindowBackgroundColor(f), platform::kBlack);
}

// Creation with every hook recording that it ran.
struct Creation : Startup {
    // Hooks append here in the order they run, so comparing the whole list checks the sequence as
    // well as the set of calls.
    std::vector<std::string> calls;
    bool chartReads = true;
    bool tooManyFonts = false;
    StartupHooks hooks;

    // The hooks capture this and read chartReads and tooManyFonts when they run, not here. A test
    // can therefore change either flag, or replace a hook, up to its call of create().
    Creation() {
        // Stands in for path resolution with a fixed directory: "plan.KV3" becomes
        // "/work/plan.KV3", and absolute paths pass through. The empty test comes first because
        // front() on an empty view is undefined.
        hooks.fullPath = [this](std::string_view p) {
            calls.push_back("fullPath");
            return p.empty() || p.front() == '/' ? std::string(p) : "/work/" + std::string(p);
        };
        hooks.readChart = [this](AppState& a) {
            calls.push_back("readChart " + a.files.kvnFileName);
            return chartReads;
        };
        hooks.buildFontCatalogues = [this](AppState&) {
            calls.push_back("fonts");
            return tooManyFonts;
        };
        hooks.grayMenuItems = [this](AppState&) { calls.push_back("gray"); };
        hooks.makeScreenPens = [this](AppState&) { calls.push_back("pens"); };
        hooks.viewSet = [this](AppState&, int item) {
            calls.push_back("viewSet " + std::to_string(item));
        };
    }
    bool create(const std::string& commandLine) {
        return CreateKvnWindow(app, commandLine, defaults, hooks);
    }
};

TEST_F(Creation, WithoutACommandLine) {
    setting("intl", "idate", "1");
    platform.window.charCell = {7, 15};
    platform.window.client = {1200, 800};
    platform.cursors.shape = platform::CursorShape::HourGlass;
    // The magnification and the session flag start at values that differ from the expected 100 and
    // 1, which proves that creation sets them.
    app.view.Mag_Factor = 50;
    app.view.bNewSession = 0;

    ASSERT_TRUE(create(""));

    // Menu items are grayed twice, first before the pens are made and again after the view is set.
    // With no chart named, neither fullPath nor readChart runs.
    EXPECT_EQ(calls, (std::vector<std::string>{"gray", "pens", "fonts", "viewSet 430", "gray"}));
    EXPECT_EQ(platform.window.titleText, "Korvane (untitled)");
    EXPECT_EQ(app.env.KorvaPath, "/home/ann/Korvane");
    EXPECT_EQ(app.view.Mag_Factor, 100);
    EXPECT_EQ(app.view.bNewSession, 1);
    EXPECT_EQ(app.view.xChar, 7);
    EXPECT_EQ(app.view.yChar, 15);
    EXPECT_EQ(app.view.WinRect, (platform::Rect{0, 0, 1200, 800}));
    // With a toolbox 80 wide this leaves 10 free at the right: 1200 - 80 - 10 = 1110.
    EXPECT_EQ(app.view.ToolX, 1110);
    EXPECT_EQ(app.intl.DateFmt, 1);
    EXPECT_EQ(platform.cursors.shape, platform::CursorShape::Arrow);
    EXPECT_EQ(app.view.CurCursor, platform::CursorShape::Arrow);
    // The stores hold a first page of empty lines.
    ASSERT_EQ(app.stores.TaskData.size(), static_cast<std::size_t>(app.stores.Memory_Lines) + 1);
    for (const auto& line : app.stores.TaskData) EXPECT_EQ(line, LineRec{});
    EXPECT_FALSE(app.stores.bTaskLocked);
    EXPECT_EQ(app.stores.ScrFontData.size(), 22u);
    EXPECT_TRUE(platform.messageBoxes.shown.empty());
}

TEST_F(Creation, OpensAChartNamedOnTheCommandLine) {
    // The relative name and the capitals both matter: the type check ignores case, and the
    // resolved path, not the typed one, is stored, read and shown.
    ASSERT_TRUE(create("plan.KV3"));
    EXPECT_EQ(app.files.kvnFileName, "/work/plan.KV3");
    EXPECT_TRUE(app.files.bNamedFile);
    EXPECT_EQ(app.view.CUR_PAGE, 1);
    EXPECT_EQ(platform.window.titleText, OpenedFromCommandLineTitle("/work/plan.KV3"));
    EXPECT_NE(std::find(calls.begin(), calls.end(), "readChart /work/plan.KV3"), calls.end());
}

TEST_F(Creation, OpensNothingForAnotherFileType) {
    ASSERT_TRUE(create("/work/notes.txt"));
    EXPECT_EQ(app.files.kvnFileName, "");
    EXPECT_FALSE(app.files.bNamedFile);
    EXPECT_EQ(platform.window.titleText, "Korvane (untitled)");
    // rfind with position 0 matches only at the start of the entry. A plain comparison would miss
    // a call, because readChart entries carry the path after the name.
    for (const auto& c : calls) EXPECT_EQ(c.rfind("readChart", 0), std::string::npos) << c;
}

TEST_F(Creation, IconAloneChangesOnlyTheIcon) {
    ASSERT_TRUE(create(",3"));
    EXPECT_EQ(platform.window.icon, 2);
    EXPECT_EQ(app.files.kvnFileName, "");
    EXPECT_EQ(platform.window.titleText, "Korvane (untitled)");
}

TEST_F(Creation, ChartAndIconTogether) {
    ASSERT_TRUE(create("/work/plan.kv3,4"));
    EXPECT_EQ(platform.window.icon, 3);
    EXPECT_EQ(app.files.kvnFileName, "/work/plan.kv3");
    EXPECT_TRUE(app.files.bNamedFile);
}

TEST_F(Creation, AChartThatCannotBeReadIsRememberedButNotOpened) {
    // A failed read does not fail creation. The path stays in kvnFileName, but bNamedFile remains
    // false and the title tells the user.
    chartReads = false;
    ASSERT_TRUE(create("/work/broken.kv3"));
    EXPECT_EQ(app.files.kvnFileName, "/work/broken.kv3");
    EXPECT_FALSE(app.files.bNamedFile);
    EXPECT_EQ(platform.window.titleText, "Korvane - /work/broken.kv3 (not opened)");
}

TEST_F(Creation, WithoutAChartReaderTheTitleSaysSo) {
    // Calling an empty std::function throws, so creation has to test the hook first; it then picks
    // a title different from the one for a failed read.
    hooks.readChart = nullptr;
    ASSERT_TRUE(create("/work/plan.kv3"));
    EXPECT_EQ(app.files.kvnFileName, "/work/plan.kv3");
    EXPECT_FALSE(app.files.bNamedFile);
    EXPECT_EQ(platform.window.titleText,
              "Korvane - /work/plan.kv3 (not opened: charts cannot be read yet)");
}

TEST_F(Creation, TooManyFontsIsToldAndCreationGoesOn) {
    tooManyFonts = true;
    ASSERT_TRUE(create(""));
    ASSERT_EQ(platform.messageBoxes.shown.size(), 1u);
    EXPECT_EQ(platform.messageBoxes.shown[0].text,
              "Program Font Limitation - Contact Technical Support");
    EXPECT_EQ(platform.messageBoxes.shown[0].icon, platform::MbIcon::None);
}

TEST_F(Creation, NoMemoryForTheChartStoresStopsCreation) {
    app.stores.nAllocationsLeft = 2;  // the font lists, then nothing
    EXPECT_FALSE(create("/work/plan.kv3"));
    // The failing allocation reports itself first, then creation adds its own message and gives
    // up.
    ASSERT_EQ(platform.messageBoxes.shown.size(), 2u);
    EXPECT_EQ(platform.messageBoxes.shown[0].text, "Problem allocating memory");
    EXPECT_EQ(platform.messageBoxes.shown[1].text, "Memory Problems");
    EXPECT_EQ(platform.messageBoxes.shown[1].icon, platform::MbIcon::None);
    // The stores are allocated before any hook runs, so a failure here leaves even the chart path
    // unresolved.
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace korvane
