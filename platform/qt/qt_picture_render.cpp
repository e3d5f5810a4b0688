/*
 * Runs one drawing callback onto an SVG document or a PNG image. In both cases Run paints a white
 * page and gives the callback a context with the same size and resolution, so the drawing is laid
 * out alike; only the painter underneath differs. Unusable sizes, an empty callback or a failed
 * step give an empty result.
 */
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
constexpr int kMaxSide = 40000;
constexpr int kMaxImageSide = 20000;

// Both sizes must be positive, which also keeps the later divisions by unitsPerInch away from
// zero.
bool Drawable(Size size, Size unitsPerInch) {
    return size.cx > 0 && size.cy > 0 && size.cx <= kMaxSide && size.cy <= kMaxSide &&
           unitsPerInch.cx > 0 && unitsPerInch.cy > 0;
}

DeviceCaps SurfaceCaps(Size size, Size unitsPerInch) {
    DeviceCaps caps;
    caps.technology = Technology::RasterDisplay;
    caps.logPixelsX = unitsPerInch.cx;
    caps.logPixelsY = unitsPerInch.cy;
    caps.horzRes = size.cx;
    caps.vertRes = size.cy;
    // For example, 6600 units at 600 per inch are 279.4 mm, kept as 279.
    caps.horzSizeMM = static_cast<int>(std::lround(size.cx * 25.4 / unitsPerInch.cx));
    caps.vertSizeMM = static_cast<int>(std::lround(size.cy * 25.4 / unitsPerInch.cy));
    return caps;
}

void Run(QPainter& painter, Size size, Size unitsPerInch, const PictureRenderer::Draw& draw) {
    // A new QImage holds undefined pixels, so the page is filled before anything is drawn.
    painter.fillRect(QRect(0, 0, size.cx, size.cy), Qt::white);
    QPainterContext dc(painter, SurfaceCaps(size, unitsPerInch));
    draw(dc);
}

}  // namespace

std::string QtPictureRenderer::renderSvg(Size size, Size unitsPerInch, const Draw& draw) {
    if (!Drawable(size, unitsPerInch) || !draw) return {};
    QByteArray svg;
    QBuffer buffer(&svg);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(size.cx, size.cy));
    generator.setViewBox(QRect(0, 0, size.cx, size.cy));
    generator.setResolution(unitsPerInch.cx);
    QPainter painter;
    if (!painter.begin(&generator)) return {};
    Run(painter, size, unitsPerInch, draw);
    // The generator completes the document when painting ends, so svg must not be read before
    // this.
    painter.end();
    return svg.toStdString();
}

std::vector<std::uint8_t> QtPictureRenderer::renderPng(Size size, Size unitsPerInch, int imageDpi,
                                                       const Draw& draw) {
    if (!Drawable(size, unitsPerInch) || imageDpi <= 0 || !draw) return {};
    const double sx = static_cast<double>(imageDpi) / unitsPerInch.cx;
    const double sy = static_cast<double>(imageDpi) / unitsPerInch.cy;
    // A 6600 by 5100 drawing at 600 units per inch, asked for at 150 dpi, is scaled by 0.25 to
    // 1650 by 1275 pixels. A tiny drawing can truncate to 0 and is refused below.
    const int width = static_cast<int>(std::trunc(size.cx * sx));
    const int height = static_cast<int>(std::trunc(size.cy * sy));
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) return {};
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) return {};
    SetImageDpi(image, imageDpi, imageDpi);
    QPainter painter;
    if (!painter.begin(&image)) return {};
    // The callback goes on drawing in its own units; the painter shrinks or enlarges them to
    // pixels.
    painter.scale(sx, sy);
    Run(painter, size, unitsPerInch, draw);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return {};
    return std::vector<std::uint8_t>(png.begin(), png.end());
}

}  // namespace korvane::platform::qt
