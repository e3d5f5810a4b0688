/*
 * Exercises the two ways of copying the chart to the clipboard. MetaClip records the current page
 * as a metafile, measured on a printer context, and offers it as one picture together with SVG and
 * PNG forms; StartClipMeta does the device set-up for it. PUTCLIP copies an image of the client
 * area instead and reports failure with a beep rather than a message. Both first store text that
 * is still being typed. Whether MetaClip succeeds or fails, the device must be set back to the
 * screen, and the tests check that along with the clipboard's contents.
 */
#include <string>

#include "files/metaclip.h"
#include "metaclip_fixture.h"
#include "platform/metafile_context.h"
#include "platform/placeable_metafile.h"

namespace korvane::metaclip_test {
namespace {

namespace wmf = platform::wmf;
using testing::Rec;
using testing::Records;
using testing::WmfRecord;

using Clipboard = MetafileChart;

TEST_F(Clipboard, AnElevenByEightInchChartIsAPictureOf27940By20320) {
    app.format.xuser_inch = 11.0;
    app.format.yuser_inch = 8.0;
    SetDescription(2, "Lay the breakwater");
    ColourTheChart();
    ASSERT_EQ(MetaClip(app), 1);
    EXPECT_TRUE(Messages().empty());

    // Pasting reads the picture back.
    platform::ClipboardPicture pasted;
    ASSERT_TRUE(tp.clipboard.getPicture(pasted));
    // The size is in hundredths of a millimetre, 2540 to the inch: 11 x 2540 = 27940 and 8 x 2540
    // = 20320.
    EXPECT_EQ(pasted.sizeHiMetric, (platform::Size{27940, 20320}));
    platform::MetafileInfo info;
    ASSERT_TRUE(platform::CheckMetafile(pasted.metafile, &info));
    EXPECT_EQ(info.type, 1);

    // Scaled to its frame: anisotropic, the window extent the logical page in metafile units
    // (trunc(scale x 10000) at the printer's 300 pixels per inch).
    const std::vector<WmfRecord> records = Records(pasted.metafile);
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records[0], Rec(wmf::kSetMapMode, {8}));
    // Metafile records store their parameters in reverse order, so the height comes first: 8 x 300
    // = 2400, then 11 x 300 = 3300.
    EXPECT_EQ(records[1], Rec(wmf::kSetWindowExt, {2400, 3300}));
    const Strings texts = MetafileTexts(pasted.metafile);
    EXPECT_TRUE(HasTextContaining(texts, "Harbour Works Schedule"));
    EXPECT_TRUE(HasTextContaining(texts, "Lay the breakwater"));
    // The offset is 0 because a clipboard picture is a bare metafile; an exported file has a
    // 22-byte header in front.
    ExpectChartColours(pasted.metafile, 0);

