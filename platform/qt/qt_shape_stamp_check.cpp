// The program's switch for the drawing shortcuts, and the one-time check that shape stamps
// give Qt's own pixels (qpainter_context.h).
#include <QImage>
#include <QPainter>
#include <array>
#include <atomic>

#include "platform/qt/qpainter_context.h"
#include "platform/qt/qt_raster_stamps.h"

namespace korvane::platform::qt {

namespace {

std::atomic<bool> stampsAllowed{true};

enum CheckState : int { kNotChecked, kChecking, kMatches, kDiffers };
std::atomic<int> shapeCheck{kNotChecked};

// A background of many colours, so that every pixel a shape covers or leaves shows.
QImage SampleBackground() {
    QImage image(240, 160, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qRgb((x * 23 + y * 7) & 255, (x * 5 + y * 59) & 255, (x * 83 + y * 17) & 255);
    }
    return image;
}

// The shapes a chart page repeats, at `at`: symbol outlines and fills, connector bars and
// ends, grid lines, in a thin and a wide pen.
void DrawSample(DrawingContext& dc, Point at) {
    const auto p = [at](int x, int y) { return Point{at.x + x, at.y + y}; };
    const Color red{200, 30, 90};
    const Color blue{0, 0, 255};
    for (int width : {1, 3}) {
        dc.selectPen(Pen{PenStyle::Solid, width, red});
        dc.selectBrush(Brush{BrushStyle::Solid, blue});
        dc.moveTo(p(0, 0));
        dc.lineTo(p(30, 0));
        dc.lineTo(p(30, 20));
        dc.lineTo(p(3, 11));
        dc.lineTo(p(17, 29));
        dc.rectangle(Rect{p(36, 2).x, p(36, 2).y, p(52, 13).x, p(52, 13).y});
        dc.ellipse(Rect{p(56, 1).x, p(56, 1).y, p(71, 12).x, p(71, 12).y});
        const std::array<Point, 3> triangle = {p(80, 12), p(87, 0), p(94, 12)};
        dc.polygon(triangle);
        const std::array<Point, 4> diamond = {p(100, 6), p(106, 0), p(112, 6), p(106, 12)};
        dc.polygon(diamond);
        dc.fillRect(Rect{p(0, 34).x, p(0, 34).y, p(25, 40).x, p(25, 40).y},
                    Brush{BrushStyle::Solid, red});
        at.y += 45;
    }
}

bool SampleMatches() {
    const QImage background = SampleBackground();
    QImage byQt = background.copy();
    QImage stamped = background.copy();
    DeviceCaps caps;
    caps.technology = Technology::RasterDisplay;
    caps.logPixelsX = caps.logPixelsY = 96;
    caps.numColors = 16777216;
    for (QImage* image : {&byQt, &stamped}) {
        QPainter painter(image);
        QPainterContext dc(painter, caps);
        dc.setStampsEnabled(image == &stamped);
        // Twice at other positions: a stamp is made at the first and copied to the second.
        DrawSample(dc, Point{3, 2});
        DrawSample(dc, Point{121, 7});
    }
    return byQt == stamped;
}

}  // namespace

void SetStampsAllowed(bool allowed) {
    stampsAllowed.store(allowed, std::memory_order_relaxed);
}

bool StampsAllowed() {
    return stampsAllowed.load(std::memory_order_relaxed);
}

bool ShapeStampsMatchQt() {
    const int state = shapeCheck.load(std::memory_order_relaxed);
    if (state == kMatches || state == kChecking) return true;  // the check itself stamps
    if (state == kDiffers || !OnApplicationThread()) return false;
    shapeCheck.store(kChecking, std::memory_order_relaxed);
    shapeCheck.store(SampleMatches() ? kMatches : kDiffers, std::memory_order_relaxed);
    return shapeCheck.load(std::memory_order_relaxed) == kMatches;
}

}  // namespace korvane::platform::qt
