#pragma once
// Palette colours and the pens and brushes of the chart: the per-colour tables of the screen
// and of the printer, and the objects that every drawing pass makes for its output device.
// Every making operation returns 1 when all its objects were made, else 0.
#include <cstdint>

#include "drawing/drawing_objects.h"
#include "platform/geometry.h"

namespace korvane {

struct AppState;
struct OutputDevice;

// A stored colour index that names a palette entry (0-13).
bool ValidColorIndex(int index);

// The palette index `index` corrected: itself when valid, else black_index (13 when
// black_index itself is broken).
int ColorIndexOrBlack(const ChartFormat& format, int index);

// The device colour of a palette index: the low bytes of its redval, greenval and blueval.
// An invalid index gives black.
platform::Color PaletteColor(const ChartFormat& format, int index);

// A device of two colours or fewer draws everything in black.
bool IsMonochrome(const OutputDevice& device);

// The colour index that symbols and connectors draw with: an invalid index becomes black;
// when printing in colour (bGrayScale off) on a printer of fewer than 3 colours, every
// non-white index becomes black.
int DrawColorIndex(const AppState& app, int index);

// The printer's pen width W of the per-colour tables: trunc(scaley x 10), at least 1, raised
// for printers of many pixels per inch (ly above 600: 2; above 1000: 3; more than 500 across
// and W still 1: 2).
int DevicePenWidth(const OutputDevice& device, int ly);

// The 84 hatched brushes: entry [s][i] is hatch style s in palette colour i.
int MakeHatchBrushes(AppState& app);
// The per-colour tables for the screen: pens of width 1 (solid, dotted, dashed), solid
// brushes and solid pens of width 3; the hatched brushes first.
int MakeScreenPens(AppState& app);
// The same with the printer widths: solid W, dotted and dashed 1, thick 3 x W.
int MakeDevicePens(AppState& app);
// Deletes every per-colour object.
void ElimPens(DrawingObjects& objects);

// Makes every object the current output device needs: on a printer the printer tables, on the
// screen, a metafile or the clipboard's the screen tables from the palette in force, the edit
// brush, every font (MakeAllFonts), the frame pens, the background brush, the black and white
// pens and white brush of the device width, and the current-date line pen. An invalid
// Frame_Color is stored back as black and an invalid CurdLine_Pattern as 0.
int MakeObjects(AppState& app);

// Deletes what MakeObjects made (the per-colour tables, all fonts, the device objects and the
// column-heading fonts) and makes the screen tables again; "Memory Problems" when they
// cannot be made.
void EliminateObjects(AppState& app);

// Forgets the device objects without deleting anything (start-up).
void NullObjects(DrawingObjects& objects);

// The per-colour pen of a line pattern code (0 solid, 1 dotted, 2 dashed, 3 thick) in a
// colour. An invalid code counts as 0, an invalid colour as black.
PenHandle GetPen(const AppState& app, int code, int colour);

}  // namespace korvane
