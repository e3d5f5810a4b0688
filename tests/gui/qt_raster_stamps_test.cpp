// Stamped drawing gives the pixels Qt gives: the same primitives drawn through the QPainter
// context with stamps and with everything left to QPainter make the same image, shape by
// shape and text by text, and for whole chart pages.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "drawing/graffont.h"
#include "drawing/makeobjs.h"
#include "platform/qt/qpainter_context.h"
#include "platform/qt/qt_prepared_fonts.h"
#include "platform/qt/qt_raster_stamps.h"
#include "platform/testing/test_platform.h"
#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "shell/columinf.h"
#include "shell/init.h"
#include "shell/lock.h"
#include "shell/paint.h"
#include "timescale/date.h"

namespace korvane {
namespace {

using platform::BkMode;
using platform::Brush;
using platform::BrushStyle;
using platform::Color;
using platform::DrawingContext;
using platform::Font;
using platform::kBlack;
using platform::kWhite;
using platform::Pen;
using platform::PenStyle;
using platform::Point;
using platform::Rect;

constexpr int kWidth = 400;
constexpr int kHeight = 300;

// Draws `scene` on an image twice, with stamps and without, and tells how many pixels differ.
int DifferingPixels(const std::function<void(DrawingContext&)>& scene, qreal pixelRatio = 1.0) {
    QImage stamped(kWidth, kHeight, QImage::Format_RGB32);
    QImage byQt(kWidth, kHeight, QImage::Format_RGB32);
    // Both images start from the same fill and get the same scene; only the stamp switch differs.
    // Each context is destroyed at the end of its round, so painting is finished before the pixels
    // are compared.
    for (QImage* image : {&stamped, &byQt}) {
        // A painter takes its scale from the image when it begins, so the ratio is set before the
        // context is made.
        image->setDevicePixelRatio(pixelRatio);
        image->fill(QColor(250, 245, 230));
        std::unique_ptr<DrawingContext> dc = platform::qt::MakeImageContext(*image, 96);
        // The cast to a reference throws when the context is of another type, so the comparison
        // cannot run with the switch left unset.
        dynamic_cast<platform::qt::QPainterContext&>(*dc).setStampsEnabled(image == &stamped);
        scene(*dc);
    }
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) differing += stamped.pixel(x, y) != byQt.pixel(x, y);
    return differing;
}

// Random primitives of the kinds a chart draws, all over the image and past its edges.
class RandomScene {
  public:
    // The same seed gives the same primitives, which the comparison rests on: DifferingPixels
    // calls its scene twice, so a RandomScene has to be created inside the function passed to it.
    // One kept outside would go on with other numbers for the second image.
    explicit RandomScene(unsigned seed) : rng_(seed) {}

    int pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(rng_); }
    Color colour() {
        static constexpr Color kPalette[] = {{0, 0, 0},     {255, 0, 0},     {0, 255, 0},
                                             {0, 0, 255},   {255, 255, 128}, {128, 128, 255},
                                             {255, 0, 128}, {255, 255, 255}};
        return kPalette[pick(0, 7)];
    }
    // Points reach 20 past each edge, x from -20 to 420 and y from -20 to 320. Braces evaluate
    // left to right, so x is picked before y; the arguments of a function call would have no fixed
    // order.
    Point point() { return Point{pick(-20, kWidth + 20), pick(-20, kHeight + 20)}; }
    // Of ten equally likely kinds, 0 to 2 are null, dotted and dashed, 3 to 6 solid and one wide,
    // and 7 to 9 solid and 2 to 4 wide.
    Pen pen() {
        const int kind = pick(0, 9);
        if (kind == 0) return Pen{PenStyle::Null, 1, kBlack};
        if (kind == 1) return Pen{PenStyle::Dot, 1, colour()};
        if (kind == 2) return Pen{PenStyle::Dash, 1, colour()};
        return Pen{PenStyle::Solid, kind < 7 ? 1 : pick(2, 4), colour()};
    }
    // One brush in six is hollow, one in six hatched with a random pattern, and the rest are
    // solid.
    Brush brush() {
        const int kind = pick(0, 5);
        if (kind == 0) return Brush{BrushStyle::Hollow, kWhite};
        if (kind == 1)
            return Brush{BrushStyle::Hatched, colour(),
                         static_cast<platform::HatchStyle>(pick(0, 5))};
        return Brush{BrushStyle::Solid, colour()};
    }

