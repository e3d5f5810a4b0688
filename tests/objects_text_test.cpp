// Aligned text: GraphString places a measured text left, centred or right of x.
#include <gtest/gtest.h>

#include "drawing/graphst.h"
#include "platform/testing/recording_context.h"

namespace korvane {
namespace {

using platform::Point;
using platform::testing::RecordingContext;

// Checks how GraphString turns an alignment code, an x position and a width measured by the caller
// into the left edge of the text. The recording context keeps the drawn text, its position and its
// alignment flags for comparison.
TEST(GraphStringTest, AlignmentPlacesTheTextAgainstX) {
    struct Case {
        int alignment;
        int left;
    };
    // A text 41 units wide at x = 200: centred it starts at 200 - 20.
    for (const Case& c : {Case{0, 200}, Case{1, 180}, Case{2, 159}}) {
        RecordingContext dc;
        // The context starts with the opposite alignment, so the test fails if GraphString relies
        // on the flags it finds instead of setting left and top.
        dc.setTextAlign(platform::text_align::kRight | platform::text_align::kBaseline);
        EXPECT_EQ(GraphString(dc, "Milestone", 200, 50, 41, c.alignment), 1);
        const auto texts = dc.texts();
        ASSERT_EQ(texts.size(), 1u) << c.alignment;
        // Half of 41 is cut to 20, giving 180, and the right-aligned text starts at 200 - 41 =
        // 159.
        EXPECT_EQ(texts[0].pos, (Point{c.left, 50})) << c.alignment;
        EXPECT_EQ(texts[0].text, "Milestone");
        EXPECT_EQ(texts[0].align, platform::text_align::kLeft | platform::text_align::kTop);
        EXPECT_EQ(dc.currentPosition(), (Point{c.left, 50}));
    }
}

TEST(GraphStringTest, UnknownAlignmentDrawsNothingButSucceeds) {
    for (int alignment : {-1, 3, 99}) {
        RecordingContext dc;
        // The result 1 does not tell the caller that nothing was drawn.
        EXPECT_EQ(GraphString(dc, "Milestone", 200, 50, 41, alignment), 1);
        EXPECT_TRUE(dc.all().empty()) << alignment;
    }
}

TEST(GraphStringTest, DrawsTheWholeTextInTheWindowOrigin) {
    RecordingContext dc;
    dc.setWindowOrigin({100, 40});
    GraphString(dc, "A longer text, with a comma", 300, 90, 60, 2);
    const auto texts = dc.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "A longer text, with a comma");
    EXPECT_EQ(texts[0].pos, (Point{140, 50}));  // logical (240, 90) less the origin
}

}  // namespace
}  // namespace korvane
