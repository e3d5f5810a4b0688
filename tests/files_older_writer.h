/*
 * Turns plain structs, or the state of the running program, into the bytes of older file layouts.
 * A Write function makes its own FieldWriter, puts a tag first, then passes the writer down
 * through the Put helpers, from chart to line to symbol, and returns the collected bytes. The
 * helpers only append, so the order of the calls is the file layout, and moving one call shifts
 * the fields after it. List sizes are written ahead of their records as the last index, so an
 * empty list gives -1. Values go out unchecked, which lets a test build counts and records that
 * disagree.
 */
#pragma once
// Writers of the older chart and template layouts, field by field, for the tests and the fuzz
// seeds: the content is given as the older program held it, and written in that version's
// order with the field encoding every version shares.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "files/file_fields.h"
#include "shell/app_state.h"

namespace korvane::older_test {

using Bytes = std::vector<std::uint8_t>;

// Texts are written whole, so that a test can give a field more than its reader accepts.
inline constexpr int kWhole = 32767;

// ---- The "KV30" family: "KV30B", "KV30A" and "KV30 " ----

struct OlderSymbol {
    // The members stand in the order they are written, but PutOlderSymbol sets that order; a
    // member added here reaches no file until it is put there too.
    std::int16_t Sym_BoldItal = 0;
    std::int16_t Date_Just = 1;
    std::int16_t Text_Just = 1;
    std::int16_t Sym_Under = 0;  // "KV30B" only
    std::int16_t Sym_Type = 0;
    std::int16_t Date_Disp = 2;
    std::int16_t Text_Disp = 0;
    std::int16_t Conn1_To = -1;
    std::int16_t Conn1_Type = 0;
    std::int16_t Text_Size = 10;
    DateRec Sym_Date{3, 2, 1992, 61};
    std::int16_t Link1_Line = -1;
    std::int16_t Link1_Sym = -1;
    std::int16_t Link1_Type = 0;
    std::string text;
};

// The defaults give a line with no text and no symbols, so a test sets only the fields it is
// about.
struct OlderLine {
    // Each text as its two parts; "KV30B" writes the first part alone.
    std::array<std::string, 3> first;
    // Dropped for Kv30::B, so text set here never shows up in a "KV30B" file.
    std::array<std::string, 3> second;
    std::int16_t offset_type = -1;
    std::int16_t offset_days = 0;
    std::array<std::int16_t, 3> color = {-1, -1, -1};
    std::array<std::int16_t, 3> boldItal = {0, 0, 0};
    std::array<std::int16_t, 3> under = {0, 0, 0};  // "KV30B" only
    std::array<std::int16_t, 3> size = {0, 0, 0};
    std::int16_t LineGrid_Type = -1;
    std::int16_t LineGrid_Color = -1;
    std::int16_t LineGrid_OptCol1 = -1;
    std::int16_t LineGrid_OptCol2 = -1;
    std::int16_t LineGrid_Graph = -1;
    std::int16_t LineGrid_Desc = -1;
    std::vector<OlderSymbol> symbols;
};

// An item's data does not stay together in "KV30B": lineLens is written after the chart's last
// line, the other fields ahead of the chart dates.
struct OlderItem {
    std::array<std::int16_t, 4> box = {100, 100, 2000, 600};
    std::int16_t Show_Page = -1;
    std::int16_t Draw_Border = 0;
    std::int16_t Back_Color = -1;
    std::int16_t Text_Color = 13;
    std::int16_t Font_Size = 12;
    std::int16_t Font_BoldItal = 0;
    std::int16_t reserved = 0;
    std::int16_t Font_Under = 0;
    std::string face = "Arial";
    // When empty, the string field is left out altogether, not written as an empty string.
    std::string text;
    std::vector<std::int16_t> lineLens;  // "KV30B" only
};

struct OlderChart {
    std::string templateName = "OLD.KTP";
    std::vector<OlderItem> items;  // not in "KV30 "
    // The fourth number counts days from this start date: 31 December is day 366 of 1992 and 6
    // January is day 6, which gives 360; 1 June is day 153, which gives 147. The writers copy
    // these numbers as they are, so a test that moves the start has to adjust the others itself.
    DateRec start{1, 6, 1992, 0};
    DateRec end{12, 31, 1992, 360};
    DateRec current{6, 1, 1992, 147};
    std::array<std::string, 3> titles;
    std::vector<OlderLine> lines;
    // Changes only the number in the header; the records written are still those in `lines`. With
    // two lines and an override of 500 the file claims last index 500 and holds two records. An
    // override of -1 claims no lines, while -2 itself cannot be written this way.
    int lastLineOverride = -2;  // -2: the count of `lines` less one
};

// B has the underline words and the items' line lengths but single-part texts; A has items and
// two-part texts without underline; Plain is A without the items.
enum class Kv30 { B, A, Plain };

// Four numbers per date, used by both the KV30 and the version 2 chart writers, so a change here
// alters both families.
inline void PutDate(FieldWriter& out, const DateRec& d) {
    out.PutNum(d.month);
    out.PutNum(d.day);
    out.PutNum(d.year);
    out.PutNum(d.cum);
}

// The three versions differ here by one word: B has Sym_Under between Text_Just and Sym_Type,
// which moves all later fields of the symbol along by one.
inline void PutOlderSymbol(FieldWriter& out, const OlderSymbol& s, Kv30 version) {
    out.PutNum(s.Sym_BoldItal);
    out.PutNum(s.Date_Just);
    out.PutNum(s.Text_Just);
    if (version == Kv30::B) out.PutNum(s.Sym_Under);
    out.PutNum(s.Sym_Type);
    out.PutNum(s.Date_Disp);
    out.PutNum(s.Text_Disp);
    out.PutNum(s.Conn1_To);
    out.PutNum(s.Conn1_Type);
    out.PutNum(s.Text_Size);
    PutDate(out, s.Sym_Date);
    out.PutNum(s.Link1_Line);
    out.PutNum(s.Link1_Sym);
    out.PutNum(s.Link1_Type);
    out.PutString(s.text, kWhole);
}

inline void PutOlderLine(FieldWriter& out, const OlderLine& l, Kv30 version) {
    for (std::size_t c = 0; c < 3; ++c) {
        out.PutString(l.first[c], kWhole);
        // The parts alternate column by column: first[0], second[0], first[1] and so on, making
        // six strings, or three for B.
        if (version != Kv30::B) out.PutString(l.second[c], kWhole);
    }
    out.PutNum(l.offset_type);
    out.PutNum(l.offset_days);
    for (auto v : l.color) out.PutNum(v);
    for (auto v : l.boldItal) out.PutNum(v);
    // The underline words sit between the style and size words, so they cannot be appended at the
    // end of the line's numbers.
    if (version == Kv30::B)
        for (auto v : l.under) out.PutNum(v);
    for (auto v : l.size) out.PutNum(v);
    // The braced list needs all its members to have one type, here int16_t; a member of another
    // type would not compile without a cast.
    for (auto v : {l.LineGrid_Type, l.LineGrid_Color, l.LineGrid_OptCol1, l.LineGrid_OptCol2,
                   l.LineGrid_Graph, l.LineGrid_Desc}) {
        out.PutNum(v);
    }
    // The size becomes an int before one is taken off, so an empty list is worked out in signed
    // arithmetic and gives -1; three symbols give 2.
    out.PutNum(static_cast<std::int16_t>(static_cast<int>(l.symbols.size()) - 1));
    for (const OlderSymbol& s : l.symbols) PutOlderSymbol(out, s, version);
}

// The length of the text goes out among the numbers, well before the text itself, which follows
// the face name.
inline void PutOlderItem(FieldWriter& out, const OlderItem& t) {
    for (auto v : t.box) out.PutNum(v);
    out.PutNum(t.Show_Page);
    out.PutNum(t.Draw_Border);
    out.PutNum(t.Back_Color);
    out.PutNum(t.Text_Color);
    // This is the length itself, not the length less one as with the list counts. It is narrowed
    // to 16 bits, so the text must stay within 32767 bytes for the number to be true.
    out.PutNum(static_cast<std::int16_t>(t.text.size()));
    out.PutNum(t.Font_Size);
    out.PutNum(t.Font_BoldItal);
    out.PutNum(t.reserved);
    out.PutNum(t.Font_Under);
    out.PutString(t.face, kWhole);
    // For an empty text the zero length above is the only trace in the output; putting an empty
    // string here would add a field and shift whatever follows the item.
    if (!t.text.empty()) out.PutString(t.text, kWhole);
}

// The tags are all five bytes long, the plain one filled out with a space that must stay. Plain
// leaves the switch for the final return, which also covers a value outside the enumerators.
inline const char* Kv30Tag(Kv30 version) {
    switch (version) {
        case Kv30::B:
            return "KV30B";
        case Kv30::A:
            return "KV30A";
        case Kv30::Plain:
            break;
    }
    return "KV30 ";
}

inline Bytes WriteKv30Chart(const OlderChart& c, Kv30 version) {
    FieldWriter out;
    out.PutBytes(Kv30Tag(version));
    out.PutString(c.templateName, kWhole);
    // Plain skips the count as well as the records, so its dates come straight after the template
    // name, and any items in the chart are silently ignored.
    if (version != Kv30::Plain) {
        out.PutNum(static_cast<std::int16_t>(static_cast<int>(c.items.size()) - 1));
        for (const OlderItem& t : c.items) PutOlderItem(out, t);
    }
    PutDate(out, c.start);
    PutDate(out, c.end);
    PutDate(out, c.current);
    for (const std::string& t : c.titles) out.PutString(t, kWhole);
    // The subtraction is done on an int, so a chart without lines gives -1, which is distinct from
    // the -2 that means no override.
    const int last =
        c.lastLineOverride != -2 ? c.lastLineOverride : static_cast<int>(c.lines.size()) - 1;
    out.PutNum(static_cast<std::int16_t>(last));
    for (const OlderLine& l : c.lines) PutOlderLine(out, l, version);
    // The line lengths follow in item order with no item number, so their position alone ties them
    // to an item. Two items with lengths {4, 7} and {} give 1, 4, 7, -1; the -1 must be written to
    // keep the later items in step.
    if (version == Kv30::B) {
        for (const OlderItem& t : c.items) {
            out.PutNum(static_cast<std::int16_t>(static_cast<int>(t.lineLens.size()) - 1));
            for (auto v : t.lineLens) out.PutNum(v);
        }
    }
    return out.bytes();
}

// ---- Version 2: "KORVA", "KV2C ", "KV214" ----

struct V2Symbol {
    // The last number counts days from V2Chart's default start, 1 January 1991: 1 April is day 91
    // of that year, hence 90.
    DateRec date{4, 1, 1991, 90};
    std::int16_t oldSymbol = 0;  // A
    std::int16_t textJust = 1;
    std::int16_t dateJust = 1;
    std::int16_t conn1To = -1;
    std::int16_t oldConnector = 0;  // B
    std::int16_t textDisp = 0;
    std::int16_t dateDisp = 2;
    std::int16_t oldMark = 0;  // C
    std::int16_t boldItal = 0;
    std::int16_t symbolColor = 4;  // D
    std::int16_t connColor = 5;    // E
    std::int16_t textSize = 10;
    std::string text;
};

// Unlike OlderLine it has no underline or grid fields, and both text parts are written whatever
// the chart's tag.
struct V2Line {
    std::array<std::string, 3> first;
    std::array<std::string, 3> second;
    std::int16_t offset_type = -1;
    std::int16_t offset_days = 0;
    std::array<std::int16_t, 3> color = {-1, -1, -1};
    std::array<std::int16_t, 3> boldItal = {0, 0, 0};
    std::array<std::int16_t, 3> size = {0, 0, 0};
    std::vector<V2Symbol> symbols;
};

struct V2Style {
    std::string face = "Helv";
    std::int16_t size = 12;
    std::int16_t style = 0;
    std::int16_t color = 13;
};

struct V2LegendEntry {
    std::string text;
    std::int16_t number = 0;
    std::int16_t colour = 13;
    // Written in the tail, apart from the entry's other fields, so it is lost when writeTail is
    // false.
    std::int16_t mark = 0;
};

struct V2Chart {
    // Written as given and not looked at again: changing the tag changes the first bytes only, not
    // which fields follow.
    std::string tag = "KV214";
    std::int16_t zoom = 75;
    // When set, it also replaces the share of `extraLines` in the count, though those records are
    // still written.
    int lastLineOverride = -2;  // -2: the count of `lines` less one
    // Stored apart from end.cum and not derived from it; a test that changes the end date sets
    // both to keep them equal.
    std::int16_t cumEnd = 364;
    DateRec start{1, 1, 1991, 0};
    DateRec end{12, 31, 1991, 364};
    DateRec current{5, 15, 1991, 134};
    std::array<std::int16_t, 4> switches = {1, 1, 0, 0};  // bPageNo .. bConnDateSens
    std::array<double, 6> sizes = {14.0, 8.5, 2.5, 1.25, 0.0, 1.5};
    std::array<std::int16_t, 10> defaults = {2, 1, 3, 1, 2, 1, 0, 1, 1, 3};
    std::int16_t frameColor = 4;
    std::int16_t background = 0;
    std::array<std::int16_t, 5> colors = {13, 13, 13, 13, 13};
    std::array<std::int16_t, 3> week = {1, 3, 5};  // WeekStartDay, FYStartMon, WKEndday
    std::array<std::int16_t, 3> curdLine = {12, 2, 3};
    std::array<std::string, 3> titles = {"Old Plan", "Version two", ""};
    std::array<V2Style, 3> titleStyles;
    std::array<std::array<std::string, 2>, 3> colHeads = {
        {{"Task", ""}, {"Owner", "name"}, {"", ""}}};
    std::array<V2Style, 3> colHeadStyles;
    V2Style desc, pnum;
    std::array<V2Style, 3> dateRows;
    V2Style curd, symText, legend;
    std::string today = "Now";
    std::vector<V2LegendEntry> legendEntries;
    std::int16_t linesPerPage = 10;
    double legendHt = 1.0;
    std::array<std::int16_t, 11> dateHeadings = {1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
    std::array<std::int16_t, 9> grid = {1, 0, 0, 0, 0, 0, 1, 0, 0};
    std::vector<V2Line> lines;
    // Fields 35-38; the file may end before any of them.
    std::array<std::int16_t, 5> legendLayout = {0, 2, 4, 6, 7};
    std::int16_t titlJust = 2;
    std::int16_t genStartMon = 3;
    // All or nothing: false ends the bytes right after the line records. A file that stops between
    // two tail fields has to be made by cutting the returned bytes.
    bool writeTail = true;
};

inline void PutV2Style(FieldWriter& out, const V2Style& s) {
    out.PutString(s.face, kWhole);
    out.PutNum(s.size);
    out.PutNum(s.style);
    out.PutNum(s.color);
}

// The date leads the record here, and the text justification comes before that of the date, both
// the reverse of PutOlderSymbol, so the two cannot share code.
inline void PutV2Symbol(FieldWriter& out, const V2Symbol& s) {
    PutDate(out, s.date);
    for (auto v : {s.oldSymbol, s.textJust, s.dateJust, s.conn1To, s.oldConnector, s.textDisp,
                   s.dateDisp, s.oldMark, s.boldItal, s.symbolColor, s.connColor, s.textSize}) {
        out.PutNum(v);
    }
    out.PutString(s.text, kWhole);
}

// The same shape as a "KV30A" line without the six grid words, ending in its own symbols.
inline void PutV2Line(FieldWriter& out, const V2Line& l) {
    for (std::size_t c = 0; c < 3; ++c) {
        out.PutString(l.first[c], kWhole);
        out.PutString(l.second[c], kWhole);
    }
    out.PutNum(l.offset_type);
    out.PutNum(l.offset_days);
    for (auto v : l.color) out.PutNum(v);
    for (auto v : l.boldItal) out.PutNum(v);
    for (auto v : l.size) out.PutNum(v);
    out.PutNum(static_cast<std::int16_t>(static_cast<int>(l.symbols.size()) - 1));
    for (const V2Symbol& s : l.symbols) PutV2Symbol(out, s);
}

// The whole file; `extraLines` empty line records follow the chart's own (for files that
// count more lines than a chart may hold).
inline Bytes WriteV2Chart(const V2Chart& c, int extraLines = 0) {
    FieldWriter out;
    out.PutBytes(c.tag);
    out.PutNum(c.zoom);
    // With two lines and three extra ones the result is 2 - 1 + 3 = 4, the last index of five
    // records. A negative `extraLines` would lower the count without removing a record.
    const int last = c.lastLineOverride != -2 ? c.lastLineOverride
                                              : static_cast<int>(c.lines.size()) - 1 + extraLines;
    out.PutNum(static_cast<std::int16_t>(last));
    out.PutNum(c.cumEnd);
    PutDate(out, c.start);
    PutDate(out, c.end);
    PutDate(out, c.current);
    for (auto v : c.switches) out.PutNum(v);
    for (double v : c.sizes) out.PutNumFP(v);
    for (auto v : c.defaults) out.PutNum(v);
    out.PutNum(c.frameColor);
    out.PutNum(c.background);
    for (auto v : c.colors) out.PutNum(v);
    for (auto v : c.week) out.PutNum(v);
    for (auto v : c.curdLine) out.PutNum(v);
    // Each title is followed at once by its own style; an empty title still takes up its string
    // and style fields.
    for (std::size_t i = 0; i < 3; ++i) {
        out.PutString(c.titles[i], kWhole);
        PutV2Style(out, c.titleStyles[i]);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        out.PutString(c.colHeads[i][0], kWhole);
        out.PutString(c.colHeads[i][1], kWhole);
        PutV2Style(out, c.colHeadStyles[i]);
    }
    PutV2Style(out, c.desc);
    PutV2Style(out, c.pnum);
    for (const V2Style& s : c.dateRows) PutV2Style(out, s);
    PutV2Style(out, c.curd);
    PutV2Style(out, c.symText);
    PutV2Style(out, c.legend);
    out.PutString(c.today, kWhole);
    // Only text, number and colour follow here; this count also governs how many marks appear in
    // the tail, where it is not repeated.
    out.PutNum(static_cast<std::int16_t>(static_cast<int>(c.legendEntries.size()) - 1));
    for (const V2LegendEntry& e : c.legendEntries) {
        out.PutString(e.text, kWhole);
        out.PutNum(e.number);
        out.PutNum(e.colour);
    }
    out.PutNum(c.linesPerPage);
    out.PutNumFP(c.legendHt);
    for (auto v : c.dateHeadings) out.PutNum(v);
    for (auto v : c.grid) out.PutNum(v);
    for (const V2Line& l : c.lines) PutV2Line(out, l);
    // A default line still has its full set of fields, with empty texts and a symbol index of -1,
    // so the records after it stay aligned.
    for (int i = 0; i < extraLines; ++i) PutV2Line(out, V2Line{});
    if (c.writeTail) {
        for (auto v : c.legendLayout) out.PutNum(v);
        // One mark per legend entry, in the same order as the entries above; with no entries,
        // titlJust follows the legend layout directly.
        for (const V2LegendEntry& e : c.legendEntries) out.PutNum(e.mark);
        out.PutNum(c.titlJust);
        out.PutNum(c.genStartMon);
    }
    return out.bytes();
}

// ---- The older template: "KV30 " ----

// Writes the current format of `app` in the older template's layout: no underline words, no
// free-form text style, the chart default text second among the styles, and nothing after
// the month and weekday names. Faces are written whole (up to 30 bytes).
inline Bytes WriteKv30Template(const AppState& app) {
    // References, so nothing is copied and `app` is only read.
    const ChartFormat& f = app.format;
    const Calendar& cal = app.calendar;
    FieldWriter out;
    // The same five bytes that Kv30Tag gives for a plain chart, so the tag alone does not tell a
    // template from a chart.
    out.PutBytes("KV30 ");
    out.PutNum(app.view.Mag_Factor);
    // Written tool by tool, not array by array: the five words of tool 0, then the five of tool 1.
    for (std::size_t i = 0; i < kConnectorTools; ++i) {
        for (auto v : {f.Tool_Conn_FillColor[i], f.Tool_Conn_Type[i], f.Tool_Conn_FillPatt[i],
                       f.Tool_Conn_LinePatt[i], f.Tool_Conn_OutColor[i]}) {
            out.PutNum(v);
        }
    }
    for (std::size_t i = 0; i < kSymbolTools; ++i) {
        for (auto v : {f.Tool_Sym_FillColor[i], f.Tool_Sym_Type[i], f.Tool_Sym_Mark[i],
                       f.Tool_Sym_OutColor[i], f.Tool_Sym_MarkColor[i], f.Tool_Sym_Format[i],
                       f.Tool_Sym_FillPatt[i]}) {
            out.PutNum(v);
        }
        // Going through signed char makes the word the same whether plain char is signed or not:
        // byte 233 is written as -23, and letters below 128 keep their value.
        out.PutNum(static_cast<std::int16_t>(static_cast<signed char>(f.Tool_Sym_MarkLet[i])));
    }
    for (auto v : {f.bPageNo, f.bCurDate, f.bSymDateSens, f.bConnDateSens}) out.PutNum(v);
    // The braces widen the column widths so that the whole list is of type double, as its deduced
    // type requires.
    for (double v : {f.xuser_inch, f.yuser_inch, double{f.Col1_Width}, double{f.OptCol1_Width},
                     double{f.OptCol2_Width}, f.Sym_Size}) {
        out.PutNumFP(v);
    }
    // The three calendar words lie in the middle of the format's own, between the colours and the
    // current date line, so the calendar cannot be written as a separate block.
    for (auto v : {f.DefaultSym1,         f.DefaultMark,         f.DefaultConn,
                   f.DefaultSymDate_Just, f.DefaultSymDate_Disp, f.DefaultSymText_Just,
                   f.DefaultSymText_Disp, f.DefaultSymDate_Type, f.bFrame_Rounded,
                   f.Frame_Thickness,     f.Frame_Color,         f.Background_Color,
                   f.GlobalText_Color,    f.GlobSymText_Color,   f.GlobSym_Color,
                   f.GlobConn_Color,      f.GlobDesc_Color,      cal.WeekStartDay,
                   cal.FYStartMon,        cal.WKEndday,          f.CurdLine_Color,
                   f.CurdLine_Pattern,    f.CurdLine_Thickness}) {
        out.PutNum(v);
    }
    // Appends to `out` through the captured reference. The colour is a separate argument because
    // some styles use a global colour: GlobalText_Color, GlobSymText_Color and GlobDesc_Color were
    // already written among the numbers above and go out a second time here.
    auto style = [&](const std::string& face, std::int16_t size, std::int16_t boldItal,
                     std::int16_t color) {
        out.PutString(face, kWhole);
        out.PutNum(size);
        out.PutNum(boldItal);
        out.PutNum(color);
    };
    style(f.Titl1_Font, f.Titl1_Size, f.Titl1_BoldItal, f.Titl1_Color);
    style(f.GlobalText_Font, f.GlobalText_Size, f.GlobalText_BoldItal, f.GlobalText_Color);
    style(f.Titl2_Font, f.Titl2_Size, f.Titl2_BoldItal, f.Titl2_Color);
    style(f.Titl3_Font, f.Titl3_Size, f.Titl3_BoldItal, f.Titl3_Color);
    // Both heading texts of a column come before its single style.
    out.PutString(f.ColHead1A, kWhole);
    out.PutString(f.ColHead1B, kWhole);
    style(f.ColHead1_Font, f.ColHead1_Size, f.ColHead1_BoldItal, f.ColHead1_Color);
    out.PutString(f.ColHead2A, kWhole);
    out.PutString(f.ColHead2B, kWhole);
    style(f.ColHead2_Font, f.ColHead2_Size, f.ColHead2_BoldItal, f.ColHead2_Color);
    out.PutString(f.ColHead3A, kWhole);
    out.PutString(f.ColHead3B, kWhole);
    style(f.ColHead3_Font, f.ColHead3_Size, f.ColHead3_BoldItal, f.ColHead3_Color);
    style(f.Desc_Font, f.Desc_Size, f.Desc_BoldItal, f.GlobDesc_Color);
    style(f.Pnum_Font, f.Pnum_Size, f.Pnum_BoldItal, f.PnumText_Color);
    for (std::size_t row = 0; row < kHeadingLevels; ++row)
        style(f.DateLab_Font[row], f.DateLab_Size[row], f.DateLab_BoldItal[row],
              f.DateLab_Color[row]);
    style(f.Curd_Font, f.Curd_Size, f.Curd_BoldItal, f.CurdText_Color);
    style(f.SymText_Font, f.SymText_Size, f.SymText_BoldItal, f.GlobSymText_Color);
    style(f.SymDate_Font, f.SymDate_Size, f.SymDate_BoldItal, f.GlobSymDate_Color);
    style(f.SymMark_Font, f.SymMark_Size, f.SymMark_BoldItal, f.GlobSymMark_Color);
    style(f.Leg_Font, f.Leg_Size, f.Leg_BoldItal, f.LegText_Color);
    out.PutString(f.Today_String, kWhole);
    // LegEnts is already a last index, so it is written without taking one off and the loop
    // includes it: 2 writes entries 0, 1 and 2, and -1 writes none. It must stay below the length
    // of the legend arrays, as nothing here checks it.
    out.PutNum(app.view.LegEnts);
    for (int i = 0; i <= app.view.LegEnts; ++i) {
        const auto e = static_cast<std::size_t>(i);
        out.PutString(f.EachLeg_Text[e], kWhole);
        out.PutString(f.EachLegLine2_Text[e], kWhole);
        for (auto v : {f.EachLeg_SymType1[e], f.EachLeg_SymType2[e], f.EachLeg_ConnType[e],
                       f.bLegSym1[e], f.bLegSym2[e], f.bLegConn[e]}) {
            out.PutNum(v);
        }
    }
    out.PutNum(f.Lines_Per_Page);
    out.PutNumFP(f.Legend_Ht);
    // Six words for the horizontal grid, then six groups of four from yearly to hourly: switch,
    // line, frequency and colour.
    for (auto v :
         {f.HorzGrid_Type,      f.HorzGrid_Color,      f.bHorzGraph,     f.bHorzDesc,
          f.bHorzOptCol1,       f.bHorzOptCol2,        f.bVertYearly,    f.VertYearly_Line,
          f.VertYearly_Freq,    f.VertYearly_Color,    f.bVertQuarterly, f.VertQuarterly_Line,
          f.VertQuarterly_Freq, f.VertQuarterly_Color, f.bVertMonthly,   f.VertMonthly_Line,
          f.VertMonthly_Freq,   f.VertMonthly_Color,   f.bVertWeekly,    f.VertWeekly_Line,
          f.VertWeekly_Freq,    f.VertWeekly_Color,    f.bVertDaily,     f.VertDaily_Line,
          f.VertDaily_Freq,     f.VertDaily_Color,     f.bVertHourly,    f.VertHourly_Line,
          f.VertHourly_Freq,    f.VertHourly_Color}) {
        out.PutNum(v);
    }
    // Grouped by level, six words for one level before the next begins.
    for (std::size_t i = 0; i < kHeadingLevels; ++i) {
        for (auto v : {f.HeadType[i], f.HeadSubType[i], f.Date_Heading_Levels_Top[i],
                       f.Date_Heading_Levels_Bottom[i], f.HeadFreq[i], f.StartVal[i]}) {
            out.PutNum(v);
        }
    }
    for (auto v : {f.LegOrient, f.LegDown, f.LegAccross, f.LegConn_Color, f.LegSym_Color})
        out.PutNum(v);
    // The marks need a second pass with the same bound as the entries above, since the legend
    // layout words come between them; no new count is written.
    for (int i = 0; i <= app.view.LegEnts; ++i)
        out.PutNum(f.EachLeg_Mark[static_cast<std::size_t>(i)]);
    out.PutNum(f.Titl_Just);
    out.PutNum(cal.GenStartMon);
    // The months take all of IntlData, name, abbreviation and letter together per entry.
    for (const IntlEntry& e : app.names.IntlData) {
        out.PutString(e.MonthName, kWhole);
        out.PutString(e.MonthAbbr, kWhole);
        out.PutString(e.MonthLetter, kWhole);
    }
    // The weekday names share the array with the months and fill its first seven entries, so those
    // entries are visited a second time.
    for (std::size_t d = 0; d < 7; ++d) {
        const IntlEntry& e = app.names.IntlData[d];
        out.PutString(e.DayName, kWhole);
        out.PutString(e.DayAbbr, kWhole);
        out.PutString(e.DayLetter, kWhole);
    }
    // These two words are the last fields of the template.
    out.PutString(app.names.Page_Word, kWhole);
    out.PutString(app.names.Of_Word, kWhole);
    return out.bytes();
}

}  // namespace korvane::older_test
