// Making fonts for text styles: the standard sizes, the catalogue look-up on screen and
// printer, the zoom, and the chains of fallbacks.
#include <gtest/gtest.h>

#include <algorithm>

#include "drawing/font.h"
#include "drawing/makefnts.h"
#include "objects_fixture.h"

namespace korvane::objects_test {
namespace {

using platform::Font;

// Checks which font a requested face, size, style and underline turn into. A test first picks the
// output with UseScreen or UsePrinter, since that decides the catalogue searched and the fallbacks
// taken, then sets fields of app.format or app.view and asks through Make. Most heights follow
// from points x pixels per inch / 72, cut to a whole number, while a listed raster size brings its
// reported height. The last tests go beyond single requests to the fonts kept in app.objects for
// the kinds of text.
class FontsTest : public ObjectsTest {
  protected:
    Font Make(const std::string& face, int size, int style = 0, int underline = 0) {
        // DoFont takes the style before the size, the other way round from Make; both are int, so
        // a mix-up would compile.
        const FontHandle f = DoFont(app, face, style, size, underline);
        EXPECT_TRUE(f);
        // An ASSERT cannot be used in a function that returns a value, so a missing font is
        // reported above and a default Font keeps the caller from reading an empty handle.
        return f.value_or(Font{});
    }

