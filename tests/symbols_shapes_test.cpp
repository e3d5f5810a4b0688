// Symbol shapes drawn by ShowSym: the geometry of every shape type and mark, the letter, the
// pens and brushes of the style's colours and fill pattern, the hollow state, the corrections
// of colours for the output, the symbol size on devices of unequal resolution, and the
// scaling of dialog samples.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "drawing/showsym.h"
#include "symbols_fixture.h"
#include "timescale/getxy.h"

namespace korvane::symbols_test {
namespace {

using platform::BkMode;
using platform::testing::TextOp;

// Checks what ShowSym draws for a symbol look by comparing recorded primitives with tables of
// expected parts. The tables give points in symbol units around (0, 0) and name pens and brushes
// by role letters; Expected shifts the points to the centre and looks the roles up in the drawing
// objects, while Draw clears the recorder, runs ShowSym and returns its primitives. The comparison
// is exact, including the order of primitives and of their points, and works without scaling
// because the fixture's device units equal the logical units. Tests that change the device, symbol
// size or dialog flag state their expected numbers separately.
constexpr int kX = 5000;  // the symbol's centre, logical = device units
constexpr int kY = 5000;

// The three colours differ from one another and from the cyan background, so a pen or brush taken
// from the wrong role fails the comparison.
constexpr int kFill = 2;        // red
constexpr int kOutline = 6;     // blue
constexpr int kMarkColour = 4;  // green

// Expected parts in symbol units, with the pen and brush by role: pens 'o' outline, 't' thick
// in the fill colour, 'd' dotted in the fill colour, 'w' white, 'm' mark, 'M' thick in the
// mark colour; brushes 'f' fill, 'w' white, '-' none.
struct Part {
    PrimKind kind;
    std::vector<Point> pts;
    char pen = 'o';
    char brush = 'f';
};

// The points must be listed in drawing order: the same polygon begun at another corner compares as
// different.
Part P(std::vector<Point> pts, char brush = 'f', char pen = 'o') {
    return Part{PrimKind::Polygon, std::move(pts), pen, brush};
}
// The arguments are half extents: R(100, 40) has the corners (-100, -40) and (100, 40), so it is
// 200 wide and 80 high.
Part R(int w, int h, char brush = 'f', char pen = 'o') {
    return Part{PrimKind::Rect, {{-w, -h}, {w, h}}, pen, brush};
}
Part E(int w, int h, char brush = 'f', char pen = 'o') {
    return Part{PrimKind::Ellipse, {{-w, -h}, {w, h}}, pen, brush};
}
// A chain of lines, one part per segment.
std::vector<Part> L(std::vector<Point> pts, char pen = 'o') {
    std::vector<Part> out;
    // Starting at 1 pairs each point with the one before it: four points give three lines, and
    // fewer than two points give none. A chain closes only if its first point is repeated at the
    // end.
    for (std::size_t i = 1; i < pts.size(); ++i)
        out.push_back(Part{PrimKind::Line, {pts[i - 1], pts[i]}, pen, '-'});
    return out;
}

using Parts = std::vector<Part>;

Parts operator+(Parts a, const Parts& b) {
    // Appending keeps the drawing order, with the left operand's parts drawn first.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<Point> kDiamond = {{-100, 0}, {0, -100}, {100, 0}, {0, 100}};
// The tips stop at 70, which leaves room for the arrow heads of the target shapes between 80 and
// 100.
const std::vector<Point> kSmallDiamond = {{-70, 0}, {0, -70}, {70, 0}, {0, 70}};
const Parts kCross = L({{-100, -100}, {100, 100}}) + L({{-100, 100}, {100, -100}});
const Parts kBoldCross = L({{-100, -100}, {100, 100}}, 't') + L({{-100, 100}, {100, -100}}, 't');
Parts Asterisk(char pen) {
    // The direction of a line counts as well, so the vertical stroke has to run from y = 100 up to
    // y = -100.
    return L({{-100, 0}, {100, 0}}, pen) + L({{0, 100}, {0, -100}}, pen) +
           L({{100, 100}, {-100, -100}}, pen) + L({{-100, 100}, {100, -100}}, pen);
}
Parts ArrowHeads() {
    // Four open heads pointing left, down, right and up, two lines apiece. They use the thick
    // fill-colour pen, whatever pen outlines the diamond between them.
    return L({{-80, 20}, {-100, 0}, {-80, -20}}, 't') + L({{-20, 80}, {0, 100}, {20, 80}}, 't') +
           L({{80, 20}, {100, 0}, {80, -20}}, 't') + L({{20, -80}, {0, -100}, {-20, -80}}, 't');
}
// Device y grows downwards, so the tip at (0, 100) is the bottom of the triangle.
const std::vector<Point> kTriangleDown = {{-100, -100}, {0, 100}, {100, -100}};
const std::vector<Point> kTriangleUp = {{0, -100}, {-100, 100}, {100, 100}};

// Every shape type, and the types that draw as another or as nothing.
const std::map<int, Parts>& ShapeTable() {
    // The table is built on the first call and then shared by reference. Order within an entry is
    // drawing order: in type 19 the second triangle's fill covers part of the first one's outline,
    // and the line chains after it draw both outlines again. The last entries sample the edges of
    // the ranges that fall back to type 0 or draw nothing.
    static const std::map<int, Parts> table = {
        {0, {P(kTriangleDown)}},
        {1, {P(kTriangleUp)}},
        {2, {P(kDiamond)}},
        {3, {E(100, 100)}},
        {4,
         {P({{0, -100},
             {-21, -31},
             {-95, -31},
             {-35, 10},
             {-55, 80},
             {0, 38},
             {55, 80},
             {35, 10},
             {95, -31},
             {21, -31}})}},
        {5, {R(100, 100)}},
        {6, kCross},
        {7, kBoldCross},
        {8,
         {P({{100, -20},
             {20, -20},
             {20, -100},
             {-20, -100},
             {-20, -20},
             {-100, -20},
             {-100, 20},
             {-20, 20},
             {-20, 100},
             {20, 100},
             {20, 20},
             {100, 20}})}},
        {9,
         {P({{95, -60},
             {-30, 40},
             {-35, 5},
             {-70, -20},
             {-90, 0},
             {-52, 33},
             {-50, 90},
             {95, -15}})}},
        {10, {P({{-20, -60}, {-100, 0}, {-20, 60}, {-20, 30}, {100, 30}, {100, -30}, {-20, -30}})}},
        {11, {P({{-40, 0}, {-80, 0}, {0, -100}, {80, 0}, {40, 0}, {40, 100}, {-40, 100}})}},
        {12, {P({{40, 0}, {80, 0}, {0, 100}, {-80, 0}, {-40, 0}, {-40, -100}, {40, -100}})}},
        {13, {P({{20, -60}, {100, 0}, {20, 60}, {20, 30}, {-100, 30}, {-100, -30}, {20, -30}})}},
        {14, {R(100, 40)}},
        {15,
         Parts{R(100, 100, 'w')} + L({{100, 100}, {-100, -100}}) + L({{-100, 100}, {100, -100}})},
        {16, {R(20, 100)}},
        {17, {R(20, 50)}},
        {18,
         {R(70, 70, 'w'),
          P({{90, -90}, {-10, -10}, {-20, -50}, {-42, -21}, {-22, 40}, {100, -45}})}},
        {19, Parts{P(kTriangleUp, 'w'), P(kTriangleDown, 'w')} +
                 L({{0, -100}, {-100, 100}, {100, 100}, {0, -100}}) +
                 L({{-100, -100}, {0, 100}, {100, -100}, {-100, -100}})},
        {20, Parts{P(kDiamond)} + L({{0, 100}, {0, -100}}) + L({{-100, 0}, {100, 0}})},
        {21, {P({{100, -70}, {-100, 70}, {-100, -70}, {100, 70}})}},
        {22, Asterisk('o')},
        {23, Asterisk('t')},
        {24, Parts{R(100, 100, 'w', 'w')} + L({{30, -80}, {-70, -50}, {30, -20}, {30, -80}}) +
                 L({{30, -20}, {30, 80}})},
        {25, L({{0, -100}, {0, 100}})},
        {26, L({{0, -40}, {0, 40}})},
        {27, {}},
        {28, {P(kDiamond, 'f', 'd')}},
        {29, Parts{P(kSmallDiamond, 'f', 'd')} + ArrowHeads()},
        {30, Parts{P(kSmallDiamond, 'f', 'o')} + ArrowHeads()},
        {31, {E(60, 100)}},
        {32, {}},
        {33, {E(80, 100)}},
        {34, {E(100, 80)}},
        {35, {P({{0, -100}, {0, 100}, {100, 100}})}},
        {36, {P({{0, -100}, {-100, 100}, {0, 100}})}},
        // Types 41-59 are drawn as type 0; 37-40, 60 and above, and negative types not at all.
        {41, {P(kTriangleDown)}},
        {59, {P(kTriangleDown)}},
        {37, {}},
        {40, {}},
        {60, {}},
        {-1, {}},
    };
    return table;
}

class ShowSymTest : public ChartDrawingTest {
  protected:
    ShowSymTest() {
        // A cyan background tells the chart's "white" brush (the background) from white.
        app.format.Background_Color = 5;
        // The base fixture has already made its objects with the former background, so they must
        // be made again for the brush to turn cyan. EXPECT is used because a fatal ASSERT cannot
        // stand in a constructor.
        EXPECT_EQ(MakeObjects(app), 1);
    }

    SymbolLook Look(int type, int mark = 0, int fillPatt = 0, char letter = ' ') const {
        // The braces fill the fields by position: type, fill colour, mark, outline colour, mark
        // colour, pattern, letter. Changing the order of the SymbolLook fields would silently mix
        // these up.
        return SymbolLook{static_cast<std::int16_t>(type),
                          kFill,
                          static_cast<std::int16_t>(mark),
                          kOutline,
                          kMarkColour,
                          static_cast<std::int16_t>(fillPatt),
                          letter};
    }

    std::vector<Prim> Draw(const SymbolLook& look, bool after = false) {
        // Without the clear, primitives of an earlier call would be compared too. Texts are
        // dropped by Prims, so letter tests read the recorder directly.
        rc.clear();
        ShowSym(app, rc, kX, kY, after, look);
        return Prims(rc);
    }

    Pen PenOf(char role) const {
        switch (role) {
            case 't':
                return ThickPen(kFill);
            case 'd':
                return DottedPen(kFill);
            case 'w':
                return *app.objects.hWhitePenG;
            case 'm':
                return ColorPen(kMarkColour);
            case 'M':
                return ThickPen(kMarkColour);
            default:
                // Besides 'o', an unknown role letter also ends up here and gets the outline pen.
                return ColorPen(kOutline);
        }
    }

    Brush BrushOf(char role) const {
        if (role == 'f') return ColorBrush(kFill);
        // The role 'w' means the chart's background brush, which is cyan in this fixture and not
        // white.
        if (role == 'w') return *app.objects.hBackgroundBrushG;
        // Lines have no brush, and Prims stores this same default value for them, so the role '-'
        // compares equal.
        return Brush{};
    }

    // The expected primitives of parts around the symbol's centre.
    std::vector<Prim> Expected(const Parts& parts) const {
        std::vector<Prim> out;
        for (const Part& part : parts) {
            Prim p{part.kind, {}, PenOf(part.pen), BrushOf(part.brush)};
            // The shift is the whole conversion: (-100, 0) becomes (4900, 5000). Scaled symbols
            // need their parts given at the final size.
            for (Point q : part.pts) p.points.push_back(Point{kX + q.x, kY + q.y});
            out.push_back(p);
        }
        return out;
    }
};

TEST_F(ShowSymTest, EveryShapeTypeDrawsItsGeometryWithItsPensAndBrushes) {
    for (const auto& [type, parts] : ShapeTable()) {
        SCOPED_TRACE(::testing::Message() << "shape type " << type);
        EXPECT_EQ(Draw(Look(type)), Expected(parts));
    }
}

TEST_F(ShowSymTest, TargetsDifferOnlyInTheOutlineOfTheirDiamond) {
    const std::vector<Prim> dotted = Draw(Look(29));
    const std::vector<Prim> solid = Draw(Look(30));
    ASSERT_EQ(dotted.size(), solid.size());
    EXPECT_EQ(dotted[0].pen, DottedPen(kFill));
    EXPECT_EQ(solid[0].pen, ColorPen(kOutline));
    // The loop starts at 1 because the diamond comes first; the eight lines of the arrow heads
    // must be identical.
    for (std::size_t i = 1; i < dotted.size(); ++i) EXPECT_EQ(dotted[i], solid[i]);
}

TEST_F(ShowSymTest, MarksAreDrawnInTheMarkColourAroundAnEmptyShape) {
    // Shape type 27 draws nothing, so what is recorded belongs to the mark alone. Mark 7 is the
    // stroke of mark 5 drawn twice, 20 units left and 80 units right of it. Marks 3, 4 and 8 are
    // closed chains of lines and so leave the shape visible inside.
    const std::map<int, Parts> marks = {
        {0, {}},
        {1, L({{-80, -130}, {80, 130}}, 'm')},
        {2, {E(150, 150, 'w', 'm')}},
        {3, L({{-120, -120}, {-120, 120}, {120, 120}, {120, -120}, {-120, -120}}, 'm')},
        {4, L({{-145, -145}, {145, -145}, {0, 145}, {-145, -145}}, 'm')},
        {5, L({{-80, -130}, {80, 130}}, 'M')},
        {6, L({{80, -130}, {-80, 130}}, 'M')},
        {7, L({{-100, -130}, {60, 130}}, 'M') + L({{0, -130}, {160, 130}}, 'M')},
        {8, L({{-145, 145}, {145, 145}, {0, -145}, {-145, 145}}, 'm')},
        {9, {}},
        {-1, {}},
    };
    for (const auto& [mark, parts] : marks) {
        SCOPED_TRACE(::testing::Message() << "mark " << mark);
        EXPECT_EQ(Draw(Look(27, mark)), Expected(parts));
    }
}

TEST_F(ShowSymTest, TheCircleMarkStandsBehindTheShapeAndOtherMarksOverIt) {
    // The circle is filled and reaches 150 units out, so drawn later it would hide the square,
    // which reaches 100.
    EXPECT_EQ(Draw(Look(5, 2)), Expected({E(150, 150, 'w', 'm'), R(100, 100)}));
    EXPECT_EQ(Draw(Look(5, 1)), Expected(Parts{R(100, 100)} + L({{-80, -130}, {80, 130}}, 'm')));
}

TEST_F(ShowSymTest, ALetterIsCentredWithItsBottomNinetyUnitsBelowTheCentre) {
    rc.clear();
    ShowSym(app, rc, kX, kY, false, Look(5, 1, 0, 'A'));
    const auto& all = rc.all();
    // The count has to hold before the three entries are indexed.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_TRUE(std::holds_alternative<platform::testing::RectOp>(all[0]));
    ASSERT_TRUE(std::holds_alternative<TextOp>(all[1]));  // between the shape and the mark
    EXPECT_TRUE(std::holds_alternative<platform::testing::LineOp>(all[2]));
    const TextOp& letter = std::get<TextOp>(all[1]);
    EXPECT_EQ(letter.text, "A");
    // The anchor is the middle of the text's bottom edge, so the recorded point is (5000, 5090)
    // whatever the size of the letter.
    EXPECT_EQ(letter.pos, (Point{kX, kY + 90}));
    EXPECT_EQ(letter.align, platform::text_align::kCenter | platform::text_align::kBottom);
    EXPECT_EQ(letter.bkMode, BkMode::Transparent);
    EXPECT_EQ(letter.font, *app.objects.hSymMarkFont);
}

TEST_F(ShowSymTest, ASpaceOrAControlCodeAsLetterDrawsNoText) {
    // The codes tried are the space itself, the one just below it and zero; the square must still
    // be drawn for them.
    for (char letter : {' ', '\x1f', '\0'}) {
        rc.clear();
        ShowSym(app, rc, kX, kY, false, Look(5, 0, 0, letter));
        EXPECT_TRUE(rc.texts().empty()) << int{letter};
        EXPECT_EQ(Prims(rc).size(), 1u);
    }
}

TEST_F(ShowSymTest, FillPatternsPickSolidHatchedOrWhiteBrushes) {
    struct Case {
        int patt;
        Brush brush;
    };
    // Hatched brushes carry the look's fill colour, red here. Codes that name no pattern fall back
    // to the solid fill instead of leaving the shape empty.
    const Case cases[] = {
        {0, ColorBrush(kFill)},
        {1, Brush{BrushStyle::Hatched, kRed, HatchStyle::Horizontal}},
        {2, Brush{BrushStyle::Hatched, kRed, HatchStyle::Vertical}},
        {3, Brush{BrushStyle::Hatched, kRed, HatchStyle::FDiagonal}},
        {6, Brush{BrushStyle::Hatched, kRed, HatchStyle::DiagCross}},
        {7, Brush{BrushStyle::Solid, kWhite}},  // white even on the cyan background
        {8, ColorBrush(kFill)},                 // codes 8-12 fill solid
        {12, ColorBrush(kFill)},
        {13, ColorBrush(kFill)},  // out of range: as 0
        {-1, ColorBrush(kFill)},
    };
    for (const Case& c : cases) {
        const std::vector<Prim> prims = Draw(Look(0, 0, c.patt));
        ASSERT_EQ(prims.size(), 1u);
        EXPECT_EQ(prims[0].brush, c.brush) << "pattern " << c.patt;
    }
}

TEST_F(ShowSymTest, ColoursOutsideThePaletteDrawBlack) {
    SymbolLook look = Look(0, 1);
    look.fillColor = 14;
    look.outColor = 99;
    look.markColor = -3;
    const std::vector<Prim> prims = Draw(look);
    ASSERT_EQ(prims.size(), 2u);
    // The triangle shows the fill and outline colours and the mark line the third, so the three
    // fallbacks are checked separately.
    EXPECT_EQ(prims[0].brush, ColorBrush(kBlackIndex));
    EXPECT_EQ(prims[0].pen, ColorPen(kBlackIndex));
    EXPECT_EQ(prims[1].pen, ColorPen(kBlackIndex));
}

TEST_F(ShowSymTest, ASymbolAfterTheCurrentDateIsHollowOnlyWhenDateSensitive) {
    // Pattern 7 fills white, which differs from the cyan background. That separates the ordinary
    // fill from the hollow state, which a white background would make look alike.
    const SymbolLook look = Look(0, 1, 7);
    EXPECT_EQ(Draw(look, true)[0].brush, (Brush{BrushStyle::Solid, kWhite}));  // not sensitive

    app.format.bSymDateSens = 1;
    const std::vector<Prim> hollow = Draw(look, true);
    ASSERT_EQ(hollow.size(), 2u);
    EXPECT_EQ(hollow[0].brush, *app.objects.hBackgroundBrushG);
    EXPECT_EQ(hollow[0].pen, ColorPen(kOutline));     // keeps its outline
    EXPECT_EQ(hollow[1].pen, ColorPen(kMarkColour));  // and its mark
    // Sensitivity alone changes nothing: a symbol not after the current date keeps its own fill.
    EXPECT_EQ(Draw(look, false)[0].brush, (Brush{BrushStyle::Solid, kWhite}));
}

TEST_F(ShowSymTest, TheWhiteBrushFollowsTheOutput) {
    // Chart on a colour screen: the background.
    EXPECT_EQ(Draw(Look(15))[0].brush, (Brush{BrushStyle::Solid, kCyan}));
    // Chart on a two-colour device: plain white, unless printing in grey scale.
    app.device.Num_Colors = 2;
    EXPECT_EQ(Draw(Look(15))[0].brush, (Brush{BrushStyle::Solid, kWhite}));
    app.format.bGrayScale = 1;
    EXPECT_EQ(Draw(Look(15))[0].brush, (Brush{BrushStyle::Solid, kCyan}));
    // Dialog samples: the fixed white brush and pen, and a black dotted pen.
    app.device.bDialog = 1;
    EXPECT_EQ(Draw(Look(15))[0].brush, app.objects.hWhiteBrushD);
    EXPECT_EQ(Draw(Look(24))[0].pen, app.objects.hWhitePenD);
    EXPECT_EQ(Draw(Look(28))[0].pen, DottedPen(kBlackIndex));
}

class MonochromePrintingTest : public ShowSymTest {
  protected:
    void UsePrinter(int colours) {
        // The device fields must be set before the font list and the objects are made again, since
        // both are built for the current device.
        app.device.hdctyp = kOutPrinter;
        app.device.Dev_Type = 2;
        app.device.Num_Colors = static_cast<std::int16_t>(colours);
        FontList(app);
        ASSERT_EQ(MakeObjects(app), 1);
    }

    Prim DrawTriangle(int fill) {
        SymbolLook look = Look(0);
        look.fillColor = static_cast<std::int16_t>(fill);
        look.outColor = 6;
        const std::vector<Prim> prims = Draw(look);
        // A function that returns a value cannot use ASSERT, so a wrong count is reported here and
        // an empty Prim prevents an access past the end.
        EXPECT_EQ(prims.size(), 1u);
        return prims.empty() ? Prim{} : prims[0];
    }
};

TEST_F(MonochromePrintingTest, ColouredSymbolsPrintBlackAndWhiteOnesStayWhite) {
    UsePrinter(2);
    // Palette index 3 is yellow and the outline is blue; both turn black on two colours. Index 0
    // stays white, or white shapes would print as black blocks.
    const Prim yellow = DrawTriangle(3);
    EXPECT_EQ(yellow.brush.color, kBlack);
    EXPECT_EQ(yellow.pen.color, kBlack);
    EXPECT_EQ(DrawTriangle(0).brush.color, kWhite);
}

TEST_F(MonochromePrintingTest, ColourPrintersAndGreyScaleKeepTheColours) {
    UsePrinter(256);
    EXPECT_EQ(DrawTriangle(3).brush.color, kYellow);
    UsePrinter(2);
    // The flag is set after the objects are made and still takes effect, with the same two-colour
    // printer as in the black-and-white case.
    app.format.bGrayScale = 1;
    EXPECT_EQ(DrawTriangle(3).brush.color, kYellow);
    EXPECT_EQ(DrawTriangle(3).pen.color, kBlue);
}

TEST_F(ShowSymTest, DoubleSymbolSizeDoublesTheSquare) {
    app.format.Sym_Size = 2.0;
    Relayout();
    // The half extent of 100 is doubled, so the corners lie at 4800 and 5200 on both axes.
    EXPECT_EQ(Draw(Look(5)), Expected({R(200, 200)}));
}

TEST_F(ShowSymTest, OnUnequalPixelsASquareStaysSquareOnPaper) {
    app.device.device_pixinch_x = 300.0;
    app.device.device_pixinch_y = 600.0;
    // No new layout is needed: the correction for unequal resolution is applied while drawing. The
    // square's 200 units become 200 pixels on the finer axis and 200 * 300 / 600 = 100 on the
    // coarser one.
    const std::vector<Prim> prims = Draw(Look(5));
    ASSERT_EQ(prims.size(), 1u);
    const int width = prims[0].points[1].x - prims[0].points[0].x;
    const int height = prims[0].points[1].y - prims[0].points[0].y;
    EXPECT_EQ(width, 100);   // 1/3 inch across at 300 pixels per inch
    EXPECT_EQ(height, 200);  // 1/3 inch down at 600
}

TEST_F(ShowSymTest, DialogSamplesArePixelsScaledBy666Per10000) {
    app.device.bDialog = 1;
    rc.clear();
    ShowSym(app, rc, 30, 40, false, Look(5, 0, 0, 'B'));
    const std::vector<Prim> prims = Prims(rc);
    ASSERT_EQ(prims.size(), 1u);
    // 100 * 666 / 10000 is 6.66, cut to 6 pixels, so the square around (30, 40) runs from (24, 34)
    // to (36, 46).
    EXPECT_EQ(prims[0].points, (std::vector<Point>{{24, 34}, {36, 46}}));
    ASSERT_EQ(rc.texts().size(), 1u);
    rc.selectFont(*app.objects.hSymMarkFont);
    // In a dialog the letter is lowered by half its own height instead of a fixed 90 units; as it
    // is aligned by its bottom, this centres it vertically.
    EXPECT_EQ(rc.texts()[0].pos, (Point{30, 40 + rc.textExtent("B").cy / 2}));
}

TEST_F(ShowSymTest, PlottersDrawWithATransparentBackground) {
    Draw(Look(5));
    EXPECT_EQ(rc.bkMode(), BkMode::Opaque);
    // Device type 0 is the plotter; the fixture's screen is type 1 and gets the opaque mode
    // checked above.
    app.device.Dev_Type = 0;
    Draw(Look(5));
    EXPECT_EQ(rc.bkMode(), BkMode::Transparent);
}

}  // namespace
}  // namespace korvane::symbols_test
