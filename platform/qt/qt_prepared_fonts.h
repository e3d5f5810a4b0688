#pragma once
// Fonts made ready for drawing once and shared by every later drawing pass: the Qt font of a
// logical font with its metrics, and, for short texts, their width and their shaped glyphs.
// A chart page draws the same few fonts and the same short labels (dates, symbol texts,
// letters) thousands of times; shaping each of them again on every call was most of the cost
// of a page.
//
// The glyphs are shaped exactly as QPainter::drawText shapes a single line, so drawing them
// gives the same pixels. They are only used on the raster engine (images and the screen):
// other devices (PDF, SVG, printers) are handed the text itself, which keeps it text there.
#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QList>
#include <QString>
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/drawing_context.h"
#include "platform/qt/qt_raster_stamps.h"

class QPaintDevice;

namespace korvane::platform::qt {

// A short text in a prepared font: its advance width and its glyphs with their positions
// relative to the start of its baseline. `shaped` is false for a text that has to go through
// QPainter::drawText (control characters, underlined fonts).
struct PreparedText {
    int width = 0;
    bool shaped = false;
    QList<QGlyphRun> runs;
    // The glyphs' pixels for stamping (PreparedFont::stamp): 0 not yet tried, 1 made, -1 not
    // stamped.
    int stampState = 0;
    TextStamp stamp;
};

class PreparedFont {
  public:
    // Set for the fonts the cache keeps: only they keep stamps.
    bool keptForLater = false;

    // `device` is the device the font measures for (its resolution); may be null.
    PreparedFont(const QFont& font, const QPaintDevice* device);
    ~PreparedFont();
    PreparedFont(const PreparedFont&) = delete;
    PreparedFont& operator=(const PreparedFont&) = delete;

    const QFont& font() const { return font_; }
    const QFontMetrics& metrics() const { return metrics_; }
    int ascent() const { return ascent_; }
    int descent() const { return descent_; }

    // The advance width of a text.
    int width(std::string_view text);
    // The prepared form of a short text; nullptr for a text too long to keep, which the
    // caller measures and draws itself.
    PreparedText* text(std::string_view text);
    // The stamp of a text of this font (qt_raster_stamps.h), made the first time it is asked
    // for; nullptr when the text is not stamped: it cannot be, its font is not kept for later
    // passes, or the stamps of all fonts already take their share of memory.
    const TextStamp* stamp(PreparedText& text);

    // Texts longer than this are neither kept nor shaped ahead.
    static constexpr std::size_t kMaxKeptChars = 64;

  private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept {
            return std::hash<std::string_view>{}(s);
        }
    };
    PreparedText prepare(const QString& text) const;
    void forgetTexts();

    // The texts asked for last: a chart asks for the same text several times in a row
    // (measured, then drawn), and for the same few texts in turn.
    struct Recent {
        const std::string* text = nullptr;
        PreparedText* prepared = nullptr;
    };
    static constexpr std::size_t kRecent = 4;

    QFont font_;
    QFontMetrics metrics_;
    int ascent_ = 0;
    int descent_ = 0;
    std::unordered_map<std::string, PreparedText, TextHash, std::equal_to<>> texts_;
    std::size_t stampBytes_ = 0;  // the coverage its texts' stamps hold
    std::array<Recent, kRecent> recent_{};
    std::size_t nextRecent_ = 0;
};

// The prepared form of a logical font for a device: the one made before when there is one.
// logPixelsY sizes a font of height 0 (see ToQFont). Prepared fonts are kept for the life of
// the application object and only on its thread; elsewhere a fresh one is made every time.
std::shared_ptr<PreparedFont> PrepareFont(const Font& font, int logPixelsY,
                                          const QPaintDevice* device);

}  // namespace korvane::platform::qt
