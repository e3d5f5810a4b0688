#pragma once
// The SVG and PNG forms of a picture: the drawing runs through the QPainter drawing context
// onto a QSvgGenerator and onto a QImage.
#include "platform/picture_renderer.h"

namespace korvane::platform::qt {

class QtPictureRenderer : public PictureRenderer {
  public:
    std::string renderSvg(Size size, int dpi, const Draw& draw) override;
    std::vector<std::uint8_t> renderPng(Size size, int dpi, const Draw& draw) override;
};

}  // namespace korvane::platform::qt
