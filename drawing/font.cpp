#include "drawing/font.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/text.h"
#include "shell/app_state.h"

namespace korvane {

namespace {

constexpr std::size_t kCompareChars = 60;
constexpr int kFallbackSize = 24;

using platform::StartsWithNoCase;

// Face names of classic Swiss faces ("Swiss", "Helv", "Helvetica").
bool IsSwissFace(std::string_view face) {
    return StartsWithNoCase(face, "swi") || StartsWithNoCase(face, "hel");
}

std::string CutFace(std::string_view face) {
    const std::size_t end = std::min(face.find('\0'), face.size());
    return std::string(face.substr(0, std::min<std::size_t>(end, kFaceNameChars)));
}

std::int16_t ClampInt16(long long v) {
    return static_cast<std::int16_t>(std::clamp<long long>(
        v, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

int TruncClamped(double v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::clamp(v, -32767.0, 32767.0));
}

// With raster substitution on, the vector face "Roman" gives way to the raster "TMS RMN".
void SubstituteRasterRoman(AppState& app) {
    if (app.format.bRasterGDI != 0 && StartsWithNoCase(app.objects.CUR_FONT, "roman")) {
        app.objects.CUR_FONT = "TMS RMN";
    }
}

// The font of the request, with the raster face in place of "Roman" where that is on.
FontHandle RequestedFont(AppState& app) {
    SubstituteRasterRoman(app);
    return SetFnt2(app);
}

// The request again with the chart's default face.
FontHandle DefaultFaceFont(AppState& app) {
    app.objects.CUR_FONT = CutFace(app.format.Default_Font);
    return RequestedFont(app);
}

// The first size entry of the face with the requested point size.
std::optional<FontSizeEntry> FindSize(const FontCatalogue& cat, int face, int points) {
    const auto i = static_cast<std::size_t>(face);
    const int first = std::max(0, static_cast<int>(cat.nfirst[i]));
    const int last =
        std::min(static_cast<int>(cat.nlast[i]), static_cast<int>(cat.FontData.size()) - 1);
    for (int k = first; k <= last; ++k) {
        const FontSizeEntry& e = cat.FontData[static_cast<std::size_t>(k)];
        if (e.point == points) return e;
    }
    return std::nullopt;
}

// The screen height of a font at the current zoom. Fit in window scales by the ratio of the
// fitted mapping to the 100 percent one.
int ZoomedHeight(const AppState& app, int height) {
    const OutputDevice& dev = app.device;
    switch (app.view.Mag_Factor) {
        case 0: {
            const double logicalPerInch = app.geometry.logical_pix_y / app.format.yuser_inch;
            const double divisor = dev.device_pixinch_y / logicalPerInch * dev.facdivy;
            if (!std::isfinite(divisor) || divisor <= 0.0) return height;
            return TruncClamped(static_cast<double>(height) * dev.factimy / divisor);
        }
        case 50:
            return TruncClamped(height * 0.5);
        case 75:
            return TruncClamped(height * 0.75);
        case 200:
            return TruncClamped(height * 2.0);
        case 400:
            return TruncClamped(height * 4.0);
        default:
            return height;
    }
}

// Pixels per inch down the screen: the screen catalogue's, or the device's while the screen
// has not been enumerated.
double ScreenPixelsPerInchY(const AppState& app) {
    if (app.objects.fonts_scr.ly > 0) return app.objects.fonts_scr.ly;
    return app.device.device_pixinch_y;
}

}  // namespace

int CheckSize(int points) {
    return std::find(kStandardSizes.begin(), kStandardSizes.end(), points) != kStandardSizes.end()
               ? 1
               : 0;
}

platform::Font StockSystemFont() {
    platform::Font f;
    f.face = "System";
    f.height = 16;
    f.weight = platform::kFontWeightBold;
    return f;
}

bool SameFaceName(std::string_view a, std::string_view b) {
    a = a.substr(0, std::min(a.size(), kCompareChars));
    b = b.substr(0, std::min(b.size(), kCompareChars));
    return platform::EqualNoCase(a, b);
}

const FontCatalogue& CurrentCatalogue(const AppState& app) {
    return app.device.hdctyp == kOutScreen ? app.objects.fonts_scr : app.objects.fonts_prt;
}

int FindFace(const FontCatalogue& catalogue, std::string_view face) {
    const int last = std::min(static_cast<int>(catalogue.nfaces), kMaxFaces - 1);
    for (int i = 0; i <= last; ++i) {
        if (SameFaceName(catalogue.Faces[static_cast<std::size_t>(i)], face)) return i;
    }
    return -1;
}

FontHandle SetFnt2(AppState& app) {
    DrawingObjects& o = app.objects;
    if (o.CUR_UNDER < 0 || o.CUR_UNDER > 1) o.CUR_UNDER = 0;
    if (o.CUR_FONT_SIZE < 3) o.CUR_FONT_SIZE = 8;

    const bool screen = app.device.hdctyp == kOutScreen;
    const FontCatalogue& cat = CurrentCatalogue(app);
    const int face = FindFace(cat, o.CUR_FONT);
    if (face < 0) return std::nullopt;

    int height = 0;
    if (const auto entry = FindSize(cat, face, o.CUR_FONT_SIZE)) {
        height = entry->height;
    } else if (screen) {
        // Any size can be had on the screen: the device scales the nearest raster size.
        height = TruncClamped(o.CUR_FONT_SIZE * ScreenPixelsPerInchY(app) / 72.0);
    } else {
        return std::nullopt;
    }

    if (o.CUR_ITALIC < 0 || o.CUR_ITALIC > 1) o.CUR_ITALIC = 0;
    if (screen) height = ZoomedHeight(app, height);

    // A fresh record from the face's own one: its name, escapement and the like, with the
    // weight, slant, underline and height of the request; the device picks the width.
    const auto i = static_cast<std::size_t>(face);
    platform::Font font = cat.lf_face[i];
    font.face = cat.Faces[i];
    font.height = std::max(1, height);  // a zero height would ask for the device's default size
    font.width = 0;
    font.weight = o.CUR_BOLD == 1 ? platform::kFontWeightBold : platform::kFontWeightNormal;
    font.italic = o.CUR_ITALIC == 1;
    font.underline = o.CUR_UNDER == 1;
    return font;
}

void SetFontRequest(DrawingObjects& o, std::string_view face, int style, int size, int underline) {
    o.CUR_FONT = CutFace(face);
    o.CUR_FONT_SIZE = ClampInt16(size);
    o.CUR_BOLD = (style == 1 || style == 3) ? 1 : 0;
    o.CUR_ITALIC = (style == 2 || style == 3) ? 1 : 0;
    o.CUR_UNDER = (underline == 0 || underline == 1) ? static_cast<std::int16_t>(underline) : 0;
}

// Every chain ends in the stock system font, which is always at hand, so the message "Font
// Problems - Contact Technical Support" of a chain without any font is never reached here.

FontHandle DoFont(AppState& app, std::string_view face, int style, int size, int underline) {
    DrawingObjects& o = app.objects;
    SetFontRequest(o, face, style, size, underline);
    if (auto f = RequestedFont(app)) return f;

    if (CheckSize(o.CUR_FONT_SIZE) == 0) o.CUR_FONT_SIZE = kFallbackSize;
    if (IsSwissFace(o.CUR_FONT) && app.device.hdctyp == kOutScreen && app.format.bRasterGDI != 0) {
        o.CUR_FONT = "Helv";
    } else {
        o.CUR_FONT = CutFace(app.format.Default_Font);
    }
    if (auto f = SetFnt2(app)) return f;

    if (auto f = DefaultFaceFont(app)) return f;

    o.CUR_FONT = "Roman";
    if (auto f = SetFnt2(app)) return f;

    return StockSystemFont();
}

FontHandle DoFontDesc(AppState& app, std::string_view face, int style, int size, int underline) {
    DrawingObjects& o = app.objects;
    SetFontRequest(o, face, style, size, underline);
    if (auto f = RequestedFont(app)) return f;

    if (auto f = DefaultFaceFont(app)) return f;

    o.CUR_FONT_SIZE = app.format.Desc_Size;
    if (auto f = SetFnt2(app)) return f;

    return StockSystemFont();
}

FontHandle DoFontSym(AppState& app, std::string_view face, int style, int size, int underline) {
    DrawingObjects& o = app.objects;
    SetFontRequest(o, face, style, size, underline);
    if (auto f = RequestedFont(app)) return f;

    if (auto f = DefaultFaceFont(app)) return f;

    if (CheckSize(o.CUR_FONT_SIZE) == 0) o.CUR_FONT_SIZE = app.format.SymText_Size;
    if (auto f = SetFnt2(app)) return f;

    return StockSystemFont();
}

}  // namespace korvane
