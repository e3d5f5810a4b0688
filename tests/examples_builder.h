#pragma once
// The example charts shipped in examples/, built in code: a small project plan, a chart with
// every symbol, connector and task-link style, and a chart of several pages. Each is built on
// a state that holds the start-up values and an empty chart; the examples test writes them
// with the chart writer and keeps examples/ equal to what it writes.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "shell/columinf.h"
#include "shell/lock.h"
#include "shell/memory.h"

namespace korvane::examples {

class ChartBuilder {
  public:
    explicit ChartBuilder(AppState& app) : app_(app) {}

    ChartBuilder& Span(DateRec start, DateRec end, DateRec current) {
        app_.calendar.StartDate = start;
        app_.calendar.EndDate = end;
        app_.calendar.CurDate = current;
        app_.calendar.bCurdkey = 1;
        return *this;
    }

    ChartBuilder& Titles(const std::string& t1, const std::string& t2, const std::string& t3) {
        app_.format.Titl1 = t1;
        app_.format.Titl2 = t2;
        app_.format.Titl3 = t3;
        return *this;
    }

    // The description of `line` (the chart grows to hold it).
    void Describe(int line, const std::string& text) {
        ChartStores& st = app_.stores;
        while (st.Memory_Lines < line) GetMoreMemory(app_);
        if (st.Num_Lines < line) st.Num_Lines = static_cast<std::int16_t>(line);
        LockTaskData(app_);
        PutColumnInfo(app_, 1, line, text);
    }

    // A symbol of style `style` at the end of `line`; its slot.
    int Symbol(int line, int style, DateRec date, const std::string& text = {}) {
        ChartStores& st = app_.stores;
        GetMoreSymMemory(app_);
        LockTaskData(app_);
        const std::int32_t s = ++st.LastSym;
        LineRec& rec = Line(st, line);
        ++rec.last_sym;
        SymbolSlot(st, line, rec.last_sym) = s;
        SymRec sym;
        sym.Sym_Type = static_cast<std::int16_t>(style);
        sym.Sym_Date = date;
        Sym(st, s) = sym;
        SymLink(st, s) = SymLinkRec{};
        PutSymText(app_, s, text);
        return rec.last_sym;
    }

    // A connector of style `style` from one slot of `line` to a later one.
    void Connect(int line, int from, int to, int style) {
        SymLinkRec& link = LinkOf(line, from);
        if (link.Conn1_To < 0) {
            link.Conn1_To = static_cast<std::int16_t>(to);
            link.Conn1_Type = static_cast<std::int16_t>(style);
        } else {
            link.Conn2_To = static_cast<std::int16_t>(to);
            link.Conn2_Type = static_cast<std::int16_t>(style);
        }
    }

    // A task link of style `style` from a symbol to a symbol of another line.
    void LinkTo(int line, int slot, int toLine, int toSlot, int style) {
        SymLinkRec& link = LinkOf(line, slot);
        link.Link1_Line = static_cast<std::int16_t>(toLine);
        link.Link1_Sym = static_cast<std::int16_t>(toSlot);
        link.Link1_Type = static_cast<std::int16_t>(style);
    }

    // Moves the current-date mark of `line` by `days` (behind or ahead of schedule).
    void Offset(int line, bool ahead, int days) {
        Line(app_.stores, line).offset_type = ahead ? 1 : 0;
        Line(app_.stores, line).offset_days = static_cast<std::int16_t>(days);
    }

    // A free-text box in chart coordinates; page -1 shows it on every page.
    void FreeText(platform::Rect box, int page, const std::string& text, bool border,
                  int back = -1) {
        ChartStores& st = app_.stores;
        const int index = st.nWindows + 1;
        while (st.TextData.size() < static_cast<std::size_t>(index) + 1) GetMoreTextMemory(app_);
        TextRec item;
        item.Box_Left = static_cast<std::int16_t>(box.left);
        item.Box_Top = static_cast<std::int16_t>(box.top);
        item.Box_Right = static_cast<std::int16_t>(box.right);
        item.Box_Bottom = static_cast<std::int16_t>(box.bottom);
        item.Show_Page = static_cast<std::int16_t>(page);
        item.Draw_Border = border ? 1 : 0;
        item.Back_Color = static_cast<std::int16_t>(back);
        const std::string face = app_.format.FreeText_Font;
        std::memcpy(item.Face_Name.data(), face.data(),
                    std::min(face.size(), item.Face_Name.size() - 1));
        item.Font_Size = 10;
        GetMoreCharMemory(app_, static_cast<int>(text.size()));
        std::memcpy(st.CharData.data() + st.LastTextPos, text.data(), text.size());
        item.Char_Pos = st.LastTextPos;
        item.Char_Len = static_cast<std::int16_t>(text.size());
        st.LastTextPos = static_cast<std::int16_t>(st.LastTextPos + text.size());
        item.Last_TextLine = 0;
        item.LineLens[0] = static_cast<std::int16_t>(text.size() - 1);
        st.TextData[static_cast<std::size_t>(index)] = item;
        st.nWindows = static_cast<std::int16_t>(index);
    }

