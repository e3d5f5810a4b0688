#pragma once
// The fonts of every kind of text, made for the current output device by each drawing pass
// and deleted at its end: the kind fonts (titles, descriptions, legend, symbol text, date
// headings, page number, current-date label, column headings, symbol marks), one font per
// line and per symbol of the current page that carries its own size, and one font per
// free-text item. The per-item fonts live in the font table; the records keep their handle
// words (hLineFont, hSymFont, hTextFont).
#include <optional>
#include <string>

#include "drawing/drawing_objects.h"

namespace korvane {

struct AppState;
struct LineRec;
struct SymRec;
struct TextRec;

// Text kinds, by the code MakeFonts takes.
enum FontKind : int {
    kFontTitl1 = 1,
    kFontTitl2 = 2,
    kFontDesc = 3,
    kFontLegend = 4,
    kFontSymText = 5,
    kFontDateLab1 = 6,
    kFontDateLab2 = 7,
    kFontPnum = 8,
    kFontCurd = 9,
    kFontDateLab3 = 10,
    kFontTitl3 = 11,
    kFontColHead1 = 12,
    kFontColHead2 = 13,
    kFontColHead3 = 14,
    kFontDateLab4 = 15,
    kFontSymMark = 16,
};

// The text style of one kind and the handle its font goes to.
struct KindStyle {
    const std::string& face;
    int style;
    int size;
    int underline;
    FontHandle& handle;
};
// The style of a kind; none for a code outside 1-16.
std::optional<KindStyle> StyleOfKind(AppState& app, int kind);

// The lines of the current page: from (CUR_PAGE - 1) x Lines_Per_Page, for Lines_Per_Page
// lines, cut at Num_Lines and at the line store; a first line outside the chart becomes 0.
struct PageLines {
    int first = 0;
    int last = -1;  // last < first: none
};
PageLines CurrentPageLines(const AppState& app);

// Makes the font(s) of one text kind. Kind 3 also makes the description font of every line
// of the current page whose own size is above 0; kind 5 the text font of every symbol there
// whose own size is above 0 (turning a deletion mark of those lines into -1 first). A kind
// outside 1-16 does nothing. Needs the line group locked: otherwise "Program Error 07 -
// Contact Technical Support", nothing is made and the result is 0; else 1.
int MakeFonts(AppState& app, int kind);

// Kinds 1-16 in order (the first failure returns 0), then the font of every free-text item.
int MakeAllFonts(AppState& app);

// (Re)makes the font of free-text item `item` from its face, style, size and underline; 0
// for an item that does not exist.
int MakeFreeFont(AppState& app, int item);
// Deletes the font of free-text item `item`.
void DelTxtObj(AppState& app, int item);

// The font of the active free-text item (ActiveWindow), and a font in the free-text default
// style; both for the in-place edit box.
FontHandle GetFreeFont(AppState& app);
FontHandle GetNewFreeFont(AppState& app);

// For highlighting outside a pass: the symbol mark and symbol text fonts with the symbols'
// own fonts of the current page; the description fonts (once, until ElimDescFonts).
int MakeSymFonts(AppState& app);
int MakeDescFonts(AppState& app);
// hCurrentFont for editing the description of `line`: the line's own style when the line
// exists and its size is above 0, else the chart's description style.
FontHandle MakeCurrentFont(AppState& app, int line);

// Deleting: all kind fonts but the column headings, with the line and symbol fonts; only the
// symbol share; only the description share (when bDescFontsActive is set, which it clears).
void ElimAllFonts(AppState& app);
void ElimSymFonts(AppState& app);
void ElimDescFonts(AppState& app);

// The fonts an item draws with: its own font when its size is above 0 and the font exists,
// else the kind font (hDescFont, hSymTextFont). A free-text item has only its own.
FontHandle LineDescFont(const AppState& app, const LineRec& line);
FontHandle SymbolTextFont(const AppState& app, const SymRec& symbol);
FontHandle FreeTextFont(const AppState& app, const TextRec& item);

}  // namespace korvane
