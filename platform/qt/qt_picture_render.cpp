#include "platform/qt/qt_picture_render.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cmath>

#include "platform/qt/qpainter_context.h"

namespace korvane::platform::qt {

namespace {

// Large enough for a poster at a printer's resolution, small enough that a broken size
// cannot ask for gigabytes.
constexpr int kMaxSide = 20000;
constexpr int kDefaultDpi = 96;

bool Drawable(Size size) {
    return size.cx > 0 && size.cy > 0 && size.cx <= kMaxSide && size.cy <= kMaxSide;
}

DeviceCaps VectorCaps(Size size, int dpi) {
    DeviceCaps caps;
    caps.technology = Technology::RasterDisplay;
    caps.logPixelsX = dpi;
    caps.logPixelsY = dpi;
    caps.horzRes = size.cx;
    caps.vertRes = size.cy;
    caps.horzSizeMM = static_cast<int>(std::lround(size.cx * 25.4 / dpi));
    caps.vertSizeMM = static_cast<int>(std::lround(size.cy * 25.4 / dpi));
    return caps;
}

}  // namespace

std::string QtPictureRenderer::renderSvg(Size size, int dpi, const Draw& draw) {
    if (!Drawable(size) || !draw) return {};
    if (dpi <= 0) dpi = kDefaultDpi;
    QByteArray svg;
    QBuffer buffer(&svg);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(size.cx, size.cy));
    generator.setViewBox(QRect(0, 0, size.cx, size.cy));
    generator.setResolution(dpi);
    QPainter painter;
    if (!painter.begin(&generator)) return {};
    painter.fillRect(QRect(0, 0, size.cx, size.cy), Qt::white);
    {
        QPainterContext dc(painter, VectorCaps(size, dpi));
        draw(dc);
    }
    painter.end();
    return svg.toStdString();
}

std::vector<std::uint8_t> QtPictureRenderer::renderPng(Size size, int dpi, const Draw& draw) {
    if (!Drawable(size) || !draw) return {};
    QImage image(size.cx, size.cy, QImage::Format_RGB32);
    if (image.isNull()) return {};
    image.fill(Qt::white);
    {
        std::unique_ptr<DrawingContext> dc = MakeImageContext(image, dpi);
        if (!dc) return {};
        draw(*dc);
    }
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return {};
    return std::vector<std::uint8_t>(png.begin(), png.end());
}

}  // namespace korvane::platform::qt
