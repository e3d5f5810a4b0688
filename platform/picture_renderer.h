#pragma once
// Other forms of a picture than the metafile: the same drawing run onto an SVG document and
// onto an image, for programs that take those from the clipboard.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/drawing_context.h"

namespace korvane::platform {

class PictureRenderer {
  public:
    // Draws the picture on the context it is given; the context measures text itself.
    using Draw = std::function<void(DrawingContext&)>;

    virtual ~PictureRenderer() = default;
    // A drawing surface of size device units at dpi units per inch, painted white first.
    // The SVG text, or "" when it could not be made.
    virtual std::string renderSvg(Size size, int dpi, const Draw& draw) = 0;
    // The image encoded as PNG, or empty when it could not be made.
    virtual std::vector<std::uint8_t> renderPng(Size size, int dpi, const Draw& draw) = 0;
};

}  // namespace korvane::platform
