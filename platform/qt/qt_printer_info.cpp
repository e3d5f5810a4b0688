/*
 * Passes printer questions on to the printing service, but answers nullopt itself for an empty
 * name without a default printer, where the service would fall back to PDF.
 */
#include "platform/qt/qt_printer_info.h"

#include <QPrinterInfo>

namespace korvane::platform::qt {

bool HasDefaultPrinter() {
    return !QPrinterInfo::defaultPrinter().isNull();
}

std::optional<PrintableArea> QtPrinterInfo::printableArea(const std::string& printer) {
    if (printer.empty() && !HasDefaultPrinter()) return std::nullopt;
    return printing_.printableArea(printer);
}

std::unique_ptr<DrawingContext> QtPrinterInfo::measuringContext(const std::string& printer) {
    return printing_.measuringContext(printer);
}

}  // namespace korvane::platform::qt
