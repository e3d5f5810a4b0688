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
    // A drawing `size` units large at `unitsPerInch` (cx across, cy down), on a white page:
    // the context given to draw reports that resolution, so the drawing is laid out exactly
    // as for a device of it. The SVG text, or "" when it could not be made.
    virtual std::string renderSvg(Size size, Size unitsPerInch, const Draw& draw) = 0;
    // The same drawing as an image of imageDpi pixels per inch, encoded as PNG; empty when it
    // could not be made.
    virtual std::vector<std::uint8_t> renderPng(Size size, Size unitsPerInch, int imageDpi,
                                                const Draw& draw) = 0;
};

}  // namespace korvane::platform
