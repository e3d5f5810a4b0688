// The installed fonts through Qt: the classic faces first, then the installed families, with
// the screen's resolution; the catalogue built from them makes the chart's default faces.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "drawing/font.h"
#include "drawing/graffont.h"
#include "platform/qt/qt_font_enumerator.h"
#include "platform/testing/test_platform.h"
#include "shell/app_state.h"

namespace korvane::platform::qt {
namespace {

TEST(QtFontEnumeratorTest, ScreenOffersTheClassicFacesFirst) {
    QtFontEnumerator fonts;
    auto dc = fonts.open(FontDevice::Screen, "");
    ASSERT_NE(dc, nullptr);
    EXPECT_GT(dc->caps().logPixelsX, 0);
    EXPECT_GT(dc->caps().logPixelsY, 0);
    const std::vector<FontFace> faces = dc->faces();
    // The loop below reads faces[0] to faces[6], so a shorter list has to end the test here rather
    // than be read past its end.
    ASSERT_GE(faces.size(), 7u);
    const char* classic[] = {"Roman", "Modern", "Script", "Helv", "Tms Rmn", "Courier", "System"};
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(faces[i].name, classic[i]);
        EXPECT_EQ(faces[i].type, kScalableFontType);
        EXPECT_GT(faces[i].logFont.height, 0) << classic[i];
        EXPECT_GT(faces[i].logFont.width, 0) << classic[i];
    }
}

TEST(QtFontEnumeratorTest, UnknownPrinterCannotBeOpened) {
    QtFontEnumerator fonts;
    EXPECT_EQ(fonts.open(FontDevice::Printer, "No Such Printer 4711"), nullptr);
}

TEST(QtFontEnumeratorTest, CatalogueOfTheScreenMakesTheDefaultFace) {
    testing::TestPlatform tp;
    QtFontEnumerator fonts;
    // The enumerator goes into the services before AppState is built from them, and it is declared
    // before app so that it is destroyed after it.
    tp.services.fonts = &fonts;
    AppState app(tp.services);
    // FontList works for the device hdctyp names, so this is set first; with kOutScreen the result
    // lands in fonts_scr.
    app.device.hdctyp = kOutScreen;
    ASSERT_EQ(FontList(app), 1);
    EXPECT_LE(app.objects.fonts_scr.nfaces, 39);
    const FontHandle f = DoFont(app, "Roman", 0, 12, 0);
    // The next check reads through the handle, so an empty one must stop the test.
    ASSERT_TRUE(f);
    EXPECT_EQ(f->face, "Roman");
    EXPECT_TRUE(tp.messageBoxes.shown.empty());
}

}  // namespace
}  // namespace korvane::platform::qt
