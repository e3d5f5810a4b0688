#pragma once
// The lines, symbols and legend entries of a version-2 chart file ("KORVA", "KV2C ",
// "KV214"). Version 2 numbered its symbols, connectors and legend entries by fixed styles of
// its own; they are converted through tables into the toolbox's symbol and connector tools,
// which a version-2 read rebuilds from the styles the file uses, in the order they first occur.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "files/file_fields.h"
#include "files/rdv30c.h"
#include "shell/app_state.h"

namespace korvane {

inline constexpr int kV2SymbolNumbers = 55;     // old symbol numbers 0-54
inline constexpr int kV2ConnectorNumbers = 40;  // old connector numbers 0-39
inline constexpr int kV2LegendConnectorBase = 100;

// The conversion tables, indexed by the old symbol number A or connector number B.
struct V2SymbolTables {
    std::array<std::int16_t, kV2SymbolNumbers> shape;
    std::array<std::int16_t, kV2SymbolNumbers> filled;
    std::array<std::int16_t, kV2SymbolNumbers> mark;
};
struct V2ConnectorTables {
    std::array<std::int16_t, kV2ConnectorNumbers> type;
    std::array<std::int16_t, kV2ConnectorNumbers> linePattern;
    std::array<std::int16_t, kV2ConnectorNumbers> filled;
    std::array<std::int16_t, kV2ConnectorNumbers> fillPattern;
};
// Line symbols use the symbol tables with `shape`, legend symbol entries the same tables with
// `legendShape`; line connectors and legend connector entries have tables of their own.
const V2SymbolTables& V2LineSymbols();
const std::array<std::int16_t, kV2SymbolNumbers>& V2LegendShapes();
const V2ConnectorTables& V2LineConnectors();
const V2ConnectorTables& V2LegendConnectors();

// The toolbox while a version-2 file is read: the last symbol and connector tool in use.
struct V2Toolbox {
    int nToolSym = -1;
    int nToolConn = -1;
};

// The symbol tool with these fill colour, shape, mark and outline colour: the first of the
// tools in use that has them, else a new one (fill pattern 0, mark colour the outline colour,
// its other fields as they were), else, with all 16 in use, the last tool.
int SymbolToolFor(ChartFormat& f, V2Toolbox& tools, int fill, int shape, int mark, int outline);

// The connector tool with these type, line pattern, fill colour, outline colour and fill
// pattern: the first in use that has them, else a new one, else, with all 10 in use,
// `whenFull`.
int ConnectorToolFor(ChartFormat& f, V2Toolbox& tools, int type, int linePattern, int fill,
                     int outline, int fillPattern, int whenFull);

// One version-2 symbol record as the file holds it.
struct V2SymbolFields {
    DateRec date{-1, -1, -1, -1};
    int oldSymbol = 0;     // A
    int textJust = 0;      // Text_Just
    int dateJust = 0;      // Date_Just
    int conn1To = -1;      // Conn1_To
    int oldConnector = 0;  // B
    int textDisp = 0;      // Text_Disp
    int dateDisp = 0;      // Date_Disp
    int oldMark = 0;       // C
    int boldItal = 0;      // Sym_BoldItal
    int symbolColor = 0;   // D
    int connColor = 0;     // E
    int textSize = 0;      // Text_Size
    std::string text;
};

// One version-2 line record with its symbols.
struct V2LineFields {
    std::array<std::string, 3> texts;
    LineRec rec;  // the words the record holds; the others those of a reset line
    std::vector<V2SymbolFields> symbols;
};

// Reads one line record with its symbols; false when it is damaged (a text longer than its
// limit, a symbol count outside -1 to 299) or the file ends within it.
bool ReadLineFieldsV2(FieldReader& in, V2LineFields& fields);

// Converts one version-2 symbol: its shape, fill, outline and mark give its symbol tool,
// its old connector number and connector colour give its connector tool. `dateSensitive` is
// the file's bSymDateSens. Colours outside the palette are black.
SymbolFields SetSym2(ChartFormat& f, V2Toolbox& tools, const V2SymbolFields& v2,
                     bool dateSensitive);

// Stores a version-2 line as line `line` (which must exist), its symbols converted and put in
// new symbol numbers after LastSym. 1, or -1 after message 45 when a store could not grow.
int ReadTaskDataV2(AppState& app, V2Toolbox& tools, int line, const V2LineFields& fields,
                   bool dateSensitive);

// Converts legend entry `entry` with its legend number (already raised from 51-99), colour
// and mark: a number up to 100 makes a symbol entry, a higher one a connector entry. Gives
// the index of the entry's symbol or connector tool.
int SetLegend(AppState& app, V2Toolbox& tools, int entry, int number, int colour, int mark,
              bool dateSensitive);

// A colour of the palette as read; any other black.
std::int16_t PaletteColorOrBlack(const ChartFormat& f, int color);

}  // namespace korvane
