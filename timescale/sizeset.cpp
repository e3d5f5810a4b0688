/*
 * Lets the user give the selected lines or symbols a text style of their own. RunSizeSetCommand
 * opens one of two templates according to Select_Flag, both served by SIZESET. Its onInit copies
 * the style of one selected record into the dialog's members, onCommand changes only those
 * members, and OK hands them to FontOK, which writes the records. Cancel therefore has no record
 * to restore. In the records -1 stands for plain text or a reset value, while 0 is what the
 * getters return when nothing fitting is selected.
 */
#include "timescale/sizeset.h"

#include <cstddef>

#include "resources/style_dialogs.h"
#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "shell/draw.h"
#include "shell/lock.h"
#include "shell/select_kinds.h"
#include "timescale/fdlg.h"

namespace korvane {

namespace {

// The symbol number of a line's slot, when both exist.
std::int32_t SymbolOf(const ChartStores& st, int line, int slot) {
    // The slot is checked before it is read and the number found in it is checked again, so
    // callers need only test for a negative result.
    if (!ValidSlot(st, line, slot)) return -1;
    const std::int32_t s = SymbolAt(st, line, slot);
    return ValidSymbol(st, s) ? s : -1;
}

// Goes by Select_LineNo alone, even when several lines are selected, so the dialog opens with the
// style of that one line. The pointer leads into the line store itself; onInit uses it only while
// it holds the store's lock.
const LineRec* SelectedLine(const AppState& app) {
    const ViewState& v = app.view;
    if (v.Select_Flag != select_kind::kLine || !ValidLine(app.stores, v.Select_LineNo))
        return nullptr;
    return &Line(app.stores, v.Select_LineNo);
}

const SymRec* SelectedSymbol(const AppState& app) {
    const ViewState& v = app.view;
    if (v.Select_Flag != select_kind::kSymbol) return nullptr;
    const std::int32_t s = SymbolOf(app.stores, v.Select_LineNo, v.Select_KvnNo);
    return s >= 0 ? &Sym(app.stores, s) : nullptr;
}

void WriteLine(LineRec& rec, const IndividualStyle& s) {
    rec.EachDesc_BoldItal = s.style;
    rec.EachDesc_Size = s.size;
    rec.EachDesc_Under = s.under;
    // Without withColour the line keeps its colour, so changing the size of several lines at once
    // does not give them all the same colour.
    if (s.withColour) rec.EachDesc_Color = s.colour;
}

// The colour members of the style are ignored here; only lines take a colour from this dialog.
void WriteSymbol(SymRec& rec, const IndividualStyle& s) {
    rec.Text_Size = s.size;
    rec.Sym_BoldItal = s.style;
    rec.Sym_Under = s.under;
}

}  // namespace

// The two lookups ask for different Select_Flag values, so at most one of them finds a record and
// their order does not matter. GetUnder and GetSize work the same way.
std::int16_t GetBoldItal(const AppState& app) {
    if (const LineRec* rec = SelectedLine(app)) return rec->EachDesc_BoldItal;
    if (const SymRec* sym = SelectedSymbol(app)) return sym->Sym_BoldItal;
    return 0;
}

std::int16_t GetUnder(const AppState& app) {
    if (const LineRec* rec = SelectedLine(app)) return rec->EachDesc_Under;
    if (const SymRec* sym = SelectedSymbol(app)) return sym->Sym_Under;
    return 0;
}

std::int16_t GetSize(const AppState& app) {
    if (const LineRec* rec = SelectedLine(app)) return rec->EachDesc_Size;
    if (const SymRec* sym = SelectedSymbol(app)) return sym->Text_Size;
    return 0;
}

void FontOK(AppState& app, const IndividualStyle& style) {
    const TaskStoreLock lines(app);
    const TextStoreLock texts(app);
    const ViewState& v = app.view;
    ChartStores& st = app.stores;
    if (v.Select_Flag == select_kind::kLine) {
        // NumSelectedLines is the index of the last list entry, not a count: -1 means there is no
        // list and Select_LineNo counts, 0 means one entry, and 2 means the entries 0, 1 and 2.
        // That is why the loop below runs up to and including it, with kMaxSelectedLines as a
        // second limit.
        if (v.NumSelectedLines < 0) {
            if (ValidLine(st, v.Select_LineNo)) WriteLine(Line(st, v.Select_LineNo), style);
            return;
        }
        for (int i = 0; i <= v.NumSelectedLines && i < kMaxSelectedLines; ++i) {
            const int line = v.sel.SelectedLines[static_cast<std::size_t>(i)];
            if (ValidLine(st, line)) WriteLine(Line(st, line), style);
        }
        return;
    }
    if (v.Select_Flag != select_kind::kSymbol) return;
    if (v.NumSelectedSymbols < 0) {
        const std::int32_t s = SymbolOf(st, v.Select_LineNo, v.Select_KvnNo);
        if (s >= 0) WriteSymbol(Sym(st, s), style);
        return;
    }
    for (int i = 0; i <= v.NumSelectedSymbols && i < kMaxSelectedSymbols; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // An entry of the symbol list is a pair: the line number and the slot on that line stand
        // at the same index of two arrays.
        const std::int32_t s = SymbolOf(st, v.sel.SelectedSymbolsLine[k], v.sel.SelectedSymbols[k]);
        if (s >= 0) WriteSymbol(Sym(st, s), style);
    }
}

bool SIZESET::onInit(platform::DialogContext& dlg) {
    using namespace fontset_dialog;
    const ChartFormat& f = app_.format;
    lines_ = app_.view.Select_Flag == select_kind::kLine;
    reset_ = 0;
    colourUsed_ = false;
    std::int16_t colour = -1;
    {
        // Held only while the records are read; everything the dialog needs later has been copied
        // out by the end of this block.
        const TaskStoreLock lock(app_);
        const std::int16_t style = GetBoldItal(app_);
        // Code 3 ticks both boxes, 1 only bold and 2 only italic; -1 and 0 leave both empty.
        CUR_BOLD = (style == 1 || style == 3) ? 1 : 0;
        CUR_ITALIC = (style == 2 || style == 3) ? 1 : 0;
        under_ = GetUnder(app_);
        CUR_SIZE = GetSize(app_);
        // A size of 0 is replaced by the chart's size for descriptions or symbol texts; -1 is not
        // replaced.
        if (CUR_SIZE == 0) CUR_SIZE = lines_ ? f.Desc_Size : f.SymText_Size;
        if (const LineRec* rec = SelectedLine(app_)) colour = rec->EachDesc_Color;
    }
    CUR_FONT = (lines_ ? f.Desc_Font : f.SymText_Font).substr(0, kFaceNameChars);
    dlg.checkButton(kUnderline, under_ > 0 ? 1 : 0);
    dlg.checkButton(kBold, CUR_BOLD);
    dlg.checkButton(kItalic, CUR_ITALIC);
    InitSizeDlg(dlg);
    if (lines_) FillColourList(dlg, kColour, colour);
    return true;
}

// Needs CUR_FONT and CUR_SIZE to be set already. When the face is not found, Default_Font gets a
// second try; if that fails too, face_ stays negative and the face label is not written.
void SIZESET::InitSizeDlg(platform::DialogContext& dlg) {
    using namespace fontset_dialog;
    const std::string& fallback = app_.format.Default_Font;
    if (CUR_FONT.empty()) CUR_FONT = fallback.substr(0, 6);
    face_ = FindPrinterFace(app_, CUR_FONT);
    if (face_ < 0) {
        CUR_FONT = fallback.substr(0, kFaceNameChars);
        face_ = FindPrinterFace(app_, CUR_FONT);
    }
    if (face_ >= 0) dlg.setItemText(kFaceLabel, CUR_FONT);
    const int match = FillSizeList(app_, dlg, kSizeList, face_, CUR_SIZE);
    // With no matching size the first entry is highlighted, but CUR_SIZE itself is not changed
    // here.
    if (dlg.itemCount(kSizeList) > 0) dlg.setCurSel(kSizeList, match >= 0 ? match : 0);
}

bool SIZESET::onCommand(platform::DialogContext& dlg, int id, int notifyCode) {
    using namespace fontset_dialog;
    if (id == kColour) {
        // Set by whatever notification the colour list sends and cleared only by onInit; it
        // decides whether OK writes a colour to the lines.
        colourUsed_ = true;
        return true;
    }
    if (id == kSizeList) {
        if (notifyCode != platform::notify::kSelChange) return false;
        if (const auto points = PrinterSizeAt(app_, face_, dlg.curSel(kSizeList)))
            CUR_SIZE = *points;
        return true;
    }
    if (notifyCode != platform::notify::kClicked) return false;
    // The four check boxes point this at their own flag and share the toggle after the switch; the
    // other cases return before it is used.
    std::int16_t* flag = nullptr;
    switch (id) {
        case kBold:
            flag = &CUR_BOLD;
            break;
        case kItalic:
            flag = &CUR_ITALIC;
            break;
        case kUnderline:
            // A stored -1 shows as an empty box. Toggled directly it would become 0 and the first
            // click would seem to do nothing; made 0 first, it becomes 1.
            if (under_ < 0) under_ = 0;
            flag = &under_;
            break;
        case kSizeReset:
            flag = &reset_;
            break;
        case kOk: {
            IndividualStyle s;
            s.colour = lines_ ? SelectedColour(dlg, kColour) : kChartTextColor;
            s.withColour = lines_ && colourUsed_;
            if (reset_ != 0) {
                // Reset overrides everything else chosen in the dialog. For lines the last member
                // is true, so the colour goes back to -1 even if the colour list was never
                // touched.
                s = IndividualStyle{-1, -1, -1, -1, lines_};
            } else {
                const bool bold = CUR_BOLD == 1;
                const bool italic = CUR_ITALIC == 1;
                // With neither box ticked the code is -1, not 0, so a record that held 0 on
                // opening holds -1 after OK.
                s.style = static_cast<std::int16_t>(bold && italic ? 3
                                                    : italic       ? 2
                                                    : bold         ? 1
                                                                   : -1);
                s.size = CUR_SIZE;
                s.under = under_;
            }
            FontOK(app_, s);
            app_.stores.bNeedSave = true;
            dlg.endDialog(1);
            return true;
        }
        case kCancel:
        case 2:  // what the Escape key sends
            dlg.endDialog(0);
            return true;
        default:
            return false;
    }
    *flag = *flag == 0 ? 1 : 0;
    dlg.checkButton(id, *flag);
    return true;
}

int SIZESET::onMeasureItem(int /*controlId*/) {
    return fontset_dialog::kColourItemHeight;
}

void SIZESET::onDrawItem(platform::DialogContext& dlg, const platform::OwnerDrawItem& item,
                         platform::DrawingContext& dc) {
    DRAWCOLORS(app_, dlg, item, dc);
}

int RunSizeSetCommand(AppState& app) {
    ViewState& v = app.view;
    v.RedrawType = 0;
    const int kind = v.Select_Flag;
    int result = 0;
    if ((kind == select_kind::kLine || kind == select_kind::kSymbol) &&
        app.sys.dialogs != nullptr) {
        SIZESET proc(app);
        result = app.sys.dialogs->runModal(
            kind == select_kind::kSymbol ? SizeSet2Template() : SizeSetTemplate(), proc);
    }
    if (result > 0) {
        app.stores.bNeedSave = true;
        // The same test by which FontOK chose between the list and the single entry, so the redraw
        // fits what was written.
        const bool list =
            kind == select_kind::kSymbol ? v.NumSelectedSymbols >= 0 : v.NumSelectedLines >= 0;
        if (kind == select_kind::kSymbol)
            list ? RefreshSchedArea(app) : RefreshSchedLine(app);
        else
            list ? RefreshScreen(app) : RefreshLine(app);
    }
    app.files.bNeedSaveTemplate = true;
    return result;
}

}  // namespace korvane
