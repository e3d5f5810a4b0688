/*
 * Draws through a DrawingContext onto a small white image in memory and checks single pixels,
 * which pins down which edges a shape includes, what fills its gaps and where text lies. Each
 * fixture pairs a QImage with the context made for it. A test selects its pens, brushes, fonts and
 * modes, draws, and then resets the context before the final reading, because only then is the
 * image sure to hold every pixel. The helpers for reading pixels therefore belong after that
 * reset.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <memory>
#include <vector>

#include "platform/qt/qpainter_context.h"

namespace korvane::platform::qt {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kYellow{255, 255, 0};

class PainterContextTest : public ::testing::Test {
  protected:
    PainterContextTest() : image(40, 40, QImage::Format_RGB32) {
        image.fill(Qt::white);
        dc = MakeImageContext(image, 96);
    }
    // Ends the painting so that the image holds every pixel.
    void finish() { dc.reset(); }
    QColor at(int x, int y) const { return image.pixelColor(x, y); }
    bool isBlack(int x, int y) const { return at(x, y) == QColor(Qt::black); }
    bool isWhite(int x, int y) const { return at(x, y) == QColor(Qt::white); }

    // Declared before dc, so that it is destroyed after the context that paints on it.
    QImage image;
    std::unique_ptr<DrawingContext> dc;
};

TEST_F(PainterContextTest, RectangleCoversLeftToRightMinusOneAfterTheWindowOrigin) {
    // The origin is subtracted from each coordinate, so 7,8 becomes 2,3 and 15,13 becomes 10,8.
    // With the right and bottom edges left out, the last column is 9 and the last row 7.
    dc->setWindowOrigin(Point{5, 5});
    dc->selectPen(Pen{PenStyle::Solid, 1, kBlack});
    dc->selectBrush(Brush{BrushStyle::Solid, kRed});
    dc->rectangle(Rect{7, 8, 15, 13});  // device 2,3 .. 10,8
    finish();
    for (int x = 2; x <= 9; ++x) {
        EXPECT_TRUE(isBlack(x, 3)) << x;
        EXPECT_TRUE(isBlack(x, 7)) << x;
    }
    for (int y = 3; y <= 7; ++y) {
        EXPECT_TRUE(isBlack(2, y)) << y;
        EXPECT_TRUE(isBlack(9, y)) << y;
    }
    EXPECT_EQ(at(5, 5), QColor(Qt::red));
    // These three points lie one pixel beyond the right, bottom and left edges.
    EXPECT_TRUE(isWhite(10, 5));
    EXPECT_TRUE(isWhite(5, 8));
    EXPECT_TRUE(isWhite(1, 3));
}

TEST_F(PainterContextTest, LinesLeaveOutTheirLastPixelAndDashGapsTakeTheOpaqueBackground) {
    dc->selectPen(Pen{PenStyle::Solid, 1, kBlack});
    dc->moveTo(Point{1, 1});
    dc->lineTo(Point{8, 1});
    // This line starts where the one before ended, so it paints the corner pixel 8,1 that the
    // first had left out. Nothing follows it, and so 8,6 stays white.
    dc->lineTo(Point{8, 6});
    dc->selectPen(Pen{PenStyle::Dash, 1, kBlack});
    dc->setBkColor(kYellow);
    dc->setBkMode(BkMode::Opaque);
    dc->moveTo(Point{0, 20});
    dc->lineTo(Point{30, 20});
    // The same dashed pen is used again five rows down, so the two rows differ only in whether the
    // gaps are painted.
    dc->setBkMode(BkMode::Transparent);
    dc->moveTo(Point{0, 25});
    dc->lineTo(Point{30, 25});
    finish();

    for (int x = 1; x <= 7; ++x) EXPECT_TRUE(isBlack(x, 1)) << x;
    for (int y = 1; y <= 5; ++y) EXPECT_TRUE(isBlack(8, y)) << y;
    EXPECT_TRUE(isWhite(8, 6));  // the end of the last line

    // Dashes of 18 pixels, gaps of 6.
    EXPECT_TRUE(isBlack(0, 20));
    EXPECT_TRUE(isBlack(17, 20));
    EXPECT_EQ(at(18, 20), QColor(Qt::yellow));
    EXPECT_EQ(at(23, 20), QColor(Qt::yellow));
    // A dash and its gap take 18 + 6 = 24 pixels, so the second dash begins at 24.
    EXPECT_TRUE(isBlack(24, 20));
    // Column 20 lies in a gap, which the transparent mode leaves as it was.
    EXPECT_TRUE(isWhite(20, 25));
}

TEST_F(PainterContextTest, InvertingDrawingTouchesEachPixelOnceAndUndoesItself) {
    dc->selectPen(Pen{PenStyle::Solid, 1, kBlack});
    dc->selectBrush(Brush{BrushStyle::Solid, kBlack});
    // The result is NOT (pen XOR pixel). With a black pen this inverts the pixel: white becomes
    // black, and a second drawing makes it white again. A pixel hit by both the outline and the
    // fill of one figure would thus come out white.
    dc->setRop2(RasterOp::NotXorPen);
    dc->rectangle(Rect{2, 2, 12, 12});
    dc->moveTo(Point{20, 2});
    dc->lineTo(Point{20, 12});
    // A deep copy, so the second round of drawing cannot change it.
    const QImage once = image.copy();
    dc->rectangle(Rect{2, 2, 12, 12});
    dc->moveTo(Point{20, 2});
    dc->lineTo(Point{20, 12});
    finish();

    // Drawn once: every pixel of the figure inverted from white, outline and fill alike.
    for (int y = 2; y <= 11; ++y)
        for (int x = 2; x <= 11; ++x)
            ASSERT_EQ(once.pixelColor(x, y), QColor(Qt::black)) << x << "," << y;
    EXPECT_EQ(once.pixelColor(20, 5), QColor(Qt::black));
    // Drawn again: gone.
    QImage blank(image.size(), image.format());
    // The whole image is compared with a plain white one, so a leftover pixel outside the two
    // figures would be caught too.
    blank.fill(Qt::white);
    EXPECT_EQ(image, blank);
}

TEST_F(PainterContextTest, HatchesClipAndNullPenFigures) {
    dc->setBkColor(kYellow);
    dc->setBkMode(BkMode::Opaque);
    dc->fillRect(Rect{0, 0, 16, 16}, Brush{BrushStyle::Hatched, kBlack, HatchStyle::Cross});
    dc->setClipRect(Rect{20, 20, 25, 25});
    dc->fillRect(Rect{18, 18, 30, 30}, Brush{BrushStyle::Solid, kRed});
    // Lifts the clipping; the rectangle drawn next lies outside the 20 to 25 square and would not
    // appear otherwise.
    dc->setClipRect(std::nullopt);
    dc->selectPen(Pen{PenStyle::Null, 1, kBlack});
    dc->selectBrush(Brush{BrushStyle::Solid, kRed});
    dc->rectangle(Rect{30, 2, 36, 8});
    finish();

    int black = 0, yellow = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            black += at(x, y) == QColor(Qt::black);
            yellow += at(x, y) == QColor(Qt::yellow);
        }
    // More black than two full lines of 16 pixels, so the hatch is more than a stray line or two.
    // The next check leaves no pixel of the square white.
    EXPECT_GT(black, 16 * 2);
    EXPECT_EQ(black + yellow, 16 * 16);  // the gaps take the background colour
    EXPECT_TRUE(isWhite(16, 5));

    // The clip rectangle leaves out its right and bottom edges as well, so of the larger fill only
    // columns and rows 20 to 24 remain.
    EXPECT_EQ(at(20, 20), QColor(Qt::red));
    EXPECT_EQ(at(24, 24), QColor(Qt::red));
    EXPECT_TRUE(isWhite(25, 24));
    EXPECT_TRUE(isWhite(19, 19));

    // Without an outline a figure is one pixel smaller at the right and bottom.
    EXPECT_EQ(at(30, 2), QColor(Qt::red));
    // The rectangle runs from 30,2 to 36,8. With a pen its last pixel would be 35,7; without one
    // it is 34,6.
    EXPECT_EQ(at(34, 6), QColor(Qt::red));
    EXPECT_TRUE(isWhite(35, 6));
    EXPECT_TRUE(isWhite(34, 7));
}

class PainterTextTest : public ::testing::Test {
  protected:
    PainterTextTest() : image(200, 80, QImage::Format_RGB32) {
        image.fill(Qt::white);
        dc = MakeImageContext(image, 96);
    }
    // The bounding box of the pixels that are not white or background.
    QRect inkBox(QColor background) const {
        // Starts as a null rectangle, which takes over the first pixel united with it and grows
        // from there; with no ink at all it stays empty. Pixels blended at the edges of letters
        // count as ink.
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                QColor c = image.pixelColor(x, y);
                if (c != QColor(Qt::white) && c != background) box |= QRect(x, y, 1, 1);
            }
        return box;
    }
    QImage image;
    std::unique_ptr<DrawingContext> dc;
};

TEST_F(PainterTextTest, AlignedTextLiesInItsBoxAndOpaqueModePaintsTheBox) {
    dc->selectFont(Font{"Helv", -20});
    const TextMetrics tm = dc->textMetrics();
    const Size extent = dc->textExtent("HHH");
    EXPECT_EQ(tm.height, tm.ascent + tm.descent);
    EXPECT_EQ(extent.cy, tm.height);
    EXPECT_GT(extent.cx, 20);

    dc->setTextColor(kBlack);
    dc->setBkColor(kYellow);
    dc->setBkMode(BkMode::Opaque);
    // The point given to textOut is thus the middle of the text across and its baseline down,
    // which is what the expected box below is worked out from.
    dc->setTextAlign(text_align::kCenter | text_align::kBaseline);
    dc->textOut(Point{100, 40}, "HHH");
    dc.reset();

    const QRect box(100 - extent.cx / 2, 40 - tm.ascent, extent.cx, tm.height);
    EXPECT_EQ(image.pixelColor(box.topLeft()), QColor(Qt::yellow));
    EXPECT_EQ(image.pixelColor(box.bottomRight()), QColor(Qt::yellow));
    // QRect::right() is the last column inside the box, so right() + 1 and left() - 1 are the
    // first columns outside it, where the background must not reach.
    EXPECT_EQ(image.pixelColor(box.left() - 1, box.top()), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(box.right() + 1, box.bottom()), QColor(Qt::white));

    const QRect ink = inkBox(QColor(Qt::yellow));
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(box.contains(ink))
        << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
    // Capitals sit on the baseline and reach up most of the ascent.
    EXPECT_NEAR(ink.bottom(), 39, 1);
    EXPECT_LT(ink.top(), 40 - tm.ascent / 2);
}

TEST_F(PainterTextTest, PositiveHeightsAreCellHeights) {
    for (int cell : {12, 17, 30, 61}) {
        dc->selectFont(Font{"Roman", cell});
        EXPECT_NEAR(dc->textMetrics().height, cell, 1) << cell;
    }
    // A negative height asks for the em size instead of the cell. If the cell came out 36 pixels
    // high for an em of 30, the internal leading would have to be 6.
    dc->selectFont(Font{"Roman", -30});
    const TextMetrics em30 = dc->textMetrics();
    EXPECT_GT(em30.height, 30);  // the cell adds the internal leading to the em
    EXPECT_EQ(em30.internalLeading, em30.height - 30);
}

}  // namespace
}  // namespace korvane::platform::qt
