#pragma once
// The output of one drawing pass: which kind of device is drawn on, its drawing contexts, its
// size and resolution, and the mapping from logical page units (10000 across and down the
// paper) to device units. The device set-up of the screen, the printer and the metafiles fills
// it before every pass; the geometry (timescale/getxy.h) reads it.
#include <cstdint>

#include "platform/drawing_context.h"

namespace korvane {

// Output kinds of hdctyp.
inline constexpr std::int16_t kOutScreen = 1;
inline constexpr std::int16_t kOutPrinter = 2;
inline constexpr std::int16_t kOutMetafile = 3;
inline constexpr std::int16_t kOutClipboard = 4;

struct OutputDevice {
    std::int16_t hdctyp = kOutScreen;
    platform::DrawingContext* hDCTmp = nullptr;  // the output of the pass
    platform::DrawingContext* hDCdum = nullptr;  // measuring context for metafile output

    std::int16_t Dev_Type = 1;  // device technology (platform::Technology values)
    std::int16_t Num_Colors = 16;

    // Client size in pixels; both pairs hold the same values.
    std::int16_t win_hsize = 0;
    std::int16_t win_vsize = 0;
    std::int16_t xwin_pix = 0;
    std::int16_t ywin_pix = 0;

    double device_pixinch_x = 96.0;  // device pixels per inch
    double device_pixinch_y = 96.0;
    double logical_pixinch_x = 10000.0 / 11.0;  // logical units per inch of the paper
    double logical_pixinch_y = 10000.0 / 8.5;

    // device = logical * factim / facdiv. The start-up values are the 100 percent mapping of
    // the start-up paper (11 x 8.5 inches) on a 96 dpi screen, so nothing divides by zero
    // before the first device set-up.
    std::int32_t factimx = 96;
    std::int32_t facdivx = 909;
    std::int32_t factimy = 96;
    std::int32_t facdivy = 1176;
    double scalex = 96.0 / (10000.0 / 11.0);  // device units per logical unit
    double scaley = 96.0 / (10000.0 / 8.5);
    double scalex_ptr = 96.0 / (10000.0 / 11.0);  // kept for metafile output
    double scaley_ptr = 96.0 / (10000.0 / 8.5);

    double keepxinch = 11.0;  // paper size saved while the screen set-up adjusts it
    double keepyinch = 8.5;
    double xptr_inch = 10.5;  // printable size of the current printer
    double yptr_inch = 8.0;

    std::int16_t scroll_max_x = 0;  // scroll bar maxima in character columns and rows
    std::int16_t scroll_max_y = 0;

    std::int16_t bDialog = 0;     // drawing a sample inside a dialog: no mapping
    std::int16_t Sym_SizeT = 10;  // symbol size in tenths, set by every pass
};

}  // namespace korvane
