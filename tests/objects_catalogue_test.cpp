// The font catalogues of screen and printer: faces, raster sizes, the standard sizes of
// scalable faces, the limits of 40 faces and of the size block, and the order of the start-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/font.h"
#include "drawing/graffont.h"
#include "objects_fixture.h"
#include "platform/testing/test_printer_info.h"

namespace korvane::objects_test {
namespace {

using platform::FontDevice;
using platform::kRasterFontType;
using platform::kScalableFontType;
using platform::testing::TestFace;

// Checks which faces and sizes a listing of the screen or printer leaves in the catalogues. The
// fixture has already listed both devices, so a test either reads those results or changes the
// fake devices in tp and lists again through ListScreen or ListPrinter. Both choose the device by
// setting app.device.hdctyp before FontList runs. Results are read from fonts_scr, fonts_prt and
// the flag bTooManyFonts, with SizesOf and PointsOf cutting one face's entries out of the shared
// FontData.
class CatalogueTest : public ObjectsTest {
  protected:
    // The size entries of one face of a catalogue.
    static std::vector<FontSizeEntry> SizesOf(const FontCatalogue& cat, const std::string& face) {
        const int i = FindFace(cat, face);
        // An unknown face gives a negative index, which must not reach nfirst and nlast; it reads
        // as a face without sizes.
        if (i < 0) return {};
        const auto k = static_cast<std::size_t>(i);
        // nlast is the index of the face's last entry, not one past it, hence the + 1 for the end
        // iterator.
        return {cat.FontData.begin() + cat.nfirst[k], cat.FontData.begin() + cat.nlast[k] + 1};
    }

    static std::vector<int> PointsOf(const FontCatalogue& cat, const std::string& face) {
        std::vector<int> out;
        for (const FontSizeEntry& e : SizesOf(cat, face)) out.push_back(e.point);
        return out;
    }

