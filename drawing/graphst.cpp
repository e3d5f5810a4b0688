/*
 * Turns colour indexes of the chart format into text and background colours on a drawing context,
 * and draws one aligned line of text. Both colour setters resolve their indexes through
 * TextColorIndex and BackgroundColorIndex, so the fallback and monochrome rules hold for either.
 * GraphString sets neither font nor colours, so the caller has to set them before it.
 */
#include "drawing/graphst.h"

#include "drawing/makeobjs.h"
#include "shell/app_state.h"

namespace korvane {

int TextColorIndex(const AppState& app, int colour) {
    const ChartFormat& f = app.format;
    if (!ValidColorIndex(colour)) {
        // The fallback accepts 1 to kPaletteSize - 1 only, so a GlobalText_Color of 0 ends as
        // black.
        colour = f.GlobalText_Color;
        if (colour < 1 || colour >= kPaletteSize) colour = ColorIndexOrBlack(f, f.black_index);
    }
    // This comes last so that a monochrome device overrides a valid index too.
    if (IsMonochrome(app.device)) colour = ColorIndexOrBlack(f, f.black_index);
    return colour;
}

int BackgroundColorIndex(const AppState& app) {
    const ChartFormat& f = app.format;
    if (ValidColorIndex(f.Background_Color)) return f.Background_Color;
    return ValidColorIndex(f.white_index) ? f.white_index : kWhiteIndex;
}

void KvnSetTxtColor(AppState& app, platform::DrawingContext& dc, int colour) {
    const int text = TextColorIndex(app, colour);
    dc.setBkMode(platform::BkMode::Transparent);
    if (app.device.Dev_Type == static_cast<int>(platform::Technology::Plotter)) {
        dc.setBkColor(platform::kWhite);
    } else {
        dc.setBkColor(PaletteColor(app.format, BackgroundColorIndex(app)));
    }
    dc.setTextColor(PaletteColor(app.format, text));
}

void SetTxtCol2(AppState& app, platform::DrawingContext& dc, int colour) {
    const int text = TextColorIndex(app, colour);
    dc.setBkColor(PaletteColor(app.format, BackgroundColorIndex(app)));
    dc.setTextColor(PaletteColor(app.format, text));
    dc.setBkMode(platform::BkMode::Opaque);
}

int GraphString(platform::DrawingContext& dc, std::string_view text, int x, int y, int width,
                int alignment) {
    dc.setTextAlign(platform::text_align::kLeft | platform::text_align::kTop);
    int left = x;
    switch (alignment) {
        case 0:
            break;
        case 1:
            // The half is a whole number: x 100 and width 31 start the text at 85.
            left = x - width / 2;
            break;
        case 2:
            left = x - width;
            break;
        default:
            return 1;
    }
    dc.moveTo(platform::Point{left, y});
    dc.textOut(platform::Point{left, y}, text);
    return 1;
}

}  // namespace korvane
