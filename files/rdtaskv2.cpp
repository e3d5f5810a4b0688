/*
 * Turns version-2 line records and legend entries into current settings, where a symbol or
 * connector is an index into the format's tool arrays. ReadLineFieldsV2 only copies the file's
 * values into V2LineFields; ReadTaskDataV2 then sends each symbol through SetSym2 and hands the
 * finished line to ReadTaskDataV30C. SetSym2 and SetLegend look an old number up in the constant
 * tables and ask for a matching tool. One V2Toolbox has to go through all conversions of a read,
 * since its counters say which tools are taken, and black_index must be set before the first of
 * them.
 */
#include "files/rdtaskv2.h"

#include "files/chart_layout.h"
#include "files/older_chart.h"

namespace korvane {

namespace {

constexpr int kSymFieldCount = 17;  // 16 numbers and the text
constexpr std::size_t kMinSymRecordBytesV2 = kFieldBytes * kSymFieldCount;

// The columns belong together: old number 2 is shape 1 unfilled, and 3 is the same shape filled.
// The arrays have a fixed size, so a value left out would shift the later ones and leave a 0 at
// the end without a compile error.
constexpr V2SymbolTables kLineSymbols = {
    .shape = {0,  0,  1,  1,  2,  2,  3,  3,  4,  4,  5,  5,  6,  7,  8,  8,  9,  9,  10,
              10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 16, 17, 18, 19, 20, 21, 21, 22, 23,
              24, 25, 26, 27, 28, 29, 30, 12, 12, 11, 11, 4,  4,  0,  0,  1,  1},
    .filled = {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1,
               0, 1, 1, 1, 1, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 0, 1, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0},
    .mark = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
             0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0},
};

// Replaces only the shape column for legend entries; their fill and mark still come from
// kLineSymbols. The two shape lists part at number 33, which is shape 20 on a line and 21 in the
// legend.
constexpr std::array<std::int16_t, kV2SymbolNumbers> kLegendShapes = {
    0,  0,  1,  1,  2,  2,  3,  3,  4,  4,  5,  5,  6,  7,  8,  8,  9,  9,  10,
    10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 16, 17, 18, 19, 21, 21, 22, 23, 24,
    25, 26, 27, 32, 29, 30, 12, 12, 11, 11, 4,  4,  0,  0,  1,  1,  32};

constexpr std::array<std::int16_t, kV2ConnectorNumbers> kConnectorFillPatterns = {
    0, 0, 0, 4, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 4, 0, 0, 0, 4, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// Numbers 1 and 3 agree in type, line pattern and fill flag and differ only in fill pattern, 0
// against 4, so a tool search has to compare that as well.
constexpr V2ConnectorTables kLineConnectors = {
    .type = {0, 1, 1, 1, 1,  2, 2, 3,  4,  4,  5, 3, 20, 0,  8,  6,  7,  8,  7,  0,
             8, 7, 0, 9, 10, 9, 9, 10, 11, 11, 9, 0, 12, 13, 14, 14, 14, 15, 16, 17},
    .linePattern = {3, 0, 0, 0, 1, 3, 1, 3, 0, 0, 3, 2, 3, 2, 0, 0, 3, 0, 0, 0,
                    1, 1, 1, 3, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2, 1, 0, 0, 0},
    .filled = {0, 1, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0,
               0, 0, 0, 1, 1, 1, 0, 1, 1, 1, 0, 0, 1, 1, 0, 0, 0, 1, 1, 1},
    .fillPattern = kConnectorFillPatterns,
};

// The same old number can give another style here than on a line: 12 is type 3 in the legend but
// type 20 on a line.
constexpr V2ConnectorTables kLegendConnectors = {
    .type = {0, 1, 1, 1, 1,  2, 2, 3,  4,  4,  5, 3,  3,  0,  4,  6,  7,  8,  7,  0,
             8, 7, 0, 9, 10, 9, 9, 10, 11, 11, 9, 40, 12, 13, 14, 14, 14, 15, 16, 17},
    .linePattern = {0, 0, 0, 0, 1, 3, 2, 3, 0, 0, 3, 2, 3, 2, 0, 0, 3, 0, 0, 0,
                    1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2, 1, 0, 0, 0},
    .filled = {0, 1, 0, 1, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 0,
               0, 0, 0, 1, 1, 1, 0, 1, 1, 1, 0, 0, 1, 1, 0, 0, 0, 1, 1, 1},
    .fillPattern = kConnectorFillPatterns,
};

// An old number as a table index: any number outside the table counts as 0.
std::size_t TableIndex(int number, int count) {
    // The sign is tested before the cast, as -1 turned into std::size_t would be a huge index.
    // With a count of 55, 54 stays 54 while 55 and -1 give 0.
    return number >= 0 && number < count ? static_cast<std::size_t>(number) : 0;
}

// The look of an old symbol: the fill colour (the symbol's colour for a filled shape, or for
// every shape when symbols follow their dates), the outline (the fill colour, or black for a
// hollow one), the shape and the mark (the shape's own, else the record's).
struct SymbolLook {
    int fill;
    int shape;
    int mark;
    int outline;
};

// The caller passes the shape, since lines and legend have separate lists. With colour 5, old
// number 1 gives fill 5 and outline 5; number 0 gives fill 0 and a black outline, unless
// dateSensitive makes both 5.
SymbolLook LookOf(const ChartFormat& f, std::size_t a, int shape, int color, int mark,
                  bool dateSensitive) {
    const V2SymbolTables& t = kLineSymbols;
    const int fill = dateSensitive ? color : t.filled[a] * color;
    const int outline = fill != 0 ? fill : f.black_index;
    const int shapeMark = t.mark[a];
    return {fill, shape, shapeMark > 0 ? shapeMark : mark, outline};
}

bool ReadSymbolFieldsV2(FieldReader& in, V2SymbolFields& s) {
    s.date.month = Word(in.GetNum());
    s.date.day = Word(in.GetNum());
    s.date.year = Word(in.GetNum());
    s.date.cum = Word(in.GetNum());
    for (int* value :
         {&s.oldSymbol, &s.textJust, &s.dateJust, &s.conn1To, &s.oldConnector, &s.textDisp,
          &s.dateDisp, &s.oldMark, &s.boldItal, &s.symbolColor, &s.connColor, &s.textSize}) {
        *value = in.GetNum();
    }
    // The sixteen numbers are taken unchecked, so the end of the file is tested once here, after
    // the text.
    return ReadOlderText(in, s.text, kSymTextLimit) && !in.ranOut();
}

}  // namespace

const V2SymbolTables& V2LineSymbols() {
    return kLineSymbols;
}
const std::array<std::int16_t, kV2SymbolNumbers>& V2LegendShapes() {
    return kLegendShapes;
}
const V2ConnectorTables& V2LineConnectors() {
    return kLineConnectors;
}
const V2ConnectorTables& V2LegendConnectors() {
    return kLegendConnectors;
}

std::int16_t PaletteColorOrBlack(const ChartFormat& f, int color) {
    return color >= 0 && color < kPaletteSize ? Word(color) : f.black_index;
}

// Searches indexes 0 to nToolSym; at -1 the loop is skipped and the first style takes index 0.
// Fill pattern and mark colour need no comparing, because each tool made here has pattern 0 and
// its outline colour as mark colour.
int SymbolToolFor(ChartFormat& f, V2Toolbox& tools, int fill, int shape, int mark, int outline) {
    for (int i = 0; i <= tools.nToolSym && i < kSymbolTools; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (f.Tool_Sym_FillColor[k] == fill && f.Tool_Sym_Type[k] == shape &&
            f.Tool_Sym_Mark[k] == mark && f.Tool_Sym_OutColor[k] == outline) {
            return i;
        }
    }
    // With index 15 in use the array is full: the last tool is returned unchanged, so the new
    // style is lost but no earlier symbol changes its look.
    if (tools.nToolSym >= kSymbolTools - 1) return kSymbolTools - 1;
    const auto k = static_cast<std::size_t>(++tools.nToolSym);
    f.Tool_Sym_FillColor[k] = Word(fill);
    f.Tool_Sym_Type[k] = Word(shape);
    f.Tool_Sym_Mark[k] = Word(mark);
    f.Tool_Sym_OutColor[k] = Word(outline);
    f.Tool_Sym_FillPatt[k] = 0;
    f.Tool_Sym_MarkColor[k] = Word(outline);
    return tools.nToolSym;
}

int ConnectorToolFor(ChartFormat& f, V2Toolbox& tools, int type, int linePattern, int fill,
                     int outline, int fillPattern, int whenFull) {
    for (int i = 0; i <= tools.nToolConn && i < kConnectorTools; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (f.Tool_Conn_Type[k] == type && f.Tool_Conn_LinePatt[k] == linePattern &&
            f.Tool_Conn_FillColor[k] == fill && f.Tool_Conn_OutColor[k] == outline &&
            f.Tool_Conn_FillPatt[k] == fillPattern) {
            return i;
        }
    }
    // The counter and the tools stay as they are when full, so later styles that match a tool are
    // still found.
    if (tools.nToolConn >= kConnectorTools - 1) return whenFull;
    const auto k = static_cast<std::size_t>(++tools.nToolConn);
    f.Tool_Conn_Type[k] = Word(type);
    f.Tool_Conn_LinePatt[k] = Word(linePattern);
    f.Tool_Conn_FillColor[k] = Word(fill);
    f.Tool_Conn_OutColor[k] = Word(outline);
    f.Tool_Conn_FillPatt[k] = Word(fillPattern);
    return tools.nToolConn;
}

bool ReadLineFieldsV2(FieldReader& in, V2LineFields& fields) {
    for (std::string& text : fields.texts) {
        if (!ReadTwoPartText(in, text)) return false;
    }
    LineRec& r = fields.rec;
    for (std::int16_t* word :
         {&r.offset_type, &r.offset_days, &r.EachDesc_Color, &r.EachCol2_Color, &r.EachCol3_Color,
          &r.EachDesc_BoldItal, &r.EachCol2_BoldItal, &r.EachCol3_BoldItal, &r.EachDesc_Size,
          &r.EachCol2_Size, &r.EachCol3_Size}) {
        *word = Word(in.GetNum());
    }
    return ReadSymbolList<ReadSymbolFieldsV2>(in, fields.symbols, kMinSymRecordBytesV2);
}

SymbolFields SetSym2(ChartFormat& f, V2Toolbox& tools, const V2SymbolFields& v2,
                     bool dateSensitive) {
    const std::size_t a = TableIndex(v2.oldSymbol, kV2SymbolNumbers);
    const std::size_t b = TableIndex(v2.oldConnector, kV2ConnectorNumbers);
    const SymbolLook look =
        LookOf(f, a, kLineSymbols.shape[a], PaletteColorOrBlack(f, v2.symbolColor), v2.oldMark,
               dateSensitive);
    const V2ConnectorTables& c = kLineConnectors;
    const int connFill = c.filled[b] * PaletteColorOrBlack(f, v2.connColor);

    SymbolFields out;
    SymRec& s = out.sym;
    s.Sym_BoldItal = Word(v2.boldItal);
    s.Sym_Under = 0;
    s.Date_Just = Word(v2.dateJust);
    s.Text_Just = Word(v2.textJust);
    // From here on Sym_Type is a position in the toolbox, not a shape number; the shape sits in
    // the tool.
    s.Sym_Type = Word(SymbolToolFor(f, tools, look.fill, look.shape, look.mark, look.outline));
    s.Date_Disp = Word(v2.dateDisp);
    s.Text_Disp = Word(v2.textDisp);
    s.Text_Size = Word(v2.textSize);
    s.Sym_Date = v2.date;
    s.Sym_Hour = 0;
    SymLinkRec& l = out.link;
    l.Conn1_To = Word(v2.conn1To);
    // With all ten connector tools in use and none alike, the last one stands in.
    l.Conn1_Type = Word(ConnectorToolFor(f, tools, c.type[b], c.linePattern[b], connFill,
                                         f.black_index, c.fillPattern[b], kConnectorTools - 1));
    // The old record has no second connector. Its type must be -1, because 0 would name the first
    // connector tool.
    l.Conn2_To = -1;
    l.Conn2_Type = -1;
    l.Link1_Line = l.Link1_Sym = l.Link2_Line = l.Link2_Sym = -1;
    l.Link1_Type = l.Link2_Type = 0;
    out.text = v2.text;
    return out;
}

int ReadTaskDataV2(AppState& app, V2Toolbox& tools, int line, const V2LineFields& fields,
                   bool dateSensitive) {
    LineFields converted;
    converted.texts = fields.texts;
    converted.rec = fields.rec;
    converted.symbols.reserve(fields.symbols.size());
    // Symbols are converted in file order, which fixes the numbers new tools get. Those tools stay
    // in the format even if storing the line fails afterwards.
    for (const V2SymbolFields& sym : fields.symbols)
        converted.symbols.push_back(SetSym2(app.format, tools, sym, dateSensitive));
    return ReadTaskDataV30C(app, line, converted, 0);
}

int SetLegend(AppState& app, V2Toolbox& tools, int entry, int number, int colour, int mark,
              bool dateSensitive) {
    ChartFormat& f = app.format;
    // An entry outside the legend changes nothing; the 0 given back is also a valid tool index, so
    // the result alone doesn't show it.
    if (entry < 0 || entry >= kLegendEntries) return 0;
    const auto e = static_cast<std::size_t>(entry);
    const std::int16_t color = PaletteColorOrBlack(f, colour);
    // Number 3 is old symbol 3 and 103 is old connector 3. Numbers 55 to 100 lie outside the
    // symbol table and count as symbol 0; 140 and above count as connector 0.
    if (number <= kV2LegendConnectorBase) {
        const std::size_t a = TableIndex(number, kV2SymbolNumbers);
        const SymbolLook look = LookOf(f, a, kLegendShapes[a], color, mark, dateSensitive);
        const int tool = SymbolToolFor(f, tools, look.fill, look.shape, look.mark, look.outline);
        f.bLegSym1[e] = 1;
        f.bLegSym2[e] = 0;
        f.bLegConn[e] = 0;
        f.EachLeg_SymType1[e] = Word(tool);
        return tool;
    }
    const std::size_t k = TableIndex(number - kV2LegendConnectorBase, kV2ConnectorNumbers);
    const V2ConnectorTables& c = kLegendConnectors;
    // The fill serves as the outline too, whereas a line connector's outline is black, so legend
    // and lines share a tool only where fill and outline are both black and the rest agrees.
    const int fill = c.filled[k] * color;
    const int tool =
        ConnectorToolFor(f, tools, c.type[k], c.linePattern[k], fill, fill, c.fillPattern[k], 0);
    f.bLegSym1[e] = 0;
    f.bLegSym2[e] = 0;
    f.bLegConn[e] = 1;
    f.EachLeg_ConnType[e] = Word(tool);
    return tool;
}

}  // namespace korvane
