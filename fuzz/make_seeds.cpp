// Writes the seed corpora of the fuzz targets: chart files into the first directory given,
// template files into the second, all made by the program's own writers.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "files/wrfile.h"
#include "files/wrtemp.h"
#include "fuzz_session.h"
#include "shell/columinf.h"
#include "shell/packline.h"

using namespace korvane;

namespace {

// Writes in binary mode, so a \r\n inside a seed stays as it is, and replaces a file of the same
// name. It makes no directory, so the two given to main must already exist.
void Save(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// PackLines follows wrfile and comes before the bytes are handed on, the same order SavedChart in
// fuzz_round_trips.h keeps.
std::vector<std::uint8_t> Chart(AppState& app) {
    FieldWriter out;
    wrfile(app, out);
    PackLines(app, 1);
    return out.bytes();
}

std::vector<std::uint8_t> Template(AppState& app) {
    FieldWriter out;
    wrtemp(app, out);
    return out.bytes();
}

// Memory_Lines is the last usable index, not a count, so the store grows until it reaches `line`
// itself.
void Line(AppState& app, int line, const std::string& text) {
    while (app.stores.Memory_Lines < line) GetMoreMemory(app);
    // Num_Lines is the index of the last line and is only ever raised here. A Session already
    // starts with a full page of lines, so only a line beyond that page changes it.
    if (app.stores.Num_Lines < line) app.stores.Num_Lines = static_cast<std::int16_t>(line);
    LockTaskData(app);
    PutColumnInfo(app, 1, line, text);
}

// Appends a symbol to a line: LastSym gives its number in the whole chart, last_sym its slot on
// that line, and SymbolSlot ties the two together. Numbers thus follow the order of the calls,
// whichever line is named. -1 for conn, linkLine or linkSym means no target.
void Symbol(AppState& app, int line, int type, int conn, int linkLine, int linkSym,
            const std::string& text) {
    ChartStores& st = app.stores;
    GetMoreSymMemory(app);
    LockTaskData(app);
    const std::int32_t s = ++st.LastSym;
    LineRec& rec = korvane::Line(st, line);
    ++rec.last_sym;
    SymbolSlot(st, line, rec.last_sym) = s;
    Sym(st, s).Sym_Type = static_cast<std::int16_t>(type);
    Sym(st, s).Sym_Date = DateRec{3, static_cast<std::int16_t>(1 + type), 2026, 0};
    SymLink(st, s).Conn1_To = static_cast<std::int16_t>(conn);
    SymLink(st, s).Link1_Line = static_cast<std::int16_t>(linkLine);
    SymLink(st, s).Link1_Sym = static_cast<std::int16_t>(linkSym);
    PutSymText(app, s, text);
}

// Adds a text item behind the last one; nWindows is the index of that last item. The characters go
// to LastTextPos, the next free position in CharData, which then moves on by the length: 10 for
// "Two\r\nlines". An empty text takes the current position with length 0 and moves nothing.
// Positions and lengths are kept in 16 bits, so seed texts must stay short.
void FreeText(AppState& app, const std::string& text) {
    ChartStores& st = app.stores;
    const int index = st.nWindows + 1;
    while (st.TextData.size() < static_cast<std::size_t>(index) + 2) GetMoreTextMemory(app);
    TextRec t;
    std::memcpy(t.Face_Name.data(), "Arial", 5);
    t.Char_Pos = st.LastTextPos;
    t.Char_Len = static_cast<std::int16_t>(text.size());
    if (!text.empty()) {
        GetMoreCharMemory(app, static_cast<int>(text.size()));
        std::memcpy(st.CharData.data() + st.LastTextPos, text.data(), text.size());
        st.LastTextPos = static_cast<std::int16_t>(st.LastTextPos + text.size());
    }
    t.Last_TextLine = 1;
    t.LineLens[0] = 3;
    t.LineLens[1] = 4;
    st.TextData[static_cast<std::size_t>(index)] = t;
    // Raised only after the entry is filled in, so nWindows does not cover a record still to be
    // written.
    st.nWindows = static_cast<std::int16_t>(index);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s CHART-DIR TEMPLATE-DIR\n", argv[0]);
        return 2;
    }
    const std::string charts = argv[1];
    const std::string templates = argv[2];

    {
        // Each block has a Session of its own, so no seed carries settings or lines over from the
        // one before.
        fuzz::Session s;
        Save(charts + "/empty.kv3", Chart(s.app));
        Save(templates + "/default.ktp", Template(s.app));
    }
    {
        fuzz::Session s;
        s.app.files.TemplateName = "/home/user/PLAN.KTP";
        s.app.calendar.bCurdkey = 1;
        s.app.format.Titl1 = "Seed chart";
        Line(s.app, 0, "Design\r\nphase");
        Symbol(s.app, 0, 3, 1, 2, 0, "Start");
        Symbol(s.app, 0, 5, -1, -1, -1, "");
        Line(s.app, 2, "After an empty line");
        Symbol(s.app, 2, 1, -1, 0, 1, "Link target");
        FreeText(s.app, "Two\r\nlines");
        FreeText(s.app, "");
        Save(charts + "/lines.kv3", Chart(s.app));
    }
    {
        fuzz::Session s;
        for (int line = 0; line < 30; ++line) {
            Line(s.app, line, "Task " + std::to_string(line));
            for (int k = 0; k < line % 5; ++k) Symbol(s.app, line, k, -1, -1, -1, "s");
        }
        Save(charts + "/pages.kv3", Chart(s.app));
    }
    {
        fuzz::Session s;
        s.app.view.LegEnts = 2;
        s.app.format.EachLeg_Text = {"One", "Two", "Three"};
        // A colour below 0 makes wrtemp take its path for unset colours, which writes 99.
        s.app.format.Titl1_Color = -1;
        s.app.format.GlobalText_Font = "";
        s.app.names.IntlData[0].MonthName = "Janvier";
        const std::vector<std::uint8_t> bytes = Template(s.app);
        Save(templates + "/legend.ktp", bytes);
        // Keeps the first three quarters, rounded down (1001 bytes leave 750), so the reader meets
        // a template that stops early.
        Save(templates + "/short.ktp",
             std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + bytes.size() * 3 / 4));
    }
    return 0;
}
