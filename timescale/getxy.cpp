/*
 * Converts positions and sizes between logical page units and device units through two integer
 * fractions kept in OutputDevice, factimx/facdivx and factimy/facdivy. SetMapping100 writes both
 * fractions from scratch; ApplyZoom or FitPageInWindow then changes them, so SetMapping100 has to
 * come first. The conversions only read the device, and the AppState overloads pass on its device
 * and, where the direction needs it, its drag flag. Arithmetic saturates at the limits of the
 * result type instead of wrapping.
 */
#include "timescale/getxy.h"

#include <cmath>
#include <limits>

#include "shell/app_state.h"

namespace korvane {

namespace {

std::int32_t ClampToInt32(std::int64_t v) {
    if (v > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (v < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

// Truncation toward zero of a real into 32 bits; NaN gives 0, out-of-range values the limit.
std::int32_t TruncToInt32(double v) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it, so it
    // is sorted out first.
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

std::int64_t Divisor(std::int64_t d) {
    return d == 0 ? 1 : d;
}

// value * mul / div, truncated toward zero.
std::int32_t MulDiv(std::int64_t value, std::int64_t mul, std::int64_t div) {
    // Multiplying before dividing keeps the precision: 5000 * 96 / 909 gives 528, while 5000 / 909
    // * 96 would give 480.
    return ClampToInt32(value * mul / Divisor(div));
}

bool DrawsDialogSample(const OutputDevice& dev, bool bMoving) {
    return dev.bDialog != 0 && !bMoving;
}

// A value of 150 gives 99900 / 10000, so 9.
std::int32_t DialogSampleSize(std::int32_t value) {
    return MulDiv(value, 666, 10000);
}

double PaperOr(double inches, double fallback) {
    // NaN <= 0.0 is false, so NaN needs its own test to reach the fallback.
    return (std::isnan(inches) || inches <= 0.0) ? fallback : inches;
}

double ZoomFactor(int Mag_Factor) {
    switch (Mag_Factor) {
        case 50:
            return 0.5;
        case 75:
            return 0.75;
        case 200:
            return 2.0;
        case 400:
            return 4.0;
        default:
            return 1.0;
    }
}

std::int16_t TruncToInt16(double v) {
    // Going through 32 bits first settles NaN and huge values; 40000 then becomes 32767 instead of
    // a negative number.
    const std::int32_t w = TruncToInt32(v);
    if (w > std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    if (w < std::numeric_limits<std::int16_t>::min())
        return std::numeric_limits<std::int16_t>::min();
    return static_cast<std::int16_t>(w);
}

}  // namespace

std::int32_t getx(const OutputDevice& dev, std::int32_t value, bool bMoving) {
    if (DrawsDialogSample(dev, bMoving)) return value;
    return MulDiv(value, dev.factimx, dev.facdivx);
}

std::int32_t gety(const OutputDevice& dev, std::int32_t value, bool bMoving) {
    if (DrawsDialogSample(dev, bMoving)) return value;
    return MulDiv(value, dev.factimy, dev.facdivy);
}

// Not an exact inverse of getx. With 96/909, 5000 becomes 528 and 528 comes back as 4999, since
// both directions truncate; nor does it undo the unchanged values getx returns for a dialog
// sample.
std::int32_t getinvx(const OutputDevice& dev, std::int32_t value) {
    return MulDiv(value, dev.facdivx, dev.factimx);
}

std::int32_t getinvy(const OutputDevice& dev, std::int32_t value) {
    return MulDiv(value, dev.facdivy, dev.factimy);
}

std::int32_t getyfac(const OutputDevice& dev, std::int32_t value, bool bMoving) {
    if (DrawsDialogSample(dev, bMoving)) return DialogSampleSize(value);
    // Sym_SizeT holds ten times the symbol size, which the 10 in the divisor takes out again. For
    // value 100, Sym_SizeT 10 and 96/1176 this is 96000 / 11760, so 8.
    return ClampToInt32(std::int64_t{value} * dev.Sym_SizeT * dev.factimy /
                        Divisor(std::int64_t{10} * dev.facdivy));
}

std::int32_t getxfac(const OutputDevice& dev, std::int32_t value, bool bMoving) {
    if (DrawsDialogSample(dev, bMoving)) return DialogSampleSize(value);
    const std::int64_t pixX = TruncToInt32(dev.device_pixinch_x);
    const std::int64_t pixY = TruncToInt32(dev.device_pixinch_y);
    // With equal, nonzero densities pixX and pixY cancel and the result equals getyfac.
    return ClampToInt32(std::int64_t{value} * dev.Sym_SizeT * pixX * dev.factimy /
                        Divisor(std::int64_t{10} * dev.facdivy * pixY));
}

bool DragInProgress(const AppState& app) {
    return app.view.bMoving;
}

std::int32_t getx(const AppState& app, std::int32_t value) {
    return getx(app.device, value, DragInProgress(app));
}
std::int32_t gety(const AppState& app, std::int32_t value) {
    return gety(app.device, value, DragInProgress(app));
}
std::int32_t getinvx(const AppState& app, std::int32_t value) {
    return getinvx(app.device, value);
}
std::int32_t getinvy(const AppState& app, std::int32_t value) {
    return getinvy(app.device, value);
}
std::int32_t getyfac(const AppState& app, std::int32_t value) {
    return getyfac(app.device, value, DragInProgress(app));
}
std::int32_t getxfac(const AppState& app, std::int32_t value) {
    return getxfac(app.device, value, DragInProgress(app));
}

void SetMapping100(OutputDevice& dev, double paperWidth, double paperHeight) {
    const double w = PaperOr(paperWidth, 11.0);
    const double h = PaperOr(paperHeight, 8.5);
    // The page is 10000 units in both directions whatever its shape, so the units differ in size:
    // 11 inches give 909 per inch across, 8.5 inches give 1176 down.
    dev.logical_pixinch_x = 10000.0 / w;
    dev.logical_pixinch_y = 10000.0 / h;
    dev.factimx = TruncToInt32(dev.device_pixinch_x);
    dev.factimy = TruncToInt32(dev.device_pixinch_y);
    dev.facdivx = TruncToInt32(dev.logical_pixinch_x);
    dev.facdivy = TruncToInt32(dev.logical_pixinch_y);
    dev.scalex = dev.device_pixinch_x / dev.logical_pixinch_x;
    dev.scaley = dev.device_pixinch_y / dev.logical_pixinch_y;
}

void ApplyZoom(OutputDevice& dev, int Mag_Factor) {
    const double f = ZoomFactor(Mag_Factor);
    if (f == 1.0) return;
    // Only the numerators change, and in place: a second call multiplies the zoom again.
    dev.factimx = TruncToInt32(dev.factimx * f);
    dev.factimy = TruncToInt32(dev.factimy * f);
    dev.scalex *= f;
    dev.scaley *= f;
    dev.scroll_max_x = TruncToInt16(dev.scroll_max_x * f);
    dev.scroll_max_y = TruncToInt16(dev.scroll_max_y * f);
}

void FitPageInWindow(OutputDevice& dev, double paperWidth, double paperHeight, int clientWidth,
                     int clientHeight) {
    const double w = PaperOr(paperWidth, 11.0);
    const double h = PaperOr(paperHeight, 8.5);
    // Set before the early return below, so a page that already fits gets these maxima too.
    dev.scroll_max_x = TruncToInt16(clientWidth);
    dev.scroll_max_y = TruncToInt16(clientHeight);

    const bool fits = MulDiv(10000, dev.factimx, dev.facdivx) <= clientWidth &&
                      MulDiv(10000, dev.factimy, dev.facdivy) <= clientHeight;
    if (fits) return;

    const double pixX = dev.device_pixinch_x;
    const double pixY = dev.device_pixinch_y;
    // The page's height in pixels when its width is the window's.
    const double heightAtWindowWidth = clientWidth * (h * pixY) / (w * pixX);
    // For 11 x 8.5 paper at 96 pixels per inch in a 1000 x 600 window, the height at window width
    // is 772.7, more than 600, so the height decides. factimx becomes 74541 over 960000, making
    // the page 776 wide and 600 high.
    if (heightAtWindowWidth > clientHeight) {
        dev.factimy = clientHeight;
        dev.facdivy = 10000;
        dev.factimx = TruncToInt32(clientHeight / h * pixX * w);
        dev.facdivx = TruncToInt32(10000.0 * pixY);
    } else {
        // The width decides: in a 1000 x 900 window the same page becomes 1000 wide and 772 high.
        dev.factimx = clientWidth;
        dev.facdivx = 10000;
        dev.factimy = TruncToInt32(clientWidth / w * pixY * h);
        dev.facdivy = TruncToInt32(10000.0 * pixX);
    }
}

}  // namespace korvane
