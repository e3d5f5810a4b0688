// The palette, the colour rules of text, symbols and connectors, and the pens GetPen picks.
#include <gtest/gtest.h>

#include <array>

#include "drawing/graphst.h"
#include "drawing/makeobjs.h"
#include "objects_fixture.h"
#include "platform/testing/recording_context.h"

namespace korvane::objects_test {
namespace {

using platform::Color;
using platform::PenStyle;
using platform::testing::RecordingContext;

using PaletteTest = ObjectsTest;

// Checks how a palette index becomes a colour, first by plain lookup and then through the rules
// for text, drawing and pens. The tests change app.format and app.device in place and then call
// the function, so the output device has to be chosen before the call whose result depends on it.
// Indexes 0 to 13 are valid, and the fallbacks differ by use: text goes through the chart's text
// colour, an invalid background becomes white, and drawing colours and pens become black.
TEST_F(PaletteTest, FourteenColoursFromWhiteToBlack) {
    // The order matters as much as the values, because settings such as Frame_Color and
    // Background_Color hold positions in this table. Moving an entry would recolour charts without
    // changing any setting.
    const std::array<Color, kPaletteSize> expected = {{
        {255, 255, 255},
        {192, 192, 192},
        {255, 0, 0},
        {255, 255, 0},
        {0, 255, 0},
        {0, 255, 255},
        {0, 0, 255},
        {255, 0, 255},
        {255, 255, 128},
        {0, 255, 128},
        {128, 255, 255},
        {128, 128, 255},
        {255, 0, 128},
        {0, 0, 0},
    }};
    for (int i = 0; i < kPaletteSize; ++i) {
        EXPECT_EQ(PaletteColor(app.format, i), expected[static_cast<std::size_t>(i)]) << i;
    }
}

TEST_F(PaletteTest, IndexOutsideThePaletteIsBlack) {
    for (int index : {-1, 14, 18, 99, 32767}) {
        EXPECT_EQ(PaletteColor(app.format, index), platform::kBlack) << index;
        EXPECT_EQ(ColorIndexOrBlack(app.format, index), kBlackIndex) << index;
    }
    // Even with the black entry's own index broken, black stays black.
    app.format.black_index = 40;
    // 40 lies outside the table as well, so the fallback for 14 must not depend on black_index
    // naming a usable entry.
    EXPECT_EQ(PaletteColor(app.format, 14), platform::kBlack);
}

TEST_F(PaletteTest, ComponentsAreTheLowBytesOfTheTables) {
    // The values are masked, not clamped: 0x1FF gives 0xFF, 0x180 gives 0x80, and -1, with all its
    // bits set, gives 0xFF. Clamping would turn the last two into 0xFF and 0.
    app.format.redval[2] = 0x1FF;
    app.format.greenval[2] = 0x180;
    app.format.blueval[2] = -1;
    EXPECT_EQ(PaletteColor(app.format, 2), (Color{0xFF, 0x80, 0xFF}));
}

TEST_F(PaletteTest, TextColourFallsBackToTheChartTextColour) {
    UseScreen();
    struct Case {
        int colour;
        int global;
        int expected;
    };
    // White is treated differently by source. A requested 0 is accepted, while a chart colour of 0
    // is passed over: {99, 0} rejects 99, then rejects 0, and ends at 13.
    const Case cases[] = {
        {5, 2, 5},     // a palette colour is itself
        {0, 2, 0},     // white given directly stays white
        {99, 2, 2},    // the chart's text colour
        {14, 6, 6},    // outside the palette: the chart's text colour too
        {-3, 6, 6},    //
        {99, 0, 13},   // a chart text colour of white counts as unset
        {99, 14, 13},  // and an invalid one as well
        {99, 13, 13},  //
    };
    for (const Case& c : cases) {
        app.format.GlobalText_Color = static_cast<std::int16_t>(c.global);
        EXPECT_EQ(TextColorIndex(app, c.colour), c.expected) << c.colour << " / " << c.global;
    }
}

TEST_F(PaletteTest, MonochromeDeviceDrawsAllTextBlack) {
    // Two colours override even a valid request, including white, which would otherwise stay 0.
    // Three is enough to return to the normal rules.
    app.device.Num_Colors = 2;
    for (int colour : {0, 2, 99}) EXPECT_EQ(TextColorIndex(app, colour), kBlackIndex) << colour;
    app.device.Num_Colors = 3;  // a metafile keeps its colours
    EXPECT_EQ(TextColorIndex(app, 2), 2);
}

TEST_F(PaletteTest, TransparentTextTakesTheBackgroundOrWhiteOnPlotters) {
    UseScreen();
    app.format.Background_Color = 10;
    RecordingContext dc;
    KvnSetTxtColor(app, dc, 2);
    EXPECT_EQ(dc.bkMode(), platform::BkMode::Transparent);
    EXPECT_EQ(dc.bkColor(), PaletteColor(app.format, 10));
    EXPECT_EQ(dc.textColor(), PaletteColor(app.format, 2));

    app.device.Dev_Type = 0;  // plotter
    // The same context is used again, so this call must replace the background colour 10 left by
    // the first one.
    KvnSetTxtColor(app, dc, 2);
    EXPECT_EQ(dc.bkColor(), platform::kWhite);
}

TEST_F(PaletteTest, OpaqueTextSitsOnTheBackgroundColour) {
    UseScreen();
    app.format.Background_Color = 8;
    app.format.GlobalText_Color = 6;
    RecordingContext dc;
    SetTxtCol2(app, dc, 99);
    // The recorded text carries the mode and colours in force when it was drawn, so the checks
    // below cover what reaches the output. The request 99 is resolved through GlobalText_Color to
    // 6.
    dc.textOut({10, 20}, "Task");
    const auto texts = dc.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].bkMode, platform::BkMode::Opaque);
    EXPECT_EQ(texts[0].bkColor, PaletteColor(app.format, 8));
    EXPECT_EQ(texts[0].color, PaletteColor(app.format, 6));