    void draw(DrawingContext& dc, int count) {
        static const char* const kTexts[] = {"1/2",  "12/31", "Task line 7", "Wolf fifty",
                                             "AAAA", "T0",    "Mj",          "x"};
        for (int i = 0; i < count; ++i) {
            dc.selectPen(pen());
            dc.selectBrush(brush());
            dc.setBkMode(pick(0, 1) ? BkMode::Opaque : BkMode::Transparent);
            dc.setBkColor(colour());
            const Point at = point();
            const int w = pick(1, 60);
            const int h = pick(1, 40);
            switch (pick(0, 5)) {
                case 0: {
                    dc.moveTo(at);
                    // Half of the lines are horizontal, up to 300 long either way; the others go
                    // up to 50 in each direction.
                    const bool straight = pick(0, 1) != 0;
                    const int dx = pick(-300, 300);
                    dc.lineTo(Point{at.x + (straight ? dx : pick(-50, 50)),
                                    at.y + (straight ? 0 : pick(-50, 50))});
                    break;
                }
                case 1: {
                    std::vector<Point> points;
                    for (int k = pick(2, 12); k > 0; --k)
                        points.push_back(Point{at.x + pick(-25, 25), at.y + pick(-25, 25)});
                    dc.polygon(points);
                    break;
                }
                case 2:
                    // One rectangle in five, when the pick is 0, is five times as wide: up to 300
                    // instead of 60.
                    dc.rectangle(Rect{at.x, at.y, at.x + w * (pick(0, 4) ? 1 : 5), at.y + h});
                    break;
                case 3:
                    dc.ellipse(Rect{at.x, at.y, at.x + w, at.y + h});
                    break;
                case 4:
                    dc.fillRect(Rect{at.x, at.y, at.x + w, at.y + h}, brush());
                    break;
                case 5: {
                    // Two faces, heights 10 to 30, half bold, a quarter italic and a sixth with
                    // the last flag set, so a scene asks for many different fonts.
                    Font font{pick(0, 1) ? "Roman" : "Helv",
                              pick(10, 30),
                              0,
                              pick(0, 1) ? platform::kFontWeightBold : platform::kFontWeightNormal,
                              pick(0, 3) == 0,
                              pick(0, 5) == 0};
                    dc.selectFont(font);
                    dc.setTextColor(colour());
                    dc.setTextAlign(pick(0, 1) ? platform::text_align::kLeft
                                               : platform::text_align::kCenter |
                                                     platform::text_align::kBottom);
                    dc.textOut(at, kTexts[pick(0, 7)]);
                    break;
                }
            }
        }
    }

  private:
    std::mt19937 rng_;
};

TEST(RasterStampsTest, RandomShapesAndTextsComeOutAsQtDrawsThem) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        EXPECT_EQ(DifferingPixels([seed](DrawingContext& dc) {
                      RandomScene scene(seed);
                      // The same scene twice: stamps made the first time are used the second.
                      for (int pass = 0; pass < 2; ++pass) {
                          RandomScene again(seed);
                          again.draw(dc, 300);
                      }
                      // scene has not drawn yet, so with the same seed it repeats the primitives
                      // of both passes, now over their result.
                      scene.draw(dc, 300);
                  }),
                  0)
            << "seed " << seed;
    }
}

