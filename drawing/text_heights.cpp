#include "drawing/text_heights.h"

#include <cstddef>

#include "drawing/font.h"
#include "shell/app_state.h"

namespace korvane {

namespace {

constexpr std::string_view kHeightSample = "AAAA";

bool MetafileOutput(const AppState& app) {
    return app.device.hdctyp >= kOutMetafile;
}

}  // namespace

platform::DrawingContext& TextMeasuringContext(const AppState& app, platform::DrawingContext& dc) {
    if (MetafileOutput(app) && app.device.hDCdum != nullptr) return *app.device.hDCdum;
    return dc;
}

void SelectTextFont(const AppState& app, platform::DrawingContext& dc, const FontHandle& font) {
    SelectObj(dc, font);
    platform::DrawingContext& measure = TextMeasuringContext(app, dc);
    if (&measure != &dc) SelectObj(measure, font);
}

platform::Size MeasureText(const AppState& app, platform::DrawingContext& dc,
                           std::string_view text) {
    return TextMeasuringContext(app, dc).textExtent(text);
}

FontTextHeights::FontTextHeights(AppState& app, platform::DrawingContext& dc)
    : app_(app), measure_(TextMeasuringContext(app, dc)) {}

int FontTextHeights::heightIn(const FontHandle& made, const std::string& face, int style, int size,
                              int underline) {
    const FontHandle font = made ? made : DoFont(app_, face, style, size, underline);
    if (!font) return 0;
    const platform::Font previous = measure_.font();
    measure_.selectFont(*font);
    const int height = measure_.textExtent(kHeightSample).cy;
    measure_.selectFont(previous);
    return height;
}

int FontTextHeights::titleHeight(int line) {
    const ChartFormat& f = app_.format;
    const DrawingObjects& o = app_.objects;
    switch (line) {
        case 1:
            return heightIn(o.hTitl1Font, f.Titl1_Font, f.Titl1_BoldItal, f.Titl1_Size,
                            f.Titl1_Under);
        case 2:
            return heightIn(o.hTitl2Font, f.Titl2_Font, f.Titl2_BoldItal, f.Titl2_Size,
                            f.Titl2_Under);
        case 3:
            return heightIn(o.hTitl3Font, f.Titl3_Font, f.Titl3_BoldItal, f.Titl3_Size,
                            f.Titl3_Under);
        default:
            return 0;
    }
}

int FontTextHeights::pageNumberHeight() {
    const ChartFormat& f = app_.format;
    return heightIn(app_.objects.hPnumFont, f.Pnum_Font, f.Pnum_BoldItal, f.Pnum_Size,
                    f.Pnum_Under);
}

int FontTextHeights::curDateHeight() {
    const ChartFormat& f = app_.format;
    return heightIn(app_.objects.hCurdFont, f.Curd_Font, f.Curd_BoldItal, f.Curd_Size,
                    f.Curd_Under);
}

int FontTextHeights::headingHeight(int level) {
    if (level < 0 || level >= kHeadingLevels) return 0;
    const ChartFormat& f = app_.format;
    const auto k = static_cast<std::size_t>(level);
    return heightIn(app_.objects.hDateLabFont[k], f.DateLab_Font[k], f.DateLab_BoldItal[k],
                    f.DateLab_Size[k], f.DateLab_Under[k]);
}

int FontTextHeights::columnHeadingHeight(int column) {
    const ChartFormat& f = app_.format;
    const DrawingObjects& o = app_.objects;
    switch (column) {
        case 1:
            return heightIn(o.hColHead1Font, f.ColHead1_Font, f.ColHead1_BoldItal, f.ColHead1_Size,
                            f.ColHead1_Under);
        case 2:
            return heightIn(o.hColHead2Font, f.ColHead2_Font, f.ColHead2_BoldItal, f.ColHead2_Size,
                            f.ColHead2_Under);
        case 3:
            return heightIn(o.hColHead3Font, f.ColHead3_Font, f.ColHead3_BoldItal, f.ColHead3_Size,
                            f.ColHead3_Under);
        default:
            return 0;
    }
}

}  // namespace korvane
