#pragma once
// The font catalogues of the screen and the printer: which faces each device offers (at most
// 40), of which kind, and in which sizes (the sizes a raster face lists, or the 24 standard
// sizes of a scalable or device face), built by enumerating the device's fonts.
#include "drawing/drawing_objects.h"

namespace korvane {

struct AppState;

// Builds the catalogue of the device named by hdctyp (1 the screen, else the printer; a
// printer that cannot be opened is enumerated as the screen). Faces beyond the 40th take the
// place of the 40th; a face name of 60 characters or more is cut, with "Error #FO-01". When
// the size block would pass its 63700 bytes, bTooManyFonts is set, the catalogue keeps the
// faces it has sized so far and the result is 0; else 1. Without a device at all the
// catalogue stays empty and the result is 0.
int FontList(AppState& app);

// Letter paper less quarter-inch margins: the printable area taken when there is no printer.
inline constexpr double kLetterPrintableLong = 10.5;
inline constexpr double kLetterPrintableShort = 8.0;

// The printable size of the current printer in inches (xptr_inch, yptr_inch), against which
// the screen decides whether the page is shown at full size or at 95 percent: the printable
// area the printer service gives for CurPrinter (empty: the default printer). Without a
// printer service, without such a printer or with an area that is not a size above 0, the
// printable area of letter paper is taken, turned like the chart's paper (landscape when the
// paper is wider than high).
void GetPrinterSize(AppState& app);

// The font catalogues of the start-up: the screen's, the printer's printable size
// (GetPrinterSize), then the printer's. True when either had too many fonts.
bool BuildFontCatalogues(AppState& app);

// Whether a reported font type is a raster type: non-zero and other than 2, 4 and 6.
bool IsRasterFontType(int type);

}  // namespace korvane