    // Takes a face out of a device's list and rebuilds the catalogues.
    void Uninstall(const std::string& face) {
        for (auto* list : {&tp.fonts.screenFaces, &tp.fonts.printerFaces}) {
            std::erase_if(*list, [&](const auto& f) { return f.name == face; });
        }
        // The catalogues were filled when the fixture was built and would go on offering the
        // removed face without a new listing.
        BuildCatalogues();
    }
};

TEST_F(FontsTest, CheckSizeAcceptsTheTwentyFourStandardSizes) {
    for (int size : kStandardSizes) EXPECT_EQ(CheckSize(size), 1) << size;
    for (int size : {-12, 0, 1, 2, 13, 15, 17, 23, 26, 50, 71, 73, 96}) {
        EXPECT_EQ(CheckSize(size), 0) << size;
    }
}

TEST_F(FontsTest, ScreenFontOfAListedRasterSizeUsesItsHeight) {
    UseScreen();
    // Style 3 is bold (1) and italic (2) together.
    const Font f = Make("Helv", 12, 3, 1);
    EXPECT_EQ(f.face, "Helv");
    EXPECT_EQ(f.height, 19);  // em 16 plus internal leading 3
    EXPECT_EQ(f.width, 0);
    EXPECT_EQ(f.weight, platform::kFontWeightBold);
    EXPECT_TRUE(f.italic);
    EXPECT_TRUE(f.underline);
}

TEST_F(FontsTest, FaceNamesCompareWithoutCase) {
    UseScreen();
    // The font carries the catalogue's spelling, not that of the request.
    EXPECT_EQ(Make("hELV", 10).face, "Helv");
}

TEST_F(FontsTest, ScreenMakesARasterFaceAtASizeItDoesNotList) {
    UseScreen();
    const Font f = Make("Helv", 13);
    EXPECT_EQ(f.face, "Helv");
    // A computed height has no internal leading, so 13 points come out lower than the listed 12
    // points with their 19 pixels.
    EXPECT_EQ(f.height, 17);  // trunc(13 x 96 / 72)
}

TEST_F(FontsTest, PrinterTurnsAnUnlistedOddSizeIntoDefaultFontAt24) {
    UsePrinter(300, 0.25);
    const Font f = Make("Helv", 13);
    EXPECT_EQ(f.face, "Roman");
    // The device scale of 0.25 does not enter the height.
    EXPECT_EQ(f.height, 100);  // 24 x 300 / 72
}

TEST_F(FontsTest, PrinterKeepsAStandardSizeThatTheFaceLacks) {
    UsePrinter(300, 0.25);
    const Font f = Make("Helv", 14);
    EXPECT_EQ(f.face, "Roman");
    EXPECT_EQ(f.height, 58);                 // trunc(14 x 300 / 72)
    // The reported height is used here; computing it would give trunc(10 x 300 / 72) = 41.
    EXPECT_EQ(Make("Helv", 10).height, 50);  // a listed raster size of the printer
}

TEST_F(FontsTest, MissingFaceFallsBackToDefaultFontThenRomanThenSystem) {
    UseScreen();
    app.format.Default_Font = "Modern";
    EXPECT_EQ(Make("Garamond", 12).face, "Modern");

    // Neither the requested face nor the default is installed now, so the search goes on to Roman.
    app.format.Default_Font = "Nonesuch";
    const Font roman = Make("Garamond", 12);
    EXPECT_EQ(roman.face, "Roman");
    EXPECT_EQ(roman.height, 16);

    Uninstall("Roman");
    EXPECT_EQ(Make("Garamond", 12), StockSystemFont());
    // Substitution is silent, even when it ends at the system font.
    EXPECT_TRUE(ShownTexts().empty());
}

TEST_F(FontsTest, RasterSubstitutionTurnsRomanIntoTmsRmnOnTheScreen) {
    UseScreen();
    EXPECT_EQ(Make("Roman", 12).face, "Roman");
    app.format.bRasterGDI = 1;
    const Font f = Make("roman", 12);
    EXPECT_EQ(f.face, "Tms Rmn");
    // Tms Rmn brings the height of its raster size, where Roman at 12 points has 16.
    EXPECT_EQ(f.height, 19);
}

TEST_F(FontsTest, SwissFacesBecomeHelvOnlyOnTheScreenWithRasterSubstitution) {
    UseScreen();
    app.format.bRasterGDI = 1;
    const Font helv = Make("Swiss", 13);  // not installed; 13 is not standard: 24
    EXPECT_EQ(helv.face, "Helv");
    EXPECT_EQ(helv.height, 38);

    app.format.bRasterGDI = 0;
    const Font roman = Make("Swiss", 13);
    EXPECT_EQ(roman.face, "Roman");
    // A missing face turns the odd size into 24 on the screen as well: 24 x 96 / 72 = 32. An
    // installed face would have kept 13.
    EXPECT_EQ(roman.height, 32);
}

TEST_F(FontsTest, ScreenHeightFollowsTheZoom) {
    UseScreen();
    struct Case {
        int zoom;
        int height;
    };
    // Roman at 10 points is 13 pixels high at 100 percent.
    for (const Case& c :
         {Case{100, 13}, Case{50, 6}, Case{75, 9}, Case{200, 26}, Case{400, 52}, Case{150, 13}}) {
        app.view.Mag_Factor = static_cast<std::int16_t>(c.zoom);
        // The zoom is applied to the height already cut to 13: at 400 percent that gives 52, not
        // trunc(53.33) = 53. 150 is not among the zooms that scale, so it leaves 13.
        EXPECT_EQ(Make("Roman", 10).height, c.height) << c.zoom;
    }
}

TEST_F(FontsTest, FitInWindowScalesByTheFittedMapping) {
    UseScreen();
    app.view.Mag_Factor = 0;
    // 10000 units over 8.5 inches are 1176.47 units per inch; the 95.96 below is 96 x 1176 /
    // 1176.47, the full-size mapping in the same terms as factimy.
    app.geometry.logical_pix_y = 10000;
    app.format.yuser_inch = 8.5;
    app.device.factimy = 48;  // about half of the 100 percent mapping (96 / 1176)
    app.device.facdivy = 1176;
    EXPECT_EQ(Make("Roman", 12).height, 8);  // trunc(16 x 48 / 95.96)

    app.device.facdivy = 0;  // a mapping that was never set up leaves the height alone
    EXPECT_EQ(Make("Roman", 12).height, 16);
}

TEST_F(FontsTest, PrinterFontsIgnoreTheZoom) {
    UsePrinter(300, 0.25);
    app.view.Mag_Factor = 50;
    // 12 x 300 / 72 = 50; a zoom of 50 percent would have made it 25.
    EXPECT_EQ(Make("Roman", 12).height, 50);
}

TEST_F(FontsTest, RequestIsCorrectedWhereItIsOutOfRange) {
    UseScreen();
    const Font f = Make("Roman", 2, 7, 5);  // size below 3, unknown style, bad underline
    // CUR_FONT_SIZE holds the request after correction: a size of 2 becomes 8, which gives
    // trunc(10.67) = 10 pixels.
    EXPECT_EQ(app.objects.CUR_FONT_SIZE, 8);
    EXPECT_EQ(f.height, 10);  // 8 points
    EXPECT_EQ(f.weight, platform::kFontWeightNormal);
    EXPECT_FALSE(f.italic);
    EXPECT_FALSE(f.underline);

    const std::string longFace(80, 'x');
    DoFont(app, longFace, 0, 12, 0);
    // The name kept is bounded to 59 characters, whatever font is finally made.
    EXPECT_LE(app.objects.CUR_FONT.size(), 59u);
}

TEST_F(FontsTest, DescriptionFontRetriesAtTheDescriptionSize) {
    UsePrinter(300, 0.25);
    app.format.Desc_Size = 18;
    const FontHandle f = DoFontDesc(app, "Helv", 0, 13, 0);  // neither Helv nor Roman at 13
    ASSERT_TRUE(f);
    EXPECT_EQ(f->face, "Roman");
    // 18 x 300 / 72 = 75. Plain DoFont would have gone to 24 points and a height of 100 for the
    // same request.
    EXPECT_EQ(f->height, 75);
}

TEST_F(FontsTest, SymbolTextFontRetriesAtTheSymbolTextSize) {
    UsePrinter(300, 0.25);
    app.format.SymText_Size = 10;
    const FontHandle f = DoFontSym(app, "Helv", 0, 13, 0);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->face, "Roman");
    // trunc(10 x 300 / 72) = 41, from SymText_Size and not from the 13 asked for.
    EXPECT_EQ(f->height, 41);

