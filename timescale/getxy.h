#pragma once
// The mapping between logical page units (10000 across and 10000 down the paper) and device
// units of the current output, with the current zoom; and the pieces of the device set-up that
// compute that mapping: the 100 percent factors, the zoom factors and "Fit in Window".
//
// Products are formed in 64 bits: they equal the 32-bit products wherever those fit, and stay
// right for large zooms and fitted pages where a 32-bit product would overflow. Results are
// truncated toward zero. A zero divisor (a device that was never set up) counts as 1.
#include <cstdint>

#include "drawing/output_device.h"

namespace korvane {

struct AppState;

// Logical to device. While a dialog sample is drawn (bDialog set, no drag in progress) the
// value is returned unchanged.
std::int32_t getx(const OutputDevice& dev, std::int32_t value, bool bMoving);
std::int32_t gety(const OutputDevice& dev, std::int32_t value, bool bMoving);

// Device to logical, always through the mapping.
std::int32_t getinvx(const OutputDevice& dev, std::int32_t value);
std::int32_t getinvy(const OutputDevice& dev, std::int32_t value);

// A symbol size in logical units to device units, scaled by the symbol size and the zoom.
// Both use the vertical scale; getxfac corrects for non-square pixels with the ratio of the
// pixel densities (each truncated to an integer). In a dialog sample: value * 666 / 10000.
std::int32_t getyfac(const OutputDevice& dev, std::int32_t value, bool bMoving);
std::int32_t getxfac(const OutputDevice& dev, std::int32_t value, bool bMoving);

// The same over the program state: its output device and its drag state.
std::int32_t getx(const AppState& app, std::int32_t value);
std::int32_t gety(const AppState& app, std::int32_t value);
std::int32_t getinvx(const AppState& app, std::int32_t value);
std::int32_t getinvy(const AppState& app, std::int32_t value);
std::int32_t getyfac(const AppState& app, std::int32_t value);
std::int32_t getxfac(const AppState& app, std::int32_t value);

// True while a drag with guide line is in progress (the exception to the dialog-sample rule).
bool DragInProgress(const AppState& app);

// The 100 percent mapping for paper of the given size in inches, from the device's pixels
// per inch: factim = pixels per inch, facdiv = logical units per inch (both truncated),
// scale = their exact ratio. Also sets logical_pixinch_x/y. A paper size that is not above 0
// is taken as 11 x 8.5 inches.
void SetMapping100(OutputDevice& dev, double paperWidth, double paperHeight);

// The zoom in percent: 50, 75, 200 and 400 multiply factimx, factimy, scalex, scaley and the
// scroll maxima by 0.5, 0.75, 2 and 4 (integers truncated after the multiplication). 100,
// 0 (fit in window, see FitPageInWindow) and any other value leave the mapping as it is.
void ApplyZoom(OutputDevice& dev, int Mag_Factor);

// "Fit in Window", applied to the 100 percent mapping: a page that fits the client area keeps
// it; otherwise the page is scaled to the window keeping its proportions on the device, the
// window height deciding when the page scaled to the window width would be taller than the
// window, else the width. The scroll maxima become the client width and height in pixels.
void FitPageInWindow(OutputDevice& dev, double paperWidth, double paperHeight, int clientWidth,
                     int clientHeight);

}  // namespace korvane