    int ListScreen() {
        app.device.hdctyp = kOutScreen;
        return FontList(app);
    }
    int ListPrinter() {
        app.device.hdctyp = kOutPrinter;
        const int result = FontList(app);
        // Puts the output back on the screen, so that what a test makes after a printer listing is
        // looked up in the screen's catalogue.
        app.device.hdctyp = kOutScreen;
        return result;
    }
};

TEST_F(CatalogueTest, ScreenListsEveryFaceWithItsKind) {
    const FontCatalogue& cat = app.objects.fonts_scr;
    // nfaces is the highest used index, not a count: 7 means eight faces, and an empty catalogue
    // has -1.
    ASSERT_EQ(cat.nfaces, 7);
    EXPECT_EQ(cat.Faces[0], "Roman");
    EXPECT_EQ(cat.Faces[3], "Helv");
    EXPECT_EQ(cat.FontType[3], kRasterFontType);
    EXPECT_EQ(cat.lx, 96);
    EXPECT_EQ(cat.ly, 96);
    EXPECT_EQ(PointsOf(cat, "Helv"), (std::vector<int>{8, 10, 12, 14, 18, 24}));
    EXPECT_EQ(PointsOf(cat, "Courier"), (std::vector<int>{10, 12, 15}));
    // The raster entry keeps the reported height and width of its size.
    EXPECT_EQ(SizesOf(cat, "Helv")[2], (FontSizeEntry{12, 19, 8}));
}

TEST_F(CatalogueTest, ScalableAndVectorFacesGetTheStandardSizes) {
    const FontCatalogue& cat = app.objects.fonts_prt;
    for (const char* face : {"Roman", "Courier", "Arial"}) {  // vector, device, scalable
        const std::vector<FontSizeEntry> sizes = SizesOf(cat, face);
        // Must stop the test on a mismatch, because the loop below indexes kStandardSizes by the
        // position in sizes.
        ASSERT_EQ(sizes.size(), kStandardSizes.size()) << face;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const int points = kStandardSizes[i];
            // Integer division cuts the fraction: 14 points give 58, not 58.33. The width then
            // follows the reported proportions, so 12 points give height 50 and width 50 x 14 / 32
            // = 21.
            const int height = points * 300 / 72;
            // The reported record is 32 high and 14 wide.
            EXPECT_EQ(sizes[i], (FontSizeEntry{static_cast<std::int16_t>(points),
                                               static_cast<std::int16_t>(height),
                                               static_cast<std::int16_t>(height * 14 / 32)}))
                << face << " " << points;
        }
    }
    EXPECT_EQ(PointsOf(cat, "Helv"), (std::vector<int>{8, 10, 12}));  // a raster printer face
}

TEST_F(CatalogueTest, AfterStartUpTheLastEnumeratedDeviceIsThePrinter) {
    // The lx and ly of app.objects are shared by both listings, unlike those kept in each
    // catalogue, so the later printer listing overwrites the screen's 96.
    EXPECT_EQ(app.objects.lx, 300);
    EXPECT_EQ(app.objects.ly, 300);
    ASSERT_EQ(tp.fonts.opened.size(), 2u);
    EXPECT_EQ(tp.fonts.opened[1].device, FontDevice::Printer);
}

TEST_F(CatalogueTest, FacesBeyondTheFortiethTakeItsPlace) {
    tp.fonts.screenFaces.clear();
    for (int i = 0; i < 45; ++i) tp.fonts.screenFaces.push_back({"Face" + std::to_string(i)});
    tp.fonts.screenFaces.push_back({"Face3"});  // reported twice: listed once
    // Too many faces is no failure: the result stays 1 and bTooManyFonts stays clear, as that flag
    // concerns the size block.
    EXPECT_EQ(ListScreen(), 1);
    const FontCatalogue& cat = app.objects.fonts_scr;
    EXPECT_EQ(cat.nfaces, 39);
    EXPECT_EQ(cat.Faces[38], "Face38");
    // Face39 to Face44 each land on index 39 and the last one stays. The repeated Face3 comes
    // after them but is recognised as listed, so it does not take the place.
    EXPECT_EQ(cat.Faces[39], "Face44");
    EXPECT_FALSE(app.objects.bTooManyFonts);
    // The replaced faces leave no sizes behind: 40 faces with 24 entries each make 960, not 45 x
    // 24 = 1080.
    EXPECT_EQ(cat.FontData.size(), 40 * kStandardSizes.size());
}

TEST_F(CatalogueTest, OverlongFaceNameIsCutWithAnError) {
    const std::string longName(70, 'L');
    tp.fonts.screenFaces = {{longName}, {"Roman"}};
    EXPECT_EQ(ListScreen(), 1);
    // The 70 characters are cut to 59 and the listing goes on with a result of 1, after a single
    // message box.
    EXPECT_EQ(app.objects.fonts_scr.Faces[0], std::string(59, 'L'));
    ASSERT_EQ(tp.messageBoxes.shown.size(), 1u);
    EXPECT_EQ(tp.messageBoxes.shown[0].text, "Error #FO-01");
    EXPECT_EQ(tp.messageBoxes.shown[0].caption, "Program Error");
    EXPECT_EQ(tp.messageBoxes.shown[0].icon, platform::MbIcon::Stop);
}

TEST_F(CatalogueTest, SizesThatRoundToOnePointSizeKeepOneEntry) {
    tp.fonts.screenCaps.logPixelsY = 50;  // 11 points: em 8 -> 12 points; 12 points: em 8
    tp.fonts.screenFaces = {{"Tiny", kRasterFontType, {11, 12, 14}}};
    EXPECT_EQ(ListScreen(), 1);
    const std::vector<FontSizeEntry> sizes = SizesOf(app.objects.fonts_scr, "Tiny");
    // The point size is worked back from the rounded pixel height. At 50 pixels per inch both 11
    // and 12 points give 8 pixels, which is 11.52 and so 12 points; 14 points give 10 pixels,
    // which is 14.4 and so 14.
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[0].point, 12);
    EXPECT_EQ(sizes[1].point, 14);
}

TEST_F(CatalogueTest, ScreenSizeBlockStopsAt63700Bytes) {
    std::vector<int> points;
    for (int p = 1; p <= 8000; ++p) points.push_back(p);
    tp.fonts.screenCaps.logPixelsY = 72;  // one point per pixel: every size distinct
    // The order matters: Roman is stored whole before Huge fills the block, and Modern comes after
    // the listing has stopped.
    tp.fonts.screenFaces = {{"Roman"}, {"Huge", kRasterFontType, points}, {"Modern"}};
    EXPECT_EQ(ListScreen(), 0);
    const FontCatalogue& cat = app.objects.fonts_scr;
    EXPECT_TRUE(app.objects.bTooManyFonts);
    EXPECT_EQ(ShownTexts(),
              std::vector<std::string>{"Problems allocating memory for screen fonts"});
    // 22 bytes are set aside and each entry counts 8, so 7959 entries fit: 22 + 7959 x 8 = 63694,
    // while one more would make 63702. Roman's 24 entries are among them.
    EXPECT_EQ(cat.FontData.size(), (63700u - 22u) / 8u);
    EXPECT_LE(cat.dwBytesFontData, 63700);
    EXPECT_EQ(SizesOf(cat, "Roman").size(), kStandardSizes.size());
    EXPECT_TRUE(SizesOf(cat, "Modern").empty());  // never reached

    // A face listed without sizes is still made on the screen, which takes any size.
    const FontHandle f = DoFont(app, "Modern", 0, 12, 0);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->face, "Modern");
    // At 72 pixels per inch a point is one pixel, so 12 points are 12 high.
    EXPECT_EQ(f->height, 12);
}

