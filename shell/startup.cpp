/*
 * Brings the program from its settings to a ready window and decides whether it may close.
 * CreateKvnWindow runs the numbered steps in order: settings, start-up values, chart stores, menus
 * and fonts, then a chart named on the command line, and last the window measures. Hooks and
 * system services that are not supplied are skipped, and only a failed allocation of the chart
 * stores makes it return false. The remaining functions answer later window events: resizing,
 * painting the background and closing.
 */
#include "shell/startup.h"

#include <algorithm>
#include <cctype>

#include "platform/paths.h"
#include "platform/text.h"
#include "resources/command_ids.h"
#include "resources/message_table.h"
#include "shell/init.h"
#include "shell/lock.h"
#include "shell/memory.h"
#include "shell/okmessag.h"
#include "shell/records.h"
#include "shell/seticon.h"
#include "timescale/internat.h"

namespace korvane {

namespace {

constexpr const char* kUntitledTitle = "Korvane (untitled)";

// The next token of `s` from `pos`, delimited by any of `delims`; leading delimiters are
// skipped, as the old tokenizer did.
std::string_view nextToken(std::string_view s, std::size_t& pos, std::string_view delims) {
    // A search that finds nothing returns npos; min turns it into the end of the text, so the
    // token comes out empty instead of substr throwing.
    pos = std::min(s.find_first_not_of(delims, pos), s.size());
    const std::size_t end = std::min(s.find_first_of(delims, pos), s.size());
    const std::string_view token = s.substr(pos, end - pos);
    pos = std::min(end + 1, s.size());
    return token;
}

std::string settingOr(const platform::SettingsFile* settings, const char* section, const char* key,
                      const std::string& fallback) {
    const std::string value = settings ? settings->getString(section, key, "") : std::string();
    // A missing settings file, a missing key and an empty value all lead to the fallback.
    return value.empty() ? fallback : value;
}

void clearAllLineRecords(AppState& app) {
    // clrentry refuses to work without this lock and would show an error for every line.
    LockTaskData(app);
    // Memory_Lines is the highest line number, not a count, hence the inclusive end.
    for (int line = 0; line <= app.stores.Memory_Lines; ++line) clrentry(app, line);
    UnlockTaskData(app);
}

void openChartFromCommandLine(AppState& app, std::string_view commandLine,
                              const StartupHooks& hooks) {
    if (platform::Trimmed(commandLine).empty()) return;
    // Done before the path is examined, so ",3" alone changes the icon even though no chart is
    // opened.
    SetIcon(app, commandLine);

    const std::string named = ChartPathFromCommandLine(commandLine);
    const std::string path = hooks.fullPath ? hooks.fullPath(named) : named;
    if (!NamesChartFile(path)) return;

    // Stored before the read because readChart receives only app and has to find the path there.
    app.files.kvnFileName = path;
    app.files.bTemplate = false;
    std::string title;
    if (!hooks.readChart) {
        title = "Korvane - " + path + " (not opened: charts cannot be read yet)";
    } else if (hooks.readChart(app)) {
        // Only a successful read marks the file as named and goes to page 1.
        app.files.bNamedFile = true;
        app.view.CUR_PAGE = 1;
        title = OpenedFromCommandLineTitle(path);
    } else {
        title = "Korvane - " + path + " (not opened)";
    }
    if (app.sys.window) app.sys.window->setTitle(title);
}

bool askBothSaveQuestions(AppState& app, ChartSaver& saver) {
    // A cancelled question ends the close at once: the second is not asked.
    if (CheckSaveTemplate(app, saver) == kAnswerCancel) return false;
    // Any answer other than kAnswerCancel lets the close go on.
    return CheckSave(app, saver) != kAnswerCancel;
}

}  // namespace

void SplitPrinterDevice(std::string_view device, ProgramEnv& env) {
    std::size_t pos = 0;
    // Only commas end the printer name, so it may contain spaces: "Office Printer, drv, LPT1:"
    // gives "Office Printer", "drv" and "LPT1:". Parts that are absent become empty strings.
    env.CurPrinter = std::string(nextToken(device, pos, ","));
    env.CurDriver = std::string(nextToken(device, pos, ", "));
    env.CurPort = std::string(nextToken(device, pos, ", "));
}

void ReadProgramEnv(AppState& app, const StartupDefaults& defaults) {
    const platform::SettingsFile* settings = app.sys.settings;
    app.env.KorvaPath =
        settingOr(settings, "Korvane", "charts", platform::DefaultChartDirectory(defaults.home));
    app.env.HelpPath = settingOr(settings, "Korvane", "help", defaults.helpFile);
    SplitPrinterDevice(settingOr(settings, "windows", "device", ""), app.env);
    // Stamps are on unless the setting is exactly "0"; with no setting they are on.
    app.env.bStamps = settingOr(settings, "Korvane", "stamps", "1") != "0";
}

std::string ChartPathFromCommandLine(std::string_view commandLine) {
    std::string_view s = platform::Trimmed(commandLine);
    // Icon choices stand at the end: ",3" or several, as in "chart.kv3,2,5".
    while (s.size() >= 2 && s[s.size() - 2] == ',' && s.back() >= '1' && s.back() <= '9')
        s = platform::Trimmed(s.substr(0, s.size() - 2));
    // Quotes come off only after the icon choices, since "my chart.kv3",3 does not end in a quote
    // until then. They are removed only as a pair.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    return std::string(s);
}

bool NamesChartFile(std::string_view path) {
    // Only the last three characters count, in either case and without asking for a dot, so
    // "CHART.KV3" and "mykv3" both pass.
    return platform::EndsWithNoCase(path, "kv3");
}

std::string OpenedFromCommandLineTitle(const std::string& fileName) {
    return "Korvane - " + fileName;
}

bool CreateKvnWindow(AppState& app, std::string_view commandLine, const StartupDefaults& defaults,
                     const StartupHooks& hooks) {
    // 1-2: program settings and the default printer.
    ReadProgramEnv(app, defaults);
    app.view.ActiveWindow = -1;

    // 3: font lists, selection, zoom and session.
    AllocFontMemory(app);
    app.stores.LastSym = -1;
    app.view.Select_Flag = -1;
    app.view.Mag_Factor = 100;
    app.view.bNewSession = 1;

    // 4: title.
    if (app.sys.window) app.sys.window->setTitle(kUntitledTitle);

    // 5-6: start-up values and empty chart stores.
    initvars(app);
    // Line records exist only after this succeeds, so a failure ends start-up before anything
    // touches them.
    if (!AllocMinMemory(app)) {
        ShowMessage(app, kMsgMemoryProblems, kPlainMessage);
        return false;
    }
    // Must come before the command-line chart is read, or it would wipe the lines just loaded.
    clearAllLineRecords(app);

    // 7: menu state and screen pens.
    if (hooks.grayMenuItems) hooks.grayMenuItems(app);
    if (hooks.makeScreenPens) hooks.makeScreenPens(app);

    // 8: font catalogues.
    if (hooks.buildFontCatalogues && hooks.buildFontCatalogues(app))
        ShowMessage(app, kMsgProgramFontLimitation, kPlainMessage);

    // 9: a chart named on the command line.
    openChartFromCommandLine(app, commandLine, hooks);

    // 10: character cell, zoom, client rectangle.
    if (app.sys.window) {
        const platform::Size cell = app.sys.window->systemCharCell();
        app.view.xChar = static_cast<std::int16_t>(cell.cx);
        app.view.yChar = static_cast<std::int16_t>(cell.cy);
    }
    if (hooks.viewSet) hooks.viewSet(app, kCmdViewActual);
    if (app.sys.window) {
        const platform::Size client = app.sys.window->clientSize();
        app.view.WinRect = platform::Rect{0, 0, client.cx, client.cy};
    }

    // 11: international settings, menu state, cursor.
    if (app.sys.settings && app.sys.locale)
        app.intl = ReadIntlSettings(*app.sys.settings, *app.sys.locale);
    // Asked a second time because the chart opened in step 9 may have changed what the menu
    // depends on.
    if (hooks.grayMenuItems) hooks.grayMenuItems(app);
    app.view.CurCursor = platform::CursorShape::Arrow;
    if (app.sys.cursors) app.sys.cursors->setCursor(platform::CursorShape::Arrow);
    return true;
}

bool ToolboxClampOnResize(ViewState& view, platform::Size client) {
    view.xClient = client.cx;
    view.yClient = client.cy;
    const int oldX = view.ToolX;
    const int oldY = view.ToolY;
    // With a toolbox 60 wide at x = 170, a client width of 200 moves it to 140; a width of 40
    // would give -20, so it stops at 0. A growing window does not move it back.
    if (view.ToolX + kToolboxWidth > client.cx) view.ToolX = std::max(0, client.cx - kToolboxWidth);
    if (view.ToolY + kToolboxHeight > client.cy)
        view.ToolY = std::max(0, client.cy - kToolboxHeight);
    return view.ToolX != oldX || view.ToolY != oldY;
}

platform::Color WindowBackgroundColor(ChartFormat& format) {
    const auto inPalette = [](std::int16_t c) { return c >= 0 && c < kPaletteSize; };
    // The repaired index is written into the format, so later users of Background_Color see a
    // valid one too. white_index is itself checked before it is used, with kWhiteIndex as the last
    // resort.
    if (!inPalette(format.Background_Color))
        format.Background_Color = inPalette(format.white_index) ? format.white_index : kWhiteIndex;
    // The range check has to come first: a negative value would turn into a huge index here.
    const auto i = static_cast<std::size_t>(format.Background_Color);
    // Only the low eight bits are kept, so 255 stays 255 while 256 becomes 0.
    const auto lowByte = [](std::int16_t v) { return static_cast<std::uint8_t>(v & 0xFF); };
    return platform::Color{lowByte(format.redval[i]), lowByte(format.greenval[i]),
                           lowByte(format.blueval[i])};
}

bool QueryClose(AppState& app, ChartSaver& saver) {
    // An open child window refuses the close before any question is asked.
    if (app.view.bChildWindow) return false;
    return askBothSaveQuestions(app, saver);
}

bool QueryEndSession(AppState& app, ChartSaver& saver) {
    // Unlike QueryClose, an open child window does not stop this one, so the questions are still
    // put.
    return askBothSaveQuestions(app, saver);
}

}  // namespace korvane
