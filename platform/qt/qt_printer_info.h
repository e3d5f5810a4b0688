#pragma once
// What the chart asks of printers outside a print job, over Qt's printers: the printable area
// of a printer as it is set up (QPageLayout's paint rectangle), and a context that measures
// text at its resolution. Both come from the printing service, which keeps every printer's
// settings for the run, so that its page setup shows here too. The default printer (an empty
// name) is the system's: a system without printers has none, and the chart then takes the
// printable area of letter paper (GetPrinterSize).
#include <memory>
#include <optional>
#include <string>

#include "platform/printer_info.h"

namespace korvane::platform::qt {

class QtPrinterInfo : public PrinterInfo {
  public:
    // `printing` answers for the printers the system has (the Qt printing service); it must
    // outlive this object.
    explicit QtPrinterInfo(PrinterInfo& printing) : printing_(printing) {}

    // nullopt for the default printer when the system has none, and for an unknown printer.
    std::optional<PrintableArea> printableArea(const std::string& printer) override;
    std::unique_ptr<DrawingContext> measuringContext(const std::string& printer) override;

  private:
    PrinterInfo& printing_;
};

// Whether the system has a default printer.
bool HasDefaultPrinter();

}  // namespace korvane::platform::qt
