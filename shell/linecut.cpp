/*
 * Carries out Cut and Copy according to what is selected. For lines, CutTaskBlock first measures
 * the selection, allocates a buffer of that size and then has CutLine copy each line with its
 * symbols and texts. CutLine numbers symbols and places texts through the counters Num_CutSymbols
 * and Num_CutSymText, which therefore must be reset before the first line. A cut only marks its
 * lines while copying; the gaps are closed once the last line is in the buffer. Task links are not
 * stored.
 */
#include "shell/linecut.h"

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/legend.h"
#include "shell/chart_access.h"
#include "shell/columinf.h"
#include "shell/delsym.h"
#include "shell/draw.h"
#include "shell/line.h"
#include "shell/lock.h"
#include "shell/memory.h"
#include "shell/packline.h"
#include "shell/records.h"
#include "shell/select.h"
#include "shell/sortsym.h"

namespace korvane {

namespace {

namespace cw = cut_words;

constexpr int kSizeMargin = 10;  // the bytes and records every cut buffer has beyond its content

// SetSym reads these words back by the same positions, so a change to the order here must be made
// there too.
void PutSymbolWords(CutSymRec& out, const SymRec& sym, const SymLinkRec& link) {
    auto& w = out.words;
    w = {};
    const std::array<std::int16_t, 13> look = {
        sym.Sym_BoldItal,  sym.Sym_Under,    sym.Date_Just, sym.Text_Just,      sym.Sym_Type,
        sym.Date_Disp,     sym.Text_Disp,    sym.Text_Size, sym.Sym_Date.month, sym.Sym_Date.day,
        sym.Sym_Date.year, sym.Sym_Date.cum, sym.Sym_Hour};
    std::copy(look.begin(), look.end(), w.begin());
    w[cw::kConnectors] = link.Conn1_To;
    w[cw::kConnectors + 1] = link.Conn1_Type;
    w[cw::kConnectors + 2] = link.Conn2_To;
    w[cw::kConnectors + 3] = link.Conn2_Type;
    // Stands for "no text" until CutLine has really copied one; the length of 0 is what SetSym
    // goes by.
    w[cw::kTextPos] = -1;
    w[cw::kTextLen] = 0;
}

// The line's look (words 0-13 and the grid words 18-23) into the cut line.
void PutLineWords(CutLineRec& out, const LineRec& rec) {
    auto& w = out.words;
    const std::array<std::int16_t, 14> look = {
        rec.offset_type,    rec.offset_days,       rec.EachDesc_Color,    rec.EachCol2_Color,
        rec.EachCol3_Color, rec.EachDesc_BoldItal, rec.EachCol2_BoldItal, rec.EachCol3_BoldItal,
        rec.EachDesc_Under, rec.EachCol2_Under,    rec.EachCol3_Under,    rec.EachDesc_Size,
        rec.EachCol2_Size,  rec.EachCol3_Size};
    std::copy(look.begin(), look.end(), w.begin());
    const std::array<std::int16_t, 6> grid = {rec.LineGrid_Type,    rec.LineGrid_Color,
                                              rec.LineGrid_OptCol1, rec.LineGrid_OptCol2,
                                              rec.LineGrid_Graph,   rec.LineGrid_Desc};
    std::copy(grid.begin(), grid.end(), w.begin() + 18);
    w[cw::kLastSym] = rec.last_sym;
    for (int c = 0; c < 3; ++c) {
        w[static_cast<std::size_t>(24 + c)] = -1;
        w[static_cast<std::size_t>(27 + c)] = -1;
    }
}

// A negative length means no text and takes no room; otherwise one byte is added, so 5 needs 6 and
// 0 needs 1.
int TextBytes(int len) {
    return len >= 0 ? len + 1 : 0;
}

}  // namespace

void CutLine(AppState& app, int k, int line) {
    ChartStores& st = app.stores;
    CutLineRec& cut = st.CutTaskData[static_cast<std::size_t>(k)];
    const LineRec& rec = Line(st, line);
    PutLineWords(cut, rec);
    std::string text;
    for (int col = 1; col <= 3; ++col) {
        GetColumnInfo(app, col, line, text);
        PutCutColumnInfo(app, col, k, text);
    }
    if (HasSymbols(rec)) {
        for (int slot = 0; slot <= rec.last_sym; ++slot) {
            const std::int32_t s = SymbolAt(st, line, slot);
            // Num_CutSymbols is the index of the last cut symbol; starting from -1, the first one
            // gets 0.
            const int c = ++st.Num_CutSymbols;
            cut.words[static_cast<std::size_t>(cw::kFirstSlot + slot)] =
                static_cast<std::int16_t>(c);
            CutSymRec& out = st.CutSymData[static_cast<std::size_t>(c)];
            // A slot without a valid record still uses up a cut symbol, so the later slots keep
            // their positions and the connectors, which name slots, still fit.
            if (!ValidSymbol(st, s)) {
                out.words = {};
                continue;
            }
            PutSymbolWords(out, Sym(st, s), SymLink(st, s));
            GetSymText(app, s, text);
            const auto n = static_cast<std::int32_t>(text.size());
            const std::int32_t pos = st.Num_CutSymText;
            // A text that is empty or would overrun the buffer is left out; the symbol itself is
            // kept.
            if (n < 1 || static_cast<std::size_t>(pos + n) > st.CutSymText.size()) continue;
            std::copy(text.begin(), text.end(), st.CutSymText.begin() + pos);
            // The position is split over two 16-bit words: 70000 is stored as 4464 and 1. A low
            // half above 32767 shows as negative, 40000 as -25536, and SetSym undoes that.
            out.words[cw::kTextPos] = static_cast<std::int16_t>(pos & 0xFFFF);
            out.words[cw::kTextPosHigh] = static_cast<std::int16_t>(pos >> 16);
            out.words[cw::kTextLen] = static_cast<std::int16_t>(n);
            st.Num_CutSymText += n;
        }
    }
    if (!app.view.edit.bCopyLines) {
        // The mark goes in after the reset, which would otherwise wipe it. The line keeps its
        // index here, so the remaining entries of the caller's list stay valid.
        clrentry(app, line);
        Line(st, line).last_sym = kDeletedLineMark;
    }
}

int CutTaskBlock(AppState& app) {
    ChartStores& st = app.stores;
    ViewState& v = app.view;
    const std::vector<int> lines = SelectedLineList(app);
    if (lines.empty()) return 0;
    int descBytes = kSizeMargin;
    int symbols = kSizeMargin;
    int textBytes = kSizeMargin;
    for (const int line : lines) {
        const LineRec& rec = Line(st, line);
        for (const auto len : rec.text_len) descBytes += TextBytes(len);
        if (!HasSymbols(rec)) continue;
        // Counts slots, not valid symbols, because CutLine creates a cut symbol for each slot:
        // last_sym 3 adds four.
        symbols += rec.last_sym + 1;
        for (int slot = 0; slot <= rec.last_sym; ++slot) {
            const std::int32_t s = SymbolAt(st, line, slot);
            if (ValidSymbol(st, s)) textBytes += TextBytes(SymLink(st, s).SymText_Len);
        }
    }
    const int last = static_cast<int>(lines.size()) - 1;
    FreeCutMemory(app);
    if (InitCutMemory(app, last + 1, descBytes, symbols, textBytes) != 1) return 0;
    st.curcutlen = kSizeMargin;
    st.Num_CutSymText = 0;
    // Holds the last index, so three lines give 2; PasteCutLine adds the 1 back.
    st.Num_CutLines = static_cast<std::int16_t>(last);
    st.Num_CutSymbols = -1;

    LockCutTaskData(app);
    for (int k = 0; k <= last; ++k) CutLine(app, k, lines[static_cast<std::size_t>(k)]);
    UnlockCutTaskData(app);
    if (!v.edit.bCopyLines) {
        // The list is in the order of picking, so the highest line has to be searched for.
        // CompressLines reads it to decide on the page, hence the assignment before the call.
        v.edit.LastCutLine =
            static_cast<std::int16_t>(*std::max_element(lines.begin(), lines.end()));
        CompressLines(app);
    }
    PackLines(app, 1);
    if (st.Num_Lines < st.Memory_Lines) ReAllocTaskMemory(app, st.Num_Lines);
    return 1;
}

void EditCut(AppState& app) {
    ChartStores& st = app.stores;
    ViewState& v = app.view;
    st.bNeedSave = true;
    // Copy works on lines only; with a symbol, legend entry or text item selected it leaves the
    // selection as it is.
    if (v.edit.bCopyLines && v.Select_Flag > select_kind::kLine) return;
    bool legend = false;
    if (v.Select_Flag == select_kind::kLine) {
        if (!SelectedLineList(app).empty()) {
            LockTaskData(app);
            const int cut = CutTaskBlock(app);
            UnlockTaskData(app);
            v.bCutLine = cut == 1;
        }
    } else if (v.Select_Flag == select_kind::kSymbol) {
        // A deleted symbol does not go into the cut buffer.
        v.bCutLine = false;
        LockTaskData(app);
        DeleteSym(app, v.Select_LineNo, v.Select_KvnNo);
        UnlockTaskData(app);
        v.sel.bSymHilited = false;
        v.Select_KvnNo = v.NumSelectedSymbols = v.Select_Flag = -1;
        v.Select_LineNo = v.NumSelectedLines = -1;
    } else if (v.Select_Flag == select_kind::kLegend) {
        CutLegendSelection(app);
        legend = true;
    } else if (v.Select_Flag >= select_kind::kTextBox) {
        app.input.CutFreeText(app);
        v.Select_Flag = select_kind::kNothing;
    }

    const int perPage = LinesPerPage(app);
    const int pages = st.Num_Lines / perPage + 1;
    // With 20 lines a page and Num_Lines 39 there are 2 pages, so page 3 becomes 2. It steps back
    // one page at most.
    if (pages > 0 && pages < v.CUR_PAGE && v.CUR_PAGE > 1) --v.CUR_PAGE;
    if (!legend && !v.edit.bCopyLines) RefreshScreen(app);
    v.Select_Flag = select_kind::kNothing;
    GrayMenuItems(app);
}

}  // namespace korvane
