/*
 * Turns a logical Font into a QFont sized in pixels. ToQFont resolves the face, sets the style,
 * derives the em from the height rule and finally stretches to the wanted width. Positive heights
 * go through PixelSizeForCellHeight, which searches by measuring and keeps its answers in one
 * cache shared by all callers and guarded by a mutex.
 */
#include "platform/qt/qt_fonts.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "platform/font_faces.h"
#include "platform/qt/qt_text.h"

namespace korvane::platform::qt {

namespace {

// Heights beyond this are bad input; they are cut so that no huge glyph cache is made.
constexpr int kMaxPixelSize = 4000;
constexpr int kDefaultPointSize = 12;

// Takes the face by value, so trying a size leaves the caller's font unchanged.
int CellHeightAt(QFont face, int pixelSize) {
    face.setPixelSize(pixelSize);
    QFontMetrics fm(face);
    return fm.ascent() + fm.descent();
}

int SearchPixelSize(const QFont& face, int cellHeight) {
    // Cell heights grow almost linearly with the em; start from the ratio at the target and
    // settle on the closest neighbour.
    int measured = std::max(1, CellHeightAt(face, cellHeight));
    // For a target of 40 where em 40 measures 47, the guess is 1600 / 47, rounded to 34; the loop
    // then tries 32 to 36.
    int guess = std::clamp(
        static_cast<int>(std::lround(static_cast<double>(cellHeight) * cellHeight / measured)), 1,
        kMaxPixelSize);
    int best = guess;
    int bestError = std::abs(CellHeightAt(face, guess) - cellHeight);
    for (int candidate = std::max(1, guess - 2); candidate <= std::min(kMaxPixelSize, guess + 2);
         ++candidate) {
        int error = std::abs(CellHeightAt(face, candidate) - cellHeight);
        // On equal error the smaller em wins.
        if (error < bestError || (error == bestError && candidate < best)) {
            best = candidate;
            bestError = error;
        }
    }
    return best;
}

// A font pass asks for the same few styles over and over; measuring is the costly part.
class PixelSizeCache {
  public:
    // The key holds what ToQFont has set by then that affects the measured height; stretch is
    // applied only after the lookup. The lock is held during the search too, so two threads never
    // measure the same key at once. A cache grown past 4096 entries is emptied whole.
    int get(const QFont& face, int cellHeight) {
        Key key{face.family().toStdString(), face.weight(), face.italic(), cellHeight};
        std::lock_guard lock(mutex_);
        if (auto it = sizes_.find(key); it != sizes_.end()) return it->second;
        if (sizes_.size() > 4096) sizes_.clear();
        int size = SearchPixelSize(face, cellHeight);
        sizes_.emplace(key, size);
        return size;
    }

  private:
    using Key = std::tuple<std::string, int, bool, int>;
    std::mutex mutex_;
    std::map<Key, int> sizes_;
};

PixelSizeCache& Cache() {
    static PixelSizeCache cache;
    return cache;
}

// The result may point into font.face, so the font must outlive it.
std::string_view FaceOf(const Font& font) {
    // Faces may come from fixed-size, zero-padded fields.
    std::string_view face = font.face;
    if (auto nul = face.find('\0'); nul != std::string_view::npos) face = face.substr(0, nul);
    return face.empty() ? std::string_view("System") : face;
}

// Zero or a negative weight means normal; others are held within 100 to 900.
QFont::Weight QtWeight(int weight) {
    if (weight <= 0) weight = kFontWeightNormal;
    return static_cast<QFont::Weight>(std::clamp(weight, 100, 900));
}

}  // namespace

// Clamping before the lookup lets all oversized heights share one cache entry.
int PixelSizeForCellHeight(const QFont& face, int cellHeight) {
    cellHeight = std::clamp(cellHeight, 1, kMaxPixelSize);
    return Cache().get(face, cellHeight);
}

// The order matters: weight and italic are part of the cell height search, so they come before the
// size, and the width is measured at the final size.
QFont ToQFont(const Font& font, int logPixelsY) {
    QFont qf(ToQString(ResolveFaceName(FaceOf(font))));
    qf.setWeight(QtWeight(font.weight));
    qf.setItalic(font.italic);
    qf.setUnderline(font.underline);
    qf.setKerning(false);

    // The lower bound is tested before negating, since the smallest int has no positive
    // counterpart. Height 0 at 96 dpi gives (1152 + 36) / 72 = 16, the 36 rounding to nearest.
    int pixelSize;
    if (font.height < 0)
        pixelSize = font.height < -kMaxPixelSize ? kMaxPixelSize : -font.height;
    else if (font.height > 0)
        pixelSize = PixelSizeForCellHeight(qf, font.height);
    else
        pixelSize = std::max(1, (kDefaultPointSize * std::max(1, logPixelsY) + 36) / 72);
    qf.setPixelSize(std::clamp(pixelSize, 1, kMaxPixelSize));

    if (font.width > 0) {
        int natural = QFontMetrics(qf).averageCharWidth();
        if (natural > 0) {
            // Stretch is a percentage: width 6 against a natural 8 gives 75.
            int stretch = static_cast<int>(std::lround(100.0 * font.width / natural));
            qf.setStretch(std::clamp(stretch, 1, 4000));
        }
    }
    return qf;
}

}  // namespace korvane::platform::qt
