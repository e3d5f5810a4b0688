#include "platform/qt/qt_prepared_fonts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QTextLayout>
#include <QTextOption>
#include <QThread>
#include <algorithm>
#include <map>
#include <tuple>

#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_text.h"

namespace korvane::platform::qt {

namespace {

// Bounds that keep the caches small whatever a chart holds: past them a cache starts again.
constexpr std::size_t kMaxKeptTexts = 8192;
constexpr std::size_t kMaxKeptFonts = 256;
// The memory that the text stamps of all fonts may take together.
constexpr std::size_t kMaxStampBytes = std::size_t{32} << 20;
std::size_t stampBytesInAll = 0;

// Texts kept here are short: comparing them in place beats calling out to compare them.
bool SameShortText(const std::string& kept, std::string_view text) {
    if (kept.size() != text.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (kept[i] != text[i]) return false;
    return true;
}

bool HasControlCharacters(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x20; });
}

// What makes two prepared fonts the same: the logical font and the device resolution it is
// made for.
using FontKey = std::tuple<std::string, int, int, int, bool, bool, int, int, int, int>;

FontKey KeyOf(const Font& f, int logPixelsY, const QPaintDevice* device) {
    const int dpiX = device != nullptr ? device->logicalDpiX() : 0;
    const int dpiY = device != nullptr ? device->logicalDpiY() : 0;
    return FontKey{f.face,      f.height,     f.width,    f.weight, f.italic,
                   f.underline, f.escapement, logPixelsY, dpiX,     dpiY};
}

class PreparedFontCache {
  public:
    std::shared_ptr<PreparedFont> get(const Font& font, int logPixelsY,
                                      const QPaintDevice* device) {
        FontKey key = KeyOf(font, logPixelsY, device);
        if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
        if (fonts_.size() >= kMaxKeptFonts) fonts_.clear();
        if (!clearRegistered_) {
            // The fonts go with the application object that made them.
            qAddPostRoutine(&PreparedFontCache::clearAll);
            clearRegistered_ = true;
        }
        auto made = std::make_shared<PreparedFont>(ToQFont(font, logPixelsY), device);
        made->keptForLater = true;
        fonts_.emplace(std::move(key), made);
        return made;
    }

    static PreparedFontCache& instance() {
        // Never destroyed: its fonts are released with the application (clearAll), not at
        // the end of the process, when Qt's font system is gone.
        static PreparedFontCache* cache = new PreparedFontCache;
        return *cache;
    }

  private:
    static void clearAll() {
        instance().fonts_.clear();
        instance().clearRegistered_ = false;
    }

    std::map<FontKey, std::shared_ptr<PreparedFont>> fonts_;
    bool clearRegistered_ = false;
};

}  // namespace

PreparedFont::PreparedFont(const QFont& font, const QPaintDevice* device)
    : font_(device != nullptr ? QFont(font, device) : font),
      metrics_(font_, device),
      ascent_(metrics_.ascent()),
      descent_(metrics_.descent()) {}

PreparedFont::~PreparedFont() {
    forgetTexts();
}

void PreparedFont::forgetTexts() {
    texts_.clear();
    recent_ = {};
    if (stampBytes_ != 0) stampBytesInAll -= stampBytes_;  // only kept fonts hold stamps
    stampBytes_ = 0;
}

const TextStamp* PreparedFont::stamp(PreparedText& text) {
    if (text.stampState == 0) {
        text.stampState = -1;
        if (!keptForLater || !text.shaped || stampBytesInAll >= kMaxStampBytes) return nullptr;
        TextStamp made = MakeTextStamp(text.runs);
        if (!TextStampMatchesQt(made, text.runs)) return nullptr;
        std::size_t bytes = 0;
        for (const GlyphCoverage& g : made.glyphs) bytes += g.coverage.size();
        text.stamp = std::move(made);
        text.stampState = 1;
        stampBytes_ += bytes;
        stampBytesInAll += bytes;
    }
    return text.stampState > 0 ? &text.stamp : nullptr;
}

int PreparedFont::width(std::string_view text) {
    if (const PreparedText* prepared = this->text(text)) return prepared->width;
    return metrics_.horizontalAdvance(ToQString(text));
}

PreparedText* PreparedFont::text(std::string_view text) {
    if (text.size() > kMaxKeptChars) return nullptr;
    for (const Recent& r : recent_)
        if (r.text != nullptr && SameShortText(*r.text, text)) return r.prepared;
    auto it = texts_.find(text);
    if (it == texts_.end()) {
        if (texts_.size() >= kMaxKeptTexts) forgetTexts();
        it = texts_.emplace(std::string(text), prepare(ToQString(text))).first;
    }
    // The map's entries stay where they are until it is cleared.
    recent_[nextRecent_] = Recent{&it->first, &it->second};
    nextRecent_ = (nextRecent_ + 1) % kRecent;
    return &it->second;
}

// Shapes the text as one line, as QPainter::drawText does, and keeps its glyphs relative to
// the start of the baseline.
PreparedText PreparedFont::prepare(const QString& text) const {
    PreparedText prepared;
    prepared.width = metrics_.horizontalAdvance(text);
    // drawText measures the underline of a text differently from its glyphs; underlined
    // texts are left to it.
    if (text.isEmpty() || font_.underline() || HasControlCharacters(text)) return prepared;

    QTextLayout layout(text, font_);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(QGuiApplication::layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return prepared;
    }
    line.setLineWidth(1.0e6);
    line.setPosition(QPointF(0.0, 0.0));
    layout.endLayout();
    if (layout.lineCount() != 1) return prepared;

    const QPointF baseline(0.0, line.ascent());
    for (QGlyphRun run : layout.glyphRuns()) {
        QList<QPointF> positions = run.positions();
        for (QPointF& p : positions) p -= baseline;
        run.setPositions(positions);
        run.setBoundingRect(run.boundingRect().translated(-baseline));
        prepared.runs.push_back(run);
    }
    prepared.shaped = true;
    return prepared;
}

std::shared_ptr<PreparedFont> PrepareFont(const Font& font, int logPixelsY,
                                          const QPaintDevice* device) {
    if (!OnApplicationThread())
        return std::make_shared<PreparedFont>(ToQFont(font, logPixelsY), device);
    return PreparedFontCache::instance().get(font, logPixelsY, device);
}

}  // namespace korvane::platform::qt
