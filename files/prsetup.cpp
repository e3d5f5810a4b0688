/*
 * Lets the user pick the printer for later jobs and finds the current one for other code. The
 * dialog keeps no printer list of its own: PRSETUPINIT writes the printers as text lines, and
 * selected() later turns the chosen line back into a printer by asking the system again. Ok stores
 * the choice in app.env, which CurrentPrinter reads, and in app.print, which the dialog reads
 * first when it next opens.
 */
#include "files/prsetup.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "drawing/graffont.h"
#include "platform/text.h"
#include "resources/message_table.h"
#include "resources/print_dialogs.h"
#include "shell/app_state.h"
#include "shell/draw.h"
#include "shell/okmessag.h"

namespace korvane {

namespace {

constexpr std::string_view kOn = " on ";
// Counts the dot and the three characters after it.
constexpr std::size_t kExtensionChars = 4;

std::vector<platform::PrinterEntry> SystemPrinters(AppState& app) {
    if (app.sys.printing == nullptr) return {};
    return app.sys.printing->printers();
}

// The line of the printer that is current for the dialog.
std::string CurrentLine(AppState& app) {
    const PrintState& print = app.print;
    // An earlier choice in this dialog goes before app.env. The driver is left empty because only
    // name and port identify a line.
    if (!print.achPrinter.empty())
        return platform::PrinterListLine({print.achPrinter, print.achPort, {}});
    return platform::PrinterListLine(CurrentPrinter(app));
}

}  // namespace

platform::PrinterEntry CurrentPrinter(AppState& app) {
    const ProgramEnv& env = app.env;
    if (env.CurPrinter.empty()) {
        if (app.sys.printing != nullptr) return app.sys.printing->defaultPrinter();
        return {};
    }
    // Kept while the search goes on, since a later entry of the same printer may still have the
    // exact port.
    std::optional<platform::PrinterEntry> firstPort;
    for (const platform::PrinterEntry& p : SystemPrinters(app)) {
        if (p.name != env.CurPrinter) continue;
        if (p.port == env.CurPort) return p;
        if (!firstPort) firstPort = p;
    }
    if (firstPort) return *firstPort;
    return {env.CurPrinter, env.CurPort, env.CurDriver};
}

std::string DriverWithoutExtension(const std::string& driver) {
    // The size must exceed four, so a bare ".DRV" stays whole instead of becoming empty; "ABC.DRV"
    // becomes "ABC".
    if (driver.size() > kExtensionChars && driver[driver.size() - kExtensionChars] == '.')
        return driver.substr(0, driver.size() - kExtensionChars);
    return driver;
}

std::optional<platform::PrinterEntry> PRSETUPPARSELB(AppState& app, const std::string& line) {
    // The port is sought from the end because the name may hold blanks too: "Laser 4 on LPT1:"
    // gives the name "Laser 4" and the port "LPT1:".
    const std::size_t lastBlank = line.rfind(' ');
    const std::size_t on = line.find(kOn);
    if (lastBlank == std::string::npos || on == std::string::npos) return std::nullopt;
    const std::string port = line.substr(lastBlank + 1);
    const std::string name = line.substr(0, on);
    if (name.empty() || port.empty()) return std::nullopt;
    // An entry without a driver is passed over, so a printer returned from here has a driver name
    // to store in CurDriver.
    for (const platform::PrinterEntry& p : SystemPrinters(app))
        if (p.name == name && p.port == port && !p.driver.empty()) return p;
    return std::nullopt;
}

void PRSETUPINIT(AppState& app, platform::DialogContext& dlg) {
    using namespace prsetup_dialog;
    dlg.resetContent(kPrinterList);
    const std::string current = CurrentLine(app);
    // Stays -1 when no line matches; selected() then finds no printer until the user picks a line.
    int selection = -1;
    for (const platform::PrinterEntry& p : SystemPrinters(app)) {
        const std::string line = platform::PrinterListLine(p);
        const int index = dlg.addString(kPrinterList, line);
        // The index comes from the list itself, so it holds even if the list does not keep the
        // order of adding. The first match wins.
        if (selection < 0 && platform::EqualNoCase(line, current)) selection = index;
    }
    dlg.setCurSel(kPrinterList, selection);
}

bool PRSETUPCALLDRIVER(AppState& app, const platform::PrinterEntry& printer) {
    return app.sys.printing != nullptr && app.sys.printing->settingsDialog(printer);
}

void PrinterFontsChanged(AppState& app) {
    // hdctyp says which device output goes to. It is the printer only while FontList runs and is
    // put back afterwards, so the output current before stays current.
    const std::int16_t keep = app.device.hdctyp;
    app.device.hdctyp = kOutPrinter;
    FontList(app);
    app.device.hdctyp = keep;
    GetPrinterSize(app);
}

std::optional<platform::PrinterEntry> PRSETUPDIALOG::selected(platform::DialogContext& dlg) {
    using namespace prsetup_dialog;
    const int index = dlg.curSel(kPrinterList);
    if (index < 0) return std::nullopt;
    return PRSETUPPARSELB(app_, dlg.itemString(kPrinterList, index));
}

bool PRSETUPDIALOG::onInit(platform::DialogContext& dlg) {
    PRSETUPINIT(app_, dlg);
    return true;
}

bool PRSETUPDIALOG::onCommand(platform::DialogContext& dlg, int id, int notifyCode) {
    using namespace prsetup_dialog;
    if (notifyCode != platform::notify::kClicked) return false;
    switch (id) {
        case kSetup: {
            const auto printer = selected(dlg);
            // The driver is called only when a printer was found, so the empty optional is never
            // read. The dialog stays open after success and failure alike.
            if (!printer || !PRSETUPCALLDRIVER(app_, *printer))
                ShowMessage(app_, kMsgErrorInPrinterSetup, kStopMessage);
            return true;
        }
        case kOk: {
            const auto printer = selected(dlg);
            if (!printer) {
                ShowMessage(app_, kMsgErrorInPrinterSetup, kStopMessage);
                return true;
            }
            ProgramEnv& env = app_.env;
            PrintState& print = app_.print;
            // Both copies must change together: with only one set, the dialog could select one
            // printer while CurrentPrinter returns another.
            env.CurPrinter = print.achPrinter = printer->name;
            env.CurPort = print.achPort = printer->port;
            env.CurDriver = DriverWithoutExtension(printer->driver);
            // Comes after the names are stored, because the fonts and page size wanted are those
            // of the new printer.
            PrinterFontsChanged(app_);
            dlg.endDialog(1);
            return true;
        }
        case kCancel:
            dlg.endDialog(0);
            return true;
        default:
            return false;
    }
}

int PrSetup(AppState& app) {
    if (app.sys.dialogs == nullptr) return -1;
    PRSETUPDIALOG proc(app);
    const int result = app.sys.dialogs->runModal(PrinterSetupTemplate(), proc);
    // Only a negative result means the dialog could not run; Cancel gives 0 and shows no message.
    // The repaint follows in either case.
    if (result < 0) MemoryErrMsg(app);
    RefreshWholeWindow(app);
    return result;
}

int PrinterSetupCommand(AppState& app) {
    app.pass.windowHooks.PickUpText(app);
    return PrSetup(app);
}

}  // namespace korvane