TEST(RasterStampsTest, ClipsScrollingAndInvertingOperationsComeOutAsQtDrawsThem) {
    EXPECT_EQ(DifferingPixels([](DrawingContext& dc) {
                  // One generator runs through the stages, so each draws other primitives under
                  // its own clip, origin and raster operation.
                  RandomScene scene(11);
                  dc.setClipRect(Rect{37, 21, 310, 240});
                  scene.draw(dc, 200);
                  dc.setWindowOrigin(Point{13, -7});
                  scene.draw(dc, 200);
                  // NotXorPen combines the pen with the pixels already there, so a shape copied in
                  // ready-made colours would come out different.
                  dc.setRop2(platform::RasterOp::NotXorPen);
                  scene.draw(dc, 100);
                  dc.setRop2(platform::RasterOp::CopyPen);
                  dc.setClipRect(std::nullopt);
                  scene.draw(dc, 200);
              }),
              0);
}

TEST(RasterStampsTest, HighDensityImagesComeOutAsQtDrawsThem) {
    // Two image pixels to a pixel of the drawing: Qt scales, so nothing is stamped.
    EXPECT_EQ(DifferingPixels([](DrawingContext& dc) { RandomScene(21).draw(dc, 300); }, 2.0), 0);
}

TEST(RasterStampsTest, OverlappingGlyphsBlendAsQtBlendsThem) {
    // Italic and tightly set faces put a glyph's edge over its neighbour's.
    EXPECT_EQ(DifferingPixels([](DrawingContext& dc) {
                  int y = 30;
                  for (int height : {11, 16, 24, 37}) {
                      for (bool italic : {false, true}) {
                          dc.selectFont(
                              Font{"Roman", height, 0, platform::kFontWeightBold, italic, false});
                          // The red value also sets the x position: black and blue, both with red
                          // 0, start at 10 and so lie over each other, while the colour between
                          // them starts at 210. The blue glyphs thus blend with black ones, not
                          // just with the plain background.
                          for (Color c : {kBlack, Color{200, 30, 90}, Color{0, 0, 255}}) {
                              dc.setTextColor(c);
                              dc.textOut(Point{10 + c.r, y}, "fifty Wolves AVAW");
                          }
                          y += height;
                      }
                  }
              }),
              0);
}

TEST(RasterStampsTest, PlainTextIsStampedOnImages) {
    // Gray antialiasing, as on the offscreen platform and in images: the glyphs' coverage
    // blended by the stamp is what Qt draws, so text is stamped rather than handed to Qt.
    QImage image(10, 10, QImage::Format_RGB32);
    for (int height : {12, 16, 24}) {
        const auto font = platform::qt::PrepareFont(Font{"Roman", height}, 96, &image);
        const platform::qt::PreparedText* text = font->text("12/31 Task");
        ASSERT_NE(text, nullptr);
        ASSERT_TRUE(text->shaped);
        const platform::qt::TextStamp stamp = platform::qt::MakeTextStamp(text->runs);
        // An empty stamp would make the match below say nothing.
        EXPECT_FALSE(stamp.glyphs.empty());
        EXPECT_TRUE(platform::qt::TextStampMatchesQt(stamp, text->runs)) << height;
    }
}

TEST(RasterStampsTest, ShapesAreCheckedOnceAgainstQtAndTheSettingTurnsEveryShortcutOff) {
    EXPECT_TRUE(platform::qt::ShapeStampsMatchQt());
    QImage image(20, 20, QImage::Format_RGB32);
    // The setting is changed before each context is made, and both of its switches have to follow.
    // Going from false to true leaves stamping allowed for tests that run later in the same
    // process.
    for (bool allowed : {false, true}) {
        platform::qt::SetStampsAllowed(allowed);
        std::unique_ptr<DrawingContext> dc = platform::qt::MakeImageContext(image, 96);
        const auto& qdc = dynamic_cast<const platform::qt::QPainterContext&>(*dc);
        EXPECT_EQ(qdc.stampsEnabled(), allowed);
        EXPECT_EQ(qdc.preparedGlyphsEnabled(), allowed);
    }
}

