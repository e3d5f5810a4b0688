/*
 * Stands in for the fonts of a screen and a printer, so font code can run without either device.
 * The constructor fills a face table and device measurements for both, and open() hands copies of
 * one pair to a context. The context computes its answers from those copies on each call, so later
 * changes to the tables reach only contexts opened afterwards.
 */
#include "platform/testing/test_fonts.h"

#include <cmath>
#include <utility>

namespace korvane::platform::testing {

namespace {

class TestInfoContext : public FontInfoContext {
  public:
    TestInfoContext(std::vector<TestFace> faces, DeviceCaps caps)
        : faces_(std::move(faces)), caps_(caps) {}

    DeviceCaps caps() const override { return caps_; }

    std::vector<FontFace> faces() override {
        std::vector<FontFace> out;
        out.reserve(faces_.size());
        for (const TestFace& f : faces_) out.push_back(TestFonts::ReportedFace(f, caps_));
        return out;
    }

    // The name must match exactly, including case, and the first match wins. An unknown face and a
    // face without listed points both give an empty result.
    std::vector<FontFaceSize> sizes(const std::string& face) override {
        std::vector<FontFaceSize> out;
        for (const TestFace& f : faces_) {
            if (f.name != face) continue;
            for (int p : f.points) out.push_back(TestFonts::ReportedSize(f, p, caps_));
            break;
        }
        return out;
    }

  private:
    std::vector<TestFace> faces_;
    DeviceCaps caps_;
};

// A point is 1/72 inch: 10 points give 13 pixels at 96 per inch and 42 at 300.
int EmPixels(int points, int pixelsPerInch) {
    return static_cast<int>(std::lround(points * pixelsPerInch / 72.0));
}

}  // namespace

TestFonts::TestFonts() {
    // An empty point list marks a face without fixed sizes, which ReportedFace answers with
    // constant figures.
    screenFaces = {
        {"Roman", 0, {}},
        {"Modern", 0, {}},
        {"Script", 0, {}},
        {"Helv", kRasterFontType, {8, 10, 12, 14, 18, 24}},
        {"Tms Rmn", kRasterFontType, {8, 10, 12, 14, 18, 24}},
        {"Courier", kRasterFontType, {10, 12, 15}},
        {"System", kRasterFontType, {10}},
        {"Arial", kScalableFontType, {}},
    };
    printerFaces = {
        {"Roman", 0, {}},
        {"Modern", 0, {}},
        {"Script", 0, {}},
        {"Courier", kDeviceFontType, {}},
        {"Line Printer", kDeviceFontType, {}},
        {"Arial", kScalableFontType, {}},
        {"Times New Roman", kScalableFontType, {}},
        {"Helv", kRasterFontType, {8, 10, 12}},
    };
    // Pixels, density and millimetres agree: 1024 pixels at 96 per inch are about 271 mm. Change
    // them together.
    screenCaps.technology = Technology::RasterDisplay;
    screenCaps.logPixelsX = 96;
    screenCaps.logPixelsY = 96;
    screenCaps.horzRes = 1024;
    screenCaps.vertRes = 768;
    screenCaps.horzSizeMM = 271;
    screenCaps.vertSizeMM = 203;
    screenCaps.numColors = 16777216;

    // Here 2550 by 3300 pixels at 300 per inch make 8.5 by 11 inches, or 216 by 279 mm.
    printerCaps.technology = Technology::RasterPrinter;
    printerCaps.logPixelsX = 300;
    printerCaps.logPixelsY = 300;
    printerCaps.horzRes = 2550;
    printerCaps.vertRes = 3300;
    printerCaps.horzSizeMM = 216;
    printerCaps.vertSizeMM = 279;
    printerCaps.numColors = 2;
}

std::unique_ptr<FontInfoContext> TestFonts::open(FontDevice device, const std::string& printer) {
    // Recorded before the availability checks, so refused attempts are listed too.
    opened.push_back({device, printer});
    if (device == FontDevice::Screen) {
        if (!screenAvailable) return nullptr;
        return std::make_unique<TestInfoContext>(screenFaces, screenCaps);
    }
    if (!printerAvailable) return nullptr;
    return std::make_unique<TestInfoContext>(printerFaces, printerCaps);
}

FontFace TestFonts::ReportedFace(const TestFace& face, const DeviceCaps& caps) {
    FontFace out;
    out.name = face.name;
    out.type = face.type;
    if (!face.points.empty()) {
        // A raster face reports its first size.
        FontFaceSize first = ReportedSize(face, face.points.front(), caps);
        out.logFont = first.logFont;
        out.metrics = first.metrics;
        return out;
    }
    // These figures ignore the device's resolution, so screen and printer report the same ones.
    out.logFont.face = face.name;
    out.logFont.height = 32;
    out.logFont.width = 14;
    out.metrics.height = 32;
    out.metrics.ascent = 26;
    out.metrics.descent = 6;
    out.metrics.internalLeading = 6;
    out.metrics.aveCharWidth = 14;
    out.metrics.maxCharWidth = 28;
    return out;
}

// All figures derive from the em in whole pixels. For 10 points at 96 per inch: em 13, leading 2,
// height 15, ascent 12, descent 3, average width 6.
FontFaceSize TestFonts::ReportedSize(const TestFace& face, int points, const DeviceCaps& caps) {
    const int em = EmPixels(points, caps.logPixelsY);
    const int leading = em / 5;
    FontFaceSize out;
    out.logFont.face = face.name;
    out.logFont.height = em + leading;
    out.logFont.width = em / 2;
    out.metrics.height = em + leading;
    out.metrics.internalLeading = leading;
    out.metrics.ascent = (em + leading) * 4 / 5;
    // Taken as the remainder, so ascent and descent add up to the height whatever the division
    // drops.
    out.metrics.descent = out.metrics.height - out.metrics.ascent;
    out.metrics.aveCharWidth = em / 2;
    out.metrics.maxCharWidth = em;
    return out;
}

}  // namespace korvane::platform::testing
