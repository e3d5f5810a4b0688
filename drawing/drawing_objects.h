#pragma once
// The drawing objects of the chart: the per-colour pens and brushes, the fixed objects of the
// program, the objects scaled for the output device of a pass, the fonts of every kind of
// text, the font request that the font making works on, and the font catalogues of the screen
// and the printer.
//
// Pens, brushes and fonts are values. "Making" an object computes its value; "deleting" it
// empties the optional that holds it. Selecting an empty object leaves the context's current
// one in place (SelectObj), as selecting a null handle did on the old device interface.
//
// The fonts of single lines, symbols and free-text items live in a font table; their records
// hold a 16-bit handle word (hLineFont, hSymFont, hTextFont) that is the table index + 1, with
// 0 for "no font". A handle word read from a record is always checked against the table, so a
// stale or foreign word only ever means "no font".
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/drawing_context.h"
#include "shell/chart_format.h"

namespace korvane {

using PenHandle = std::optional<platform::Pen>;
using BrushHandle = std::optional<platform::Brush>;
using FontHandle = std::optional<platform::Font>;

inline constexpr int kHatchStyles = 6;

// Line pattern codes (GetPen).
inline constexpr int kLineSolid = 0;
inline constexpr int kLineDotted = 1;
inline constexpr int kLineDashed = 2;
inline constexpr int kLineThick = 3;

// Font catalogue limits: faces per device, and the size block, which starts at 22 bytes,
// grows by 8 bytes per screen entry and 11 per printer entry, and may not pass 63700 bytes.
inline constexpr int kMaxFaces = 40;
inline constexpr int kFaceNameChars = 59;  // a 60-byte face field with its terminating zero
inline constexpr std::int32_t kFontBlockStartBytes = 22;
inline constexpr std::int32_t kScrFontEntryBytes = 8;
inline constexpr std::int32_t kPrtFontEntryBytes = 11;
inline constexpr std::int32_t kFontBlockMaxBytes = 63700;

// One size of a face: its point size and the logical-font height and width that make it on
// the catalogue's device.
struct FontSizeEntry {
    std::int16_t point = 0;
    std::int16_t height = 0;
    std::int16_t width = 0;
    friend bool operator==(const FontSizeEntry&, const FontSizeEntry&) = default;
};

// The fonts one device offers (Faces_scr / Faces_prt and their companions).
struct FontCatalogue {
    std::array<std::string, kMaxFaces> Faces;
    std::int16_t nfaces = -1;  // index of the last face; -1 none
    std::array<std::int16_t, kMaxFaces> FontType{};
    std::array<platform::Font, kMaxFaces> lf_face;         // the record enumeration reported
    std::array<platform::TextMetrics, kMaxFaces> tm_face;  // and its metrics
    // Sizes of face i: FontData[nfirst[i]] to FontData[nlast[i]]; nlast < nfirst is none.
    std::array<std::int16_t, kMaxFaces> nfirst{};
    std::array<std::int16_t, kMaxFaces> nlast{};
    std::vector<FontSizeEntry> FontData;
    std::int32_t dwBytesFontData = kFontBlockStartBytes;  // the size block as it would be
    std::int16_t lx = 0;  // pixels per inch of this device, across and down
    std::int16_t ly = 0;
};

// Who a font of the font table belongs to.
enum class FontOwner : std::uint8_t { Line, Symbol, FreeText };

struct TableFont {
    platform::Font font;
    FontOwner owner = FontOwner::Line;
};

struct DrawingObjects {
    // Per-colour tables, by palette index.
    std::array<PenHandle, kPaletteSize> hColorPen;
    std::array<PenHandle, kPaletteSize> hDottedColorPen;
    std::array<PenHandle, kPaletteSize> hDashedColorPen;
    std::array<BrushHandle, kPaletteSize> hColorBrush;
    std::array<PenHandle, kPaletteSize> hThickColorPen;
    std::array<std::array<BrushHandle, kPaletteSize>, kHatchStyles> hHatchBrush;  // [style][i]

