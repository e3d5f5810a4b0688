/*
 * Chooses the context on which a pass measures text and supplies the page layout with font
 * heights. The public height methods turn a line, level or column number into a font kind;
 * kindHeight looks up its style and heightIn measures the sample with that font, then restores the
 * previous one.
 */
#include "drawing/text_heights.h"

#include <array>
#include <cstddef>
#include <optional>

#include "drawing/font.h"
#include "drawing/makefnts.h"
#include "shell/app_state.h"

namespace korvane {

namespace {

constexpr std::string_view kHeightSample = "AAAA";

bool MetafileOutput(const AppState& app) {
    return app.device.hdctyp >= kOutMetafile;
}

}  // namespace

platform::DrawingContext& TextMeasuringContext(const AppState& app, platform::DrawingContext& dc) {
    // Without a reference context even a metafile pass falls back to its own output.
    if (MetafileOutput(app) && app.device.hDCdum != nullptr) return *app.device.hDCdum;
    return dc;
}

void SelectTextFont(const AppState& app, platform::DrawingContext& dc, const FontHandle& font) {
    SelectObj(dc, font);
    platform::DrawingContext& measure = TextMeasuringContext(app, dc);
    // On the screen and printer both names refer to one context, which already has the font.
    if (&measure != &dc) SelectObj(measure, font);
}

platform::Size MeasureText(const AppState& app, platform::DrawingContext& dc,
                           std::string_view text) {
    return TextMeasuringContext(app, dc).textExtent(text);
}

// The measuring context is chosen once, here. The output type and hDCdum must be set before
// construction, and the context must outlive this object.
FontTextHeights::FontTextHeights(AppState& app, platform::DrawingContext& dc)
    : app_(app), measure_(TextMeasuringContext(app, dc)) {}

int FontTextHeights::heightIn(const FontHandle& made, const std::string& face, int style, int size,
                              int underline) {
    const FontHandle font = made ? made : DoFont(app_, face, style, size, underline);
    // A font that could be neither found nor made counts as height 0.
    if (!font) return 0;
    const platform::Font previous = measure_.font();
    measure_.selectFont(*font);
    const int height = measure_.textExtent(kHeightSample).cy;
    measure_.selectFont(previous);
    return height;
}

int FontTextHeights::kindHeight(int kind) {
    const std::optional<KindStyle> k = StyleOfKind(app_, kind);
    if (!k) return 0;
    return heightIn(k->handle, k->face, k->style, k->size, k->underline);
}

int FontTextHeights::titleHeight(int line) {
    static constexpr std::array<int, 3> kKinds = {kFontTitl1, kFontTitl2, kFontTitl3};
    if (line < 1 || line > 3) return 0;
    return kindHeight(kKinds[static_cast<std::size_t>(line - 1)]);
}

int FontTextHeights::pageNumberHeight() {
    return kindHeight(kFontPnum);
}

int FontTextHeights::curDateHeight() {
    return kindHeight(kFontCurd);
}

int FontTextHeights::headingHeight(int level) {
    static constexpr std::array<int, kHeadingLevels> kKinds = {kFontDateLab1, kFontDateLab2,
                                                               kFontDateLab3, kFontDateLab4};
    // Levels count from 0, unlike title lines and columns, so level 0 is kFontDateLab1.
    if (level < 0 || level >= kHeadingLevels) return 0;
    return kindHeight(kKinds[static_cast<std::size_t>(level)]);
}

int FontTextHeights::columnHeadingHeight(int column) {
    static constexpr std::array<int, 3> kKinds = {kFontColHead1, kFontColHead2, kFontColHead3};
    if (column < 1 || column > 3) return 0;
    return kindHeight(kKinds[static_cast<std::size_t>(column - 1)]);
}

}  // namespace korvane
