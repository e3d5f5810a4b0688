// The clipboard commands over the real Qt clipboard (offscreen), the SVG and PNG forms drawn
// through QSvgGenerator and QImage, and the client area captured from a widget.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QWidget>
#include <string>

#include "files/metaclip.h"
#include "platform/placeable_metafile.h"
#include "platform/qt/qt_picture_render.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_window_capture.h"
#include "tests/metaclip_fixture.h"

namespace korvane::metaclip_test {
namespace {

// Puts the real Qt clipboard and picture renderer behind the chart fixture's services, so the copy
// commands run unchanged while the tests read the results back through Qt. The services hold plain
// pointers to the two members, so both must live as long as commands can run.
class QtMetaClip : public MetafileChart {
  protected:
    QtMetaClip() {
        tp.services.clipboard = &clipboard;
        tp.services.pictures = &renderer;
        // The page size in inches fixes every size expected below: 11 by 8 inches gives 27940 by
        // 20320 hundredths of a millimetre (2540 to the inch) and 1056 by 768 pixels at 96 to the
        // inch.
        app.format.xuser_inch = 11.0;
        app.format.yuser_inch = 8.0;
    }
    platform::qt::QtClipboard clipboard;
    platform::qt::QtPictureRenderer renderer;
};

TEST_F(QtMetaClip, ThePastedPictureIsTheMetafileWithItsSizeAndItsSvgAndPngForms) {
    SetDescription(0, "Piling works");
    ASSERT_EQ(MetaClip(app), 1);
    EXPECT_TRUE(Messages().empty());

    // The clipboard owns this object, so it is only read here, before anything else is copied.
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(offered, nullptr);
    EXPECT_TRUE(offered->hasFormat(platform::qt::kWmfMimeType));
    EXPECT_TRUE(offered->hasFormat(platform::qt::kSvgMimeType));
    EXPECT_TRUE(offered->hasFormat(platform::qt::kPngMimeType));

    platform::ClipboardPicture pasted;
    ASSERT_TRUE(clipboard.getPicture(pasted));
    EXPECT_EQ(pasted.sizeHiMetric, (platform::Size{27940, 20320}));
    EXPECT_TRUE(platform::CheckMetafile(pasted.metafile));
    EXPECT_TRUE(HasTextContaining(MetafileTexts(pasted.metafile), "Piling works"));

    // Finding the words by a plain search also shows that the SVG keeps text as text, not as glyph
    // outlines.
    EXPECT_NE(pasted.svg.find("<svg"), std::string::npos);
    EXPECT_NE(pasted.svg.find("Harbour Works Schedule"), std::string::npos);
    EXPECT_NE(pasted.svg.find("Piling works"), std::string::npos);

    const QImage image =
        QImage::fromData(QByteArray(reinterpret_cast<const char*>(pasted.png.data()),
                                    static_cast<qsizetype>(pasted.png.size())),
                         "PNG");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(1056, 768));
    // Something was drawn on the white page: the frame at least.
    bool drawn = false;
    // Looks at every third pixel in both directions, at most 352 by 256 of them, and both loops
    // stop at the first one that is not white.
    for (int y = 0; y < image.height() && !drawn; y += 3)
        for (int x = 0; x < image.width() && !drawn; x += 3)
            drawn = image.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_TRUE(drawn);
}

TEST_F(QtMetaClip, TheBitmapIsTheClientAreaAsTheWidgetShowsIt) {
    QWidget client;
    client.resize(240, 130);
    client.setAutoFillBackground(true);
    QPalette palette = client.palette();
    // A plain colour makes the expected pixel known in advance; the widget is never shown, so the
    // capture has to work without a visible window.
    palette.setColor(QPalette::Window, QColor(0, 128, 0));
    client.setPalette(palette);
    platform::qt::QtWindowCapture window(&client);
    // The service points at a local object, which must stay in scope until PUTCLIP has run.
    tp.services.capture = &window;

    ASSERT_EQ(PUTCLIP(app), 1);
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), QSize(240, 130));
    EXPECT_EQ(copied.pixelColor(120, 65), QColor(0, 128, 0));

    // A capture of a widget that is gone is empty.
    platform::qt::QtWindowCapture gone(nullptr);
    EXPECT_TRUE(gone.clientAreaPng().empty());
}

TEST(QtPictureRenderer, SizesThatCannotBeDrawnGiveNothing) {
    platform::qt::QtPictureRenderer renderer;
    int calls = 0;
    auto draw = [&calls](platform::DrawingContext&) { ++calls; };
    const platform::Size dpi{300, 300};
    // Each call spoils one thing: a zero width, a zero horizontal resolution, a negative height, a
    // zero output resolution, and finally an image of 40000 * 96 = 3840000 pixels a side. The
    // unchanged counter shows that the size is refused before the drawing callback runs.
    EXPECT_TRUE(renderer.renderSvg({0, 100}, dpi, draw).empty());
    EXPECT_TRUE(renderer.renderSvg({100, 100}, {0, 300}, draw).empty());
    EXPECT_TRUE(renderer.renderPng({100, -1}, dpi, 96, draw).empty());
    EXPECT_TRUE(renderer.renderPng({100, 100}, dpi, 0, draw).empty());
    EXPECT_TRUE(renderer.renderPng({40000, 40000}, {1, 1}, 96, draw).empty());
    EXPECT_EQ(calls, 0);
    // The same callback with a valid size, 96 by 96 pixels, proves that the counter works and that
    // one picture takes one drawing pass.
    EXPECT_FALSE(renderer.renderPng({300, 300}, dpi, 96, draw).empty());
    EXPECT_EQ(calls, 1);
}

TEST(QtPictureRenderer, TheImageIsTheDrawingScaledToItsResolution) {
    platform::qt::QtPictureRenderer renderer;
    platform::DeviceCaps seen;
    const std::vector<std::uint8_t> png =
        renderer.renderPng({600, 300}, {300, 300}, 100, [&seen](platform::DrawingContext& dc) {
            seen = dc.caps();
            // Fills the right half in drawing units. At 100 pixels for 300 units, 600 by 300
            // becomes 200 by 100 and the fill starts at x = 100, so the pixels at 50 and 150 fall
            // on either side of the edge.
            dc.fillRect({300, 0, 600, 300},
                        platform::Brush{platform::BrushStyle::Solid, platform::Color{0, 0, 255}});
        });
    EXPECT_EQ(seen.logPixelsX, 300);  // laid out for 300 units per inch
    const QImage image = QImage::fromData(
        QByteArray(reinterpret_cast<const char*>(png.data()), static_cast<qsizetype>(png.size())),
        "PNG");
    ASSERT_EQ(image.size(), QSize(200, 100));
    EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(150, 50), QColor(0, 0, 255));
}

}  // namespace
}  // namespace korvane::metaclip_test
