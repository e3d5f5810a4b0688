#pragma once
// Making a font for a text style on the current output device: the request (CUR_FONT and its
// companions in DrawingObjects), the catalogue look-up of the face and size, the scaling to
// the screen's zoom, and the chains of fallbacks when a face or size cannot be had.
#include <cstdint>
#include <string>
#include <string_view>

#include "drawing/drawing_objects.h"

namespace korvane {

struct AppState;

// The 24 standard point sizes: 3-12, then 14 to 24 in steps of 2, 28 to 48 in steps of 4,
// 60 and 72.
inline constexpr std::array<std::int16_t, 24> kStandardSizes = {
    3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 28, 32, 36, 40, 44, 48, 60, 72};

// 1 when `points` is one of the standard sizes, else 0.
int CheckSize(int points);

// The stock system font, the last fallback of every chain.
platform::Font StockSystemFont();

// Case-insensitive comparison of face names over their first 60 characters.
bool SameFaceName(std::string_view a, std::string_view b);

// The catalogue SetFnt2 looks in: the screen's on the screen, the printer's otherwise
// (printer, metafile, clipboard).
const FontCatalogue& CurrentCatalogue(const AppState& app);
// Index of the face in a catalogue (first match), or -1.
int FindFace(const FontCatalogue& catalogue, std::string_view face);

// Makes the font of the current request on the current device: the face must be in the
// device's catalogue, the size among the face's sizes (on the screen any size is made, from
// the screen's pixels per inch). Screen fonts follow the zoom Mag_Factor. An underline
// outside 0-1 becomes 0 and a size below 3 becomes 8 in the request itself.
FontHandle SetFnt2(AppState& app);

// Sets the request from a text style: the face cut to 59 characters, bold for styles 1 and
// 3, italic for 2 and 3, an underline outside 0-1 as 0.
void SetFontRequest(DrawingObjects& objects, std::string_view face, int style, int size,
                    int underline);

// A font for a text style (face, style 0-3, point size, underline) with the full chain of
// fallbacks: the face itself; at a standard size (24 for any other) "Helv" for Swiss faces
// on the screen with raster substitution, else Default_Font; Default_Font; "Roman"; the
// system font. "Font Problems - Contact Technical Support" when nothing at all can be had.
FontHandle DoFont(AppState& app, std::string_view face, int style, int size, int underline);

// The shorter chain of description fonts: the face, Default_Font, Default_Font at Desc_Size,
// the system font.
FontHandle DoFontDesc(AppState& app, std::string_view face, int style, int size, int underline);

// The shorter chain of symbol-text fonts: the face, Default_Font, Default_Font at
// SymText_Size when the size is not a standard one, the system font.
FontHandle DoFontSym(AppState& app, std::string_view face, int style, int size, int underline);

}  // namespace korvane
