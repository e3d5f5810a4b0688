/*
 * Tests a drawing context that logs calls instead of painting, so that drawing code can be checked
 * by what it drew. Pen, brush, font, origin, clip and the like stay in force until changed, and a
 * drawing call logs the ones it uses as they stand at that moment. The tests therefore set the
 * state, draw, and then read the log, either whole through all() or one kind of shape at a time
 * through ops.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "platform/testing/recording_context.h"

namespace {

using namespace korvane::platform;
using namespace korvane::platform::testing;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

TEST(RecordingContext, ShapesAreLoggedInDeviceUnitsWithTheObjectsInForce) {
    RecordingContext dc;
    // The origin is subtracted from every point below: (110,70) is logged as (10,20).
    dc.setWindowOrigin({100, 50});
    Pen red{PenStyle::Dash, 2, kRed};
    Brush hatch{BrushStyle::Hatched, kBlue, HatchStyle::Cross};
    dc.selectPen(red);
    dc.selectBrush(hatch);

    // Only sets where the next line starts; nothing is logged for it.
    dc.moveTo({100, 50});
    dc.lineTo({110, 70});
    dc.lineTo({130, 70});  // continues from the end of the last line
    dc.rectangle({100, 50, 200, 150});
    std::vector<Point> tri{{100, 50}, {200, 50}, {150, 150}};
    dc.polygon(tri);
    // The box starts left of and above the origin, so its corner is logged as (-100,-50); negative
    // coordinates are kept.
    dc.pie({0, 0, 100, 100}, {100, 50}, {50, 0});
    dc.fillRect({100, 50, 101, 51}, Brush{BrushStyle::Solid, kRed});

    auto lines = dc.ops<LineOp>();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (LineOp{{0, 0}, {10, 20}, red}));
    EXPECT_EQ(lines[1], (LineOp{{10, 20}, {30, 20}, red}));
    EXPECT_EQ(dc.ops<RectOp>().at(0), (RectOp{{0, 0, 100, 100}, red, hatch}));
    EXPECT_EQ(dc.ops<PolygonOp>().at(0), (PolygonOp{{{0, 0}, {100, 0}, {50, 100}}, red, hatch}));
    EXPECT_EQ(dc.ops<PieOp>().at(0), (PieOp{{-100, -50, 0, 50}, {0, 0}, {-50, -50}, red, hatch}));
    // Filling uses its own brush and leaves the selected one alone.
    EXPECT_EQ(dc.ops<FillRectOp>().at(0),
              (FillRectOp{{0, 0, 1, 1}, Brush{BrushStyle::Solid, kRed}}));
    EXPECT_EQ(dc.brush(), hatch);
    // Two lines, a rectangle, a polygon, a pie and a fill make six; selecting objects and moving
    // add nothing.
    EXPECT_EQ(dc.all().size(), 6u);
}

TEST(RecordingContext, RasterOpAndClipTravelWithEachShape) {
    RecordingContext dc;
    dc.setRop2(RasterOp::NotXorPen);
    dc.setClipRect(Rect{0, 0, 10, 10});
    dc.ellipse({20, 20, 30, 30});  // outside the clip: still logged
    dc.setRop2(RasterOp::CopyPen);
    dc.setClipRect(std::nullopt);
    dc.ellipse({1, 1, 2, 2});

    auto ellipses = dc.ops<EllipseOp>();
    ASSERT_EQ(ellipses.size(), 2u);
    // Still the values set before the first ellipse, though both were changed afterwards: each
    // entry keeps its own copy.
    EXPECT_EQ(ellipses[0].rop, RasterOp::NotXorPen);
    EXPECT_EQ(ellipses[0].clip, (Rect{0, 0, 10, 10}));
    EXPECT_EQ(ellipses[1].rop, RasterOp::CopyPen);
    EXPECT_FALSE(ellipses[1].clip.has_value());
    // Defaults of a fresh context: black solid pen of width 1, white solid brush.
    EXPECT_EQ(ellipses[1].pen, Pen{});
    EXPECT_EQ(ellipses[1].brush, Brush{});
}

TEST(RecordingContext, TextCarriesFontColoursModeAndAlignment) {
    RecordingContext dc;
    Font f{"Roman", -20, 0, kFontWeightBold, true, false, 0};
    dc.selectFont(f);
    dc.setTextColor(kRed);
    dc.setBkColor(kBlue);
    dc.setBkMode(BkMode::Transparent);
    // The two flags are combined into one value and logged that way.
    dc.setTextAlign(text_align::kCenter | text_align::kBaseline);
    dc.setWindowOrigin({5, 5});
    // Logged at (10,20), the point less the origin (5,5).
    dc.textOut({15, 25}, "Page 1 of 3");

    ASSERT_EQ(dc.texts().size(), 1u);
    EXPECT_EQ(dc.texts()[0], (TextOp{{10, 20},
                                     "Page 1 of 3",
                                     f,
                                     kRed,
                                     BkMode::Transparent,
                                     kBlue,
                                     text_align::kCenter | text_align::kBaseline}));
    dc.clear();
    EXPECT_TRUE(dc.all().empty());
    EXPECT_EQ(dc.font(), f);  // clearing the log keeps the settings
}

// In these rows the ascent is four fifths of the height, rounded, and the descent is the rest: 16
// gives 12.8, so 13 and 3. The average width is half the height unless the font names one, and a
// text is as wide as its characters times that width.
TEST(RecordingContext, TextMetricsFollowTheFontHeightAndWidth) {
    struct Case {
        int height, width;
        TextMetrics metrics;
        int extentOfFour;
    };
    // height, ascent, descent, internal leading, external leading, average, maximum width
    const Case cases[] = {
        {0, 0, {16, 13, 3, 0, 0, 8, 8}, 32},      // default height
        {-20, 0, {20, 16, 4, 0, 0, 10, 10}, 40},  // character height counts as its size
        {15, 0, {15, 12, 3, 0, 0, 8, 8}, 32},     // round(7.5) = 8
        {10, 3, {10, 8, 2, 0, 0, 3, 3}, 12},      // a given width wins
    };
    for (const Case& c : cases) {
        // A fresh context for each row, so no font is carried over.
        RecordingContext dc;
        dc.selectFont(Font{"Helv", c.height, c.width});
        EXPECT_EQ(dc.textMetrics(), c.metrics) << "height " << c.height;
        EXPECT_EQ(dc.textExtent("Abcd"), (Size{c.extentOfFour, c.metrics.height}));
    }
    RecordingContext dc;
    // These are five bytes but three characters, 24 units wide at the default 8.
    EXPECT_EQ(dc.textExtent("\xc3\xa9t\xc3\xa9").cx, 3 * 8);  // characters, not bytes
    EXPECT_EQ(dc.textExtent("").cx, 0);
}

TEST(RecordingContext, DeviceCapsHaveScreenDefaultsAndCanBeSet) {
    RecordingContext dc;
    // This is a copy: the changes made to it below reach the context only through setCaps.
    DeviceCaps caps = dc.caps();
    EXPECT_EQ(caps.technology, Technology::RasterDisplay);
    EXPECT_EQ(caps.logPixelsX, 96);
    EXPECT_EQ(caps.logPixelsY, 96);
    EXPECT_EQ(caps.horzRes, 1000);
    EXPECT_EQ(caps.vertRes, 800);
    EXPECT_EQ(caps.numColors, 16777216);

    caps.technology = Technology::RasterPrinter;
    caps.numColors = 2;
    caps.logPixelsY = 300;
    dc.setCaps(caps);
    EXPECT_EQ(dc.caps(), caps);
}

// GoogleTest prints values with their stream operator when a comparison fails, so this text is
// what a failed drawing test shows.
TEST(RecordingContext, OpsPrintReadablyForFailureMessages) {
    std::ostringstream os;
    os << LineOp{
        {1, 2}, {3, 4}, Pen{PenStyle::Dot, 1, kRed}, RasterOp::NotXorPen, Rect{0, 0, 5, 5}};
    EXPECT_EQ(os.str(), "Line (1,2)-(3,4) pen dot 1 rgb(255,0,0) rop notxor clip [0,0 5,5]");
}

}  // namespace
