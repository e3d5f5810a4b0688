// The real main window's fonts and printer area: the screen and printer font catalogues are
// built from the installed fonts when the window is created, so that titles and headings are
// made in the faces they name (drawn in the Liberation faces that stand for them), and the
// printable size is the default printer's, or letter paper's when there is no printer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <functional>
#include <memory>
#include <string>

#include "drawing/font.h"
#include "drawing/graffont.h"
#include "event_loop.h"
#include "main_window.h"
#include "platform/font_faces.h"
#include "platform/qt/qt_printer_info.h"
#include "platform/testing/test_services.h"
#include "toolbox_window.h"

namespace korvane {
namespace {

using gui_testing::WaitFor;

class MainWindowFontsTest : public ::testing::Test {
  protected:
    MainWindowFontsTest() {
        MainWindowSetup setup;
        setup.settings = &settings;
        setup.commandLine = std::string(KORVANE_SOURCE_DIR) + "/examples/multi-page.kv3";
        setup.home = "/nonexistent-home";
        window = std::make_unique<KorvaneMainWindow>(setup);
        window->showMaximized();
        EXPECT_TRUE(WaitFor([&] { return window->toolbox()->isVisible(); }));
    }
    AppState& app() { return window->state(); }

    platform::testing::MemorySettings settings;
    std::unique_ptr<KorvaneMainWindow> window;
};

TEST_F(MainWindowFontsTest, CataloguesOfScreenAndPrinterAreBuiltAtStartUp) {
    const FontCatalogue& screen = app().objects.fonts_scr;
    const FontCatalogue& printer = app().objects.fonts_prt;
    ASSERT_GE(screen.nfaces, 0);
    ASSERT_GE(printer.nfaces, 0);
    EXPECT_EQ(screen.Faces[0], "Roman");
    EXPECT_EQ(printer.Faces[0], "Roman");
    EXPECT_GT(screen.ly, 0);
    // The after-start-up state: the printer was listed last.
    EXPECT_EQ(app().objects.ly, printer.ly);
}

TEST_F(MainWindowFontsTest, TitlesAndHeadingsAreMadeInTheirOwnFaces) {
    const ChartFormat& f = app().format;
    app().device.hdctyp = kOutScreen;
    const FontHandle title = DoFont(app(), f.Titl1_Font, f.Titl1_BoldItal, f.Titl1_Size, 0);
    const FontHandle heading =
        DoFont(app(), f.DateLab_Font[0], f.DateLab_BoldItal[0], f.DateLab_Size[0], 0);
    ASSERT_TRUE(title);
    ASSERT_TRUE(heading);
    // Not the stock system font that stands in when the catalogues are empty.
    EXPECT_EQ(title->face, f.Titl1_Font);
    EXPECT_EQ(heading->face, f.DateLab_Font[0]);
    EXPECT_EQ(platform::ResolveFaceName(title->face).rfind("Liberation", 0), 0u)
        << platform::ResolveFaceName(title->face);
    EXPECT_EQ(platform::ResolveFaceName(heading->face).rfind("Liberation", 0), 0u);
}

TEST_F(MainWindowFontsTest, PrintableSizeIsTheDefaultPrintersOrLetterPapers) {
    const OutputDevice& dev = app().device;
    if (platform::qt::HasDefaultPrinter()) {
        const auto area = window->services().printers->printableArea(app().env.CurPrinter);
        ASSERT_TRUE(area);
        EXPECT_DOUBLE_EQ(dev.xptr_inch, area->widthInches);
        EXPECT_DOUBLE_EQ(dev.yptr_inch, area->heightInches);
    } else if (app().env.CurPrinter.empty()) {
        EXPECT_EQ(window->services().printers->printableArea(""), std::nullopt);
        const bool landscape = app().format.xuser_inch > app().format.yuser_inch;
        EXPECT_EQ(dev.xptr_inch, landscape ? kLetterPrintableLong : kLetterPrintableShort);
        EXPECT_EQ(dev.yptr_inch, landscape ? kLetterPrintableShort : kLetterPrintableLong);
    }
}

// Writes a picture of the window with its chart when KORVANE_FONTS_SCREENSHOT names a file.
TEST_F(MainWindowFontsTest, Screenshot) {
    const QString path = qEnvironmentVariable("KORVANE_FONTS_SCREENSHOT");
    if (path.isEmpty()) GTEST_SKIP() << "set KORVANE_FONTS_SCREENSHOT to a .png path";
    EXPECT_TRUE(window->grab().save(path));
}

}  // namespace
}  // namespace korvane