    app.format.Default_Font = "Nonesuch";  // nothing to retry with: the system font
    // Roman is installed but is not tried here, unlike in the chain of DoFont.
    EXPECT_EQ(DoFontSym(app, "Nonesuch", 0, 14, 0), StockSystemFont());
}

TEST_F(FontsTest, MetafileAndClipboardLookInThePrinterCatalogue) {
    for (std::int16_t kind : {kOutMetafile, kOutClipboard}) {
        app.device.hdctyp = kind;
        // Compares addresses, as equal contents would not show which catalogue was chosen.
        EXPECT_EQ(&CurrentCatalogue(app), &app.objects.fonts_prt);
        EXPECT_EQ(Make("Line Printer", 12).face, "Line Printer");
    }
    UseScreen();
    EXPECT_EQ(Make("Line Printer", 12).face, "Roman");  // a printer face the screen lacks
}

TEST_F(FontsTest, KindFontsComeFromTheirStyles) {
    UseScreen();
    app.format.Titl1_Size = 24;
    app.format.Titl1_BoldItal = 1;
    app.format.DateLab_Font[2] = "Courier";
    app.format.DateLab_Size[2] = 12;
    app.format.SymMark_Font = "Helv";
    app.format.SymMark_Size = 8;
    ASSERT_EQ(MakeAllFonts(app), 1);
    const DrawingObjects& o = app.objects;
    ASSERT_TRUE(o.hTitl1Font);
    EXPECT_EQ(o.hTitl1Font->height, 32);
    EXPECT_EQ(o.hTitl1Font->weight, platform::kFontWeightBold);
    ASSERT_TRUE(o.hDateLabFont[2]);
    EXPECT_EQ(o.hDateLabFont[2]->face, "Courier");
    ASSERT_TRUE(o.hSymMarkFont);
    // The listed height of Helv at 8 points; computed without leading it would be 10.
    EXPECT_EQ(o.hSymMarkFont->height, 13);
    for (const FontHandle* h :
         {&o.hTitl2Font, &o.hTitl3Font, &o.hDescFont, &o.hLegendFont, &o.hSymTextFont, &o.hPnumFont,
          &o.hCurdFont, &o.hColHead1Font, &o.hColHead2Font, &o.hColHead3Font, &o.hDateLabFont[0],
          &o.hDateLabFont[1], &o.hDateLabFont[3]}) {
        EXPECT_TRUE(*h);
    }
}

TEST_F(FontsTest, KindFontsNeedTheLineGroupLocked) {
    // Undoes the lock that the fixture takes in MakeLines.
    UnlockTaskData(app);
    EXPECT_EQ(MakeFonts(app, kFontLegend), 0);
    EXPECT_FALSE(app.objects.hLegendFont);
    EXPECT_EQ(ShownTexts(),
              std::vector<std::string>{"Program Error 07 - Contact Technical Support"});
    // The group is still unlocked, so the result of 1 shows that an unknown kind is passed over
    // without the lock being demanded.
    EXPECT_EQ(MakeFonts(app, 17), 1);  // an unknown kind does nothing, not even complain
    EXPECT_EQ(ShownTexts().size(), 1u);
}

}  // namespace
}  // namespace korvane::objects_test
