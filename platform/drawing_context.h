#pragma once
// The drawing interface the chart's drawing code paints through: a small subset of a classic
// 2-D device interface. Pens, brushes and fonts are plain values; selecting one makes it
// current for the primitives that follow. Backends: QPainter (screen backing image, QImage,
// PDF, SVG, printer), a recorder for tests, and the metafile writer.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace korvane::platform {

enum class PenStyle { Solid, Dot, Dash, Null };

struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 1;
    Color color = kBlack;
    friend bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushStyle { Solid, Hollow, Hatched };
// The six hatch styles, in the order of the old device interface (0-5).
enum class HatchStyle { Horizontal, Vertical, FDiagonal, BDiagonal, Cross, DiagCross };

struct Brush {
    BrushStyle style = BrushStyle::Solid;
    Color color = kWhite;
    HatchStyle hatch = HatchStyle::Horizontal;
    friend bool operator==(const Brush&, const Brush&) = default;
};

inline constexpr int kFontWeightNormal = 400;
inline constexpr int kFontWeightBold = 700;

// A logical font. height > 0 is the cell height, height < 0 the character height (em size),
// both in device units; width 0 lets the device choose. The face is the name the chart
// carries ("Roman", "Helv", "Arial"...); backends resolve it to an installed face.
struct Font {
    std::string face;
    int height = 0;
    int width = 0;
    int weight = kFontWeightNormal;
    bool italic = false;
    bool underline = false;
    int escapement = 0;  // tenths of a degree, counter-clockwise
    friend bool operator==(const Font&, const Font&) = default;
};

struct TextMetrics {
    int height = 0;  // ascent + descent
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;
    int externalLeading = 0;
    int aveCharWidth = 0;
    int maxCharWidth = 0;
    friend bool operator==(const TextMetrics&, const TextMetrics&) = default;
};

// Text alignment flags with the old interface's values, so stored settings map one to one.
namespace text_align {
inline constexpr unsigned kLeft = 0;
inline constexpr unsigned kRight = 2;
inline constexpr unsigned kCenter = 6;
inline constexpr unsigned kTop = 0;
inline constexpr unsigned kBottom = 8;
inline constexpr unsigned kBaseline = 24;
inline constexpr unsigned kHorizontalMask = 6;
inline constexpr unsigned kVerticalMask = 24;
}  // namespace text_align

enum class BkMode { Transparent = 1, Opaque = 2 };

// Raster operations used by the chart: plain copy, and the inverting one with which drag
// feedback is drawn and removed again.
enum class RasterOp { CopyPen, NotXorPen, Invert };

// Device technology as the drawing code classifies outputs.
enum class Technology { Plotter = 0, RasterDisplay = 1, RasterPrinter = 2, Metafile = 5 };

struct DeviceCaps {
    Technology technology = Technology::RasterDisplay;
    int logPixelsX = 96;  // pixels per inch across
    int logPixelsY = 96;
    int horzRes = 0;  // size in pixels
    int vertRes = 0;
    int horzSizeMM = 0;  // size in millimetres
    int vertSizeMM = 0;
    int numColors = 16777216;
    bool banding = false;
    friend bool operator==(const DeviceCaps&, const DeviceCaps&) = default;
};

class DrawingContext {
public:
    virtual ~DrawingContext() = default;

    virtual DeviceCaps caps() const = 0;

    virtual void selectPen(const Pen& pen) = 0;
    virtual void selectBrush(const Brush& brush) = 0;
    virtual void selectFont(const Font& font) = 0;
    virtual Pen pen() const = 0;
    virtual Brush brush() const = 0;
    virtual Font font() const = 0;

    virtual TextMetrics textMetrics() = 0;
    virtual Size textExtent(std::string_view text) = 0;

    virtual void setTextColor(Color color) = 0;
    virtual void setBkColor(Color color) = 0;
    virtual void setBkMode(BkMode mode) = 0;
    virtual void setTextAlign(unsigned flags) = 0;
    virtual void setRop2(RasterOp op) = 0;
    // Limits every primitive to the rectangle (device units); nullopt removes the limit.
    virtual void setClipRect(std::optional<Rect> rect) = 0;
    // The logical point that maps to the device's top-left corner (scrolling).
    virtual void setWindowOrigin(Point origin) = 0;
    virtual Point windowOrigin() const = 0;

    virtual void moveTo(Point p) = 0;
    virtual void lineTo(Point p) = 0;
    virtual void polyline(std::span<const Point> points) = 0;
    virtual void polygon(std::span<const Point> points) = 0;
    virtual void rectangle(const Rect& r) = 0;
    virtual void roundRect(const Rect& r, int cornerWidth, int cornerHeight) = 0;
    virtual void ellipse(const Rect& r) = 0;
    // Arc, chord and pie of the ellipse in r, from the radial through start to the radial
    // through end, counter-clockwise.
    virtual void arc(const Rect& r, Point start, Point end) = 0;
    virtual void pie(const Rect& r, Point start, Point end) = 0;
    virtual void chord(const Rect& r, Point start, Point end) = 0;
    // Fills without outline, with the given brush (the current brush is unchanged).
    virtual void fillRect(const Rect& r, const Brush& brush) = 0;
    virtual void textOut(Point p, std::string_view text) = 0;
};

}  // namespace korvane::platform