    // The set-up of a metafile device, then the screen again and the whole window repainted.
    EXPECT_EQ(app.device.Dev_Type, static_cast<int>(platform::Technology::Metafile));
    EXPECT_EQ(app.device.Num_Colors, 3);
    EXPECT_EQ(app.device.hdctyp, kOutScreen);
    EXPECT_EQ(app.device.hDCTmp, nullptr);
    ASSERT_FALSE(tp.window.invalidated.empty());
    // An invalidated entry without a rectangle stands for the whole window.
    EXPECT_FALSE(tp.window.invalidated.back().rect.has_value());
    EXPECT_TRUE(tp.window.invalidated.back().erase);
    EXPECT_EQ(tp.cursors.shape, platform::CursorShape::Arrow);
}

TEST_F(Clipboard, ThePictureComesWithSvgAndPngFormsOfTheSamePage) {
    app.format.xuser_inch = 11.0;
    app.format.yuser_inch = 8.0;
    SetDescription(0, "Survey");
    ASSERT_EQ(MetaClip(app), 1);
    platform::ClipboardPicture pasted;
    ASSERT_TRUE(tp.clipboard.getPicture(pasted));

    // Both laid out at the metafile's resolution (the printer's fonts are made for it); the
    // image scaled to the screen's.
    ASSERT_EQ(pictures.svgRenders.size(), 1u);
    EXPECT_EQ(pictures.svgRenders[0].size, (platform::Size{3300, 2400}));
    EXPECT_EQ(pictures.svgRenders[0].unitsPerInch, (platform::Size{300, 300}));
    ASSERT_EQ(pictures.pngRenders.size(), 1u);
    EXPECT_EQ(pictures.pngRenders[0].size, (platform::Size{3300, 2400}));
    EXPECT_EQ(pictures.pngRenders[0].unitsPerInch, (platform::Size{300, 300}));
    EXPECT_EQ(pictures.pngRenders[0].imageDpi, 96);
    // The same texts at the same places as in the metafile.
    const Strings metafileTexts = MetafileTexts(pasted.metafile);
    Strings svgTexts;
    // The other drawing operations are skipped and the order of the texts is kept, so the
    // comparison below also fails if the same texts are drawn in a different order.
    for (const auto& op : pictures.svgRenders[0].ops)
        if (const auto* t = std::get_if<platform::testing::TextOp>(&op))
            svgTexts.push_back(t->text);
    EXPECT_EQ(svgTexts, metafileTexts);
    EXPECT_NE(pasted.svg.find("Harbour Works Schedule"), std::string::npos);
    EXPECT_NE(pasted.svg.find("Survey"), std::string::npos);
    // The first 8 bytes are the PNG signature. After them the test renderer writes the image size
    // as text: 11 x 96 = 1056 by 8 x 96 = 768.
    EXPECT_EQ(std::string(pasted.png.begin() + 8, pasted.png.end()), "1056x768");

    // A renderer that cannot make its forms leaves the metafile picture alone.
    pictures.fail = true;
    // The picture of the first copy is removed so that getPicture cannot succeed with the old one.
    tp.clipboard.picture.reset();
    ASSERT_EQ(MetaClip(app), 1);
    ASSERT_TRUE(tp.clipboard.getPicture(pasted));
    EXPECT_TRUE(pasted.svg.empty());
    EXPECT_TRUE(pasted.png.empty());
    EXPECT_TRUE(platform::CheckMetafile(pasted.metafile));
}

TEST_F(Clipboard, OnlyTheCurrentPageIsCopied) {
    while (app.stores.Memory_Lines < 13) ASSERT_EQ(GetMoreMemory(app), 1);
    app.stores.Num_Lines = 13;
    SetDescription(1, "First page task");
    SetDescription(9, "Second page task");
    app.view.CUR_PAGE = 2;
    ASSERT_EQ(MetaClip(app), 1);
    const Strings texts = MetafileTexts(tp.clipboard.picture->metafile);
    EXPECT_TRUE(HasTextContaining(texts, "Second page task"));
    EXPECT_FALSE(HasTextContaining(texts, "First page task"));
}

TEST_F(Clipboard, AClipboardThatRefusesShowsMessage48AndTheCommandEndsAsUsual) {
    tp.clipboard.refuse = true;
    // The page has already been recorded when the clipboard refuses, so the return to the screen
    // and the repaint must happen on this path too.
    EXPECT_EQ(MetaClip(app), 0);
    EXPECT_EQ(Messages(), Strings{"Problem accessing clipboard"});
    EXPECT_EQ(app.device.hdctyp, kOutScreen);
    ASSERT_FALSE(tp.window.invalidated.empty());
    EXPECT_FALSE(tp.window.invalidated.back().rect.has_value());
}

TEST_F(Clipboard, WithoutAMeasuringContextThereIsNoPictureAndTheClipboardStaysAsItWas) {
    platform::ClipboardPicture before;
    // A picture with nothing but this short SVG is easy to recognise. If the command cleared the
    // clipboard, or replaced part of it, before it knew that it had a new picture, the checks
    // below would fail.
    before.svg = "<svg/>";
    tp.clipboard.picture = before;
    printers.canOpen = false;
    EXPECT_EQ(MetaClip(app), 0);
    EXPECT_EQ(Messages(), Strings{"Problem allocating memory"});
    EXPECT_EQ(tp.clipboard.picture->svg, "<svg/>");
    EXPECT_TRUE(tp.clipboard.picture->metafile.empty());
    EXPECT_EQ(app.device.hdctyp, kOutScreen);
    EXPECT_EQ(app.device.hDCTmp, nullptr);
    // Both device contexts must be null after the failure, so that later drawing does not use one
    // that was never opened.
    EXPECT_EQ(app.device.hDCdum, nullptr);
}

TEST_F(Clipboard, StartClipMetaFailsWithoutAMetafileOrAMeasuringContext) {
    EXPECT_EQ(StartClipMeta(app, nullptr), 0);
    EXPECT_EQ(app.device.hDCTmp, nullptr);
    platform::MetafileRecorder recorder(nullptr);
    printers.canOpen = false;
    EXPECT_EQ(StartClipMeta(app, &recorder), 0);
    EXPECT_EQ(app.device.hDCTmp, nullptr);
    // Nothing was recorded into the metafile that could not be started.
    EXPECT_EQ(Records(recorder.finish()).size(), 1u);
}

TEST_F(Clipboard, BitmapOfTheClientAreaOrABeep) {
    ASSERT_EQ(PUTCLIP(app), 1);
    EXPECT_EQ(tp.clipboard.bitmap, capture.png);
    EXPECT_EQ(capture.beeps, 0);

    // The old bitmap is cleared so that the check for an empty one further down shows that nothing
    // was put there.
    tp.clipboard.bitmap.clear();
    capture.png.clear();  // no image could be made
    EXPECT_EQ(PUTCLIP(app), 0);
    EXPECT_EQ(capture.beeps, 1);
    EXPECT_TRUE(tp.clipboard.bitmap.empty());

    // The image is available again, which leaves the refusing clipboard as the only cause of this
    // second failure. The beeps are counted over the whole test, so 2 means one for each failure.
    capture.png = {0x89, 'P', 'N', 'G'};
    tp.clipboard.refuse = true;  // the clipboard could not be opened
    EXPECT_EQ(PUTCLIP(app), 0);
    EXPECT_EQ(capture.beeps, 2);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Clipboard, TypedTextIsStoredBeforeEitherCopy) {
    int pickedUp = 0;
    // The hook stands in for the one that stores text from an open edit box. It counts through a
    // reference to a local variable, so it must not be called after this test ends.
    app.pass.windowHooks.PickUpText = [&pickedUp](AppState&) { ++pickedUp; };
    MetaClip(app);
    PUTCLIP(app);
    EXPECT_EQ(pickedUp, 2);
}

}  // namespace
}  // namespace korvane::metaclip_test
