#pragma once
// The printer setup dialog: the printers the system offers, with the PDF-file printer, as
// "name on port" lines; Setup opens the selected printer's own settings dialog, Ok makes it
// the printer of the next jobs for the rest of the run (the settings file is not written).
#include <optional>
#include <string>

#include "platform/dialogs.h"
#include "platform/printing.h"

namespace korvane {

struct AppState;

// The printer jobs go to: CurPrinter on CurPort as the system lists it (the first port of
// that printer when CurPort is not among them), or as named when the system does not list it;
// the system's default printer when no printer is named.
platform::PrinterEntry CurrentPrinter(AppState& app);

// The driver name kept in CurDriver: without a four-character extension such as ".DRV".
std::string DriverWithoutExtension(const std::string& driver);

// A line of the printer list resolved to its printer: the port is the text after the last
// blank, the name the text before " on "; the system must list that printer on that port.
// nullopt otherwise (also without a printing service).
std::optional<platform::PrinterEntry> PRSETUPPARSELB(AppState& app, const std::string& line);

// Fills the list with a line per printer and port, and selects the current printer's line:
// the one chosen in this dialog before (achPrinter, achPort), else CurPrinter on CurPort, else
// the system's default printer.
void PRSETUPINIT(AppState& app, platform::DialogContext& dlg);

// Opens the printer's own settings dialog; false when it has none or cannot be found.
bool PRSETUPCALLDRIVER(AppState& app, const platform::PrinterEntry& printer);

// After another printer was chosen: its font catalogue and its printable area, as when the
// printer settings change.
void PrinterFontsChanged(AppState& app);

// The dialog's behaviour. Setup and Ok on a line that cannot be resolved show message 71 (Ok
// keeps the dialog open with the previous printer still current).
class PRSETUPDIALOG : public platform::DialogProc {
  public:
    explicit PRSETUPDIALOG(AppState& app) : app_(app) {}
    bool onInit(platform::DialogContext& dlg) override;
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override;

  private:
    std::optional<platform::PrinterEntry> selected(platform::DialogContext& dlg);
    AppState& app_;
};

// Runs the dialog and repaints the main window afterwards. The dialog's result: 1 Ok, 0
// Cancel, -1 when it could not be shown.
int PrSetup(AppState& app);

// Command 116: takes over typed text, then PrSetup.
int PrinterSetupCommand(AppState& app);

}  // namespace korvane
