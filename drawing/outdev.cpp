/*
 * Sets up the shared device state for one drawing pass and takes it down again. StartScreen and
 * StartPmaker both fill app.device with resolution, colours and scales, then end in MakeObjects,
 * which sizes pens from those scales, so the scales must be in place first. The screen path also
 * settles zoom, scroll ranges and window origin, while the metafile path borrows a printer context
 * to measure on. CloseOut ends either kind of pass, but releases contexts and drawing objects only
 * for metafile and clipboard output.
 */
#include "drawing/outdev.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "drawing/makeobjs.h"
#include "shell/app_state.h"
#include "shell/lock.h"
#include "timescale/getxy.h"

namespace korvane {

namespace {

constexpr double kDefaultPaperWidth = 11.0;
constexpr double kDefaultPaperHeight = 8.5;
constexpr int kDefaultPixelsPerInch = 96;
constexpr std::int16_t kMetafileColours = 3;

std::int16_t ToInt16(double v) {
    // NaN passes through std::clamp unchanged and converting it to an integer is undefined, hence
    // the separate test. Clamping before the cast keeps large values defined too: 40000.0 gives
    // 32767.
    if (std::isnan(v)) return 0;
    return static_cast<std::int16_t>(std::clamp(v, -32768.0, 32767.0));
}

std::int16_t ToInt16(long long v) {
    return static_cast<std::int16_t>(std::clamp<long long>(v, -32768, 32767));
}

std::int32_t ToInt32(double v) {
    if (std::isnan(v)) return 0;
    return static_cast<std::int32_t>(std::clamp(v, -2147483648.0, 2147483647.0));
}

double PaperOr(double inches, double fallback) {
    // NaN <= 0.0 is false, so without the isnan test a NaN paper size would get through to the
    // divisions.
    return (std::isnan(inches) || inches <= 0.0) ? fallback : inches;
}

int PixelsPerInch(int reported) {
    return reported > 0 ? reported : kDefaultPixelsPerInch;
}

platform::Size ClientSize(const AppState& app) {
    // The live window decides; the stored client size serves only when running without a window.
    if (app.sys.window != nullptr) return app.sys.window->clientSize();
    return platform::Size{app.view.xClient, app.view.yClient};
}

void ReadDeviceCaps(AppState& app, const platform::DeviceCaps& caps) {
    OutputDevice& dev = app.device;
    dev.Dev_Type = static_cast<std::int16_t>(caps.technology);
    dev.Num_Colors = ToInt16(static_cast<long long>(caps.numColors));
    app.geometry.logical_pix_x = 10000;
    app.geometry.logical_pix_y = 10000;
    dev.device_pixinch_x = PixelsPerInch(caps.logPixelsX);
    dev.device_pixinch_y = PixelsPerInch(caps.logPixelsY);
}

// The screen shows the page at 95 percent when the printer could not print it whole.
bool PrinterAreaIsSmall(const OutputDevice& dev, double paperWidth, double paperHeight) {
    // One short direction is enough. For 11 inch wide paper the limit is 0.916 x 11 = 10.076, so a
    // printable width of 10.0 inches already reduces the page.
    return dev.xptr_inch < kPrintableShareForFullSize * paperWidth ||
           dev.yptr_inch < kPrintableShareForFullSize * paperHeight;
}

// Scroll bars and window origin: a page that fits (or is fitted to) the window does not
// scroll; otherwise the view shows the part the scroll positions name.
void SetScrollBars(AppState& app, bool fitted) {
    OutputDevice& dev = app.device;
    ViewState& view = app.view;
    platform::MainWindow* window = app.sys.window;
    using platform::ScrollBar;
    if (fitted) {
        // Nothing scrolls, so the positions the line and symbol positions subtract are 0 too.
        view.nHscrollPos = 0;
        view.nVscrollPos = 0;
        if (window != nullptr) {
            window->setScrollRange(ScrollBar::Vertical, 0, dev.win_vsize);
            window->setScrollRange(ScrollBar::Horizontal, 0, dev.win_hsize);
            window->setScrollPos(ScrollBar::Vertical, 0);
            window->setScrollPos(ScrollBar::Horizontal, 0);
        }
        dev.hDCTmp->setWindowOrigin(platform::Point{0, 0});
        return;
    }
    // Positions kept from an earlier pass may lie beyond the new maxima after a zoom or window
    // change, so they are pulled into range before the scroll bars and the origin use them.
    view.nHscrollPos = std::clamp<std::int16_t>(view.nHscrollPos, 0, dev.scroll_max_x);
    view.nVscrollPos = std::clamp<std::int16_t>(view.nVscrollPos, 0, dev.scroll_max_y);
    if (window != nullptr) {
        window->setScrollRange(ScrollBar::Vertical, 0, dev.scroll_max_y);
        window->setScrollRange(ScrollBar::Horizontal, 0, dev.scroll_max_x);
        window->setScrollPos(ScrollBar::Vertical, view.nVscrollPos);
        window->setScrollPos(ScrollBar::Horizontal, view.nHscrollPos);
    }
    // Scroll positions count character cells, so the origin is position times cell size: position
    // 5 with xChar 8 gives 40.
    dev.hDCTmp->setWindowOrigin(
        platform::Point{view.xChar * view.nHscrollPos, view.yChar * view.nVscrollPos});
}

}  // namespace

std::int16_t ScrollMaximum(double pixelsPerInch, double paperInches, int cell, int clientPixels) {
    const int c = cell > 0 ? cell : 1;
    const double pageCells = pixelsPerInch * paperInches / c;
    const int windowCells = clientPixels / c;
    // With 96 pixels per inch, 11 inches and 8-pixel cells the page has 132 cells. A 400-pixel
    // window holds 50, and the 82 beyond is returned; an 800-pixel window holds 100, and since 32
    // is below 100 the whole 132 is returned.
    const double beyond = pageCells - windowCells;
    return ToInt16(beyond < windowCells ? pageCells : beyond);
}

int StartScreen(AppState& app) {
    OutputDevice& dev = app.device;
    if (dev.hDCTmp == nullptr) return 0;
    const ViewState& view = app.view;

    const platform::Size client = ClientSize(app);
    dev.win_hsize = dev.xwin_pix = ToInt16(static_cast<long long>(client.cx));
    dev.win_vsize = dev.ywin_pix = ToInt16(static_cast<long long>(client.cy));
    ReadDeviceCaps(app, dev.hDCTmp->caps());

    // The set-up works on the paper size, reduced when the printer cannot print it whole;
    // the chart's own paper size stays as it is.
    dev.keepxinch = app.format.xuser_inch;
    dev.keepyinch = app.format.yuser_inch;
    // Only these local copies are reduced, 11 inches to 10.45 for example; keepxinch and keepyinch
    // hold the chart's unreduced values.
    double paperWidth = PaperOr(dev.keepxinch, kDefaultPaperWidth);
    double paperHeight = PaperOr(dev.keepyinch, kDefaultPaperHeight);
    if (PrinterAreaIsSmall(dev, paperWidth, paperHeight)) {
        paperWidth *= kReducedScreenScale;
        paperHeight *= kReducedScreenScale;
    }

    SetMapping100(dev, paperWidth, paperHeight);
    dev.scroll_max_x = ScrollMaximum(dev.device_pixinch_x, paperWidth, view.xChar, dev.win_hsize);
    dev.scroll_max_y = ScrollMaximum(dev.device_pixinch_y, paperHeight, view.yChar, dev.win_vsize);

    const bool fitMode = view.Mag_Factor == 0;
    if (fitMode) {
        FitPageInWindow(dev, paperWidth, paperHeight, dev.win_hsize, dev.win_vsize);
    } else {
        ApplyZoom(dev, view.Mag_Factor);
    }

    // A maximum below 10 cells is replaced by the window size, and that equality is what
    // fitsWindow tests. Both directions must match before scrolling is switched off.
    if (dev.scroll_max_x < 10) dev.scroll_max_x = dev.win_hsize;
    if (dev.scroll_max_y < 10) dev.scroll_max_y = dev.win_vsize;
    const bool fitsWindow = dev.scroll_max_x == dev.win_hsize && dev.scroll_max_y == dev.win_vsize;
    SetScrollBars(app, fitMode || fitsWindow);

    return MakeObjects(app) == 0 ? 0 : 1;
}

int MetafilePixelsPerInch(int reported, double paperWidth, double paperHeight) {
    constexpr double kLargestCoordinate = 32767.0;
    const double longest = std::max(PaperOr(paperWidth, kDefaultPaperWidth),
                                    PaperOr(paperHeight, kDefaultPaperHeight));
    // The longer side limits both directions: 32767 / 11 rounds down to 2978, so a 600 dpi printer
    // keeps 600 while a 4800 dpi one is lowered to 2978.
    const int fitting = std::max(1, static_cast<int>(std::floor(kLargestCoordinate / longest)));
    return std::min(PixelsPerInch(reported), fitting);
}

std::unique_ptr<platform::DrawingContext> GetDumPtrDC(AppState& app) {
    if (app.sys.printers == nullptr) return nullptr;
    return app.sys.printers->measuringContext(app.env.CurPrinter);
}

bool OpenMetafileOutput(AppState& app, platform::DrawingContext* metafile) {
    OutputDevice& dev = app.device;
    // Stored before the null test, so a failed creation also clears the output left from an
    // earlier pass.
    dev.hDCTmp = metafile;
    if (metafile == nullptr) return false;
    app.pass.measuring = GetDumPtrDC(app);
    // hDCdum only points at the context; app.pass.measuring owns it and must outlive every use of
    // it.
    dev.hDCdum = app.pass.measuring.get();
    if (dev.hDCdum == nullptr) {
        dev.hDCTmp = nullptr;
        return false;
    }
    return true;
}

int StartPmaker(AppState& app, platform::DrawingContext* metafile) {
    if (!OpenMetafileOutput(app, metafile)) return 0;
    OutputDevice& dev = app.device;

    // A metafile keeps its colours and is drawn at the printer's resolution, unzoomed.
    const platform::DeviceCaps caps = dev.hDCdum->caps();
    const ChartFormat& f = app.format;
    // Three is just above the limit of IsMonochrome, so frame and current-date pens keep their
    // palette colours even when the printer is black and white.
    dev.Num_Colors = kMetafileColours;
    dev.device_pixinch_x = MetafilePixelsPerInch(caps.logPixelsX, f.xuser_inch, f.yuser_inch);
    dev.device_pixinch_y = MetafilePixelsPerInch(caps.logPixelsY, f.xuser_inch, f.yuser_inch);
    dev.logical_pixinch_x = 10000.0 / PaperOr(f.xuser_inch, kDefaultPaperWidth);
    dev.logical_pixinch_y = 10000.0 / PaperOr(f.yuser_inch, kDefaultPaperHeight);
    dev.factimx = ToInt32(dev.device_pixinch_x);
    dev.factimy = ToInt32(dev.device_pixinch_y);
    dev.facdivx = ToInt32(dev.logical_pixinch_x);
    dev.facdivy = ToInt32(dev.logical_pixinch_y);
    // At 600 pixels per inch on 11 inch paper this is 600 / 909.09 = 0.66, from which MakeObjects
    // gets a frame unit of trunc(6.6) = 6.
    dev.scalex = dev.device_pixinch_x / dev.logical_pixinch_x;
    dev.scaley = dev.device_pixinch_y / dev.logical_pixinch_y;

    if (MakeObjects(app) == 0) return 0;
    dev.scalex_ptr = dev.scalex;
    dev.scaley_ptr = dev.scaley;
    dev.Dev_Type = static_cast<std::int16_t>(platform::Technology::Metafile);
    return 1;
}

int CloseOut(AppState& app) {
    OutputDevice& dev = app.device;
    app.view.RedrawType = 0;
    if (dev.hdctyp == kOutMetafile || dev.hdctyp == kOutClipboard) {
        // The hook runs while hDCTmp is still set; the pointers are cleared next, and hDCdum
        // before its owner is reset, so it never dangles.
        if (dev.hDCTmp != nullptr) app.pass.hooks.CloseMetafile(app);
        dev.hDCTmp = nullptr;
        dev.hDCdum = nullptr;
        app.pass.measuring.reset();
        // Deleting the objects includes the fonts kept with line and symbol records, so it runs
        // under the lock. A lock the caller already held is left in place.
        const bool wasLocked = app.stores.bTaskLocked;
        LockTaskData(app);
        EliminateObjects(app);
        if (!wasLocked) UnlockTaskData(app);
    }
    app.pass.bScrolling = false;
    return 1;
}

}  // namespace korvane
