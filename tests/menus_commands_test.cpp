// Every command number through the dispatcher, headless, one row each: whether the typed text
// is taken over before anything else, the flags set around the call (as the dialog sees them
// when it opens), the dialogs opened, which changed flags OK and Cancel leave, and the region
// redrawn. Dialogs are answered with their OK (or Cancel) button. Also: the menu and the table
// name the same commands, and commands are dropped while a child operation holds the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editing_fixture.h"
#include "files/files.h"
#include "files/wrfile.h"
#include "files/wrtemp.h"
#include "no_saver.h"
#include "platform/testing/test_dialogs.h"
#include "platform/testing/test_printer_info.h"
#include "platform/testing/test_printing.h"
#include "resources/about_dialog.h"
#include "resources/command_ids.h"
#include "resources/file_dialogs.h"
#include "resources/layout_dialogs.h"
#include "resources/main_menu.h"
#include "scratch_dir.h"
#include "shell/commands.h"
#include "shell/draw.h"
#include "shell/graymenu.h"

namespace korvane {
namespace {

using platform::DialogTemplate;
using platform::Rect;

// ---- The row of a command ----

// A flag as the command leaves it around its call: the named value when the first dialog
// opens (or after the command when it opens none).
struct FlagIs {
    // Must be one of the names FlagValue knows. A flag that Prepare should first set to another
    // value has to be known to SetFlag as well.
    const char* name;
    int value;
};

// Looks the flag up in whichever part of AppState holds it and turns the bool ones into 0 or 1, so
// that a row can give plain ints. A name it does not know fails the test at once and yields -99,
// which no row expects, so a misspelt row cannot pass by chance.
int FlagValue(const AppState& a, const std::string& name) {
    if (name == "bSettingDefault") return a.view.bSettingDefault;
    if (name == "bSettingDefaultStyle") return a.view.bSettingDefaultStyle;
    if (name == "DefaultTextType") return a.view.DefaultTextType;
    if (name == "RedrawType") return a.view.RedrawType;
    if (name == "bDialog") return a.device.bDialog;
    if (name == "bChildWindow") return a.view.bChildWindow ? 1 : 0;
    if (name == "bTemplate") return a.files.bTemplate ? 1 : 0;
    if (name == "bNeedSave") return a.stores.bNeedSave ? 1 : 0;
    if (name == "bNeedSaveTemplate") return a.files.bNeedSaveTemplate ? 1 : 0;
    ADD_FAILURE() << "no flag " << name;
    return -99;
}

// Writes fewer flags than FlagValue reads: bChildWindow, bNeedSave and bNeedSaveTemplate are
// ignored here without a failure. Prepare clears the two changed flags itself, and bChildWindow
// has to stay false before a row runs, because commands are dropped while it is true.
void SetFlag(AppState& a, const std::string& name, int value) {
    if (name == "bSettingDefault") a.view.bSettingDefault = static_cast<std::int16_t>(value);
    if (name == "bSettingDefaultStyle")
        a.view.bSettingDefaultStyle = static_cast<std::int16_t>(value);
    if (name == "DefaultTextType") a.view.DefaultTextType = static_cast<std::int16_t>(value);
    if (name == "RedrawType") a.view.RedrawType = static_cast<std::int16_t>(value);
    if (name == "bDialog") a.device.bDialog = static_cast<std::int16_t>(value);
    if (name == "bTemplate") a.files.bTemplate = value != 0;
}

enum class Sel { None, Line, Symbol, Legend, TextBox };
// None means that nothing may be invalidated, and Window means invalidations that carry no
// rectangle. The other values stand for the rectangle that the matching Refresh function produces,
// which RegionRect works out at run time, so no coordinates are written in the table.
enum class Redraw { None, Window, SchedArea, SchedLine, Line, Legend };

// The two flags a command can leave: chart is compared with stores.bNeedSave and format with
// files.bNeedSaveTemplate. They are independent, so each row states both, and an unexpected true
// fails just as a missing one does.
struct Changed {
    bool chart = false;
    bool format = false;
};
constexpr Changed kNone{false, false};
constexpr Changed kChart{true, false};
constexpr Changed kFormat{false, true};
constexpr Changed kBoth{true, true};

// The rows fill this by position, so a new field in the middle would shift the values after it.
// The last two fields have defaults, which lets rows without a cancel case or typed text stop
// after the redraw value.
struct Row {
    int id;
    // Only true is checked. With false the test does not look at whether the hook was called, so
    // false does not claim that the typed text is left alone.
    bool textFirst;                  // "T": the typed text is taken over before anything else
    Sel sel;                         // the selection the command acts on
    std::vector<FlagIs> around;      // flags when the dialog opens
    std::vector<std::string> opens;  // the dialogs opened, in order
    Changed afterOk;                 // changed flags after OK (or after the command)
    Redraw redraw;                   // the region redrawn after OK
    // With no value the command is not run a second time with Cancel. That does not mean it opens
    // no dialog: the row of kCmdSaveChart opens SAVETEMP and still leaves this empty.
    std::optional<Changed> afterCancel = std::nullopt;    // when the dialog is cancelled
    std::vector<std::pair<int, std::string>> typed = {};  // typed into the dialog before OK
};

// GoogleTest finds this function by the type of its argument and uses it to print the parameter.
// Without it a failing case would show the raw bytes of the Row instead of the command number.
void PrintTo(const Row& r, std::ostream* os) {
    *os << "command " << r.id;
}

// ---- Dialogs answered with their OK or Cancel button ----

std::string Plain(std::string text) {
    // Removes the mnemonic marks and the case, so that a caption such as "&OK" compares equal to
    // "ok".
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can have for characters outside ASCII.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Tries the names in the order given, so an earlier name wins even when a later one belongs to a
// control nearer the top of the template. The whole caption has to match after Plain, and only
// push buttons count. Returns -1 when there is no such button.
int ButtonNamed(const DialogTemplate& t, const std::vector<std::string>& names) {
    for (const std::string& name : names)
        for (const auto& c : t.controls)
            if (c.kind == platform::ControlKind::PushButton && Plain(c.text) == name) return c.id;
    return -1;
}

// Notes every dialog as it opens, with the state of the flags at that moment, and answers it
// with its OK or its Cancel button through the headless runner.
class AnsweringDialogs : public platform::DialogHost {
  public:
    // Keeps references only, so the inner host, the app and the event list must outlive this
    // object.
    AnsweringDialogs(platform::testing::TestDialogHost& inner, AppState& app,
                     std::vector<std::string>& events)
        : inner_(inner), app_(app), events_(events) {}

    // The event and the flags are recorded before the inner host runs the dialog, because the
    // dialog procedure may change the flags while it is open. The call then registers a script
    // under the template's name and hands the same template and procedure on to the inner host,
    // whose result goes back to the command unchanged.
    int runModal(const DialogTemplate& t, platform::DialogProc& proc) override {
        events_.push_back("dialog " + t.name);
        // Only the first dialog since the last reset is sampled; a later dialog in the same
        // command leaves the values as they are. Without a watch function an empty list is stored,
        // so the optional still tells that a dialog has opened.
        if (!flagsAtOpen) flagsAtOpen = watch ? watch(app_) : std::vector<int>{};
        const int button = cancel ? ButtonNamed(t, {"cancel"}) : ButtonNamed(t, {"ok"});
        platform::testing::DialogScript& script = inner_.expect(t.name);
        // A typed text starting with "@/" names a file in the scratch directory.
        if (!cancel)
            for (const auto& [id, text] : typed)
                script.type(id, text.starts_with("@/") ? dir + text.substr(1) : text);
        // The click comes after the typing, as the button would end the dialog before the text was
        // in. A template without the wanted button gets no click in its script.
        if (button >= 0) script.click(button);
        return inner_.runModal(t, proc);
    }
    // Passed straight through without an event, so a modeless dialog does not appear in the list
    // that Opened returns.
    std::unique_ptr<platform::ModelessDialog> openModeless(const DialogTemplate& t,
                                                           platform::DialogProc& proc) override {
        return inner_.openModeless(t, proc);
    }
    void processEvents() override { inner_.processEvents(); }

    bool cancel = false;
    std::vector<std::pair<int, std::string>> typed;
    // The scratch directory without a trailing slash. Typed text keeps its own slash when the "@"
    // is cut off, so "@/out.csv" becomes this path followed by "/out.csv".
    std::string dir;
    std::function<std::vector<int>(const AppState&)> watch;
    // No value means that no modal dialog has opened since Prepare, which differs from an empty
    // list, stored when a dialog opened but the row names no flags. The test relies on this to
    // decide whether to read the flags after the command instead.
    std::optional<std::vector<int>> flagsAtOpen;

  private:
    platform::testing::TestDialogHost& inner_;
    AppState& app_;
    std::vector<std::string>& events_;
};

// ---- The chart the commands run on ----

// Seven lines painted on the test window, two joined symbols on line 1, a legend entry, a
// text box, a cut line, and the program's menu; the typed-text hook only notes its calls.
class CommandTableTest : public editing_test::EditTest, public ::testing::WithParamInterface<Row> {
  protected:
    CommandTableTest() {
        tp.menu = platform::MenuModel(MainMenuTemplate());
        app.env.KorvaPath = dir.path();
        app.env.HelpPath = dir.path() + "/index.html";
        SetDescription(0, "Design");
        Put(1, 10);
        Put(1, 40);
        Connect(1, 0, 1);
        app.view.LegEnts = 0;
        AddItem({"note"}, 6000, 8000, 7000, 8500);
        app.view.bCutLine = true;
        // One printer beside the file printer.
        tp.services.printing = &printing;
        tp.services.printers = &printerInfo;
        platform::testing::TestPrinterDevice laser;
        // The same three strings go into CurPrinter, CurDriver and CurPort below, so the current
        // printer is one that the device list holds. Change them together.
        laser.entry = {"Office Laser", "LPT1:", "HPPCL"};
        printing.devices.push_back(laser);
        app.env.CurPrinter = "Office Laser";
        app.env.CurDriver = "HPPCL";
        app.env.CurPort = "LPT1:";
        Show();
        // A chart, a template and a CSV file to open and import.
        EXPECT_EQ(WriteChartFile(app, dir.File("sample.kv3")), 1);
        EXPECT_EQ(WriteTemplateFile(app, dir.File("look.ktp")), 1);
        std::ofstream(dir.File("tasks.csv")) << "\"Review\",\"\",\"\"\r\n";
        // The wrapper takes the place of the headless host in the services, while tp.dialogs still
        // refers to the inner one. That is why scripts and run results are read from tp.dialogs,
        // and the order of opening from events.
        dialogs = std::make_unique<AnsweringDialogs>(*tp.dialogs, app, events);
        dialogs->dir = dir.path();
        tp.services.dialogs = dialogs.get();
        // This replaces the real hook, so no typed text is taken over in these tests. The "T" goes
        // into the same list as the dialogs, which makes their order comparable.
        app.pass.windowHooks.PickUpText = [this](AppState&) { events.push_back("T"); };
    }

    // Sets the selection fields and then brings the greyed menu items into line with them. Line,
    // Symbol, Legend and TextBox pick things that the constructor put on the chart, so a change to
    // that chart may call for other indices here.
    void Select(Sel sel) {
        ViewState& v = app.view;
        switch (sel) {
            case Sel::None:
                v.Select_Flag = select_kind::kNothing;
                break;
            case Sel::Line:
                SelectLines({1});
                break;
            case Sel::Symbol:
                SelectSymbol(1, 0);
                break;
            case Sel::Legend:
                v.Select_Flag = select_kind::kLegend;
                v.Select_LegNo = 0;
                break;
            case Sel::TextBox:
                v.Select_Flag = select_kind::kTextBox;
                v.HilitedWindow = 0;
                break;
        }
        // Has to come after the switch, because the menu would otherwise be greyed for the
        // previous selection.
        GrayMenuItems(app);
    }

    // The flags of the row set to values other than the ones expected, and the changed flags
    // cleared, so that the command is seen to set them.
    void Prepare(const Row& r) {
        // For the two-state flags, 1 - value gives the opposite: an expected 1 starts as 0 and an
        // expected 0 starts as 1. DefaultTextType runs from 0 to 5 in the rows, so it starts at 9,
        // which none of them expects.
        for (const FlagIs& f : r.around)
            SetFlag(app, f.name, f.name == std::string("DefaultTextType") ? 9 : 1 - f.value);
        // Cleared after the loop and for every row, so a true seen later was set by the command
        // under test and not by building the chart or by an earlier run.
        app.stores.bNeedSave = false;
        app.files.bNeedSaveTemplate = false;
        // Drops what the setup and the selection left in the recorders. This is why Run calls
        // Select before Prepare; the other way round, traces of selecting could be taken for the
        // work of the command.
        tp.window.invalidated.clear();
        tp.dialogs->runs.clear();
        events.clear();
        dialogs->flagsAtOpen.reset();
        // The list of flags is copied into the lambda, because some tests pass a temporary Row
        // that is gone before the command runs. A reference would dangle by the time a dialog
        // opens. The values come back in the order of the row, and the test pairs them by index.
        dialogs->watch = [names = r.around](const AppState& a) {
            std::vector<int> values;
            for (const FlagIs& f : names) values.push_back(FlagValue(a, f.name));
            return values;
        };
    }

    // One complete pass: select, prepare, set the answer for the dialogs, then send the command.
    // It can be called again on the same fixture, and it then works on the chart as the previous
    // pass left it. Of the row it uses only the id, the selection, the flags and the typed text.
    void Run(const Row& r, bool cancel) {
        Select(r.sel);
        Prepare(r);
        dialogs->cancel = cancel;
        dialogs->typed = r.typed;
        // New asks whether to keep the format: No.
        tp.messageBoxes.queueAnswer(platform::IDNO);
        tp.messageBoxes.queueAnswer(platform::IDNO);
        commands(app, r.id, saver);
    }

    std::vector<std::string> Opened() const {
        std::vector<std::string> names;
        // Skips the "T" entries and cuts the seven characters of the prefix, so "dialog OPENTEMP"
        // gives "OPENTEMP".
        for (const std::string& e : events)
            if (e.starts_with("dialog ")) names.push_back(e.substr(7));
        return names;
    }

    // The rectangle the region's own function invalidates on the chart as it is now.
    std::optional<Rect> RegionRect(Redraw redraw) {
        // The size is kept so that the entries added by the Refresh call below can be removed
        // again. Those calls write to the same list as the command did.
        const auto before = tp.window.invalidated.size();
        switch (redraw) {
            case Redraw::SchedArea:
                RefreshSchedArea(app);
                break;
            case Redraw::SchedLine:
                RefreshSchedLine(app);
                break;
            case Redraw::Line:
                RefreshLine(app);
                break;
            case Redraw::Legend:
                RefreshLegend(app);
                break;
            default:
                // None and Window have no rectangle of their own. They leave here before anything
                // is read from the list or removed from it.
                return std::nullopt;
        }
        // If the Refresh function added nothing, the last entry would be one made by the command
        // itself, and the comparison would check it against itself.
        EXPECT_GT(tp.window.invalidated.size(), before);
        const std::optional<Rect> rect = tp.window.invalidated.back().rect;
        // Takes the list back to what the command left, so ExpectRedraw does not also judge the
        // invalidation made here for comparison.
        tp.window.invalidated.resize(before);
        return rect;
    }

    // Checks each invalidation the command made, not just the last, so repeating the right region
    // passes but one stray region fails. The region is computed after the command, on the chart
    // and the selection as they are now.
    void ExpectRedraw(Redraw redraw) {
        const auto& got = tp.window.invalidated;
        if (redraw == Redraw::None) {
            EXPECT_TRUE(got.empty()) << got.size() << " regions redrawn";
            return;
        }
        ASSERT_FALSE(got.empty()) << "nothing redrawn";
        // Called before the loop because it grows and shrinks the very list that got refers to,
        // which would upset an iteration under way.
        const std::optional<Rect> want = RegionRect(redraw);
        // For Window the missing value is the expectation itself: in the loop each invalidation
        // must then have no rectangle either. For the named regions a missing rectangle would
        // weaken the check to that of the whole window, so the test stops here.
        if (redraw != Redraw::Window) {
            ASSERT_TRUE(want.has_value());
        }
        for (const auto& inv : got) {
            EXPECT_TRUE(inv.erase);
            EXPECT_EQ(inv.rect.has_value(), want.has_value());
            if (inv.rect && want) {
                EXPECT_EQ(inv.rect->left, want->left);
                EXPECT_EQ(inv.rect->top, want->top);
                EXPECT_EQ(inv.rect->right, want->right);
                EXPECT_EQ(inv.rect->bottom, want->bottom);
            }
        }
    }

    test_support::ScratchDir dir{"korvane-menus"};
    platform::testing::TestPrinting printing;
    platform::testing::TestPrinterInfo printerInfo;
    std::vector<std::string> events;
    // Declared after events, to which the wrapper holds a reference, so that it is destroyed
    // first.
    std::unique_ptr<AnsweringDialogs> dialogs;
    test_support::NoSaver saver;
};

// Runs the command with OK and checks the whole row, then runs it again with Cancel when the row
// asks for that. The second pass checks less: the dialogs opened, the two changed flags and the
// release of the window.
TEST_P(CommandTableTest, DoesWhatItsRowSays) {
    const Row& r = GetParam();
    Run(r, false);
    if (r.textFirst) {
        ASSERT_FALSE(events.empty()) << "the typed text is not taken over";
        EXPECT_EQ(events.front(), "T");
    }
    // Compares the full list, so an extra dialog, a missing one or another order fails.
    EXPECT_EQ(Opened(), r.opens);
    for (const auto& run : tp.dialogs->runs) {
        EXPECT_TRUE(run.closedByScript) << run.name << " did not end by its OK button";
        for (const std::string& problem : run.problems)
            ADD_FAILURE() << run.name << ": " << problem;
    }
    // Uses the flags sampled when the first dialog opened. A command that opened none has them
    // read now, after it has finished. Both ways build the list from the flags of the row, so it
    // has as many entries as the loop below visits.
    const std::vector<int> flags =
        dialogs->flagsAtOpen.value_or(dialogs->watch ? dialogs->watch(app) : std::vector<int>{});
    for (std::size_t i = 0; i < r.around.size(); ++i)
        EXPECT_EQ(flags[i], r.around[i].value) << r.around[i].name;
    EXPECT_EQ(app.stores.bNeedSave, r.afterOk.chart) << "chart changed";
    EXPECT_EQ(app.files.bNeedSaveTemplate, r.afterOk.format) << "format changed";
    ExpectRedraw(r.redraw);
    // These two must be back to false whatever they were during the dialog. The template commands
    // show bTemplate as 1 while their dialog is open, and the symbol style command does the same
    // with bChildWindow.
    EXPECT_FALSE(app.view.bChildWindow);
    EXPECT_EQ(app.files.bTemplate, false);

    if (!r.afterCancel) return;
    SCOPED_TRACE("cancelled");
    // The chart already carries the result of the OK pass, but Prepare clears the changed flags
    // again. What is compared with afterCancel therefore comes from the cancelled pass alone.
    Run(r, true);
    EXPECT_EQ(Opened(), r.opens);
    EXPECT_EQ(app.stores.bNeedSave, r.afterCancel->chart) << "chart changed";
    EXPECT_EQ(app.files.bNeedSaveTemplate, r.afterCancel->format) << "format changed";
    EXPECT_FALSE(app.view.bChildWindow);
}

// clang-format off
const std::vector<Row> kRows = {
    // File
    {kCmdNew, true, Sel::None, {}, {}, kNone, Redraw::Window},
    {kCmdOpenChart, true, Sel::None, {{"bTemplate", 0}}, {"OPENTEMP"}, kNone, Redraw::Window, kNone, {{file_dialog::kFileName, "@/sample.kv3"}}},
    {kCmdOpenTemplate, true, Sel::None, {{"bTemplate", 1}}, {"OPENTEMP"}, kNone, Redraw::Window, kNone, {{file_dialog::kFileName, "@/look.ktp"}}},
    {kCmdSaveChart, true, Sel::None, {{"bTemplate", 0}}, {"SAVETEMP"}, kNone, Redraw::None, std::nullopt, {{file_dialog::kFileName, "@/saved.kv3"}}},
    {kCmdSaveAsChart, true, Sel::None, {{"bTemplate", 0}}, {"SAVETEMP"}, kNone, Redraw::None, kNone, {{file_dialog::kFileName, "@/other.kv3"}}},
    {kCmdSaveTemplate, true, Sel::None, {{"bTemplate", 1}}, {"SAVETEMP"}, kNone, Redraw::None, std::nullopt, {{file_dialog::kFileName, "@/saved.ktp"}}},
    {kCmdSaveAsTemplate, true, Sel::None, {{"bTemplate", 1}}, {"SAVETEMP"}, kNone, Redraw::None, kNone, {{file_dialog::kFileName, "@/other.ktp"}}},
    {kCmdExportCsv, false, Sel::None, {}, {"EXPCSV"}, kNone, Redraw::None, kNone, {{file_dialog::kFileName, "@/out.csv"}}},
    {kCmdExportMetafile, false, Sel::None, {}, {"EXPTEMP"}, kNone, Redraw::Window, kNone, {{file_dialog::kFileName, "@/out.wmf"}}},
    {kCmdImport, true, Sel::None, {}, {"IMPORT"}, kNone, Redraw::Window, kNone, {{file_dialog::kFileName, "@/tasks.csv"}}},
    {kCmdPrint, true, Sel::None, {}, {"PAGERANG"}, kNone, Redraw::Window, kNone},
    {kCmdPrinterSetup, true, Sel::None, {}, {"PRSETUP"}, kNone, Redraw::Window, kNone},
    {kCmdControlPanel, false, Sel::None, {}, {}, kNone, Redraw::None},
    {kCmdExit, true, Sel::None, {}, {}, kNone, Redraw::None},
    // Edit
    {kCmdCut, false, Sel::Line, {}, {}, kChart, Redraw::Window},
    {kCmdClipMetafile, true, Sel::None, {}, {}, kNone, Redraw::Window},
    {kCmdClipBitmap, true, Sel::None, {}, {}, kNone, Redraw::None},
    {kCmdCopy, true, Sel::Line, {}, {}, kChart, Redraw::None},
    {kCmdDelete, false, Sel::Symbol, {}, {}, kChart, Redraw::Window},
    {kCmdClearHorzConns, true, Sel::Line, {}, {}, kChart, Redraw::SchedLine},
    {kCmdClearVertConns, true, Sel::Line, {}, {}, kChart, Redraw::SchedArea},
    {kCmdClearSymbols, true, Sel::Line, {}, {}, kChart, Redraw::SchedLine},
    {kCmdPasteLine, false, Sel::None, {}, {}, kChart, Redraw::None},
    {kCmdDateOffset, false, Sel::Line, {}, {"OFFSET"}, kChart, Redraw::SchedLine, kNone},
    {kCmdGridLine, true, Sel::Line, {{"bSettingDefault", 0}}, {"HORZGRIDLINE"}, kChart, Redraw::Window, kNone},
    {kCmdSymbolText, true, Sel::Symbol, {{"bNeedSave", 1}, {"bNeedSaveTemplate", 1}}, {"SYMTEXT"}, kBoth, Redraw::SchedLine, kBoth},
    {kCmdSymDepMode, false, Sel::None, {}, {}, kNone, Redraw::None},
    {kCmdShiftAllDates, true, Sel::None, {}, {"SHIFT"}, kChart, Redraw::Window, kNone},
    // Setup
    {kCmdScheduleDetails, true, Sel::None, {}, {"STENDBOX"}, kBoth, Redraw::Window, kNone},
    {kCmdDateHeadings, true, Sel::None, {}, {"DATEHEAD"}, kFormat, Redraw::Window, kNone},
    {kCmdCurrentDate, false, Sel::None, {}, {"CURDATE"}, kBoth, Redraw::Window, kFormat},
    {kCmdSymDateSensitive, false, Sel::None, {}, {}, kFormat, Redraw::Window},
    {kCmdConnDateSensitive, false, Sel::None, {}, {}, kFormat, Redraw::Window},
    {kCmdPageLayout, true, Sel::None, {}, {"LAYOUT"}, kBoth, Redraw::Window, kFormat},
    {kCmdVertGrid, false, Sel::None, {}, {"VERTGRID"}, kFormat, Redraw::Window, kNone},
    {kCmdHorzGrid, false, Sel::None, {{"bSettingDefault", 1}}, {"HORZGRID"}, kFormat, Redraw::Window, kFormat},
    {kCmdMonthNames, true, Sel::None, {}, {"MONTHEDIT"}, kFormat, Redraw::None, kFormat},
    {kCmdWeekdayNames, true, Sel::None, {}, {"WEEKEDIT"}, kFormat, Redraw::None, kFormat},
    {kCmdPageWords, true, Sel::None, {}, {"OTHEREDIT"}, kFormat, Redraw::None, kFormat},
    {kCmdFrame, false, Sel::None, {{"bNeedSave", 1}}, {"FRAME"}, kBoth, Redraw::Window, kBoth},
    {kCmdTitle, false, Sel::None, {{"bNeedSave", 1}}, {"TITLSCREEN"}, kBoth, Redraw::Window, kChart},
    {kCmdColumnHeadings, false, Sel::None, {{"bNeedSave", 1}}, {"COLHEAD"}, kBoth, Redraw::Window, kBoth},
    {kCmdPageNumbers, false, Sel::None, {}, {}, kBoth, Redraw::Window},
    {kCmdLegendEntry, false, Sel::None, {}, {"LEGEDIT"}, kBoth, Redraw::Legend, kChart},
    {kCmdLegendOptions, false, Sel::None, {{"bNeedSave", 1}}, {"LEGOPTS"}, kBoth, Redraw::Legend, kBoth},
    {kCmdSymDateTextDisplay, true, Sel::None, {}, {"DSYMTEXT"}, kBoth, Redraw::Window, kNone},
    {kCmdSymDateFormat, false, Sel::None, {}, {"SYMDOPTS"}, kFormat, Redraw::Window, kNone},
    {kCmdSymSize050, true, Sel::None, {}, {}, kFormat, Redraw::Window},
    {kCmdSymSize075, true, Sel::None, {}, {}, kFormat, Redraw::Window},
    {kCmdSymSize100, true, Sel::None, {}, {}, kFormat, Redraw::Window},
    {kCmdSymSize125, true, Sel::None, {}, {}, kFormat, Redraw::Window},
    {kCmdSymSize150, true, Sel::None, {}, {}, kFormat, Redraw::Window},
    {kCmdSymSize175, true, Sel::None, {}, {}, kFormat, Redraw::Window},
    {kCmdSymSize200, true, Sel::None, {}, {}, kFormat, Redraw::Window},
    {kCmdSymSize225, true, Sel::None, {}, {}, kFormat, Redraw::Window},
    // Text
    {kCmdDefaultChartText, true, Sel::None, {{"bSettingDefaultStyle", 1}, {"DefaultTextType", 0}, {"RedrawType", 0}}, {"DEFTEXT2"}, kBoth, Redraw::Window, kFormat},
    {kCmdDefaultDescText, true, Sel::None, {{"bSettingDefaultStyle", 1}, {"DefaultTextType", 1}, {"RedrawType", 0}}, {"DEFTEXT"}, kBoth, Redraw::Window, kFormat},
    {kCmdDefaultLegendText, true, Sel::None, {{"bSettingDefaultStyle", 1}, {"DefaultTextType", 2}, {"RedrawType", 0}}, {"DEFTEXT"}, kBoth, Redraw::Window, kFormat},
    {kCmdDefaultSymText, true, Sel::None, {{"bSettingDefaultStyle", 1}, {"DefaultTextType", 3}, {"RedrawType", 0}}, {"DEFTEXT"}, kBoth, Redraw::Window, kFormat},
    {kCmdDefaultSymMarkText, true, Sel::None, {{"bSettingDefaultStyle", 1}, {"DefaultTextType", 4}, {"RedrawType", 0}}, {"DEFTEXT"}, kBoth, Redraw::Window, kFormat},
    {kCmdDefaultFreeText, true, Sel::None, {{"bSettingDefaultStyle", 1}, {"DefaultTextType", 5}, {"RedrawType", 0}}, {"DEFTEXT"}, kBoth, Redraw::Window, kFormat},
    {kCmdTextStyle, true, Sel::Legend, {{"bSettingDefaultStyle", 0}, {"RedrawType", 0}}, {"FONTSET"}, kBoth, Redraw::Legend, kNone},
    {kCmdIndivTextSize, true, Sel::Symbol, {{"RedrawType", 0}}, {"SIZESET2"}, kBoth, Redraw::SchedArea, kFormat},
    {kCmdFreeTextOptions, true, Sel::TextBox, {}, {"FREETEXT"}, kChart, Redraw::Window, kNone},
    {kCmdRasterScreenFonts, true, Sel::None, {}, {}, kNone, Redraw::Window},
    // View
    {kCmdViewActual, true, Sel::None, {}, {}, kNone, Redraw::Window},
    {kCmdView75, true, Sel::None, {}, {}, kNone, Redraw::Window},
    {kCmdView50, true, Sel::None, {}, {}, kNone, Redraw::Window},
    {kCmdViewFit, true, Sel::None, {}, {}, kNone, Redraw::Window},
    {kCmdView200, true, Sel::None, {}, {}, kNone, Redraw::Window},
    {kCmdView400, true, Sel::None, {}, {}, kNone, Redraw::Window},
    {kCmdNextPage, true, Sel::None, {}, {}, kNone, Redraw::None},
    {kCmdPreviousPage, true, Sel::None, {}, {}, kNone, Redraw::None},
    {kCmdGoToPage, true, Sel::None, {}, {"GOTOPAGE"}, kNone, Redraw::Window, kNone, {{gotopage_dialog::kPage, "1"}}},
    {kCmdToolbox, true, Sel::None, {}, {}, kNone, Redraw::None},
    {kCmdHideTaskLinks, true, Sel::None, {}, {}, kNone, Redraw::Window},
    {kCmdHideLineGuides, true, Sel::None, {}, {}, kNone, Redraw::Window},
    {kCmdHideBorder, true, Sel::None, {}, {}, kNone, Redraw::Window},
    {kCmdRedraw, true, Sel::None, {}, {}, kNone, Redraw::Window},
    // Help
    {kCmdHelpIndex, false, Sel::None, {}, {}, kNone, Redraw::None},
    {kCmdUsingHelp, true, Sel::None, {}, {}, kNone, Redraw::None},
    {kCmdAbout, false, Sel::None, {}, {"ABOUTBOX"}, kNone, Redraw::None, kNone},
    // From the toolbox and the print job
    {kCmdSymbolStyle, true, Sel::None, {{"bDialog", 1}, {"bChildWindow", 1}}, {"SymSel"}, kFormat, Redraw::Window, kNone},
    {kCmdConnectorStyle, true, Sel::None, {{"bNeedSaveTemplate", 1}, {"bSettingDefault", 1}, {"bDialog", 1}}, {"ConnSel"}, kFormat, Redraw::SchedArea, kFormat},
    {kCmdTaskLinkStyle, true, Sel::None, {{"bNeedSaveTemplate", 1}, {"bSettingDefault", 1}, {"bDialog", 1}}, {"VertConnSel"}, kFormat, Redraw::Window, kFormat},
    {kCmdConnectFromSymbol, false, Sel::Symbol, {}, {}, kChart, Redraw::None},
    {kCmdBandSent, false, Sel::None, {}, {}, kNone, Redraw::None},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(EveryCommand, CommandTableTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& row) {
                             // GoogleTest needs unique names within a suite, so a command number
                             // may have only one row in kRows.
                             return "Command" + std::to_string(row.param.id);
                         });

// ---- Cases beside the rows ----

using CommandCaseTest = CommandTableTest;

// The cases from here on use the same fixture without a parameter, so they must not call GetParam.
// The Row given to Prepare is there for its empty flag list; the other values in it are not
// checked.
TEST_F(CommandCaseTest, TextStyleWithNothingSelectedOnlyTakesOverTheText) {
    Select(Sel::None);
    Prepare(Row{kCmdTextStyle, true, Sel::None, {}, {}, kNone, Redraw::None});
    commands(app, kCmdTextStyle, saver);
    EXPECT_EQ(events, std::vector<std::string>{"T"});
    EXPECT_FALSE(app.stores.bNeedSave);
    EXPECT_FALSE(app.files.bNeedSaveTemplate);
}

// The format flag is set although no dialog opens, so that flag cannot be taken as a sign that the
// user confirmed something.
TEST_F(CommandCaseTest, TextSizeWithTheLegendSelectedOpensNothingButMarksTheFormat) {
    Select(Sel::Legend);
    Prepare(Row{kCmdIndivTextSize, true, Sel::Legend, {}, {}, kFormat, Redraw::None});
    commands(app, kCmdIndivTextSize, saver);
    EXPECT_TRUE(Opened().empty());
    EXPECT_FALSE(app.stores.bNeedSave);
    EXPECT_TRUE(app.files.bNeedSaveTemplate);
}

TEST_F(CommandCaseTest, CommandsAreDroppedWhileTheWindowIsHeld) {
    // Prepare does not touch this flag, so it still holds when the commands are sent.
    app.view.bChildWindow = true;
    app.view.bNewSession = 1;
    Prepare(Row{kCmdRedraw, true, Sel::None, {}, {}, kNone, Redraw::None});
    for (const int id : {kCmdRedraw, kCmdTitle, kCmdCut, kCmdUndo}) commands(app, id, saver);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(tp.window.invalidated.empty());
    // The dispatcher has to drop a command before the step that handles the first command of a
    // session. Otherwise a dropped command would use up that step and the title would not be set
    // by the next one.
    EXPECT_EQ(app.view.bNewSession, 1);
}

TEST_F(CommandCaseTest, TheFirstCommandSetsTheTitleEvenWithoutAnAction) {
    app.view.bNewSession = 1;
    commands(app, 9999, saver);
    EXPECT_EQ(app.view.bNewSession, 0);
    EXPECT_EQ(tp.window.titleText, "Korvane (untitled) ");
    EXPECT_TRUE(tp.window.invalidated.empty());
}

TEST_F(CommandCaseTest, PageLayoutGrowsAChartShorterThanAPageInEveryOutcome) {
    app.format.Lines_Per_Page = 10;
    // Read once, since the expected growth is the same in both passes, while Memory_Lines is read
    // again before each. With seven lines in use and ten to a page, each pass adds 10 - 7 + 1 = 4
    // lines.
    const int numLines = app.stores.Num_Lines;
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancelled" : "OK");
        const int before = app.stores.Memory_Lines;
        dialogs->cancel = cancel;
        commands(app, kCmdPageLayout, saver);
        EXPECT_EQ(app.stores.Memory_Lines, before + app.format.Lines_Per_Page - numLines + 1);
        EXPECT_TRUE(app.files.bNeedSaveTemplate);
    }
}

TEST_F(CommandCaseTest, TheToolboxStyleDialogsRepaintTheToolboxAfterOk) {
    for (const int id : {kCmdSymbolStyle, kCmdConnectorStyle, kCmdTaskLinkStyle}) {
        SCOPED_TRACE(id);
        for (const bool cancel : {true, false}) {
            tp.window.toolboxInvalidated.clear();
            dialogs->cancel = cancel;
            commands(app, id, saver);
            // One comparison covers both outcomes: with Cancel the list has to be empty, and with
            // OK it must hold something.
            EXPECT_EQ(tp.window.toolboxInvalidated.empty(), cancel);
        }
    }
    EXPECT_FALSE(app.view.tools.bToolSymClicked);
    EXPECT_EQ(app.device.bDialog, 0);
}

// Notes the commands the progress dialog is handed.
class NotedCommands : public platform::DialogProc {
  public:
    bool onInit(platform::DialogContext&) override { return true; }
    bool onCommand(platform::DialogContext&, int id, int) override {
        ids.push_back(id);
        return true;
    }
    std::vector<int> ids;
};

TEST_F(CommandCaseTest, TheBandNoticeReachesTheProgressDialogWhileTheJobHoldsTheWindow) {
    NotedCommands progress;
    // Opened directly on the headless host, and the template only serves to get a modeless dialog.
    // What matters is the procedure that receives the commands.
    app.print.hDlgPrint = tp.dialogs->openModeless(AboutDialogTemplate(), progress);
    ASSERT_NE(app.print.hDlgPrint, nullptr);
    app.view.bChildWindow = true;
    commands(app, kCmdBandSent, saver);
    commands(app, kCmdRedraw, saver);
    // The first command gets through although the window is held, and arrives under the dialog's
    // own id instead of kCmdBandSent. The redraw is dropped and adds nothing.
    EXPECT_EQ(progress.ids, std::vector<int>{kCmdDialogBandSent});
    // The dialog was opened on progress, a local that ends with this test while app lives on.
    // Releasing it here keeps the handle from outliving its procedure.
    app.print.hDlgPrint.reset();
}

// Every command but New with every kind of selection, greyed or not, each dialog answered with OK,
// one after the other on the same chart as in a long session: the chart stores keep their
// rules after each.
TEST_F(CommandCaseTest, EveryCommandWithEverySelectionKeepsTheChartWhole) {
    for (const Sel sel : {Sel::None, Sel::Line, Sel::Symbol, Sel::Legend, Sel::TextBox}) {
        for (const Row& r : kRows) {
            if (r.id == kCmdNew) continue;  // it would empty the chart
            SCOPED_TRACE("command " + std::to_string(r.id) + " selection " +
                         std::to_string(static_cast<int>(sel)));
            // A copy of the row with another selection and no flags to prepare. The expected
            // results are carried along but not compared, because they hold only for the row's own
            // selection.
            Run(Row{r.id,
                    r.textFirst,
                    sel,
                    {},
                    r.opens,
                    r.afterOk,
                    r.redraw,
                    r.afterCancel,
                    r.typed},
                false);
            // Stops at the first command that breaks the chart, since the ones after it would run
            // on damaged stores and hide the cause.
            ASSERT_EQ(editing_test::Broken(app), "");
            ASSERT_FALSE(app.view.bChildWindow);
        }
    }
}

// ---- The menu and the table ----

void MenuIds(const std::vector<platform::MenuItem>& items, std::vector<int>& ids) {
    // Walks the tree depth first and collects only the items that can be chosen. An item with
    // children adds those of its children but not its own id, and separators are left out. The ids
    // are appended, so the caller starts with an empty list.
    for (const platform::MenuItem& item : items) {
        if (!item.children.empty()) MenuIds(item.children, ids);
        if (item.children.empty() && !item.separator) ids.push_back(item.id);
    }
}

bool HasRow(int id) {
    return std::any_of(kRows.begin(), kRows.end(), [id](const Row& r) { return r.id == id; });
}

// Checks both directions: a menu item without a row fails, and so does a row whose command neither
// the menu nor the list of sent commands knows. A new menu item therefore needs a row in kRows,
// and a new command sent from elsewhere also needs an entry in fromOthers.
TEST(CommandTable, NamesEveryMenuItemAndOnlyCommandsTheProgramHas) {
    std::vector<int> menu;
    MenuIds(MainMenuTemplate().popups, menu);
    for (const int id : menu) {
        // Undo and Redo are tested on their own (undo tests).
        if (id == kCmdUndo || id == kCmdRedo) continue;
        EXPECT_TRUE(HasRow(id)) << "menu item " << id << " has no row";
    }
    const std::vector<int> fromOthers = {kCmdSymbolStyle, kCmdConnectorStyle, kCmdTaskLinkStyle,
                                         kCmdConnectFromSymbol, kCmdBandSent};
    for (const Row& r : kRows) {
        const bool known =
            std::find(menu.begin(), menu.end(), r.id) != menu.end() ||
            std::find(fromOthers.begin(), fromOthers.end(), r.id) != fromOthers.end();
        EXPECT_TRUE(known) << "row " << r.id << " is neither a menu item nor a sent command";
    }
}

}  // namespace
}  // namespace korvane
