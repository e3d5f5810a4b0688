#pragma once
// Shared set-up of the chart and template file tests: a program session as start-up leaves
// it (start-up values, minimum stores, the main menu), a scratch directory of its own that
// stands for the chart directory, builders for lines, symbols and free-text items, and a
// comparable picture of everything a chart file holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "files/file_fields.h"
#include "files/wrfile.h"
#include "platform/testing/test_platform.h"
#include "resources/main_menu.h"
#include "scratch_dir.h"
#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "shell/columinf.h"
#include "shell/init.h"
#include "shell/lock.h"
#include "shell/memory.h"
#include "shell/packline.h"
#include "shell/records.h"

namespace korvane::files_test {

using Bytes = std::vector<std::uint8_t>;

// A directory of its own, removed with everything in it at the end.
class ScratchDir : public test_support::ScratchDir {
  public:
    ScratchDir() : test_support::ScratchDir("korvane-files") {}
};

inline Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

inline Bytes ToBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

inline std::string ToText(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// One running program: its platform, its state and the chart directory.
struct Session {
    explicit Session(const std::string& chartDir) {
        tp.menu = platform::MenuModel(MainMenuTemplate());
        app.view.bNewSession = 0;
        initvars(app);
        app.env.KorvaPath = chartDir;
        AllocCharMemory(app);
        AllocMinMemory(app);
        ChartStores& st = app.stores;
        st.Num_Lines = static_cast<std::int16_t>(LinesPerPage(app) - 1);
        LockTaskData(app);
        for (int line = 0; line <= st.Memory_Lines; ++line) clrentry(app, line);
    }

    // Message ids are not logged, only texts: the text a numbered message shows.
    std::vector<std::string> Texts() const { return tp.messageBoxes.texts(); }

    platform::testing::TestPlatform tp;
    AppState app{tp.services};
};

// Makes sure line `line` exists, growing the line store and the line count.
inline void EnsureLine(AppState& app, int line) {
    ChartStores& st = app.stores;
    while (st.Memory_Lines < line) ASSERT_EQ(GetMoreMemory(app), 1);
    if (st.Num_Lines < line) st.Num_Lines = static_cast<std::int16_t>(line);
    LockTaskData(app);
}

inline void SetColumn(AppState& app, int line, int col, const std::string& text) {
    EnsureLine(app, line);
    ASSERT_EQ(PutColumnInfo(app, col, line, text), 1);
}

// Appends a symbol to the line and returns its number.
inline std::int32_t AppendSymbol(AppState& app, int line, const SymRec& sym, const SymLinkRec& link,
                                 const std::string& text) {
    EnsureLine(app, line);
    ChartStores& st = app.stores;
    EXPECT_EQ(GetMoreSymMemory(app), 1);
    LockTaskData(app);
    const std::int32_t s = ++st.LastSym;
    LineRec& rec = Line(st, line);
    ++rec.last_sym;
    SymbolSlot(st, line, rec.last_sym) = s;
    Sym(st, s) = sym;
    SymLink(st, s) = link;
    SymLink(st, s).SymText_Pos = -1;
    SymLink(st, s).SymText_Len = -1;
    EXPECT_EQ(PutSymText(app, s, text), 1);
    return s;
}

// Adds a free-text item with its characters and line list.
inline void AddFreeText(AppState& app, TextRec item, const std::string& text,
                        const std::vector<std::int16_t>& lineLens) {
    ChartStores& st = app.stores;
    const int index = st.nWindows + 1;
    while (st.TextData.size() < static_cast<std::size_t>(index) + 2)
        ASSERT_EQ(GetMoreTextMemory(app), 1);
    item.Char_Len = static_cast<std::int16_t>(text.size());
    item.Char_Pos = st.LastTextPos;
    if (!text.empty()) {
        ASSERT_EQ(GetMoreCharMemory(app, static_cast<int>(text.size())), 1);
        std::memcpy(st.CharData.data() + st.LastTextPos, text.data(), text.size());
        st.LastTextPos = static_cast<std::int16_t>(st.LastTextPos + text.size());
    }
    item.Last_TextLine = static_cast<std::int16_t>(static_cast<int>(lineLens.size()) - 1);
    for (std::size_t i = 0; i < lineLens.size(); ++i) item.LineLens[i] = lineLens[i];
    st.TextData[static_cast<std::size_t>(index)] = item;
    st.nWindows = static_cast<std::int16_t>(index);
}

inline void SetFace(TextRec& item, const std::string& face) {
    item.Face_Name.fill('\0');
    std::memcpy(item.Face_Name.data(), face.data(), std::min(face.size(), std::size_t{59}));
}

// Everything of a chart that its file holds, in a form that compares.
struct SymbolPicture {
    SymRec sym;
    SymLinkRec link;
    std::string text;
    bool operator==(const SymbolPicture& o) const {
        return sym == o.sym && link == o.link && text == o.text;
    }
};

struct LinePicture {
    std::array<std::string, 3> texts;
    LineRec words;  // positions, lengths and computed fields cleared
    std::vector<SymbolPicture> symbols;
    bool operator==(const LinePicture&) const = default;
};

struct ItemPicture {
    TextRec item;  // Char_Pos and the font handle cleared
    std::string text;
    bool operator==(const ItemPicture&) const = default;
};

struct ChartPicture {
    std::string templateName;
    std::vector<ItemPicture> items;
    DateRec start, end, current;
    int fixedCurrentDate;
    std::string titles[3];
    std::vector<LinePicture> lines;  // up to the last used line
    bool operator==(const ChartPicture& o) const {
        return templateName == o.templateName && items == o.items && start == o.start &&
               end == o.end && current == o.current && fixedCurrentDate == o.fixedCurrentDate &&
               titles[0] == o.titles[0] && titles[1] == o.titles[1] && titles[2] == o.titles[2] &&
               lines == o.lines;
    }
};

inline LinePicture PictureOfLine(const AppState& app, int line) {
    const ChartStores& st = app.stores;
    LinePicture p;
    for (int col = 1; col <= 3; ++col)
        GetColumnInfo(app, col, line, p.texts[static_cast<std::size_t>(col - 1)]);
    p.words = Line(st, line);
    p.words.text_pos = {-1, -1, -1};
    p.words.text_len = {-1, -1, -1};
    p.words.line_top = p.words.line_mid = -1;
    p.words.hLineFont = 0;
    for (int slot = 0; slot <= p.words.last_sym; ++slot) {
        const std::int32_t s = SymbolAt(st, line, slot);
        SymbolPicture sp{Sym(st, s), SymLink(st, s), {}};
        GetSymText(app, s, sp.text);
        sp.sym.hSymFont = 0;
        sp.link.Win_X = sp.link.Dev_X = -1;
        sp.link.SymText_Pos = -1;
        sp.link.SymText_Len = -1;
        p.symbols.push_back(sp);
    }
    return p;
}

inline ChartPicture PictureOf(const AppState& app) {
    const ChartStores& st = app.stores;
    ChartPicture p;
    p.templateName = app.files.TemplateName;
    for (int i = 0; i <= st.nWindows; ++i) {
        ItemPicture ip{st.TextData[static_cast<std::size_t>(i)], {}};
        if (ip.item.Char_Len > 0)
            ip.text.assign(st.CharData.data() + ip.item.Char_Pos,
                           static_cast<std::size_t>(ip.item.Char_Len));
        ip.item.Char_Pos = -1;
        ip.item.hTextFont = 0;
        p.items.push_back(ip);
    }
    p.start = app.calendar.StartDate;
    p.end = app.calendar.EndDate;
    p.current = app.calendar.CurDate;
    p.fixedCurrentDate = app.calendar.bCurdkey;
    p.titles[0] = app.format.Titl1;
    p.titles[1] = app.format.Titl2;
    p.titles[2] = app.format.Titl3;
    int last = std::min<int>(st.Num_Lines, st.Memory_Lines);
    while (last > 0 && IsEmptyLine(Line(st, last))) --last;
    for (int line = 0; line <= last; ++line) p.lines.push_back(PictureOfLine(app, line));
    return p;
}

// The chart as its file holds it; Num_Lines is brought back to whole pages afterwards.
inline Bytes ChartBytes(AppState& app) {
    FieldWriter out;
    EXPECT_EQ(wrfile(app, out), 0);
    PackLines(app, 1);
    return out.bytes();
}

// The chart keeps the rules every other part of the program relies on: its counters lie in
// its stores, every line's symbols name symbol records, every connector and task link names
// a symbol that exists.
inline void ExpectUsableChart(const AppState& app) {
    const ChartStores& st = app.stores;
    ASSERT_GE(st.Num_Lines, 0);
    ASSERT_LE(st.Num_Lines, st.Memory_Lines);
    ASSERT_LE(st.Num_Lines, kMaxLines - 1);
    ASSERT_TRUE(ValidLine(st, st.Memory_Lines));
    ASSERT_LT(st.LastSym, static_cast<std::int32_t>(st.SymData.size()));
    ASSERT_LT(st.nWindows, static_cast<int>(st.TextData.size()));
    for (int i = 0; i <= st.nWindows; ++i) {
        const TextRec& t = st.TextData[static_cast<std::size_t>(i)];
        ASSERT_GE(t.Char_Len, 0);
        if (t.Char_Len > 0) {
            ASSERT_GE(t.Char_Pos, 0);
            ASSERT_LE(t.Char_Pos + t.Char_Len, static_cast<int>(st.CharData.size()));
        }
        ASSERT_LT(t.Last_TextLine, kMaxTextLines);
    }
    for (int line = 0; line <= st.Num_Lines; ++line) {
        const LineRec& rec = Line(st, line);
        ASSERT_LT(rec.last_sym, kSlotsPerLine);
        for (int slot = 0; slot <= rec.last_sym; ++slot) {
            const std::int32_t s = SymbolAt(st, line, slot);
            ASSERT_TRUE(ValidSymbol(st, s)) << "line " << line << " slot " << slot;
            const SymLinkRec& l = SymLink(st, s);
            for (int to : {l.Conn1_To, l.Conn2_To}) {
                ASSERT_GE(to, -1);
                ASSERT_LE(to, rec.last_sym);
            }
            for (auto [target, targetSlot] :
                 {std::pair{l.Link1_Line, l.Link1_Sym}, std::pair{l.Link2_Line, l.Link2_Sym}}) {
                if (target == -1) continue;
                ASSERT_GE(target, 0);
                ASSERT_LE(target, st.Num_Lines);
                ASSERT_GE(targetSlot, 0);
                ASSERT_LE(targetSlot, Line(st, target).last_sym);
            }
        }
    }
}

}  // namespace korvane::files_test
