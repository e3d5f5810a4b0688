#pragma once
// Printing over Qt: the system's printers (QPrinterInfo) on the port "CUPS:", and the
// PDF-file printer (QPrinter in PDF format), each with its settings kept for the run (the
// page setup dialog changes them). A job paints with a QPainter on the QPrinter through the
// QPainter drawing context, page by page: Qt's printers do not print in bands. The PDF file is
// written beside its final name and put in place when the document ends, so an abandoned job
// leaves an older file of that name as it was.
//
// The same object answers what the chart asks of printers outside a job (PrinterInfo): the
// printable area of a printer as it is set up, and a context that measures text at the
// printer's resolution.
#include <QPageLayout>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/printer_info.h"
#include "platform/printing.h"

class QPrinter;

namespace korvane::platform::qt {

// The port the system's printers are listed on.
inline constexpr const char* kSystemPrinterPort = "CUPS:";
inline constexpr const char* kSystemPrinterDriver = "CUPS";

class QtPrinting : public Printing, public PrinterInfo {
  public:
    explicit QtPrinting(QWidget* parent = nullptr);
    ~QtPrinting() override;
    QtPrinting(const QtPrinting&) = delete;
    QtPrinting& operator=(const QtPrinting&) = delete;

    std::vector<PrinterEntry> printers() override;
    PrinterEntry defaultPrinter() override;
    std::unique_ptr<PrintJob> open(const PrintTarget& target, bool* cancelled) override;
    std::optional<DeviceCaps> pageCaps(const PrintTarget& target) override;
    // The page setup dialog of the printer (paper, orientation, margins).
    bool settingsDialog(const PrinterEntry& printer) override;
    std::unique_ptr<ModelessDialog> openModeless(const DialogTemplate& tmpl,
                                                 DialogProc& proc) override;
    void processEvents() override;

    // The PDF-file printer takes the chart's own paper, so its area is as large as a page can
    // be until its settings dialog chose a paper.
    std::optional<PrintableArea> printableArea(const std::string& printer) override;
    std::unique_ptr<DrawingContext> measuringContext(const std::string& printer) override;

    // Asks for the PDF file when a job names none; "" declines. The default asks with a file
    // dialog, starting at the file named last.
    std::function<std::string(const std::string& suggestion)> askPdfFile;

    // The PDF-file printer's paper as the user chose it (Printer Setup does this): from then on
    // its pages keep it rather than taking each chart's paper.
    void choosePdfPaper(const QPageLayout& layout);

  private:
    // The kept settings of a printer by name ("" = the default printer); nullptr when the
    // system does not know it.
    QPrinter* printerFor(const std::string& name);
    // The target's printer set up for its job: the PDF-file printer takes the chart's paper
    // unless the user chose paper for it.
    QPrinter* printerForJob(const PrintTarget& target);
    std::string askWithDialog(const std::string& suggestion);

    QPointer<QWidget> parent_;
    std::map<std::string, std::unique_ptr<QPrinter>> printers_;
    bool pdfPaperChosen_ = false;
    std::string lastPdfFile_;
};

// The resolution of the PDF-file printer, in pixels per inch.
inline constexpr int kPdfPrinterResolution = 1200;

// The name a printer request stands for: "" the system's default printer, or the PDF-file
// printer when the system has none.
std::string ResolvedPrinterName(const std::string& requested);

// A printer of that name with its default settings, the PDF-file printer at its resolution in
// colour; nullptr when the system does not know the name. Printing and the printer's font
// catalogue both use it, so that text is measured on the printer it is drawn for.
std::unique_ptr<QPrinter> MakeQPrinter(const std::string& requested);

}  // namespace korvane::platform::qt
