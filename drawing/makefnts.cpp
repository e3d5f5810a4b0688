/*
 * Makes, finds and drops the fonts the chart's text is drawn in. Each text element has a font
 * handle in the shared drawing objects, while description lines, symbols and free text items can
 * have fonts of their own. Those are kept in a store grouped by owner, and the record holds only a
 * word that leads back to the font. Old words are released before new fonts are stored, and
 * MakeFonts needs the line store locked. LineDescFont and SymbolTextFont fall back to the
 * element's font when a record has none of its own.
 */
#include "drawing/makefnts.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "drawing/font.h"
#include "resources/message_table.h"
#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "shell/lock.h"
#include "shell/okmessag.h"
#include "shell/text_styles.h"

namespace korvane {

std::optional<KindStyle> StyleOfKind(AppState& app, int kind) {
    using E = TextElement;
    DrawingObjects& o = app.objects;
    // Pairs the element's format fields with the handle that its font is kept in, so MakeFonts can
    // store the new font through the result without knowing the element.
    const auto of = [&app](TextElement element, FontHandle& handle) {
        const StyleFields s = TextStyleFields(app.format, element);
        return KindStyle{*s.face, *s.style, *s.size, *s.under, handle};
    };
    switch (kind) {
        case kFontTitl1:
            return of(E::Title1, o.hTitl1Font);
        case kFontTitl2:
            return of(E::Title2, o.hTitl2Font);
        case kFontTitl3:
            return of(E::Title3, o.hTitl3Font);
        case kFontDesc:
            return of(E::Description, o.hDescFont);
        case kFontLegend:
            return of(E::Legend, o.hLegendFont);
        case kFontSymText:
            return of(E::SymbolText, o.hSymTextFont);
        case kFontSymMark:
            return of(E::SymbolMark, o.hSymMarkFont);
        case kFontPnum:
            return of(E::PageNumber, o.hPnumFont);
        case kFontCurd:
            return of(E::CurrentDate, o.hCurdFont);
        case kFontColHead1:
            return of(E::ColumnHeading1, o.hColHead1Font);
        case kFontColHead2:
            return of(E::ColumnHeading2, o.hColHead2Font);
        case kFontColHead3:
            return of(E::ColumnHeading3, o.hColHead3Font);
        case kFontDateLab1:
            return of(E::DateRow1, o.hDateLabFont[0]);
        case kFontDateLab2:
            return of(E::DateRow2, o.hDateLabFont[1]);
        case kFontDateLab3:
            return of(E::DateRow3, o.hDateLabFont[2]);
        case kFontDateLab4:
            return of(E::DateRow4, o.hDateLabFont[3]);
        default:
            return std::nullopt;
    }
}

namespace {

// Calls fn(line record) for every line of the current page.
template <typename Fn>
void ForPageLines(AppState& app, Fn fn) {
    const PageLines page = CurrentPageLines(app);
    // The line is not tested here; CurrentPageLines keeps the range inside TaskData, and an empty
    // range has last below first, so the loop does not run.
    for (int n = page.first; n <= page.last; ++n) fn(Line(app.stores, n));
}

// Calls fn(symbol record) for every symbol in the used slots of the current page's lines.
template <typename Fn>
void ForPageSymbols(AppState& app, Fn fn) {
    ChartStores& st = app.stores;
    const PageLines page = CurrentPageLines(app);
    for (int n = page.first; n <= page.last; ++n) {
        if (!ValidLine(st, n) || !HasSymbols(Line(st, n))) continue;
        const int last = Line(st, n).last_sym;
        // last_sym is the index of the last used slot, not a count, so the loop includes it. A
        // slot can hold a number that is no valid symbol and is then passed over.
        for (int slot = 0; slot <= last; ++slot) {
            const std::int32_t s = SymbolAt(st, n, slot);
            if (ValidSymbol(st, s)) fn(Sym(st, s));
        }
    }
}

// The per-line description fonts of the current page. All old fonts go first, so that two
// records holding the same handle word (a copied line) can never share or lose a new font.
void MakeLineFonts(AppState& app) {
    DrawingObjects& o = app.objects;
    ForPageLines(app, [&](LineRec& rec) { ReleaseFont(o, FontOwner::Line, rec.hLineFont); });
    ForPageLines(app, [&](LineRec& rec) {
        // A size of 0 or less means the line has no font of its own, and LineDescFont gives the
        // common description font.
        if (rec.EachDesc_Size <= 0) return;
        const FontHandle f = DoFontDesc(app, app.format.Desc_Font, rec.EachDesc_BoldItal,
                                        rec.EachDesc_Size, rec.EachDesc_Under);
        if (f) rec.hLineFont = StoreFont(o, FontOwner::Line, *f);
    });
}

// The per-symbol text fonts of the current page, in the same two steps.
void MakeSymbolFonts(AppState& app) {
    DrawingObjects& o = app.objects;
    // The mark is turned into -1 before the symbols are walked, so the loop over slots 0 to
    // last_sym has no round for such a line.
    ForPageLines(app, [](LineRec& rec) {
        if (rec.last_sym == kDeletedLineMark) rec.last_sym = -1;
    });
    ForPageSymbols(app, [&](SymRec& sym) { ReleaseFont(o, FontOwner::Symbol, sym.hSymFont); });
    ForPageSymbols(app, [&](SymRec& sym) {
        if (sym.Text_Size <= 0) return;
        const FontHandle f =
            DoFontSym(app, app.format.SymText_Font, sym.Sym_BoldItal, sym.Text_Size, sym.Sym_Under);
        if (f) sym.hSymFont = StoreFont(o, FontOwner::Symbol, *f);
    });
}

void ElimLineFonts(AppState& app) {
    ForPageLines(app,
                 [&](LineRec& rec) { ReleaseFont(app.objects, FontOwner::Line, rec.hLineFont); });
    // Lines that left the page while holding a font are swept up too.
    ReleaseAllFonts(app.objects, FontOwner::Line);
}

void ElimSymbolFonts(AppState& app) {
    ForPageSymbols(app,
                   [&](SymRec& sym) { ReleaseFont(app.objects, FontOwner::Symbol, sym.hSymFont); });
    ReleaseAllFonts(app.objects, FontOwner::Symbol);
}

int LastTextItem(const AppState& app) {
    // nWindows serves as the last index: with nWindows 3 and ten records the items are 0 to 3.
    // With no records the result is -1, so no item is valid and the loops over items do nothing.
    return std::min(static_cast<int>(app.stores.nWindows),
                    static_cast<int>(app.stores.TextData.size()) - 1);
}

bool ValidTextItem(const AppState& app, int item) {
    return item >= 0 && item <= LastTextItem(app);
}

std::string_view FaceOf(const TextRec& rec) {
    // The name may fill its array without a closing zero, so the search stops at the array's size.
    // The view points into the record and is good only as long as the record stays in place.
    return std::string_view(rec.Face_Name.data(),
                            strnlen(rec.Face_Name.data(), rec.Face_Name.size()));
}

TextRec& TextItem(AppState& app, int item) {
    return app.stores.TextData[static_cast<std::size_t>(item)];
}

}  // namespace

PageLines CurrentPageLines(const AppState& app) {
    const long long perPage = app.format.Lines_Per_Page;
    const long long numLines = app.stores.Num_Lines;
    // With 20 lines per page, page 3 starts at 40. The sum is done in long long so that a large
    // page number cannot overflow an int.
    long long first = (static_cast<long long>(app.view.CUR_PAGE) - 1) * perPage;
    // A page before the first or beyond the last line falls back to the start: page 0 would give
    // -20 and is taken as 0.
    if (first > numLines || first < 0) first = 0;
    // Num_Lines is taken as a line index and included: page 3 with Num_Lines 45 ends at 45, not
    // 59. The next line also holds the end inside the records that exist.
    long long last = std::min(first + perPage - 1, numLines);
    last = std::min(last, static_cast<long long>(app.stores.TaskData.size()) - 1);
    // When the records end before the page starts, last becomes first - 1, the empty range: first
    // 40 with 30 records gives 40 to 39.
    return PageLines{static_cast<int>(first), static_cast<int>(std::max(last, first - 1))};
}

int MakeFonts(AppState& app, int kind) {
    // A kind outside the range counts as success, with nothing made.
    if (kind < kFontTitl1 || kind > kFontSymMark) return 1;
    // The test stands before every kind, though only the description and symbol text kinds go on
    // to write into the line and symbol records.
    if (!app.stores.bTaskLocked) {
        ShowMessage(app, kMsgProgramError07, kPlainMessage);
        return 0;
    }
    if (auto style = StyleOfKind(app, kind)) {
        style->handle = DoFont(app, style->face, style->style, style->size, style->underline);
    }
    // The element's own font is made first; these two kinds then add the fonts of the current
    // page's records.
    if (kind == kFontDesc) MakeLineFonts(app);
    if (kind == kFontSymText) MakeSymbolFonts(app);
    return 1;
}

int MakeAllFonts(AppState& app) {
    for (int kind = kFontTitl1; kind <= kFontSymMark; ++kind) {
        // The first failure ends the run, and the free text fonts are then left as they were.
        if (MakeFonts(app, kind) == 0) return 0;
    }
    // The earlier state is remembered so that a lock the caller holds is still there on return.
    const bool wasLocked = app.stores.bTextDataLocked;
    LockTextData(app);
    const int last = LastTextItem(app);
    // All old words go before the first new font is stored, so a word left in a later item cannot
    // be taken for a new font. The sweep after the loop drops fonts that no item leads to any
    // more.
    for (int i = 0; i <= last; ++i) {
        ReleaseFont(app.objects, FontOwner::FreeText, TextItem(app, i).hTextFont);
    }
    ReleaseAllFonts(app.objects, FontOwner::FreeText);
    for (int i = 0; i <= last; ++i) MakeFreeFont(app, i);
    if (!wasLocked) UnlockTextData(app);
    return 1;
}

int MakeFreeFont(AppState& app, int item) {
    if (!ValidTextItem(app, item)) return 0;
    // The old font has to go first, since storing the new word overwrites the only way back to it.
    DelTxtObj(app, item);
    TextRec& rec = TextItem(app, item);
    const std::string face(FaceOf(rec));
    const FontHandle f = DoFont(app, face, rec.Font_BoldItal, rec.Font_Size, rec.Font_Under);
    // When no font could be made, no new word is stored, yet the result is still 1; 0 means only
    // that the item does not exist.
    if (f) rec.hTextFont = StoreFont(app.objects, FontOwner::FreeText, *f);
    return 1;
}

void DelTxtObj(AppState& app, int item) {
    if (!ValidTextItem(app, item)) return;
    TextRec& rec = TextItem(app, item);
    // A word that another item holds as well (a copied record) belongs to that one.
    const int last = LastTextItem(app);
    for (int i = 0; i <= last; ++i) {
        // If items 1 and 4 both hold word 7, deleting for item 1 only clears its word, and a later
        // call for item 4 releases the font. A word of 0 means no font, so it is never matched.
        if (i != item && rec.hTextFont != 0 && TextItem(app, i).hTextFont == rec.hTextFont) {
            rec.hTextFont = 0;
            return;
        }
    }
    ReleaseFont(app.objects, FontOwner::FreeText, rec.hTextFont);
}

FontHandle GetFreeFont(AppState& app) {
    const int item = app.view.ActiveWindow;
    if (!ValidTextItem(app, item)) return GetNewFreeFont(app);
    const TextRec& rec = TextItem(app, item);
    // The stored font is preferred. One made below from the item's style goes to the caller only
    // and is not written into the record.
    if (FontHandle f = FreeTextFont(app, rec)) return f;
    const std::string face(FaceOf(rec));
    return DoFont(app, face, rec.Font_BoldItal, rec.Font_Size, rec.Font_Under);
}

FontHandle GetNewFreeFont(AppState& app) {
    const ChartFormat& f = app.format;
    return DoFont(app, f.FreeText_Font, f.FreeText_BoldItal, f.FreeText_Size, f.FreeText_Underline);
}

int MakeSymFonts(AppState& app) {
    if (MakeFonts(app, kFontSymMark) == 0) return 0;
    return MakeFonts(app, kFontSymText);
}

int MakeDescFonts(AppState& app) {
    // While the flag is set a further call makes nothing, so a changed description style takes
    // effect here only after ElimDescFonts or ElimAllFonts has cleared it.
    if (app.objects.bDescFontsActive) return 1;
    app.objects.bDescFontsActive = true;
    return MakeFonts(app, kFontDesc);
}

FontHandle MakeCurrentFont(AppState& app, int line) {
    const ChartFormat& f = app.format;
    // A line that does not exist, or one without a size of its own, gets the common description
    // style. Either way the new font replaces the one held in hCurrentFont.
    if (ValidLine(app.stores, line) && Line(app.stores, line).EachDesc_Size > 0) {
        const LineRec& rec = Line(app.stores, line);
        app.objects.hCurrentFont = DoFontDesc(app, f.Desc_Font, rec.EachDesc_BoldItal,
                                              rec.EachDesc_Size, rec.EachDesc_Under);
    } else {
        app.objects.hCurrentFont =
            DoFont(app, f.Desc_Font, f.Desc_BoldItal, f.Desc_Size, f.Desc_Under);
    }
    return app.objects.hCurrentFont;
}

void ElimAllFonts(AppState& app) {
    DrawingObjects& o = app.objects;
    o.hTitl1Font.reset();
    o.hTitl2Font.reset();
    o.hTitl3Font.reset();
    o.hDescFont.reset();
    o.hLegendFont.reset();
    o.hSymTextFont.reset();
    o.hSymMarkFont.reset();
    for (auto& h : o.hDateLabFont) h.reset();
    o.hPnumFont.reset();
    o.hCurdFont.reset();
    // Without this MakeDescFonts would take the dropped fonts as still there and make none. Free
    // text fonts are not touched here; DelTxtObj and MakeAllFonts release those.
    o.bDescFontsActive = false;
    ElimLineFonts(app);
    ElimSymbolFonts(app);
}

void ElimSymFonts(AppState& app) {
    app.objects.hSymTextFont.reset();
    app.objects.hSymMarkFont.reset();
    ElimSymbolFonts(app);
}

void ElimDescFonts(AppState& app) {
    // Only MakeDescFonts sets the flag, so description fonts made through MakeAllFonts alone stay
    // until ElimAllFonts.
    if (!app.objects.bDescFontsActive) return;
    app.objects.hDescFont.reset();
    ElimLineFonts(app);
    app.objects.bDescFontsActive = false;
}

FontHandle LineDescFont(const AppState& app, const LineRec& line) {
    if (line.EachDesc_Size > 0) {
        // A size alone is not enough: when the word leads to no font, the common font below is
        // used.
        if (FontHandle f = FontOfHandle(app.objects, FontOwner::Line, line.hLineFont)) return f;
    }
    return app.objects.hDescFont;
}

FontHandle SymbolTextFont(const AppState& app, const SymRec& symbol) {
    if (symbol.Text_Size > 0) {
        if (FontHandle f = FontOfHandle(app.objects, FontOwner::Symbol, symbol.hSymFont)) return f;
    }
    return app.objects.hSymTextFont;
}

FontHandle FreeTextFont(const AppState& app, const TextRec& item) {
    // There is no common font to fall back on here, so the result can be empty; GetFreeFont then
    // makes one from the item's style.
    return FontOfHandle(app.objects, FontOwner::FreeText, item.hTextFont);
}

}  // namespace korvane
