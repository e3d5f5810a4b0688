#pragma once
// What printing keeps: the printer chosen in the printer setup dialog (for the program's run),
// and, while a job runs, its device, its progress dialog, the pages asked for and the offsets
// that centre the chart on the paper.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/dialogs.h"
#include "platform/printing.h"

namespace korvane {

struct PrintState {
    // The printer and port last chosen in the printer setup dialog; empty until then.
    std::string achPrinter;
    std::string achPort;
    // The PDF-file printer writes here; "" lets it ask for a file.
    std::string pdfOutputFile;

    std::int16_t Print_From = 1;
    std::int16_t Print_To = 1;
    std::int16_t copies = 1;
    std::int16_t savemaj = 1;  // the page shown before printing, shown again afterwards
    bool bPrinterOpen = false;

    // The job's device (the printer's device context) and what it reported.
    std::unique_ptr<platform::PrintJob> job;
    platform::DeviceCaps caps;
    // Device pixels by which the page is moved to centre the chart.
    int xOffset = 0;
    int yOffset = 0;

    // The progress dialog "PrintDlgBox" (hDlgPrint) and its procedure; the bands it has
    // counted on the current page.
    int bandCount = 0;
    std::unique_ptr<platform::DialogProc> progressProc;
    std::unique_ptr<platform::ModelessDialog> hDlgPrint;
};

}  // namespace korvane
