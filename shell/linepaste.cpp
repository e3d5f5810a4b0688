/*
 * Puts the cut lines back into the chart. PasteCutLine picks the insertion index, discounts the
 * empty lines at the end, grows the store, opens a gap and fills it line by line through
 * PasteOneLine, which creates each symbol with SetSym. The cut buffer is only read, and each
 * pasted symbol gets a new record at LastSym, so repeated pastes do not share symbols. The line
 * group must be locked on entry.
 */
#include "shell/linepaste.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "resources/message_table.h"
#include "shell/chart_access.h"
#include "shell/columinf.h"
#include "shell/line.h"
#include "shell/linecut.h"
#include "shell/lock.h"
#include "shell/memory.h"
#include "shell/okmessag.h"
#include "shell/packline.h"
#include "shell/select.h"
#include "shell/sortsym.h"

namespace korvane {

namespace {

namespace cw = cut_words;

constexpr int kPasteReach = 32;  // pixels below the press that the nearest line is sought at

std::int16_t Word(const CutLineRec& rec, int i) {
    return rec.words[static_cast<std::size_t>(i)];
}

// Mirrors PutLineWords: both lists must name the fields in the same order, or a pasted line gets
// its values in the wrong fields.
void GetLineWords(const CutLineRec& cut, LineRec& rec) {
    const std::array<std::int16_t*, 14> look = {
        &rec.offset_type,    &rec.offset_days,       &rec.EachDesc_Color,    &rec.EachCol2_Color,
        &rec.EachCol3_Color, &rec.EachDesc_BoldItal, &rec.EachCol2_BoldItal, &rec.EachCol3_BoldItal,
        &rec.EachDesc_Under, &rec.EachCol2_Under,    &rec.EachCol3_Under,    &rec.EachDesc_Size,
        &rec.EachCol2_Size,  &rec.EachCol3_Size};
    for (std::size_t i = 0; i < look.size(); ++i) *look[i] = cut.words[i];
    const std::array<std::int16_t*, 6> grid = {&rec.LineGrid_Type,    &rec.LineGrid_Color,
                                               &rec.LineGrid_OptCol1, &rec.LineGrid_OptCol2,
                                               &rec.LineGrid_Graph,   &rec.LineGrid_Desc};
    for (std::size_t i = 0; i < grid.size(); ++i) *grid[i] = cut.words[18 + i];
}

}  // namespace

// The caller has already made room for the record and advanced LastSym to it.
void SetSym(AppState& app, int cutSym, int line, int slot) {
    ChartStores& st = app.stores;
    const std::int32_t s = st.LastSym;
    SymbolSlot(st, line, slot) = s;
    const auto& w = st.CutSymData[static_cast<std::size_t>(cutSym)].words;
    SymRec& sym = Sym(st, s);
    sym = SymRec{};
    std::array<std::int16_t*, 13> look = {
        &sym.Sym_BoldItal,   &sym.Sym_Under,    &sym.Date_Just,     &sym.Text_Just,
        &sym.Sym_Type,       &sym.Date_Disp,    &sym.Text_Disp,     &sym.Text_Size,
        &sym.Sym_Date.month, &sym.Sym_Date.day, &sym.Sym_Date.year, &sym.Sym_Date.cum,
        &sym.Sym_Hour};
    for (std::size_t i = 0; i < look.size(); ++i) *look[i] = w[i];
    SymLinkRec& link = SymLink(st, s);
    link = SymLinkRec{};
    // Connector targets are slot numbers within the line, and slots are pasted in their old order,
    // so they need no renumbering.
    link.Conn1_To = w[cw::kConnectors];
    link.Conn1_Type = w[cw::kConnectors + 1];
    link.Conn2_To = w[cw::kConnectors + 2];
    link.Conn2_Type = w[cw::kConnectors + 3];
    // The low half is widened without its sign, so -25536 with high word 0 gives 40000 again. For
    // a symbol without text this yields 65535, which is why the length is tested as well.
    const std::int32_t pos = static_cast<std::uint16_t>(w[cw::kTextPos]) |
                             (static_cast<std::int32_t>(w[cw::kTextPosHigh]) << 16);
    const int len = w[cw::kTextLen];
    if (len < 1 || pos < 0 ||
        static_cast<std::size_t>(pos) + static_cast<std::size_t>(len) > st.CutSymText.size())
        return;
    const std::string text(st.CutSymText.begin() + pos, st.CutSymText.begin() + pos + len);
    PutSymText(app, s, text);
}

void PasteOneLine(AppState& app, int k, int at) {
    ChartStores& st = app.stores;
    const CutLineRec& cut = st.CutTaskData[static_cast<std::size_t>(k)];
    LineRec& rec = Line(st, at);
    GetLineWords(cut, rec);
    std::string text;
    for (int col = 1; col <= 3; ++col) {
        GetCutColumnInfo(app, col, k, text);
        // Marks the column as empty first; a cut line without text in it stays that way.
        rec.text_pos[static_cast<std::size_t>(col - 1)] = -1;
        rec.text_len[static_cast<std::size_t>(col - 1)] = -1;
        if (!text.empty()) PutColumnInfo(app, col, at, text);
    }
    const int last = Word(cut, cw::kLastSym);
    // last_sym rises only after a slot has been filled, so a line that ends early never counts a
    // slot without its symbol.
    Line(st, at).last_sym = -1;
    for (int j = 0; j <= last && j < kSlotsPerLine; ++j) {
        const int cutSym = Word(cut, cw::kFirstSlot + j);
        if (cutSym < 0 || static_cast<std::size_t>(cutSym) >= st.CutSymData.size()) break;
        if (GetMoreSymMemory(app) != 1) {
            ShowMessage(app, kMsgNoMemoryForSymbol, kPlainMessage);
            break;
        }
        LockTaskData(app);
        ++st.LastSym;
        SetSym(app, cutSym, at, j);
        Line(st, at).last_sym = static_cast<std::int16_t>(j);
    }
    // A line cut short keeps no connector to a slot it did not get.
    const int filled = Line(st, at).last_sym;
    // If five slots were cut but only three could be created, filled is 2 and a connector to slot
    // 4 is removed.
    for (int j = 0; j <= filled; ++j) {
        SymLinkRec& link = SymLink(st, SymbolAt(st, at, j));
        if (link.Conn1_To > filled) link.Conn1_To = link.Conn1_Type = -1;
        if (link.Conn2_To > filled) link.Conn2_To = link.Conn2_Type = -1;
    }
}

int PasteIndex(const AppState& app, int y) {
    const ChartStores& st = app.stores;
    const ViewState& v = app.view;
    const int s = v.Select_LineNo;
    // A selected line overrides the search: with its top at 200, a press at 150 inserts before it
    // and one at 200 or lower down inserts after it.
    if (v.Select_Flag == select_kind::kLine && s >= 0 && s <= st.Num_Lines && ValidLine(st, s))
        return Line(st, s).line_top > y ? s : s + 1;
    if (st.Num_Lines > kMaxLines - 2) return -1;
    if (st.Num_Lines < 0) return 0;
    const PageGeometry& g = app.geometry;
    int nearest = -1;
    int best = 0;
    for (int k = std::max(0, static_cast<int>(g.first_kvn));
         k <= g.last_kvn && k <= st.Num_Lines && ValidLine(st, k); ++k) {
        // Measures from a point 32 pixels below the press: for y 100 and tops 110, 130 and 150 the
        // distances are 22, 2 and 18, so the second line wins. On a tie the upper line is kept.
        const int d = std::abs(Line(st, k).line_top - y - kPasteReach);
        if (nearest < 0 || d < best) {
            nearest = k;
            best = d;
        }
    }
    if (nearest < 0) return 0;
    if (Line(st, nearest).line_top - y - kPasteReach < 0)
        return nearest + 1 == st.Num_Lines ? st.Num_Lines - 1 : nearest + 1;
    return nearest;
}

int PasteCutLine(AppState& app, int /*x*/, int y) {
    ChartStores& st = app.stores;
    if (!EditLocked(app)) return 0;
    const int count = st.Num_CutLines + 1;
    if (count < 1 || st.CutTaskData.size() < static_cast<std::size_t>(count)) return 0;
    const int at = PasteIndex(app, y);
    if (at < 0) return 0;
    // The empty lines that pad the last page make no room: the limit counts the lines up to
    // the last one in use (or up to the insertion point).
    int used = std::min<int>(st.Num_Lines, st.Memory_Lines);
    while (used >= at && used >= 0 && IsEmptyLine(Line(st, used))) --used;
    if (used + count > kMaxLines - 1) {
        ShowMessage(app, kMsgMaxLines, kStopMessage);
        return 0;
    }
    st.bNeedSave = true;
    // OpenLineGap silently refuses when the store is too small, so the room must be there before
    // it is called.
    while (st.Memory_Lines < used + count) {
        if (GetMoreMemory(app) != 1) {
            ShowMessage(app, kMsgNoMemoryToPasteLines, kPlainMessage);
            LockTaskData(app);
            return 0;
        }
    }
    LockTaskData(app);
    // Drops the padding lines, and OpenLineGap then adds the count: used 6 and three cut lines end
    // at 9.
    st.Num_Lines = static_cast<std::int16_t>(used);
    OpenLineGap(app, at, count);
    LockCutTaskData(app);
    // Cut lines arrive in the order they were picked, which need not be their former order in the
    // chart.
    for (int k = 0; k < count; ++k) PasteOneLine(app, k, at + k);
    UnlockCutTaskData(app);
    PackLines(app, 1);
    LockTaskData(app);
    if (app.sys.cursors != nullptr) app.sys.cursors->setCursor(platform::CursorShape::Arrow);
    return 1;
}

}  // namespace korvane
