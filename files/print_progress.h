#pragma once
// The progress of a print job: the modeless dialog "PrintDlgBox" that counts the bands sent
// and offers Cancel, the procedure the printing system calls while it works (ABORTPROC), and
// the notice the job sends after every band (command 2222).
#include <string>

#include "platform/dialogs.h"

namespace korvane {

struct AppState;

// "Sending Band n to Printer".
std::string BandSentText(int band);

// Opening sets the band counter to 0. Command 199 (a band was sent) counts it and shows
// "Sending Band n to Printer" in control 102. Cancel sets hdctyp back to the screen, sets
// bUserAbort, enables the main window and closes the dialog. Nothing else is answered.
class PRINTDLGPROC : public platform::DialogProc {
  public:
    explicit PRINTDLGPROC(AppState& app) : app_(app) {}
    bool onInit(platform::DialogContext& dlg) override;
    bool onCommand(platform::DialogContext& dlg, int id, int notifyCode) override;

  private:
    AppState& app_;
};

// While the job is not cancelled, lets every waiting event through (the progress dialog's
// Cancel among them). True ("go on") while bUserAbort is clear.
bool ABORTPROC(AppState& app);

// Command 2222: when the progress dialog is open, hands it command 199. 1 when it was there.
int PrintBandSentCommand(AppState& app);

// The main window taken for the job (disabled, bChildWindow set) and given back.
void HoldMainWindow(AppState& app);
void ReleaseMainWindow(AppState& app);

}  // namespace korvane
