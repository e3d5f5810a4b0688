#pragma once
// A drawing context that records what is drawn as a Windows metafile: the 18-byte header,
// then one record per object, setting and primitive, then the end record. The bytes come out
// little-endian, as the format has them, whatever the host.
//
// Settings and objects are written only when a primitive needs them and they differ from
// what the metafile already has in force, so a run of primitives in one pen costs one pen.
// Pens, brushes and fonts are kept in the metafile's object table for reuse; when a kind has
// too many, the one unused longest is deleted and its slot taken by the next (a player
// fills the lowest free slot, and so does the recorder), so the table stays small.
//
// A clip rectangle is written as SaveDC + IntersectClipRect and removed by RestoreDC, which
// also brings back the settings in force at SaveDC; the recorder knows that and writes again
// what the next primitive needs. Coordinates are written in the context's logical units,
// limited to the format's 16 bits. Text goes out in Windows-1252.
//
// A metafile cannot measure text: textMetrics and textExtent ask the reference context
// (the printer's measuring context), with the same font selected there. Without one they
// estimate from the font's height.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/drawing_context.h"

namespace korvane::platform {

class MetafileRecorder : public DrawingContext {
  public:
    // reference may be null; otherwise it must outlive the recorder.
    explicit MetafileRecorder(DrawingContext* reference);

    // The reference's capabilities, as a metafile device.
    DeviceCaps caps() const override;

    void selectPen(const Pen& pen) override { pen_ = pen; }
    void selectBrush(const Brush& brush) override { brush_ = brush; }
    void selectFont(const Font& font) override { font_ = font; }
    Pen pen() const override { return pen_; }
    Brush brush() const override { return brush_; }
    Font font() const override { return font_; }

    TextMetrics textMetrics() override;
    Size textExtent(std::string_view text) override;

    void setTextColor(Color color) override { want_.textColor = color; }
    void setBkColor(Color color) override { want_.bkColor = color; }
    void setBkMode(BkMode mode) override { want_.bkMode = mode; }
    void setTextAlign(unsigned flags) override { want_.textAlign = flags; }
    void setRop2(RasterOp op) override { want_.rop = op; }
    void setClipRect(std::optional<Rect> rect) override { wantClip_ = rect; }
    void setWindowOrigin(Point origin) override { want_.origin = origin; }
    Point windowOrigin() const override { return want_.origin; }

    // The metafile's own mapping, written at once: the mapping mode (wmf::kMapAnisotropic
    // for a picture that is scaled to its frame) and the window extent.
    void setMapMode(std::uint16_t mode);
    void setWindowExt(Size extent);

    void moveTo(Point p) override { current_ = p; }
    void lineTo(Point p) override;
    void polyline(std::span<const Point> points) override;
    void polygon(std::span<const Point> points) override;
    void rectangle(const Rect& r) override;
    void roundRect(const Rect& r, int cornerWidth, int cornerHeight) override;
    void ellipse(const Rect& r) override;
    void arc(const Rect& r, Point start, Point end) override;
    void pie(const Rect& r, Point start, Point end) override;
    void chord(const Rect& r, Point start, Point end) override;
    void fillRect(const Rect& r, const Brush& brush) override;
    void textOut(Point p, std::string_view text) override;

    // Ends the metafile (a clip in force is removed first), fills in the header's size,
    // largest record and object count, and returns the bytes. Later calls return the same
    // bytes; drawing after the end is not recorded.
    std::vector<std::uint8_t> finish();
    bool finished() const { return finished_; }

    // Object table slots in use at most at one time so far (the header's mtNoObjects).
    int objectTableSize() const { return tableSize_; }

  private:
    // Settings a primitive depends on; in `want_` what the drawing code asked for.
    struct Settings {
        Color textColor = kBlack;
        Color bkColor = kWhite;
        BkMode bkMode = BkMode::Opaque;
        unsigned textAlign = text_align::kLeft | text_align::kTop;
        RasterOp rop = RasterOp::CopyPen;
        Point origin;
    };
    // What the metafile has in force at the current record; nullopt and -1 mean not yet
    // written (the player's state is not relied on).
    struct InForce {
        std::optional<Color> textColor;
        std::optional<Color> bkColor;
        std::optional<BkMode> bkMode;
        std::optional<unsigned> textAlign;
        std::optional<RasterOp> rop;
        std::optional<Point> origin;
        std::optional<Point> position;  // the player's current position (logical)
        int pen = -1;                   // selected object table slots
        int brush = -1;
        int font = -1;
    };
    template <class T>
    struct CachedObject {
        T value;
        int slot = 0;
        std::uint64_t lastUse = 0;
    };

    bool recording() const { return !finished_; }

    // Record writing.
    void beginRecord(std::uint16_t function);
    void putWord(int value);
    void putWord16(std::uint16_t value);
    void putColor(Color c);
    void putRectWords(const Rect& r);  // bottom, right, top, left
    void putPointWords(Point p);       // y, x
    void endRecord();
    void simpleRecord(std::uint16_t function, std::initializer_list<int> words);

    // Bringing the metafile's state to what a primitive needs.
    void syncClip();
    void syncOrigin();
    void syncRop(RasterOp op);
    void syncBackground();
    void syncTextSettings();
    void syncPen(const Pen& pen);
    void syncBrush(const Brush& brush);
    void syncFont(const Font& font);
    void forLines();
    void forShapes(const Pen& pen, const Brush& brush, RasterOp op);
    void forText();

    // The object table.
    int allocateSlot();
    void deleteSlot(int slot);
    bool slotHeld(int slot) const;  // selected now or in a saved state
    template <class T>
    int objectFor(std::vector<CachedObject<T>>& cache, const T& value, std::size_t capacity);
    void createObject(const Pen& pen);
    void createObject(const Brush& brush);
    void createObject(const Font& font);

    void pointsRecord(std::uint16_t function, std::span<const Point> points);
    void boxWithRadials(std::uint16_t function, const Rect& r, Point start, Point end);

    DrawingContext* reference_;
    std::vector<std::uint8_t> bytes_;
    std::size_t recordStart_ = 0;
    std::uint32_t maxRecordWords_ = 0;
    bool finished_ = false;

    Pen pen_;
    Brush brush_;
    Font font_;
    Settings want_;
    std::optional<Rect> wantClip_;  // device units
    std::optional<Rect> clipInForce_;
    Point current_;

    InForce inForce_;
    std::vector<InForce> saved_;  // states kept by SaveDC, innermost last

    std::vector<bool> slotUsed_;
    int tableSize_ = 0;
    std::uint64_t useCounter_ = 0;
    std::vector<CachedObject<Pen>> pens_;
    std::vector<CachedObject<Brush>> brushes_;
    std::vector<CachedObject<Font>> fonts_;
};

}  // namespace korvane::platform
