#pragma once
// Test backend of the printers: a fixed printable area (or none) and recording contexts with
// printer capabilities for measuring text.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/printer_info.h"
#include "platform/testing/recording_context.h"

namespace korvane::platform::testing {

class TestPrinterInfo : public PrinterInfo {
  public:
    std::optional<PrintableArea> printableArea(const std::string& printer) override {
        asked.push_back(printer);
        return area;
    }
    std::unique_ptr<DrawingContext> measuringContext(const std::string& printer) override {
        asked.push_back(printer);
        if (!canOpen) return nullptr;
        auto dc = std::make_unique<RecordingContext>();
        dc->setCaps(measuringCaps);
        return dc;
    }

    // Landscape letter paper with quarter-inch margins; nullopt: no printer installed.
    std::optional<PrintableArea> area = PrintableArea{10.5, 8.0};
    bool canOpen = true;  // false: measuring contexts cannot be had
    // A 300 pixels-per-inch black-and-white printer on landscape letter paper.
    DeviceCaps measuringCaps{Technology::RasterPrinter, 300, 300, 3150, 2400, 267, 203, 2, false};
    std::vector<std::string> asked;  // the printer names asked about, in order
};

}  // namespace korvane::platform::testing
