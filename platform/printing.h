#pragma once
// Printing: the printers the system offers, and one print job on one of them. A job is opened
// on a printer ("making its device context"), tells what the device can do, takes the number
// of copies, a procedure it calls while it works (through which the program keeps answering
// and the user can cancel), a document with a name, pages or bands of pages drawn on a
// drawing context, and ends or is abandoned. The printer's own settings dialog changes how
// later jobs on that printer print. Beside the system's printers there is always a printer
// that writes a PDF file.
//
// The escapes of a job (startDoc, nextBand, newFrame, endDoc) return a positive value when
// they worked and a negative one when they failed; a job whose procedure answered "stop"
// fails its next escape with kJobCancelled.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs.h"
#include "platform/drawing_context.h"
#include "platform/geometry.h"

namespace korvane::platform {

// One printer on one port, as the printer list shows it: "name on port".
struct PrinterEntry {
    std::string name;
    std::string port;
    std::string driver;  // what prints for it: "PDF" for the PDF-file printer
    friend bool operator==(const PrinterEntry&, const PrinterEntry&) = default;
};

// The printer that writes the job into a PDF file.
inline constexpr std::string_view kPdfPrinterName = "PDF File";
inline constexpr std::string_view kPdfPrinterPort = "FILE:";
inline constexpr std::string_view kPdfPrinterDriver = "PDF";

inline bool IsPdfPrinter(std::string_view name) {
    return name == kPdfPrinterName;
}

// What a job is opened on.
struct PrintTarget {
    std::string printer;  // the printer's name; "" = the system's default printer
    std::string port;
    // The PDF-file printer: the file to write; "" lets the printer ask the user for one.
    std::string outputFile;
    // The paper the chart is laid out for, in inches. A printer that takes any paper (the
    // PDF-file printer) prints on it unless its settings dialog chose another.
    double paperWidthInches = 11.0;
    double paperHeightInches = 8.5;
};

inline constexpr int kEscapeDone = 1;
inline constexpr int kEscapeFailed = -1;
inline constexpr int kJobCancelled = -2;

class PrintJob {
  public:
    virtual ~PrintJob() = default;

    // The device: technology, pixels per inch, the printable area in pixels (horzRes,
    // vertRes) and in millimetres, its colours, and whether it prints in bands.
    virtual DeviceCaps caps() const = 0;
    // Asks the device to make `copies` copies itself; the number it will make (1 when it
    // cannot make copies).
    virtual int setCopyCount(int copies) = 0;
    // Called while the job works (between pages, between bands); false cancels the job.
    // An empty procedure is never called.
    virtual void setAbortProc(std::function<bool()> proc) = 0;

    virtual int startDoc(const std::string& jobName) = 0;
    // Begins a page (the first one after startDoc, the next ones after newFrame or after the
    // empty band that ended the page before) and gives the context it is drawn on, in device
    // pixels with (0, 0) at the top left of the printable area; nullptr when no page can be
    // begun. The context stays valid until the page ends.
    virtual DrawingContext* startPage() = 0;
    // A device that prints in bands: the next band of the current page, in device pixels.
    // An empty rectangle tells that the page is complete (it has then ended).
    virtual int nextBand(Rect& band) = 0;
    // Ends the current page.
    virtual int newFrame() = 0;
    // Ends the document: the job goes to the printer (or its file is complete).
    virtual int endDoc() = 0;
    // Abandons the document. Pages already handed to a printer stay with it; a file being
    // written is removed, leaving any older file of that name as it was.
    virtual void abortDoc() = 0;
};

class Printing {
  public:
    virtual ~Printing() = default;

    // The system's printers, one entry per printer and port, then the PDF-file printer.
    virtual std::vector<PrinterEntry> printers() = 0;
    // The system's default printer; the PDF-file printer when the system has none.
    virtual PrinterEntry defaultPrinter() = 0;

    // Opens a job on the target's printer; nullptr when the printer cannot be opened.
    // `cancelled` (may be null) tells that the user declined to name the PDF file.
    virtual std::unique_ptr<PrintJob> open(const PrintTarget& target, bool* cancelled) = 0;

    // The capabilities a job on the target's printer would have (its page, as open would set
    // it up), without opening a job or asking anything; nullopt when the printer cannot be
    // opened.
    virtual std::optional<DeviceCaps> pageCaps(const PrintTarget& target) = 0;

    // Runs the printer's own settings dialog; what the user chooses there holds for the later
    // jobs of this run. False when the printer is unknown or has no such dialog.
    virtual bool settingsDialog(const PrinterEntry& printer) = 0;

    // Opens a dialog that stays open while the program goes on: the procedure's onInit runs
    // now, its onCommand whenever a control is clicked while events are processed (and for
    // ModelessDialog::command). The dialog offers no close item and ignores the keyboard;
    // only its buttons close it. nullptr when it cannot be shown.
    virtual std::unique_ptr<ModelessDialog> openModeless(const DialogTemplate& tmpl,
                                                         DialogProc& proc) = 0;

    // Delivers every event waiting for the program, so that a job's dialog can be used while
    // the job runs.
    virtual void processEvents() = 0;
};

// The line of the printer list for a printer: "name on port".
inline std::string PrinterListLine(const PrinterEntry& printer) {
    return printer.name + " on " + printer.port;
}

}  // namespace korvane::platform
