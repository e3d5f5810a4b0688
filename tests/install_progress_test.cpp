// The progress bar of the installer: where it splits, what it says, and how it is painted.
#include <gtest/gtest.h>

#include "install/install_dialogs.h"
#include "install/progress_bar.h"
#include "platform/testing/recording_context.h"
#include "platform/testing/test_dialogs.h"

namespace korvane::install {
namespace {

using platform::Rect;

TEST(InstallProgressBar, SplitsAtThePositionAndShowsThePercentage) {
    struct Case {
        int range, position;
        int split;
        const char* text;
    };
    // A bar 102 pixels wide: 100 inside the frame, from x = 1.
    const Case cases[] = {
        {100, 0, 2, "  0%"},     {100, 50, 52, " 50%"},
        {100, 100, 101, "100%"}, {100, 250, 101, "100%"},  // clamped to the range
        {0, 0, 2, "  0%"},                                 // a range of 0 is taken as 1
        {3, 1, 35, " 33%"},
    };
    for (const Case& c : cases) {
        const ProgressBarLayout layout =
            LayOutProgressBar(ProgressBarState{c.range, c.position}, Rect{0, 0, 102, 20}, false);
        EXPECT_EQ(layout.done, (Rect{1, 1, c.split, 19})) << c.range << "/" << c.position;
        EXPECT_EQ(layout.rest, (Rect{c.split, 1, 101, 19})) << c.range << "/" << c.position;
        EXPECT_EQ(layout.text, c.text);
    }
    EXPECT_EQ(LayOutProgressBar({}, Rect{0, 0, 102, 20}, false).bar, (platform::Color{0, 0, 255}));
    EXPECT_EQ(LayOutProgressBar({}, Rect{0, 0, 102, 20}, true).bar, platform::kBlack);
}

TEST(InstallProgressBar, PaintedThroughTheDialogInBothColourings) {
    // The progress dialog's bar at 1 of 4, painted as the dialog asks for it.
    const Script script;
    ProDlgProc proc(script);
    platform::testing::TestDialogHost host;
    platform::testing::RecordingContext dc;
    host.expect("PROGRESS").drawItem(kIdBar, -1, &dc);
    auto dialog = host.openModeless(ProgressDialogTemplate(), proc);
    ASSERT_NE(dialog, nullptr);
    proc.setRange(4);
    proc.advance(1);
    host.processEvents();

    const auto frames = dc.ops<platform::testing::RectOp>();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].pen.color, platform::kBlack);
    const auto fills = dc.ops<platform::testing::FillRectOp>();
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].brush.color, (platform::Color{0, 0, 255}));
    EXPECT_EQ(fills[1].brush.color, platform::kWhite);
    EXPECT_EQ(fills[0].rect.right, fills[1].rect.left);
    const auto texts = dc.texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, " 25%");
    EXPECT_EQ(texts[0].color, platform::kWhite);
    EXPECT_EQ(texts[1].color, (platform::Color{0, 0, 255}));
    EXPECT_EQ(texts[0].pos, texts[1].pos);  // one text, centred in the whole bar
}

}  // namespace
}  // namespace korvane::install