// A chart page as the main window paints it: every shape type with its marks and letters,
// hatched fills, every connector type, task links, symbol texts, hollow late symbols and a
// background colour.
class StampedPageTest : public ::testing::Test {
  protected:
    // initvars runs first and the settings come after it, so that they replace its values. The
    // font lists are built for both devices, and hdctyp ends on the screen, the device the pages
    // are painted for.
    StampedPageTest() {
        initvars(app);
        app.view.bNewSession = 0;
        tp.window.client = {kPageWidth, kPageHeight};
        ChartFormat& f = app.format;
        f.Lines_Per_Page = kLines;
        f.bHorzGraph = 1;
        f.bHorzDesc = 1;
        f.bSymDateSens = 1;
        f.bConnDateSens = 1;
        f.Background_Color = 8;
        f.Desc_Under = 1;
        // Different divisors give the tools different mixes of mark, fill and letter: tool 9 has
        // mark 0, pattern 1 and the letter J, tool 10 has mark 1, pattern 2 and a blank.
        for (int k = 0; k < kSymbolTools; ++k) {
            const auto i = static_cast<std::size_t>(k);
            f.Tool_Sym_Mark[i] = static_cast<std::int16_t>(k % 9);
            f.Tool_Sym_FillPatt[i] = static_cast<std::int16_t>(k % 8);
            f.Tool_Sym_MarkLet[i] = k % 3 == 0 ? static_cast<char>('A' + k) : ' ';
        }
        for (int k = 0; k < kConnectorTools; ++k) {
            const auto i = static_cast<std::size_t>(k);
            f.Tool_Conn_FillPatt[i] = static_cast<std::int16_t>(k % 6);
            f.Tool_Conn_LinePatt[i] = static_cast<std::int16_t>(k % 4);
        }
        BuildStores();
        app.device.hdctyp = kOutScreen;
        FontList(app);
        app.device.hdctyp = kOutPrinter;
        FontList(app);
        app.device.hdctyp = kOutScreen;
        MakeScreenPens(app);
    }

    // The page painted with or without stamps over `update`, the symbols styled by `shapes`
    // (the 37 shape types 16 at a time).
    QImage Page(bool stamps, int shapes, platform::Rect update) {
        // The third round, shapes 2, starts at type 32: tool 4 gets 36 and tool 5 wraps to 0, so
        // three rounds of 16 tools reach all 37 types.
        for (int k = 0; k < kSymbolTools; ++k)
            app.format.Tool_Sym_Type[static_cast<std::size_t>(k)] =
                static_cast<std::int16_t>((k + 16 * shapes) % 37);
        // The same with steps of 10 over 23 types: in the third round tool 2 gets 22 and tool 3
        // wraps to 0.
        for (int k = 0; k < kConnectorTools; ++k)
            app.format.Tool_Conn_Type[static_cast<std::size_t>(k)] =
                static_cast<std::int16_t>((k + 10 * shapes) % 23);
        QImage image(kPageWidth, kPageHeight, QImage::Format_RGB32);
        // A new QImage has uninitialised pixels, so without the fill the parts outside `update`
        // could differ by chance.
        image.fill(Qt::white);
        std::unique_ptr<DrawingContext> dc = platform::qt::MakeImageContext(image, 96);
        dynamic_cast<platform::qt::QPainterContext&>(*dc).setStampsEnabled(stamps);
        PaintMainWindow(app, *dc, update);
        return image;
    }

    static constexpr int kPageWidth = 1056;
    static constexpr int kPageHeight = 816;
    static constexpr std::int16_t kLines = 12;
    platform::testing::TestPlatform tp;
    AppState app{tp.services};

