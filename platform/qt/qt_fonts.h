#pragma once
// Logical fonts as Qt fonts: the classic face name resolved to an installed face, the
// classic height rules (negative: em height, positive: cell height), weight, italic,
// underline and width.
#include <QFont>

#include "platform/drawing_context.h"

namespace korvane::platform::qt {

// logPixelsY is the resolution of the device the font is for; it only sizes a font of
// height 0 (12 points). All other sizes are in pixels of the painter's coordinate system.
QFont ToQFont(const Font& font, int logPixelsY);

// The pixel (em) size whose ascent + descent comes closest to cellHeight for this face.
int PixelSizeForCellHeight(const QFont& face, int cellHeight);

}  // namespace korvane::platform::qt
