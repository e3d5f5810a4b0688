/*
 * Supplies the pieces that let the shared ReadOlderChart read a KV30B chart. RdFileV30B hands it a
 * layout whose readLine is ReadTaskDataV30B, which fills one LineFields and reads its symbols
 * through SetSym30B.
 */
#include "files/rdv30b.h"

#include "files/chart_layout.h"
#include "files/older_chart.h"

namespace korvane {

namespace {

constexpr int kSymFieldCount = 18;  // 17 numbers and the text
constexpr std::size_t kMinSymRecordBytesV30B = kFieldBytes * kSymFieldCount;

}  // namespace

bool SetSym30B(FieldReader& in, SymbolFields& fields) {
    fields = SymbolFields{};
    SymRec& s = fields.sym;
    SymLinkRec& l = fields.link;
    // The list order is the field order in the file, so entries can't be moved. Fields not listed
    // keep what the reset above gave them.
    for (std::int16_t* word : {&s.Sym_BoldItal, &s.Date_Just, &s.Text_Just, &s.Sym_Under,
                               &s.Sym_Type, &s.Date_Disp, &s.Text_Disp, &l.Conn1_To, &l.Conn1_Type,
                               &s.Text_Size, &s.Sym_Date.month, &s.Sym_Date.day, &s.Sym_Date.year,
                               &s.Sym_Date.cum, &l.Link1_Line, &l.Link1_Sym, &l.Link1_Type}) {
        *word = Word(in.GetNum());
    }
    // GetNum gives no failure result here, so a record cut short shows only in ranOut, asked once
    // after the last field.
    return ReadOlderText(in, fields.text, kSymTextLimit) && !in.ranOut();
}

bool ReadTaskDataV30B(const AppState&, FieldReader& in, LineFields& fields) {
    for (std::string& text : fields.texts) {
        if (!ReadOlderText(in, text, kLineTextLimit)) return false;
    }
    for (std::int16_t* word : LineWords(fields.rec)) *word = Word(in.GetNum());
    return ReadSymbolList<SetSym30B>(in, fields.symbols, kMinSymRecordBytesV30B);
}

int RdFileV30B(AppState& app, FieldReader& in, bool merge) {
    static constexpr OlderChartLayout kLayout = {
        .freeTextItems = true,
        .lineLists = true,
        .readLine = &ReadTaskDataV30B,
        .lineStoreFull = 0,
    };
    return ReadOlderChart(app, in, merge, kLayout);
}

}  // namespace korvane
