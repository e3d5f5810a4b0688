/*
 * Fills an AppState with made-up chart data through SetColumn, AppendSymbol and AddFreeText. Three
 * makers turn a seed into a symbol, link or text record by small sums and remainders, so records
 * with neighbouring seeds differ while each run gives the same values. Two builders combine those
 * records into a large and a small chart. A builder sets only the settings it names; the rest keep
 * what the caller's AppState already held.
 */
#pragma once
// Charts the file tests write and read: one with something in every field the file holds,
// and a small one for the loops over every prefix and every byte.
#include "files_fixture.h"

namespace korvane::files_test {

// The remainders keep each setting in a small range for seeds from 0 up; a negative seed would
// give negative ones. The last number of Sym_Date is simply seed * 11 and does not follow from the
// month and day: seed 3 gives month 4, day 4 and 33.
inline SymRec MakeSym(int seed) {
    SymRec s;
    s.Sym_BoldItal = static_cast<std::int16_t>(seed % 4);
    s.Date_Just = static_cast<std::int16_t>(seed % 3);
    s.Text_Just = static_cast<std::int16_t>((seed + 1) % 3);
    s.Sym_Under = static_cast<std::int16_t>(seed % 2);
    s.Sym_Type = static_cast<std::int16_t>(seed % 16);
    s.Date_Disp = static_cast<std::int16_t>((seed + 2) % 4);
    s.Text_Disp = static_cast<std::int16_t>((seed + 3) % 4);
    s.Text_Size = static_cast<std::int16_t>(8 + seed);
    s.Sym_Date =
        DateRec{static_cast<std::int16_t>(1 + seed % 12), static_cast<std::int16_t>(1 + seed % 28),
                2026, static_cast<std::int16_t>(seed * 11)};
    s.Sym_Hour = static_cast<std::int16_t>(seed % 24);
    return s;
}

// A target of -1 stands for no connector or link, and the types are filled from the seed even
// then. For seeds from 0 up the two types of a pair differ: seed 6 gives connector types 6 and 0
// and link types 2 and 3.
inline SymLinkRec MakeLink(int conn1, int conn2, int link1Line, int link1Sym, int link2Line,
                           int link2Sym, int seed) {
    SymLinkRec l;
    l.Conn1_To = static_cast<std::int16_t>(conn1);
    l.Conn1_Type = static_cast<std::int16_t>(seed % 10);
    l.Conn2_To = static_cast<std::int16_t>(conn2);
    l.Conn2_Type = static_cast<std::int16_t>((seed + 4) % 10);
    l.Link1_Line = static_cast<std::int16_t>(link1Line);
    l.Link1_Sym = static_cast<std::int16_t>(link1Sym);
    l.Link1_Type = static_cast<std::int16_t>(seed % 4);
    l.Link2_Line = static_cast<std::int16_t>(link2Line);
    l.Link2_Sym = static_cast<std::int16_t>(link2Sym);
    l.Link2_Type = static_cast<std::int16_t>((seed + 1) % 4);
    return l;
}

inline TextRec MakeItem(int seed, const std::string& face) {
    TextRec t;
    t.Box_Left = static_cast<std::int16_t>(100 + seed);
    t.Box_Top = static_cast<std::int16_t>(200 + seed);
    t.Box_Right = static_cast<std::int16_t>(3000 + seed);
    t.Box_Bottom = static_cast<std::int16_t>(900 + seed);
    // Gives -1, 0 or 1: seeds 1, 2 and 3 make 0, 1 and -1.
    t.Show_Page = static_cast<std::int16_t>(seed % 3 - 1);
    t.Draw_Border = static_cast<std::int16_t>(seed % 2);
    t.Back_Color = static_cast<std::int16_t>(seed % 14);
    // For seeds from 0 up, text and background add up to 13, an odd number, so they are never the
    // same colour: seed 1 gives 12 on 1.
    t.Text_Color = static_cast<std::int16_t>(13 - seed % 14);
    t.Font_Size = static_cast<std::int16_t>(10 + seed);
    t.Font_BoldItal = static_cast<std::int16_t>(seed % 4);
    t.reserved = static_cast<std::int16_t>(seed % 2);
    t.Font_Under = static_cast<std::int16_t>((seed + 1) % 2);
    SetFace(t, face);
    return t;
}

// Lines 0, 1 and 3 used and line 2 empty between them; every line and symbol field set,
// connectors and task links between the symbols, three free-text items (one without text),
// a fixed current date and the template named with its directory.
inline void BuildFullChart(AppState& app, const std::string& templatePath) {
    app.files.TemplateName = templatePath;
    app.calendar.StartDate = DateRec{1, 5, 2026, 0};
    app.calendar.EndDate = DateRec{11, 30, 2026, 330};
    app.calendar.CurDate = DateRec{6, 15, 2026, 162};
    app.calendar.bCurdkey = 1;
    app.format.Titl1 = "Plant Expansion";
    app.format.Titl2 = "Phase 2 \"north\"";
    app.format.Titl3 = "";

    SetColumn(app, 0, 1, "Design\r\nphase");
    SetColumn(app, 0, 2, "A. Jones");
    SetColumn(app, 0, 3, "42 days");
    LineRec& rec = Line(app.stores, 0);
    std::int16_t value = 1;
    rec.offset_type = 1;
    // The increment comes before the store, so the 19 fields get 2 to 20. No two are equal, which
    // lets a swapped pair of fields show up.
    for (std::int16_t* w :
         {&rec.offset_days, &rec.EachDesc_Color, &rec.EachCol2_Color, &rec.EachCol3_Color,
          &rec.EachDesc_BoldItal, &rec.EachCol2_BoldItal, &rec.EachCol3_BoldItal,
          &rec.EachDesc_Under, &rec.EachCol2_Under, &rec.EachCol3_Under, &rec.EachDesc_Size,
          &rec.EachCol2_Size, &rec.EachCol3_Size, &rec.LineGrid_Type, &rec.LineGrid_Color,
          &rec.LineGrid_OptCol1, &rec.LineGrid_OptCol2, &rec.LineGrid_Graph, &rec.LineGrid_Desc}) {
        *w = ++value;
    }
    AppendSymbol(app, 0, MakeSym(1), MakeLink(1, 2, 3, 1, 1, 0, 1), "Kick-off");
    AppendSymbol(app, 0, MakeSym(2), MakeLink(2, -1, -1, -1, -1, -1, 2), "");
    AppendSymbol(app, 0, MakeSym(3), MakeLink(-1, -1, 3, 0, -1, -1, 3), std::string(60, 'z'));

    SetColumn(app, 1, 1, "Procurement");
    Line(app.stores, 1).offset_type = 0;
    Line(app.stores, 1).offset_days = 12;
    AppendSymbol(app, 1, MakeSym(4), MakeLink(-1, -1, -1, -1, -1, -1, 4), "Order");

    SetColumn(app, 3, 3, "Only the third column");
    AppendSymbol(app, 3, MakeSym(5), MakeLink(1, -1, 0, 2, -1, -1, 5), "Pour");
    AppendSymbol(app, 3, MakeSym(6), MakeLink(-1, -1, -1, -1, 1, 0, 6), "Cure\tdone");

    // The list holds the length of each text line less one: lines of 10 and 9 characters give 9
    // and 8. The item without text has an empty list.
    AddFreeText(app, MakeItem(1, "Arial"), "Site visit\r\non Monday", {9, 8});
    AddFreeText(app, MakeItem(2, "Courier New"), "", {});
    AddFreeText(app, MakeItem(3, "Times"), "Note", {3});
}

// Two lines with a symbol each, a task link between them and one free-text item.
inline void BuildSmallChart(AppState& app) {
    app.files.TemplateName = "SMALL.KTP";
    app.calendar.bCurdkey = 1;
    app.calendar.CurDate = DateRec{3, 4, 2026, 62};
    app.format.Titl1 = "Small";
    SetColumn(app, 0, 1, "First");
    AppendSymbol(app, 0, MakeSym(7), MakeLink(-1, -1, 1, 0, -1, -1, 7), "A");
    SetColumn(app, 1, 2, "Second");
    AppendSymbol(app, 1, MakeSym(8), MakeLink(-1, -1, -1, -1, -1, -1, 8), "B");
    AddFreeText(app, MakeItem(4, "Arial"), "Hi", {1});
}

}  // namespace korvane::files_test