  private:
    SymLinkRec& LinkOf(int line, int slot) {
        return SymLink(app_.stores, SymbolAt(app_.stores, line, slot));
    }

    AppState& app_;
};

// Office move, January to June: phases as bars between a start and an end symbol, milestones,
// task links between dependent work, lines behind and ahead of schedule.
inline void BuildProjectPlan(AppState& app) {
    ChartBuilder b(app);
    b.Span({1, 4, 2027, 0}, {6, 30, 2027, 0}, {3, 15, 2027, 0})
        .Titles("Office Move 2027", "Project Plan", "Facilities Team");
    struct Task {
        const char* name;
        DateRec from, to;
    };
    const Task tasks[] = {
        {"Requirements", {1, 6, 2027, 0}, {1, 29, 2027, 0}},
        {"Find new site", {1, 18, 2027, 0}, {2, 26, 2027, 0}},
        {"Sign the lease", {3, 1, 2027, 0}, {3, 5, 2027, 0}},
        {"Floor plan", {3, 8, 2027, 0}, {3, 31, 2027, 0}},
        {"Network and power", {4, 1, 2027, 0}, {5, 7, 2027, 0}},
        {"Furniture order", {3, 22, 2027, 0}, {4, 30, 2027, 0}},
        {"Packing", {5, 10, 2027, 0}, {5, 28, 2027, 0}},
        {"Moving weekend", {5, 29, 2027, 0}, {5, 31, 2027, 0}},
        {"Settle in", {6, 1, 2027, 0}, {6, 25, 2027, 0}},
    };
    int line = 0;
    for (const Task& t : tasks) {
        b.Describe(line, t.name);
        const int start = b.Symbol(line, 0, t.from);
        const int end = b.Symbol(line, 1, t.to);
        b.Connect(line, start, end, 1);
        ++line;
    }
    // Milestones on a line of their own.
    b.Describe(line, "Milestones");
    b.Symbol(line, 2, {3, 5, 2027, 0}, "Lease");
    b.Symbol(line, 4, {5, 31, 2027, 0}, "Moved");
    // What waits for what.
    b.LinkTo(0, 1, 1, 0, 0);
    b.LinkTo(1, 1, 2, 0, 0);
    b.LinkTo(2, 1, 3, 0, 1);
    b.LinkTo(3, 1, 4, 0, 1);
    b.LinkTo(6, 1, 7, 0, 2);
    b.Offset(4, false, 5);
    b.Offset(5, true, 3);
    b.FreeText({6500, 8650, 9150, 9050}, -1, "Status of March 15: the lease is signed.", true);
}

// Every symbol style (16), every connector style (10) and every task-link style (4).
inline void BuildAllStyles(AppState& app) {
    ChartBuilder b(app);
    b.Span({1, 1, 2027, 0}, {12, 31, 2027, 0}, {7, 1, 2027, 0})
        .Titles("Symbol, Connector and Task-Link Styles", "Every style of the toolbox", "");
    for (int row = 0; row < 2; ++row) {
        b.Describe(row,
                   "Symbol styles " + std::to_string(row * 8) + "-" + std::to_string(row * 8 + 7));
        for (int i = 0; i < 8; ++i) {
            const int style = row * 8 + i;
            b.Symbol(row, style, {static_cast<std::int16_t>(1 + i * 11 / 7), 15, 2027, 0},
                     std::to_string(style));
        }
    }
    for (int style = 0; style < 10; ++style) {
        const int line = 2 + style;
        b.Describe(line, "Connector style " + std::to_string(style));
        const int from = b.Symbol(line, 3, {2, 1, 2027, 0});
        const int to = b.Symbol(line, 3, {9, 1, 2027, 0});
        b.Connect(line, from, to, style);
    }
    for (int style = 0; style < 4; ++style) {
        const int line = 2 + style * 2;
        b.LinkTo(line, 1, line + 1, 1, style);
    }
    b.FreeText({800, 9450, 6000, 9750}, -1,
               "Task-link styles 0-3 join the connector lines 0-1, 2-3, 4-5 and 6-7.", false);
}

// Three pages of work packages, a note that shows on every page and one on page 2 only.
inline void BuildMultiPage(AppState& app) {
    ChartBuilder b(app);
    b.Span({1, 4, 2027, 0}, {12, 17, 2027, 0}, {6, 1, 2027, 0})
        .Titles("Product Release 2027", "Work Packages", "");
    for (int line = 0; line < 30; ++line) {
        b.Describe(line, "Work package " + std::to_string(line + 1));
        const std::int16_t month = static_cast<std::int16_t>(1 + (line * 10) / 30);
        const int start = b.Symbol(line, 0, {month, 5, 2027, 0});
        const int end = b.Symbol(line, 1, {static_cast<std::int16_t>(month + 1), 20, 2027, 0});
        b.Connect(line, start, end, line % 3 == 0 ? 4 : 1);
    }
    b.FreeText({7600, 9450, 9200, 9750}, -1, "Draft for review", true);
    b.FreeText({5400, 5000, 7800, 5350}, 2, "Summer freeze in July", true, 3);
}

}  // namespace korvane::examples
