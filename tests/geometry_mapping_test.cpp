// The mapping from logical page units to device units: the 100 percent factors, the zoom,
// "Fit in Window", the dialog-sample rule and the symbol sizes on non-square pixels.
#include <gtest/gtest.h>

#include <vector>

#include "drawing/output_device.h"
#include "timescale/getxy.h"

namespace korvane {
namespace {

// Checks the conversion between logical page units, where a page spans 10000 units each way, and
// device pixels. Device sets the pixel densities first and then runs SetMapping100, which derives
// the integer factors and the double scales from them and the paper size. ApplyZoom or
// FitPageInWindow then changes those values in the same OutputDevice, and getx, gety and their
// inverses read them from there. A logical value is multiplied by factim and divided by facdiv
// with the fraction dropped, so the expected pixels are truncated quotients.
OutputDevice Device(double pixX, double pixY, double paperW = 11.0, double paperH = 8.5) {
    OutputDevice dev;
    dev.device_pixinch_x = pixX;
    dev.device_pixinch_y = pixY;
    SetMapping100(dev, paperW, paperH);
    return dev;
}

TEST(Mapping, HundredPercentUsesPixelsAndLogicalUnitsPerInch) {
    OutputDevice dev = Device(96, 96);
    EXPECT_EQ(dev.factimx, 96);
    EXPECT_EQ(dev.facdivx, 909);
    EXPECT_EQ(dev.factimy, 96);
    EXPECT_EQ(dev.facdivy, 1176);
    EXPECT_DOUBLE_EQ(dev.scalex, 96 / (10000 / 11.0));
    EXPECT_DOUBLE_EQ(dev.scaley, 96 / (10000 / 8.5));
    EXPECT_DOUBLE_EQ(dev.logical_pixinch_x, 10000 / 11.0);
    EXPECT_EQ(getx(dev, 10000, false), 1056);  // 10000 * 96 / 909
    EXPECT_EQ(gety(dev, 10000, false), 816);
    // The inverse swaps the two factors. Because 909 stands for 909.09, the round trip loses a
    // unit: 1056 * 909 / 96 is 9999, not 10000.
    EXPECT_EQ(getinvx(dev, 1056), 9999);
    EXPECT_EQ(getinvy(dev, 816), 9996);
    EXPECT_EQ(getx(dev, -100, false), -10);  // truncated toward zero

    OutputDevice odd = Device(96, 96, 0.0, -1.0);  // unusable paper: 11 x 8.5
    EXPECT_EQ(odd.facdivx, 909);
    EXPECT_EQ(odd.facdivy, 1176);
}

TEST(Mapping, ZoomMultipliesFactorsScalesAndScrollRanges) {
    struct Case {
        int zoom;
        int factim;
        double scale;
        int scroll;
    };
    // A density of 97 makes the truncation visible: 97 * 0.5 is 48.5 and gives 48. The zoom goes
    // into factim, while facdiv stays at 909.
    for (Case c : std::vector<Case>{{50, 48, 0.5, 50},
                                    {75, 72, 0.75, 75},
                                    {100, 97, 1.0, 100},
                                    {200, 194, 2.0, 200},
                                    {400, 388, 4.0, 400},
                                    {0, 97, 1.0, 100},       // fit in window: its own rule
                                    {150, 97, 1.0, 100}}) {  // not a zoom of the menu
        OutputDevice dev = Device(97, 97);
        dev.scroll_max_x = 100;
        dev.scroll_max_y = 100;
        const double scale100 = dev.scalex;
        ApplyZoom(dev, c.zoom);
        EXPECT_EQ(dev.factimx, c.factim) << c.zoom;  // 72.75 truncates to 72 at 75 percent
        EXPECT_EQ(dev.factimy, c.factim) << c.zoom;
        EXPECT_EQ(dev.facdivx, 909) << c.zoom;
        // The scales are doubles and take the exact zoom, so at 75 percent scalex is 0.75 of its
        // old value although factimx is 72 and not 72.75.
        EXPECT_DOUBLE_EQ(dev.scalex, scale100 * c.scale) << c.zoom;
        EXPECT_EQ(dev.scroll_max_x, c.scroll) << c.zoom;
        EXPECT_EQ(dev.scroll_max_y, c.scroll) << c.zoom;
    }
}

TEST(Mapping, FitInWindowKeepsAPageThatFits) {
    OutputDevice dev = Device(96, 96);
    // At 96 pixels per inch the page needs 1056 x 816 pixels, less than the window, so the 100
    // percent factors stay and the scroll ranges become the window's size.
    FitPageInWindow(dev, 11.0, 8.5, 2000, 2000);
    EXPECT_EQ(dev.factimx, 96);
    EXPECT_EQ(dev.facdivx, 909);
    EXPECT_EQ(dev.scroll_max_x, 2000);
    EXPECT_EQ(dev.scroll_max_y, 2000);
}

TEST(Mapping, FitInWindowLetsTheHeightDecideForAWideWindow) {
    OutputDevice dev = Device(96, 96);
    // 700 pixels over 8.5 inches are 82.35 per inch, which makes the page 905.9 pixels wide,
    // inside the 1000 available.
    FitPageInWindow(dev, 11.0, 8.5, 1000, 700);
    EXPECT_EQ(dev.factimy, 700);
    EXPECT_EQ(dev.facdivy, 10000);
    EXPECT_EQ(dev.factimx, 86964);  // 700 / 8.5 * 96 * 11
    EXPECT_EQ(dev.facdivx, 960000);
    EXPECT_EQ(gety(dev, 10000, false), 700);
    EXPECT_EQ(getx(dev, 10000, false), 905);  // the page keeps its proportions
    EXPECT_EQ(dev.scroll_max_x, 1000);
    EXPECT_EQ(dev.scroll_max_y, 700);
}

TEST(Mapping, FitInWindowLetsTheWidthDecideForATallWindow) {
    OutputDevice dev = Device(96, 96);
    // Filling the height of 900 would need 1164 pixels across, more than the window has, so the
    // width sets the scale.
    FitPageInWindow(dev, 11.0, 8.5, 1000, 900);
    EXPECT_EQ(dev.factimx, 1000);
    EXPECT_EQ(dev.facdivx, 10000);
    EXPECT_EQ(dev.factimy, 74181);  // 1000 / 11 * 96 * 8.5
    EXPECT_EQ(dev.facdivy, 960000);
    EXPECT_EQ(getx(dev, 10000, false), 1000);
    EXPECT_EQ(gety(dev, 10000, false), 772);
}

TEST(Mapping, LargeFittedProductsDoNotOverflow) {
    // Wide paper on a 120 dpi screen: factimx is 228000, so 10000 * factimx needs more than
    // 32 bits.
    OutputDevice dev = Device(120, 120, 19.0, 10.0);
    FitPageInWindow(dev, 19.0, 10.0, 1920, 1000);
    EXPECT_EQ(dev.factimx, 228000);
    EXPECT_EQ(dev.facdivx, 1200000);
    // 10000 * 228000 is 2280000000, past the signed 32-bit limit of 2147483647, so the product
    // must be formed in a wider type before it is divided by 1200000.
    EXPECT_EQ(getx(dev, 10000, false), 1900);
    EXPECT_EQ(gety(dev, 10000, false), 1000);
}

TEST(Mapping, DialogSamplesAreNotMappedUnlessADragIsInProgress) {
    OutputDevice dev = Device(96, 96);
    dev.bDialog = 1;
    EXPECT_EQ(getx(dev, 1234, false), 1234);
    EXPECT_EQ(gety(dev, 1234, false), 1234);
    EXPECT_EQ(getyfac(dev, 1000, false), 66);
    EXPECT_EQ(getxfac(dev, 1000, false), 66);
    EXPECT_EQ(getinvx(dev, 1056), 9999);  // always mapped

    EXPECT_EQ(getx(dev, 10000, true), 1056);  // the drag window maps as usual
    EXPECT_EQ(gety(dev, 10000, true), 816);
}

TEST(Mapping, SymbolSizesFollowSymbolSizeZoomAndPixelShape) {
    struct Case {
        double pixX, pixY;
        int symSizeT;
        int yfac, xfac;
    };
    // The x size follows its own density: 1000 * 10 * 120 / 11760 gives 102. Scaling the truncated
    // y size instead, 61 * 120 / 72, would give 101.
    for (Case c : std::vector<Case>{
             {96, 96, 10, 81, 81},        // 1000 * 10 * 96 / 11760
             {120, 72, 10, 61, 102},      // fewer pixels per inch down than across
             {120.9, 72.9, 10, 61, 102},  // the densities count as whole pixels
             {120, 72, 15, 91, 153},      // symbol size 1.5
             {300, 300, 20, 510, 510},    // printer, symbol size 2.0
         }) {
        OutputDevice dev = Device(c.pixX, c.pixY);
        dev.Sym_SizeT = static_cast<std::int16_t>(c.symSizeT);
        EXPECT_EQ(getyfac(dev, 1000, false), c.yfac) << c.pixX << "x" << c.pixY;
        EXPECT_EQ(getxfac(dev, 1000, false), c.xfac) << c.pixX << "x" << c.pixY;
    }
}

TEST(Mapping, UnsetDivisorsCountAsOne) {
    OutputDevice dev;
    // getx divides by facdivx and getinvy by factimy, so each zero hits one direction. Taken as 1,
    // they leave the default multipliers: 10 * 96 and 10 * 1176.
    dev.facdivx = 0;
    dev.factimy = 0;
    EXPECT_EQ(getx(dev, 10, false), 960);
    EXPECT_EQ(getinvy(dev, 10), 11760);
}

}  // namespace
}  // namespace korvane
