#pragma once
// The printing dialogs: the page range of a print job, the job's progress with its Cancel
// button, and the choice of the printer.
#include "platform/dialogs.h"

namespace korvane {

// Control numbers of "PAGERANG".
namespace pagerange_dialog {
inline constexpr int kFrom = 1706;
inline constexpr int kTo = 1707;
inline constexpr int kCopies = 1708;
inline constexpr int kGrayScale = 108;
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
}  // namespace pagerange_dialog

// Control numbers of "PrintDlgBox".
namespace printprogress_dialog {
inline constexpr int kStatus = 102;
inline constexpr int kCancel = 2;
}  // namespace printprogress_dialog

// Control numbers of the printer setup dialog.
namespace prsetup_dialog {
inline constexpr int kPrinterList = 103;
inline constexpr int kSetup = 102;
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
}  // namespace prsetup_dialog

// "Specify Page Range": first and last page, copies, and the shades-of-gray check box.
const platform::DialogTemplate& PageRangeTemplate();
// "Korvane": the progress of a print job and its Cancel button.
const platform::DialogTemplate& PrintProgressTemplate();
// "Printer Setup": the printer list with Ok, Cancel and the printer's own settings.
const platform::DialogTemplate& PrinterSetupTemplate();

}  // namespace korvane
