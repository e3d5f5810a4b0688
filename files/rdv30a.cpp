/*
 * Supplies what sets two older chart versions apart, while ReadOlderChart does the common work and
 * gets the line reader as a function pointer in the layout. ReadTaskDataV3 runs ReadTaskDataV30A
 * and then corrects colours, so a change to the KV30A record also changes KV30; both take their
 * symbols through SetSym30A.
 */
#include "files/rdv30a.h"

#include "files/chart_layout.h"
#include "files/older_chart.h"

namespace korvane {

namespace {

constexpr int kSymFieldCount = 17;  // 16 numbers and the text
constexpr std::size_t kMinSymRecordBytesV30A = kFieldBytes * kSymFieldCount;

// The palette's last index; a "KV30 " line colour above it is taken as black.
constexpr int kLastPaletteIndex = kPaletteSize - 1;

// Only the upper end is tested: with a last index of 13, 14 turns black and a negative value
// stays. The format's black_index must be set before lines are read.
void BlackAbovePalette(const AppState& app, std::int16_t& color) {
    if (color > kLastPaletteIndex) color = app.format.black_index;
}

}  // namespace

bool SetSym30A(FieldReader& in, SymbolFields& fields) {
    // Reset first, so that fields the record lacks don't keep values of an earlier symbol.
    fields = SymbolFields{};
    SymRec& s = fields.sym;
    SymLinkRec& l = fields.link;
    for (std::int16_t* word :
         {&s.Sym_BoldItal, &s.Date_Just, &s.Text_Just, &s.Sym_Type, &s.Date_Disp, &s.Text_Disp,
          &l.Conn1_To, &l.Conn1_Type, &s.Text_Size, &s.Sym_Date.month, &s.Sym_Date.day,
          &s.Sym_Date.year, &s.Sym_Date.cum, &l.Link1_Line, &l.Link1_Sym, &l.Link1_Type}) {
        *word = Word(in.GetNum());
    }
    return ReadOlderText(in, fields.text, kSymTextLimit) && !in.ranOut();
}

bool ReadTaskDataV30A(const AppState&, FieldReader& in, LineFields& fields) {
    for (std::string& text : fields.texts) {
        if (!ReadTwoPartText(in, text)) return false;
    }
    LineRec& r = fields.rec;
    for (std::int16_t* word :
         {&r.offset_type, &r.offset_days, &r.EachDesc_Color, &r.EachCol2_Color, &r.EachCol3_Color,
          &r.EachDesc_BoldItal, &r.EachCol2_BoldItal, &r.EachCol3_BoldItal, &r.EachDesc_Size,
          &r.EachCol2_Size, &r.EachCol3_Size, &r.LineGrid_Type, &r.LineGrid_Color,
          &r.LineGrid_OptCol1, &r.LineGrid_OptCol2, &r.LineGrid_Graph, &r.LineGrid_Desc}) {
        *word = Word(in.GetNum());
    }
    return ReadSymbolList<SetSym30A>(in, fields.symbols, kMinSymRecordBytesV30A);
}

bool ReadTaskDataV3(const AppState& app, FieldReader& in, LineFields& fields) {
    if (!ReadTaskDataV30A(app, in, fields)) return false;
    LineRec& r = fields.rec;
    // Only the line's own colours need this; a symbol record holds no colour words.
    for (std::int16_t* color :
         {&r.EachDesc_Color, &r.EachCol2_Color, &r.EachCol3_Color, &r.LineGrid_Color}) {
        BlackAbovePalette(app, *color);
    }
    return true;
}

// lineStoreFull is the result for a line store that can't grow: -1 here, but 0 in RdFileV3.
int RdFileV30A(AppState& app, FieldReader& in, bool merge) {
    static constexpr OlderChartLayout kLayout = {
        .freeTextItems = true,
        .lineLists = false,
        .readLine = &ReadTaskDataV30A,
        .lineStoreFull = -1,
    };
    return ReadOlderChart(app, in, merge, kLayout);
}

int RdFileV3(AppState& app, FieldReader& in, bool merge) {
    static constexpr OlderChartLayout kLayout = {
        .freeTextItems = false,
        .lineLists = false,
        .readLine = &ReadTaskDataV3,
        .lineStoreFull = 0,
    };
    return ReadOlderChart(app, in, merge, kLayout);
}

}  // namespace korvane
