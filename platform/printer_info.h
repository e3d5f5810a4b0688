#pragma once
// What the chart asks of the installed printers: the printable area of a printer, which the
// screen compares with the paper to decide whether the page is shown at full size, and a
// context of a printer on which text is measured for metafile output (a metafile cannot
// measure text itself).
#include <memory>
#include <optional>
#include <string>

#include "platform/drawing_context.h"

namespace korvane::platform {

// The part of the paper a printer can print on, in inches, as the printer is set up
// (orientation included).
struct PrintableArea {
    double widthInches = 0.0;
    double heightInches = 0.0;
    friend bool operator==(const PrintableArea&, const PrintableArea&) = default;
};

class PrinterInfo {
  public:
    virtual ~PrinterInfo() = default;
    // The printable area of the named printer (empty name: the system's default printer);
    // nullopt when there is no such printer.
    virtual std::optional<PrintableArea> printableArea(const std::string& printer) = 0;
    // A context of the named printer for measuring text; what is drawn on it shows nowhere.
    // nullptr when the printer cannot be opened.
    virtual std::unique_ptr<DrawingContext> measuringContext(const std::string& printer) = 0;
};

}  // namespace korvane::platform