    // Fixed objects, made with the main window and kept for the life of the program: for
    // highlight outlines, dialog samples and white-filled symbols.
    platform::Pen hBlackPenD{platform::PenStyle::Solid, 1, platform::kBlack};
    platform::Pen hWhitePenD{platform::PenStyle::Solid, 1, platform::kWhite};
    platform::Pen hDottedPenD{platform::PenStyle::Dot, 1, platform::kBlack};
    platform::Pen hDashedPenD{platform::PenStyle::Dash, 1, platform::kBlack};
    platform::Pen hThickPenD{platform::PenStyle::Solid, 3, platform::kBlack};
    platform::Brush hBlackBrushD{platform::BrushStyle::Solid, platform::kBlack};
    platform::Brush hLtGrayBrushD{platform::BrushStyle::Solid, platform::Color{192, 192, 192}};
    platform::Brush hWhiteBrushD{platform::BrushStyle::Solid, platform::kWhite};
    platform::Brush hHatchBrushD{platform::BrushStyle::Hatched, platform::kBlack,
                                 platform::HatchStyle::Cross};
    // The in-place edit control's brush: white at start-up, the chart background after
    // every MakeObjects.
    platform::Brush hEditBrush{platform::BrushStyle::Solid, platform::kWhite};

    // Objects scaled for the output device of a pass (MakeObjects / EliminateObjects).
    PenHandle hThickFramePen;
    PenHandle hThinFramePen;
    BrushHandle hBackgroundBrushG;
    PenHandle hBlackPenG;
    PenHandle hWhitePenG;
    BrushHandle hWhiteBrushG;
    PenHandle hCurdLinePen;

    // Fonts by kind of text.
    FontHandle hTitl1Font;
    FontHandle hTitl2Font;
    FontHandle hTitl3Font;
    FontHandle hDescFont;
    FontHandle hLegendFont;
    FontHandle hSymTextFont;
    std::array<FontHandle, kHeadingLevels> hDateLabFont;
    FontHandle hPnumFont;
    FontHandle hCurdFont;
    FontHandle hColHead1Font;
    FontHandle hColHead2Font;
    FontHandle hColHead3Font;
    FontHandle hSymMarkFont;
    FontHandle hCurrentFont;  // the description being edited in place
    bool bDescFontsActive = false;

    // Fonts of single lines, symbols and free-text items; slot i has handle word i + 1.
    std::vector<std::optional<TableFont>> FontTable;
    std::size_t FontTableFirstFree = 0;  // every slot below this one is in use

    // The font request.
    std::string CUR_FONT;  // at most kFaceNameChars characters
    std::int16_t CUR_FONT_SIZE = 0;
    std::int16_t CUR_BOLD = 0;
    std::int16_t CUR_ITALIC = 0;
    std::int16_t CUR_UNDER = 0;

    // Font catalogues.
    FontCatalogue fonts_scr;
    FontCatalogue fonts_prt;
    std::int16_t nfonts = -1;  // index of the last size entry during enumeration
    std::int16_t lx = 0;       // pixels per inch of the device last enumerated
    std::int16_t ly = 0;
    bool bTooManyFonts = false;
};

// Selects a pen, brush or font when it has been made; an empty one changes nothing.
void SelectObj(platform::DrawingContext& dc, const PenHandle& pen);
void SelectObj(platform::DrawingContext& dc, const BrushHandle& brush);
void SelectObj(platform::DrawingContext& dc, const FontHandle& font);

// The font table. StoreFont returns the handle word of a new entry (0 when the table has no
// room: 32767 live fonts). FontOfHandle gives the font of a word when it names a live entry
// of that owner. ReleaseFont deletes that entry, if the word names one of the owner's, and
// zeroes the word in every case.
std::int16_t StoreFont(DrawingObjects& objects, FontOwner owner, const platform::Font& font);
FontHandle FontOfHandle(const DrawingObjects& objects, FontOwner owner, std::int16_t handle);
void ReleaseFont(DrawingObjects& objects, FontOwner owner, std::int16_t& handle);
// Deletes every table font of one owner (the records' words are left to their callers).
void ReleaseAllFonts(DrawingObjects& objects, FontOwner owner);

}  // namespace korvane
