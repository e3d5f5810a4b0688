// The per-colour tables of screen and printer, and the objects MakeObjects makes for a device.
#include <gtest/gtest.h>

#include "drawing/makefnts.h"
#include "drawing/makeobjs.h"
#include "objects_fixture.h"

namespace korvane::objects_test {
namespace {

using platform::Brush;
using platform::BrushStyle;
using platform::HatchStyle;
using platform::Pen;
using platform::PenStyle;

using PensTest = ObjectsTest;

TEST_F(PensTest, ScreenTablesHoldEveryColourAndHatch) {
    const DrawingObjects& o = app.objects;
    for (int i = 0; i < kPaletteSize; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const platform::Color c = PaletteColor(app.format, i);
        EXPECT_EQ(o.hColorPen[k], (Pen{PenStyle::Solid, 1, c}));
        EXPECT_EQ(o.hDottedColorPen[k], (Pen{PenStyle::Dot, 1, c}));
        EXPECT_EQ(o.hDashedColorPen[k], (Pen{PenStyle::Dash, 1, c}));
        EXPECT_EQ(o.hColorBrush[k], (Brush{BrushStyle::Solid, c}));
        EXPECT_EQ(o.hThickColorPen[k], (Pen{PenStyle::Solid, 3, c}));
        for (int s = 0; s < kHatchStyles; ++s) {
            // The hatch table is indexed by style first and colour second, and the style index is
            // also the HatchStyle value. Reordering that enumeration would change which brush a
            // stored index selects.
            EXPECT_EQ(o.hHatchBrush[static_cast<std::size_t>(s)][k],
                      (Brush{BrushStyle::Hatched, c, static_cast<HatchStyle>(s)}));
        }
    }
}

// W follows the vertical scale and is raised on printers of many pixels per inch.
TEST_F(PensTest, PrinterPenWidthFollowsScaleAndResolution) {
    struct Case {
        double scaley;
        int ly;
        double pixelsAcross;
        int width;
    };
    // The base width is trunc(10 x scaley), and resolution can then raise it. A scale of 0.05
    // gives 0, lifted to 1; 0.25 gives 2, lifted to 3 at 1200; 0.45 gives 4, which is already
    // above 3 and stays.
    const Case cases[] = {
        {0.15, 300, 300, 1},    // trunc(1.5) = 1
        {0.15, 720, 720, 2},    // above 600 pixels per inch: 2
        {0.15, 1200, 1200, 3},  // above 1000: a 1 becomes 3
        {0.15, 300, 600, 2},    // more than 500 across
        {0.05, 300, 300, 1},    // at least 1
        {0.25, 300, 300, 2},    //
        {0.25, 1200, 1200, 3},  // a 2 becomes 3 above 1000
        {0.45, 1200, 1200, 4},  // a scale of its own is kept
    };
    for (const Case& c : cases) {
        OutputDevice dev;
        dev.scaley = c.scaley;
        dev.device_pixinch_x = c.pixelsAcross;
        EXPECT_EQ(DevicePenWidth(dev, c.ly), c.width) << c.scaley << " at " << c.ly;
    }
}

TEST_F(PensTest, PrinterObjectsUseTheDeviceWidthAndEliminationRestoresTheScreen) {
    tp.fonts.printerCaps.logPixelsX = 720;
    tp.fonts.printerCaps.logPixelsY = 720;
    // The catalogues must be rebuilt after the printer capabilities change and before MakeObjects,
    // or the pen width would be worked out from the earlier resolution.
    BuildCatalogues();  // ly is now the printer's 720
    UsePrinter(720, 0.15, 16);
    ASSERT_EQ(MakeObjects(app), 1);
    const DrawingObjects& o = app.objects;
    // The base trunc(1.5) = 1 is raised to 2 at 720 pixels per inch. The thick pen is three times
    // that, 6, while dotted and dashed pens stay one unit wide on the printer.
    EXPECT_EQ(o.hColorPen[2]->width, 2);
    EXPECT_EQ(o.hThickColorPen[2]->width, 6);
    EXPECT_EQ(o.hDottedColorPen[2]->width, 1);
    EXPECT_EQ(o.hDashedColorPen[2]->width, 1);

    // Because o refers to the live objects, the checks below see the tables after they have gone
    // back to the screen widths 1 and 3.
    EliminateObjects(app);
    EXPECT_EQ(o.hColorPen[2]->width, 1);
    EXPECT_EQ(o.hThickColorPen[2]->width, 3);
    EXPECT_FALSE(o.hThickFramePen);
    EXPECT_FALSE(o.hThinFramePen);
    EXPECT_FALSE(o.hBackgroundBrushG);
    EXPECT_FALSE(o.hBlackPenG);
    EXPECT_FALSE(o.hWhitePenG);
    EXPECT_FALSE(o.hWhiteBrushG);
    EXPECT_FALSE(o.hCurdLinePen);
    EXPECT_FALSE(o.hTitl1Font);
    EXPECT_FALSE(o.hColHead2Font);
    EXPECT_TRUE(ShownTexts().empty());
}

TEST_F(PensTest, FramePensScaleWithTheDeviceAndThickness) {
    UseScreen();
    app.device.scalex = 0.25;  // F = trunc(2.5) = 2 per thickness step
    app.format.Frame_Color = 6;
    app.format.Frame_Thickness = 3;
    ASSERT_EQ(MakeObjects(app), 1);
    const platform::Color blue = PaletteColor(app.format, 6);
    // Three thickness steps of 2 units make the thick pen 6 wide. The thin frame pen and the black
    // and white pens share the width 3.
    EXPECT_EQ(app.objects.hThickFramePen, (Pen{PenStyle::Solid, 6, blue}));
    EXPECT_EQ(app.objects.hThinFramePen, (Pen{PenStyle::Solid, 3, blue}));
    EXPECT_EQ(app.objects.hBlackPenG, (Pen{PenStyle::Solid, 3, platform::kBlack}));
    EXPECT_EQ(app.objects.hWhitePenG, (Pen{PenStyle::Solid, 3, platform::kWhite}));

    // A small scale and no thickness still give pens one unit wide.
    app.device.scalex = 0.01;
    app.format.Frame_Thickness = 0;
    // trunc(0.1) is 0 and the thickness is 0 too, so both widths have to be raised to 1.
    // MakeObjects is called again without EliminateObjects in between and must replace the earlier
    // pens.
    ASSERT_EQ(MakeObjects(app), 1);
    EXPECT_EQ(app.objects.hThickFramePen->width, 1);
    EXPECT_EQ(app.objects.hThinFramePen->width, 1);
}

TEST_F(PensTest, InvalidFrameColourIsStoredBackAsBlack) {
    UseScreen();
    app.format.Frame_Color = 20;
    ASSERT_EQ(MakeObjects(app), 1);
    // MakeObjects changes the setting itself, so code that reads Frame_Color afterwards sees 13,
    // not 20.
    EXPECT_EQ(app.format.Frame_Color, kBlackIndex);
    EXPECT_EQ(app.objects.hThickFramePen->color, platform::kBlack);
}

TEST_F(PensTest, MonochromeDeviceFramesAndDateLineInBlack) {
    UseScreen();
    app.device.Num_Colors = 2;
    app.format.Frame_Color = 2;
    app.format.CurdLine_Color = 4;
    ASSERT_EQ(MakeObjects(app), 1);
    EXPECT_EQ(app.objects.hThickFramePen->color, platform::kBlack);
    EXPECT_EQ(app.objects.hCurdLinePen->color, platform::kBlack);
    EXPECT_EQ(app.format.Frame_Color, 2);  // only the pen is black, not the setting
}

TEST_F(PensTest, BackgroundBrushIsHollowOnPlottersAndWhiteWhenInvalid) {
    UseScreen();
    app.format.Background_Color = 3;
    ASSERT_EQ(MakeObjects(app), 1);
    EXPECT_EQ(app.objects.hBackgroundBrushG,
              (Brush{BrushStyle::Solid, PaletteColor(app.format, 3)}));
    EXPECT_EQ(app.objects.hEditBrush, (Brush{BrushStyle::Solid, PaletteColor(app.format, 3)}));
    EXPECT_EQ(app.objects.hWhiteBrushG, (Brush{BrushStyle::Solid, platform::kWhite}));

    // An invalid background becomes white, unlike an invalid frame colour, which becomes black.
    app.format.Background_Color = -4;
    ASSERT_EQ(MakeObjects(app), 1);
    EXPECT_EQ(app.objects.hBackgroundBrushG->color, platform::kWhite);

    // The background is still -4 here, so the plotter rule has to win over the white fallback.
    app.device.Dev_Type = 0;
    ASSERT_EQ(MakeObjects(app), 1);
    EXPECT_EQ(app.objects.hBackgroundBrushG->style, BrushStyle::Hollow);
}

TEST_F(PensTest, CurrentDateLinePenByPattern) {
    UseScreen();
    app.device.scalex = 0.25;
    app.format.CurdLine_Color = 2;
    app.format.CurdLine_Thickness = 3;  // trunc(3 x 10 x 0.25) = 7
    const platform::Color red = PaletteColor(app.format, 2);
    struct Case {
        int pattern;
        Pen pen;
        int storedPattern;
    };
    // The thickness reaches solid lines only; dotted and dashed ones stay 1 wide. Patterns 5 and
    // -1 draw solid and are also stored back as 0, so the setting and the pen agree after the
    // call.
    const Case cases[] = {
        {0, Pen{PenStyle::Solid, 7, red}, 0},  {1, Pen{PenStyle::Dot, 1, red}, 1},
        {2, Pen{PenStyle::Dash, 1, red}, 2},   {5, Pen{PenStyle::Solid, 7, red}, 0},
        {-1, Pen{PenStyle::Solid, 7, red}, 0},
    };
    for (const Case& c : cases) {
        app.format.CurdLine_Pattern = static_cast<std::int16_t>(c.pattern);
        ASSERT_EQ(MakeObjects(app), 1);
        EXPECT_EQ(app.objects.hCurdLinePen, c.pen) << c.pattern;
        EXPECT_EQ(app.format.CurdLine_Pattern, c.storedPattern) << c.pattern;
    }
}

TEST_F(PensTest, ObjectsNeedTheLineGroupLocked) {
    UseScreen();
    // The lock is held until this point. Without it MakeObjects must return 0 and report the error
    // before it has made either a font or a frame pen.
    UnlockTaskData(app);
    EXPECT_EQ(MakeObjects(app), 0);
    EXPECT_EQ(ShownTexts(),
              std::vector<std::string>{"Program Error 07 - Contact Technical Support"});
    EXPECT_FALSE(app.objects.hTitl1Font);
    EXPECT_FALSE(app.objects.hThickFramePen);
}

TEST_F(PensTest, NullObjectsForgetsOnlyTheDeviceObjects) {
    UseScreen();
    ASSERT_EQ(MakeObjects(app), 1);
    // The title font and the colour pens survive this call, whereas EliminateObjects drops the
    // title font as well.
    NullObjects(app.objects);
    EXPECT_FALSE(app.objects.hThickFramePen);
    EXPECT_FALSE(app.objects.hCurdLinePen);
    EXPECT_FALSE(app.objects.hBackgroundBrushG);
    EXPECT_TRUE(app.objects.hColorPen[0]);
    EXPECT_TRUE(app.objects.hTitl1Font);
}

}  // namespace
}  // namespace korvane::objects_test
