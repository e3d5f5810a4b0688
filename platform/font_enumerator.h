#pragma once
// The fonts an output device offers, as the font catalogue asks for them: an information
// context of the screen or of a printer tells its resolution, the face names it offers with
// the kind of each face, and for raster faces the sizes they come in. Plain C++; the Qt
// backend reads the installed fonts, the test backend serves a fixed list.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/drawing_context.h"

namespace korvane::platform {

enum class FontDevice { Screen, Printer };

// Font types with the classic enumeration's bit values. A type of 0 is a vector (stroke)
// face; 2, 4 and 6 are device and scalable faces; any other non-zero type is a raster face.
inline constexpr std::int16_t kRasterFontType = 1;
inline constexpr std::int16_t kDeviceFontType = 2;
inline constexpr std::int16_t kScalableFontType = 4;

// One face as the device reports it, with a logical-font record and text metrics at the
// face's own reference size (device units). Their width-to-height ratio shapes the widths of
// the sizes the catalogue makes for scalable faces.
struct FontFace {
    std::string name;
    std::int16_t type = kScalableFontType;
    Font logFont;
    TextMetrics metrics;
    friend bool operator==(const FontFace&, const FontFace&) = default;
};

// One size of a raster face: its logical-font record (cell height and average width in device
// units) and its metrics (text height and internal leading give the point size).
struct FontFaceSize {
    Font logFont;
    TextMetrics metrics;
    friend bool operator==(const FontFaceSize&, const FontFaceSize&) = default;
};

// An open information context of one device. Closing is destroying it.
class FontInfoContext {
  public:
    virtual ~FontInfoContext() = default;
    // Resolution (logPixelsX/Y) and physical size (horzSizeMM/vertSizeMM) of the device.
    virtual DeviceCaps caps() const = 0;
    // Every face the device offers, in the device's order; a name may repeat.
    virtual std::vector<FontFace> faces() = 0;
    // The sizes of one raster face; empty for a face the device does not know.
    virtual std::vector<FontFaceSize> sizes(const std::string& face) = 0;
};

class FontEnumerator {
  public:
    virtual ~FontEnumerator() = default;
    // Opens an information context: the screen, or the named printer (empty name: the
    // system's default printer). nullptr when the device cannot be opened.
    virtual std::unique_ptr<FontInfoContext> open(FontDevice device,
                                                  const std::string& printer) = 0;
};

}  // namespace korvane::platform
