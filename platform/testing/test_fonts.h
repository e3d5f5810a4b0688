#pragma once
// Test backend of the installed fonts: a fixed, classic set of faces for the screen and for
// the printer, which a test may replace or extend. Every size and metric follows from the
// device's resolution, so results are the same on every machine.
#include <memory>
#include <string>
#include <vector>

#include "platform/font_enumerator.h"

namespace korvane::platform::testing {

struct TestFace {
    std::string name;
    std::int16_t type = kScalableFontType;
    std::vector<int> points;  // the sizes of a raster face, in points
};

class TestFonts : public FontEnumerator {
  public:
    // Screen (96 pixels per inch): the vector faces "Roman", "Modern" and "Script", the
    // raster faces "Helv", "Tms Rmn", "Courier" and "System", and the scalable "Arial".
    // Printer (300 pixels per inch, letter paper): "Roman", "Modern", "Script", the device
    // faces "Courier" and "Line Printer", the scalable "Arial" and "Times New Roman", and a
    // raster "Helv" of 8, 10 and 12 points.
    TestFonts();

    std::unique_ptr<FontInfoContext> open(FontDevice device, const std::string& printer) override;

    // What a face of this list reports: a reference record of 32 units high and 14 wide for
    // scalable faces; for raster sizes an em of round(points x pixels per inch / 72), an
    // internal leading of a fifth of it and an average width of half of it.
    static FontFace ReportedFace(const TestFace& face, const DeviceCaps& caps);
    static FontFaceSize ReportedSize(const TestFace& face, int points, const DeviceCaps& caps);

    std::vector<TestFace> screenFaces;
    std::vector<TestFace> printerFaces;
    DeviceCaps screenCaps;
    DeviceCaps printerCaps;
    bool screenAvailable = true;
    bool printerAvailable = true;
    // Each open call: the device and the printer name asked for.
    struct OpenCall {
        FontDevice device;
        std::string printer;
    };
    std::vector<OpenCall> opened;
};

}  // namespace korvane::platform::testing
