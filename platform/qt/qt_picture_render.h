#pragma once
// The SVG and PNG forms of a picture: the drawing runs through the QPainter drawing context
// onto a QSvgGenerator and onto a QImage. The image is painted through a scaled painter, so
// a drawing laid out at a printer's resolution comes out at the image's own.
#include "platform/picture_renderer.h"

namespace korvane::platform::qt {

class QtPictureRenderer : public PictureRenderer {
  public:
    std::string renderSvg(Size size, Size unitsPerInch, const Draw& draw) override;
    std::vector<std::uint8_t> renderPng(Size size, Size unitsPerInch, int imageDpi,
                                        const Draw& draw) override;
};

}  // namespace korvane::platform::qt