  private:
    void BuildStores() {
        ChartStores& st = app.stores;
        st.TaskData.assign(kLines, LineRec{});
        // -1 marks a slot without a symbol; AddSymbol puts indexes into SymData in its place.
        st.SymPtr.assign(static_cast<std::size_t>(kLines) * kSlotsPerLine, -1);
        // These hold the index of the last line, 11, not the count of 12.
        st.Memory_Lines = st.Num_Lines = kLines - 1;
        LockTaskData(app);
        for (int line = 0; line < kLines; ++line) {
            PutColumnInfo(app, 1, line, line % 5 == 2 ? "Ab" : "Task line " + std::to_string(line));
            if (line % 4 == 1) {
                Line(st, line).offset_type = 1;
                Line(st, line).offset_days = 40;
            }
            for (int slot = 0; slot < kSymbols; ++slot) AddSymbol(line, slot);
        }
        // Forty symbols on each of 12 lines make 480, so LastSym ends up as 479.
        st.LastSym = static_cast<std::int32_t>(st.SymData.size()) - 1;
        UnlockTaskData(app);
    }

    void AddSymbol(int line, int slot) {
        ChartStores& st = app.stores;
        SymRec sym;
        sym.Sym_Type = static_cast<std::int16_t>((slot + line) % kSymbolTools);
        WorkDate date;
        // The dates are evenly spread: each slot is 360 / 40 = 9 days after the one before, so
        // slot 0 gives 1 x 24 + 12 = 36, slot 1 gives 252 and slot 39 gives 8460.
        ReverDate3(app.calendar, (1 + slot * 360 / kSymbols) * 24 + 12, date);
        sym.Sym_Date = DateRec{date.month, date.day, date.year, 0};
        sym.Date_Disp = static_cast<std::int16_t>((slot + line) % 4);
        sym.Date_Just = static_cast<std::int16_t>(slot % 3);
        sym.Text_Disp = static_cast<std::int16_t>((slot * 7 + line) % 4);
        sym.Sym_Hour = static_cast<std::int16_t>(slot % 24);
        SymLinkRec link;
        // Each symbol is joined to the next on its line; the last, slot 39, has none after it and
        // keeps the defaults of SymLinkRec.
        if (slot + 1 < kSymbols) {
            link.Conn1_To = static_cast<std::int16_t>(slot + 1);
            link.Conn1_Type = static_cast<std::int16_t>((slot + line) % kConnectorTools);
        }
        if (slot % 5 == 0 && line + 2 < kLines) {
            link.Link1_Line = static_cast<std::int16_t>(line + 2);
            link.Link1_Sym = static_cast<std::int16_t>(slot);
            link.Link1_Type = static_cast<std::int16_t>(slot % 4);
        }
        // Both vectors grow together, so one index s serves SymData and SymData2.
        st.SymData.push_back(sym);
        st.SymData2.push_back(link);
        const auto s = static_cast<std::int32_t>(st.SymData.size() - 1);
        SymbolSlot(st, line, slot) = s;
        // Slots are added in rising order, so this ends at the highest one, 39.
        Line(st, line).last_sym = static_cast<std::int16_t>(slot);
        // Comes after the push_back calls, as s must already name a stored symbol.
        if (slot % 3 == 0) PutSymText(app, s, "T" + std::to_string(slot));
    }

    static constexpr int kSymbols = 40;
};

TEST_F(StampedPageTest, PagesComeOutAsQtDrawsThem) {
    const platform::Rect whole{0, 0, kPageWidth, kPageHeight};
    for (int shapes = 0; shapes < 3; ++shapes) {
        const QImage byQt = Page(false, shapes, whole);
        EXPECT_TRUE(Page(true, shapes, whole) == byQt) << "shapes " << shapes;
        // A repaint of part of the window.
        EXPECT_TRUE(Page(true, shapes, platform::Rect{250, 180, 640, 470}) ==
                    Page(false, shapes, platform::Rect{250, 180, 640, 470}))
            << "shapes " << shapes;
    }
}

}  // namespace
}  // namespace korvane