TEST_F(CatalogueTest, PrinterSizeBlockCountsElevenBytesAnEntry) {
    std::vector<int> points;
    for (int p = 1; p <= 6000; ++p) points.push_back(p);
    tp.fonts.printerCaps.logPixelsY = 72;
    tp.fonts.printerFaces = {{"Huge", kRasterFontType, points}};
    EXPECT_EQ(ListPrinter(), 0);
    EXPECT_TRUE(app.objects.bTooManyFonts);
    EXPECT_EQ(ShownTexts(),
              std::vector<std::string>{"Problems allocating memory for printer fonts"});
    // At 11 bytes an entry 5788 fit, making 63690 bytes; the next would reach 63701. The 6000
    // sizes offered are therefore enough to overflow the block.
    EXPECT_EQ(app.objects.fonts_prt.FontData.size(), (63700u - 22u) / 11u);

    // A fresh list starts over.
    tp.fonts.printerFaces = {{"Roman"}};
    EXPECT_EQ(ListPrinter(), 1);
    // The flag belongs to the latest listing: a list that fits clears what the overflow before it
    // had set.
    EXPECT_FALSE(app.objects.bTooManyFonts);
    EXPECT_EQ(app.objects.fonts_prt.FontData.size(), kStandardSizes.size());
    EXPECT_EQ(app.objects.fonts_prt.dwBytesFontData, 22 + 24 * 11);
}

TEST_F(CatalogueTest, PrinterThatCannotBeOpenedIsListedAsTheScreen) {
    tp.fonts.printerAvailable = false;
    app.env.CurPrinter = "Office Laser";
    EXPECT_EQ(ListPrinter(), 1);
    const FontCatalogue& cat = app.objects.fonts_prt;
    EXPECT_EQ(cat.nfaces, app.objects.fonts_scr.nfaces);
    EXPECT_EQ(cat.ly, 96);
    // The failed attempt is recorded too, so the entry before the last is the printer asked for by
    // its name in CurPrinter, and the last is the screen opened in its stead.
    EXPECT_EQ(tp.fonts.opened[tp.fonts.opened.size() - 2].printer, "Office Laser");
    EXPECT_EQ(tp.fonts.opened.back().device, FontDevice::Screen);
}

TEST_F(CatalogueTest, NoDeviceAtAllLeavesAnEmptyCatalogue) {
    tp.services.fonts = nullptr;
    EXPECT_EQ(ListScreen(), 0);
    EXPECT_EQ(app.objects.fonts_scr.nfaces, -1);
    // The fixture's printer catalogue still holds Roman, so the output must be the screen for the
    // look-up to meet the empty catalogue.
    UseScreen();
    EXPECT_EQ(DoFont(app, "Roman", 0, 12, 0), StockSystemFont());
}

TEST_F(CatalogueTest, StartUpListsTheScreenTakesThePrintableAreaAndListsThePrinter) {
    platform::testing::TestPrinterInfo printers;
    printers.area = platform::PrintableArea{8.0, 10.5};
    tp.services.printers = &printers;
    app.env.CurPrinter = "Office Laser";
    // Forgets the two openings made by the fixture, so that the indices below count from this
    // start-up.
    tp.fonts.opened.clear();
    // The result is the reverse of FontList's: false means that the sizes fitted, true that there
    // were too many.
    EXPECT_FALSE(BuildFontCatalogues(app));
    ASSERT_EQ(tp.fonts.opened.size(), 2u);
    EXPECT_EQ(tp.fonts.opened[0].device, FontDevice::Screen);
    EXPECT_EQ(tp.fonts.opened[1].device, FontDevice::Printer);
    EXPECT_EQ(printers.asked, std::vector<std::string>{"Office Laser"});
    EXPECT_EQ(app.device.xptr_inch, 8.0);
    EXPECT_EQ(app.device.yptr_inch, 10.5);
    EXPECT_EQ(app.objects.fonts_prt.ly, 300);
    EXPECT_EQ(app.device.hdctyp, kOutScreen);

    // Too many printer sizes are reported; the screen's catalogue is whole.
    std::vector<int> points;
    for (int p = 1; p <= 6000; ++p) points.push_back(p);
    tp.fonts.printerCaps.logPixelsY = 72;
    tp.fonts.printerFaces = {{"Huge", kRasterFontType, points}};
    EXPECT_TRUE(BuildFontCatalogues(app));
    // The printer's overflow comes after the screen was listed and does not touch the screen's
    // eight faces.
    EXPECT_EQ(app.objects.fonts_scr.nfaces, 7);
}

}  // namespace
}  // namespace korvane::objects_test