    app.format.Background_Color = 27;  // an invalid background counts as white
    SetTxtCol2(app, dc, 3);
    EXPECT_EQ(dc.bkColor(), platform::kWhite);
}

TEST_F(PaletteTest, ColourPrintingOnAMonochromePrinterTurnsColoursBlack) {
    UsePrinter(300, 0.25, 2);
    EXPECT_EQ(DrawColorIndex(app, 3), kBlackIndex);  // yellow
    EXPECT_EQ(DrawColorIndex(app, 0), kWhiteIndex);  // white stays white
    EXPECT_EQ(DrawColorIndex(app, 20), kBlackIndex);

    app.format.bGrayScale = 1;  // grey-scale printing keeps the colours
    EXPECT_EQ(DrawColorIndex(app, 3), 3);

    app.format.bGrayScale = 0;
    UseScreen();  // and so does every other output
    EXPECT_EQ(DrawColorIndex(app, 3), 3);
    // An index outside the palette is black on the screen too; that rule does not depend on the
    // monochrome printer.
    EXPECT_EQ(DrawColorIndex(app, 14), kBlackIndex);
}

TEST_F(PaletteTest, GetPenPicksByPatternCodeAndColour) {
    const Color red = PaletteColor(app.format, 2);
    struct Case {
        int code;
        PenStyle style;
        int width;
    };
    // Code 3 is the thick solid pen. Codes 4 and -1 match no pattern and fall back to the thin
    // solid one, so a bad code still yields a usable pen.
    for (const Case& c :
         {Case{0, PenStyle::Solid, 1}, Case{1, PenStyle::Dot, 1}, Case{2, PenStyle::Dash, 1},
          Case{3, PenStyle::Solid, 3}, Case{4, PenStyle::Solid, 1}, Case{-1, PenStyle::Solid, 1}}) {
        const PenHandle pen = GetPen(app, c.code, 2);
        ASSERT_TRUE(pen) << c.code;
        EXPECT_EQ(*pen, (platform::Pen{c.style, c.width, red})) << c.code;
    }
    // The pattern code is valid here, so the bad colour alone is replaced by black and a pen is
    // still returned.
    const PenHandle invalid = GetPen(app, 1, 14);
    ASSERT_TRUE(invalid);
    EXPECT_EQ(invalid->color, platform::kBlack);
}

}  // namespace
}  // namespace korvane::objects_test
