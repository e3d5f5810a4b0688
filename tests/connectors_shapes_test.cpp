// Connectors and task links drawn by ShowConn and ShowVconn: every connector shape on the
// chart and as a sample, the segments after the current date, bracket end modes, legend
// samples, the pens and brushes of the style's patterns and colours on colour and
// two-colour devices, and the run of a task link.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "drawing/connector_geometry.h"
#include "drawing/showconn.h"
#include "symbols_fixture.h"
#include "timescale/getxy.h"

namespace korvane::symbols_test {
namespace {

// Draws connectors and task links into a recording context and compares the recorded primitives
// with expected ones, including their order, points, pens and brushes. Connector shapes are
// written as Parts, with one letter for the pen and one for the brush, and Expected turns the
// letters into real objects. The tables map a connector type to its parts, and the tests draw each
// type and compare. On the chart the y of a span is the middle of the band, in a sample it is the
// top.
constexpr int kX1 = 1000;
constexpr int kX2 = 2000;
constexpr int kRow = 4000;      // the symbol row; h = 10, so the band is 3900-4100
constexpr int kFillColour = 2;  // red
constexpr int kLineColour = 6;  // blue

// Expected parts: pens 'l' line, 'd' dotted, '-' dashed, 'k' black; brushes 'f' fill,
// 'h' the hollow brush after the current date, 'w' the fixed white brush, 'n' none.
struct Part {
    PrimKind kind;
    std::vector<Point> pts;
    char pen = 'l';
    char brush = 'f';
};
using Parts = std::vector<Part>;

// Appends the right side, so a sum reads in drawing order, which the comparison depends on.
Parts operator+(Parts a, const Parts& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Joins neighbouring points, so the four points of a bracket make three lines. The brush letter
// has no effect here, as Expected gives lines a default brush.
Parts Chain(std::vector<Point> pts, char pen = 'l') {
    Parts out;
    for (std::size_t i = 1; i < pts.size(); ++i)
        out.push_back(Part{PrimKind::Line, {pts[i - 1], pts[i]}, pen, 'n'});
    return out;
}

// Between kX1 and kX2 on the chart, or the given ends.
Parts Bar(int top, int bottom, char brush = 'f', char pen = 'l', int x1 = kX1, int x2 = kX2) {
    return {Part{PrimKind::Rect, {{x1, top}, {x2, bottom}}, pen, brush}};
}
Parts Along(int y, char pen = 'l', int x1 = kX1, int x2 = kX2) {
    return Chain({{x1, y}, {x2, y}}, pen);
}
// base is the level where the ticks end and tip that of the long line: 3900 to 3800 runs up,
// across and down, while 4100 to 4200 is the mirror image.
Parts Bracket(int base, int tip, char pen = 'l', int x1 = kX1, int x2 = kX2) {
    return Chain({{x1, base}, {x1, tip}, {x2, tip}, {x2, base}}, pen);
}
Parts Cross(int top, int bottom, char pen = 'l', int x1 = kX1, int x2 = kX2) {
    return Chain({{x1, top}, {x2, bottom}}, pen) + Chain({{x1, bottom}, {x2, top}}, pen);
}

const std::map<int, Parts>& ChartTable() {
    // Where two lines flank a bar, as in types 12, 13 and 15, the bar comes first, then the line
    // below the row, then the one above it.
    static const std::map<int, Parts> table = {
        {0, Along(3900)},
        {1, Bar(3900, 4100)},
        {2, Bracket(3900, 3800)},
        {3, Bracket(4100, 4200)},
        {4, Bar(3950, 4050)},
        {5, Bracket(3900, 3700)},
        {6, Bar(3980, 4035)},
        {7, Along(4000)},
        {8, Along(4100)},
        {9, Bar(4000, 4100)},
        {10, Bar(4050, 4100) + Along(4000)},
        {11, Bar(4000, 4100) + Along(3900)},
        {12, Bar(3980, 4035) + Along(4070) + Along(3930)},
        {13, Bar(3980, 4035) + Along(4070, '-') + Along(3930, '-')},
        {14, Along(4070) + Along(3930)},
        {15, Bar(3980, 4035) + Along(4070, 'd') + Along(3930, 'd')},
        {16, Cross(3900, 4100)},
        {17, Cross(3900, 4100, 'd')},
        {18, Bar(4100, 4200)},
        {19, Bar(3900, 4000)},
        {20, Bracket(4100, 4300)},
        {21, Along(3999, '-') + Along(4000, '-') + Along(4001, '-')},
        {22, Bar(3800, 4200)},
        {23, Along(3900)},  // unknown types draw as 0
        {-4, Along(3900)},
    };
    return table;
}

// The shapes of segments after the current date (bConnDateSens set).
const std::map<int, Parts>& LateTable() {
    // Bars turn hollow but keep their outline pen, while single lines and brackets turn dotted.
    // Type 12 keeps its two lines solid beside a hollow bar. Types 10 and 11 merge into one bar
    // over the extent of bar and line: for type 11, 4000 to 4100 and the line at 3900 become 3900
    // to 4100.
    static const std::map<int, Parts> table = {
        {0, Along(3900, 'd')},
        {1, Bar(3900, 4100, 'h')},
        {2, Bracket(3900, 3800, 'd')},
        {4, Bar(3950, 4050, 'h')},
        {7, Along(4000, 'd')},
        {10, Bar(4000, 4100, 'h')},  // one hollow bar, no line
        {11, Bar(3900, 4100, 'h')},
        {12, Bar(3980, 4035, 'h') + Along(4070) + Along(3930)},
        {14, Along(4070) + Along(3930)},  // 14, 16, 17 and 21 look the same late or not
        {16, Cross(3900, 4100)},
        {17, Cross(3900, 4100, 'd')},
        {20, Bracket(4100, 4300, 'd')},
        {21, Along(3999, '-') + Along(4000, '-') + Along(4001, '-')},
        {22, Bar(3800, 4200, 'h')},
    };
    return table;
}

class ShowConnTest : public ChartDrawingTest {
  protected:
    ConnectorLook Look(int type, int fillPatt = 0, int linePatt = 0) const {
        return ConnectorLook{static_cast<std::int16_t>(type), kFillColour,
                             static_cast<std::int16_t>(fillPatt),
                             static_cast<std::int16_t>(linePatt), kLineColour};
    }

    // curDatePos keeps its default, with which the segment is not late even when bConnDateSens is
    // set; tests of late segments set it themselves.
    ConnectorSpan Chart(int endMode = kEndsBoth) const {
        ConnectorSpan span;
        span.x1 = kX1;
        span.y = kRow;
        span.x2 = kX2;
        span.h = 10.0;
        span.endMode = endMode;
        return span;
    }

    // Clearing drops the primitives of the previous call but not the selected pen, which the
    // plotter test relies on.
    std::vector<Prim> Draw(const ConnectorLook& look, const ConnectorSpan& span) {
        rc.clear();
        ShowConn(app, rc, look, span);
        return Prims(rc);
    }

    Pen PenOf(char role) const {
        switch (role) {
            case 'd':
                return DottedPen(kLineColour);
            case '-':
                return DashedPen(kLineColour);
            case 'k':
                return app.objects.hBlackPenD;
            default:
                return ColorPen(kLineColour);
        }
    }

    Brush BrushOf(char role) const {
        switch (role) {
            case 'f':
                return ColorBrush(kFillColour);
            case 'h':
                return *app.objects.hWhiteBrushG;
            case 'w':
                return app.objects.hWhiteBrushD;
            case 'n':
                return Brush{BrushStyle::Hollow, kWhite};
            default:
                return Brush{};
        }
    }

    // The objects are read from app at the moment of the call, so a change of device or objects in
    // between changes the expectation too.
    std::vector<Prim> Expected(const Parts& parts) const {
        std::vector<Prim> out;
        for (const Part& part : parts) {
            out.push_back(Prim{part.kind, part.pts, PenOf(part.pen),
                               part.kind == PrimKind::Line ? Brush{} : BrushOf(part.brush)});
        }
        return out;
    }
};

TEST_F(ShowConnTest, EveryConnectorTypeDrawsItsShapeOnTheChart) {
    for (const auto& [type, parts] : ChartTable()) {
        SCOPED_TRACE(::testing::Message() << "connector type " << type);
        EXPECT_EQ(Draw(Look(type), Chart()), Expected(parts));
    }
}

TEST_F(ShowConnTest, SegmentsAfterTheCurrentDateAreHollowOrDotted) {
    app.format.bConnDateSens = 1;
    ConnectorSpan span = Chart();
    span.curDatePos = kX1;  // the segment starts on the current date: late
    for (const auto& [type, parts] : LateTable()) {
        SCOPED_TRACE(::testing::Message() << "connector type " << type);
        EXPECT_EQ(Draw(Look(type), span), Expected(parts));
    }
    // Starting left of the current date, or without date sensitivity: not late.
    span.curDatePos = kX1 + 1;
    // Only the left end decides: with the date at 1001 the segment from 1000 to 2000 lies almost
    // wholly after it and is still filled. ShowConn does not split it.
    EXPECT_EQ(Draw(Look(1), span), Expected(Bar(3900, 4100)));
    span.curDatePos = kX1;
    app.format.bConnDateSens = 0;
    EXPECT_EQ(Draw(Look(1), span), Expected(Bar(3900, 4100)));
}

TEST_F(ShowConnTest, LegendSamplesAreNeverLate) {
    app.format.bConnDateSens = 1;
    ConnectorSpan span = Chart();
    span.curDatePos = 0;
    // Adding 100 to the type marks a legend sample: 101 draws the bar of type 1 and 107 the line
    // of type 7. With the date at 0 both would otherwise be late.
    EXPECT_EQ(Draw(Look(100 + 1), span), Expected(Bar(3900, 4100)));
    EXPECT_EQ(Draw(Look(100 + 7), span), Expected(Along(4000)));
    span.legend = true;
    EXPECT_EQ(Draw(Look(1), span), Expected(Bar(3900, 4100)));
}

TEST_F(ShowConnTest, BracketsHonourTheEndModeAndOtherTypesIgnoreIt) {
    // An open end loses its tick, so three points remain and two lines instead of three.
    EXPECT_EQ(Draw(Look(2), Chart(kEndsOpenRight)),
              Expected(Chain({{kX1, 3900}, {kX1, 3800}, {kX2, 3800}})));
    EXPECT_EQ(Draw(Look(2), Chart(kEndsOpenLeft)),
              Expected(Chain({{kX1, 3800}, {kX2, 3800}, {kX2, 3900}})));
    EXPECT_EQ(Draw(Look(20), Chart(kEndsOpenRight)),
              Expected(Chain({{kX1, 4100}, {kX1, 4300}, {kX2, 4300}})));
    EXPECT_EQ(Draw(Look(1), Chart(kEndsOpenRight)), Expected(Bar(3900, 4100)));
}

TEST_F(ShowConnTest, PatternsPickTheirPensAndBrushes) {
    struct Case {
        int fillPatt;
        int linePatt;
        Brush brush;
        Pen pen;
    };
    // Fill and line pattern are looked up independently, so each row tests one of each. The values
    // 12 and -1 fall back to the solid brush and the plain pen.
    const Case cases[] = {
        {0, 0, ColorBrush(kFillColour), ColorPen(kLineColour)},
        {1, 1, Brush{BrushStyle::Hatched, kRed, HatchStyle::Horizontal}, DottedPen(kLineColour)},
        {3, 2, Brush{BrushStyle::Hatched, kRed, HatchStyle::FDiagonal}, DashedPen(kLineColour)},
        {5, 3, Brush{BrushStyle::Hatched, kRed, HatchStyle::Cross}, ThickPen(kLineColour)},
        {6, 4, ColorBrush(kFillColour), ColorPen(kLineColour)},  // 6-11 solid; line 4 as 0
        {12, -1, ColorBrush(kFillColour), ColorPen(kLineColour)},
    };
    for (const Case& c : cases) {
        const std::vector<Prim> prims = Draw(Look(1, c.fillPatt, c.linePatt), Chart());
        ASSERT_EQ(prims.size(), 1u);
        EXPECT_EQ(prims[0].brush, c.brush) << "fill pattern " << c.fillPatt;
        EXPECT_EQ(prims[0].pen, c.pen) << "line pattern " << c.linePatt;
    }
}

TEST_F(ShowConnTest, InvalidColoursDrawBlack) {
    ConnectorLook look = Look(1);
    // Too high for the fill and negative for the line: each falls back to black on its own.
    look.fillColor = 18;
    look.lineColor = -1;
    const std::vector<Prim> prims = Draw(look, Chart());
    ASSERT_EQ(prims.size(), 1u);
    EXPECT_EQ(prims[0].brush, ColorBrush(kBlackIndex));
    EXPECT_EQ(prims[0].pen, ColorPen(kBlackIndex));
}

TEST_F(ShowConnTest, TwoColourDevicesFillBlackAndLateBarsWhite) {
    app.device.Num_Colors = 2;
    app.format.bConnDateSens = 1;
    ConnectorSpan late = Chart();
    late.curDatePos = 0;
    EXPECT_EQ(Draw(Look(1), Chart())[0].brush, ColorBrush(kBlackIndex));
    EXPECT_EQ(Draw(Look(1), late)[0].brush, ColorBrush(kWhiteIndex));
    EXPECT_EQ(Draw(Look(1, 0, 0), Chart())[0].pen, ColorPen(kLineColour));  // lines keep colour

    // Gray scale lifts the two-colour rule: fills get their colour back, and a late bar takes the
    // background brush instead of white.
    app.format.bGrayScale = 1;
    EXPECT_EQ(Draw(Look(1), Chart())[0].brush, ColorBrush(kFillColour));
    EXPECT_EQ(Draw(Look(1), late)[0].brush, *app.objects.hBackgroundBrushG);
}

TEST_F(ShowConnTest, MonochromePrintingDrawsColouredConnectorsBlack) {
    app.device.hdctyp = kOutPrinter;
    app.device.Dev_Type = 2;
    app.device.Num_Colors = 2;
    // Called after the device fields are set, so that the pens and brushes are made for the
    // printer.
    FontList(app);
    ASSERT_EQ(MakeObjects(app), 1);
    ConnectorLook look = Look(1);
    look.fillColor = 3;  // yellow
    const std::vector<Prim> prims = Draw(look, Chart());
    ASSERT_EQ(prims.size(), 1u);
    EXPECT_EQ(prims[0].brush.color, kBlack);
    EXPECT_EQ(prims[0].pen.color, kBlack);
    // White is exempt from the change to black, so a white bar stays white.
    look.fillColor = kWhiteIndex;
    EXPECT_EQ(Draw(look, Chart())[0].brush.color, kWhite);
}

TEST_F(ShowConnTest, OnPlottersPlainBarsKeepTheSelectedPen) {
    app.device.Dev_Type = 0;
    // A width and colour that this look does not produce, so a kept pen can be told from one that
    // ShowConn selected.
    const Pen previous{PenStyle::Solid, 7, kMagenta};
    rc.selectPen(previous);
    EXPECT_EQ(Draw(Look(1), Chart())[0].pen, previous);
    EXPECT_EQ(Draw(Look(22), Chart())[0].pen, previous);
    // Unlike types 1 and 22, type 4 selects its own line pen before it draws.
    EXPECT_EQ(Draw(Look(4), Chart())[0].pen, ColorPen(kLineColour));
}

// Reuses the looks and letters of the chart tests for samples, which end with two symbol blocks.
// Shape cuts off those last two primitives, so the table lists the connector alone.
class ConnectorSampleTest : public ShowConnTest {
  protected:
    // Samples from 10 to 50 at top 20 with h = 0.4: the band is 20 to 32.
    ConnectorSpan Sample(bool frame = false) const {
        ConnectorSpan span;
        span.sample = true;
        span.x1 = 10;
        span.y = 20;
        span.x2 = 50;
        span.h = 0.4;
        span.frame = frame;
        return span;
    }

    // The shape of a sample without its two symbol blocks.
    std::vector<Prim> Shape(const ConnectorLook& look, const ConnectorSpan& span) {
        std::vector<Prim> prims = Draw(look, span);
        EXPECT_GE(prims.size(), 2u);
        prims.resize(prims.size() - 2);
        return prims;
    }
};

TEST_F(ConnectorSampleTest, EverySampleTypeDrawsItsShapeInTheSampleBand) {
    const int a = 10;
    const int b = 50;
    // Of two flanking lines the upper comes first here, 20 before 31, the reverse of the chart's
    // order. The lines of type 21 are one unit apart in both, although h is 0.4 here and 10 there.
    const std::map<int, Parts> table = {
        {0, Along(20, 'l', a, b)},
        {7, Along(26, 'l', a, b)},
        {8, Along(32, 'l', a, b)},
        {1, Bar(20, 32, 'f', 'l', a, b)},
        {2, Bracket(20, 16, 'l', a, b)},
        {5, Bracket(20, 12, 'l', a, b)},
        {3, Bracket(32, 36, 'l', a, b)},
        {20, Bracket(32, 40, 'l', a, b)},
        {4, Bar(22, 30, 'f', 'l', a, b)},
        {6, Bar(24, 28, 'f', 'l', a, b)},
        {9, Bar(26, 32, 'f', 'l', a, b)},
        {10, Bar(29, 32, 'f', 'l', a, b) + Along(26, 'l', a, b)},
        {11, Bar(26, 32, 'f', 'l', a, b) + Along(20, 'l', a, b)},
        {12, Bar(24, 28, 'f', 'l', a, b) + Along(20, 'l', a, b) + Along(31, 'l', a, b)},
        {13, Bar(24, 28, 'f', 'l', a, b) + Along(20, '-', a, b) + Along(31, '-', a, b)},
        {15, Bar(24, 28, 'f', 'l', a, b) + Along(20, 'd', a, b) + Along(31, 'd', a, b)},
        {14, Along(20, 'l', a, b) + Along(31, 'l', a, b)},
        {16, Cross(20, 32, 'l', a, b)},
        {17, Cross(20, 32, 'd', a, b)},
        {18, Bar(32, 40, 'f', 'l', a, b)},
        {19, Bar(20, 26, 'f', 'l', a, b)},
        {21, Along(25, '-', a, b) + Along(26, '-', a, b) + Along(27, '-', a, b)},
        {22, Bar(16, 36, 'f', 'l', a, b)},
    };
    for (const auto& [type, parts] : table) {
        SCOPED_TRACE(::testing::Message() << "sample type " << type);
        EXPECT_EQ(Shape(Look(type), Sample()), Expected(parts));
    }
}

TEST_F(ConnectorSampleTest, SymbolBlocksEndTheSampleAndTheFrameComesFirst) {
    const std::vector<Prim> prims = Draw(Look(7), Sample(true));
    // The frame reaches 15 past the ends and 10 past the band: 10 - 15 = -5, 50 + 15 = 65, 20 - 10
    // = 10 and 32 + 10 = 42. Each block reaches 5 to either side of its end.
    const Parts frame = Bar(10, 42, 'n', 'l', -5, 65);
    const Parts blocks = Bar(20, 32, 'w', 'k', 5, 15) + Bar(20, 32, 'w', 'k', 45, 55);
    EXPECT_EQ(prims, Expected(frame + Along(26, 'l', 10, 50) + blocks));
}

TEST_F(ConnectorSampleTest, ScalesMultiplyTheEndsAndTheTop) {
    ConnectorSpan span = Sample();
    // The ends become 20 and 100 and the top 20 * 0.5 = 10, but the height of 12 is not scaled, so
    // the bottom is 22. The blocks do widen with scalex: 5 * 2 = 10 to either side, so the first
    // runs from 10 to 30.
    span.scalex = 2.0;
    span.scaley = 0.5;
    const std::vector<Prim> prims = Draw(Look(1), span);
    EXPECT_EQ(prims, Expected(Bar(10, 22, 'f', 'l', 20, 100) + Bar(10, 22, 'w', 'k', 10, 30) +
                              Bar(10, 22, 'w', 'k', 90, 110)));
}

TEST_F(ConnectorSampleTest, SamplesAreNeverLate) {
    app.format.bConnDateSens = 1;
    ConnectorSpan span = Sample();
    // Zero lies left of the sample, so without the sample flag the bar would be late.
    span.curDatePos = 0;
    EXPECT_EQ(Shape(Look(1), span), Expected(Bar(20, 32, 'f', 'l', 10, 50)));
}

class ShowVconnTest : public ChartDrawingTest {
  protected:
    std::vector<Prim> Draw(int x1, int y1, int x2, int y2, bool sample, int patt, int colour) {
        rc.clear();
        ShowVconn(app, rc, x1, y1, x2, y2, sample, patt, colour);
        return Prims(rc);
    }
    static std::vector<Prim> Run(std::vector<Point> pts, const Pen& pen) {
        std::vector<Prim> out;
        for (std::size_t i = 1; i < pts.size(); ++i)
            out.push_back(Prim{PrimKind::Line, {pts[i - 1], pts[i]}, pen, Brush{}});
        return out;
    }
};

TEST_F(ShowVconnTest, ALinkRunsDownHalfARowAcrossAndDown) {
    const PageGeometry& g = app.geometry;
    // The height of one chart line; the link turns after half of it, so a row of 300 would cross
    // at 2150. A sample's 40 gives 20 + 20 = 40.
    const int row = (g.GRAPH_BOT - g.THRD_BOT) / app.format.Lines_Per_Page;
    EXPECT_EQ(Draw(4000, 2000, 6000, 5000, false, 1, 2),
              Run({{4000, 2000}, {4000, 2000 + row / 2}, {6000, 2000 + row / 2}, {6000, 5000}},
                  DottedPen(2)));
    // A negative end stands for the bottom of the task area; a sample's row is 40 pixels.
    EXPECT_EQ(Draw(40, 20, 60, -1, true, 0, 14),
              Run({{40, 20}, {40, 40}, {60, 40}, {60, g.GRAPH_BOT}}, ColorPen(kBlackIndex)));
}

TEST_F(ShowVconnTest, TheRowIsAtLeastFivePixels) {
    // Shrinks the row below its minimum of 5, whose half is cut to 2, so the link turns at y 2.
    app.device.factimy = 1;
    app.device.facdivy = 1000;  // the whole task area is a few pixels high
    EXPECT_EQ(Draw(0, 0, 10, 20, false, 0, 13),
              Run({{0, 0}, {0, 2}, {10, 2}, {10, 20}}, ColorPen(kBlackIndex)));
}

}  // namespace
}  // namespace korvane::symbols_test
