/*
 * Sets the device's printable width and height in inches from the printer service when it gives a
 * usable answer, and from fixed letter sizes otherwise, so both values are set on every path.
 */
#include "drawing/printer_area.h"

#include <optional>

#include "shell/app_state.h"

namespace korvane {

void ReadPrintableArea(AppState& app) {
    OutputDevice& dev = app.device;
    std::optional<platform::PrintableArea> area;
    if (app.sys.printers != nullptr) area = app.sys.printers->printableArea(app.env.CurPrinter);
    if (area && area->widthInches > 0.0 && area->heightInches > 0.0) {
        dev.xptr_inch = area->widthInches;
        dev.yptr_inch = area->heightInches;
        return;
    }
    // The comparison is strict, so a square page counts as portrait.
    const bool landscape = app.format.xuser_inch > app.format.yuser_inch;
    dev.xptr_inch = landscape ? kLetterPrintableLong : kLetterPrintableShort;
    dev.yptr_inch = landscape ? kLetterPrintableShort : kLetterPrintableLong;
}

}  // namespace korvane
