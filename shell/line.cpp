/*
 * Removes and inserts whole task lines by moving line records between indexes. A delete marks its
 * lines, then CompressLines works out the new indexes, rewrites the task links and moves the kept
 * lines up; OpenLineGap works the other way and moves lines down. Both renumber links before any
 * record moves, because the walk over the symbols relies on the old layout. Num_Lines is the index
 * of the last line, not a count.
 */
#include "shell/line.h"

#include <algorithm>

#include "shell/chart_access.h"
#include "shell/fifo.h"
#include "shell/links.h"
#include "shell/lock.h"
#include "shell/memory.h"
#include "shell/packline.h"
#include "shell/records.h"
#include "shell/select.h"
#include "shell/sortsym.h"

namespace korvane {

namespace {

// A line record as it moves to another index: the drawing pass's fields start afresh.
LineRec Moved(const LineRec& rec) {
    LineRec out = rec;
    const LineRec fresh;
    out.line_top = fresh.line_top;
    out.line_mid = fresh.line_mid;
    out.hLineFont = fresh.hLineFont;
    return out;
}

// The slot count comes from the source record, so this has to run before `from` is reset. Only the
// symbol numbers are copied: last_sym 2 copies three.
void CopySlots(ChartStores& st, int to, int from) {
    const LineRec& rec = Line(st, from);
    if (!HasSymbols(rec)) return;
    std::copy_n(st.SymPtr.begin() + static_cast<std::ptrdiff_t>(SlotIndex(from, 0)),
                rec.last_sym + 1,
                st.SymPtr.begin() + static_cast<std::ptrdiff_t>(SlotIndex(to, 0)));
}

}  // namespace

std::vector<int> SelectedLineList(const AppState& app) {
    const ViewState& v = app.view;
    const ChartStores& st = app.stores;
    std::vector<int> lines;
    auto add = [&](int line) {
        if (line >= 0 && line <= st.Num_Lines && ValidLine(st, line) &&
            std::find(lines.begin(), lines.end(), line) == lines.end())
            lines.push_back(line);
    };
    // NumSelectedLines is the index of the last entry: -1 is an empty list, 0 is one line.
    for (int i = 0; i <= v.NumSelectedLines && i < kMaxSelectedLines; ++i)
        add(v.sel.SelectedLines[static_cast<std::size_t>(i)]);
    if (lines.empty() && (v.Select_Flag == select_kind::kLine || v.NumSelectedLines >= 0))
        add(v.Select_LineNo);
    return lines;
}

void MoveTask(AppState& app, int to, int from) {
    ChartStores& st = app.stores;
    Line(st, to) = Moved(Line(st, from));
    CopySlots(st, to, from);
    clrentry(app, from);
}

void CompressLines(AppState& app) {
    ChartStores& st = app.stores;
    ViewState& v = app.view;
    if (!EditLocked(app)) return;
    const int oldLast = std::min<int>(st.Num_Lines, st.Memory_Lines);

    // Where each line goes: marked lines nowhere, the others up past the removed ones.
    std::vector<int> newIndex(static_cast<std::size_t>(oldLast) + 1, -1);
    int removed = 0;
    for (int a = 0; a <= oldLast; ++a) {
        if (Line(st, a).last_sym == kDeletedLineMark) {
            ++removed;
        } else {
            newIndex[static_cast<std::size_t>(a)] = a - removed;
        }
    }
    if (removed == 0) return;
    ForEachSymbolLink(st, 0, oldLast, [&](int, int, SymLinkRec& link) {
        ForEachTaskLink(link, [&](std::int16_t& toLine, std::int16_t& toSlot) {
            if (toLine < 0 || toLine > oldLast) return;
            const int to = newIndex[static_cast<std::size_t>(toLine)];
            if (to < 0) {
                RemoveTaskLink(toLine, toSlot);
            } else {
                toLine = static_cast<std::int16_t>(to);
            }
        });
    });

    // Each kept line moves to the oldest free index; the line it leaves is free in turn.
    FIFOInit(app);
    for (int a = 0; a <= oldLast; ++a) {
        if (Line(st, a).last_sym == kDeletedLineMark) {
            clrentry(app, a);
            FIFOPush(app, a);
            continue;
        }
        // No line has been removed above this one, so it stays where it is.
        if (st.nFIFOPtr == kFifoEmpty) continue;
        MoveTask(app, FIFOPop(app), a);
        FIFOPush(app, a);
    }
    FIFOInit(app);

    st.Num_Lines = static_cast<std::int16_t>(st.Num_Lines - removed);
    for (int a = st.Num_Lines + 1; a <= oldLast; ++a) clrentry(app, a);
    const int perPage = LinesPerPage(app);
    if (st.Num_Lines < perPage - 1) {
        st.Num_Lines = static_cast<std::int16_t>(perPage - 1);
        return;
    }
    v.NumSelectedLines = -1;
    v.Select_LineNo = -1;
    v.Select_Flag = select_kind::kNothing;
    // CUR_PAGE counts from 1, the quotient from 0. With 20 lines a page and LastCutLine 35, page 3
    // steps back (1 < 2) but page 2 stays. The caller must set LastCutLine first.
    if (v.edit.LastCutLine / perPage < v.CUR_PAGE - 1 && v.CUR_PAGE > 1) --v.CUR_PAGE;
}

void DeleteLines(AppState& app) {
    ChartStores& st = app.stores;
    if (!EditLocked(app)) return;
    st.bNeedSave = true;
    app.view.edit.LastCutLine = -1;
    for (const int line : SelectedLineList(app)) {
        Line(st, line).last_sym = kDeletedLineMark;
        app.view.edit.LastCutLine =
            static_cast<std::int16_t>(std::max<int>(app.view.edit.LastCutLine, line));
    }
    CompressLines(app);
    PackLines(app, 1);
    UnlockTaskData(app);
    if (st.Num_Lines < st.Memory_Lines) ReAllocTaskMemory(app, st.Num_Lines);
}

void OpenLineGap(AppState& app, int at, int count) {
    ChartStores& st = app.stores;
    const int last = st.Num_Lines;
    if (count <= 0 || at < 0 || last + count > st.Memory_Lines) return;
    if (at <= last) {
        ForEachSymbolLink(st, 0, last, [&](int, int, SymLinkRec& link) {
            ForEachTaskLink(link, [&](std::int16_t& toLine, std::int16_t&) {
                if (toLine >= at) toLine = static_cast<std::int16_t>(toLine + count);
            });
        });
        // Runs from the bottom so that no line is overwritten before it has moved: with at 3,
        // count 2 and last 5, the moves are 5 to 7, 4 to 6, 3 to 5.
        for (int i = last; i >= at; --i) {
            Line(st, i + count) = Moved(Line(st, i));
            CopySlots(st, i + count, i);
        }
    }
    // The gap's records can still name symbols that now belong to the moved lines, so they must be
    // reset.
    for (int i = at; i < at + count; ++i) clrentry(app, i);
    st.Num_Lines = static_cast<std::int16_t>(last + count);
}

void InsertLine(AppState& app, int flag) {
    ChartStores& st = app.stores;
    ViewState& v = app.view;
    if (!EditLocked(app)) return;
    st.bNeedSave = true;
    if (v.Select_LineNo < 0 || v.Select_LineNo > st.Num_Lines) return;
    // When the selection is already the last record, that record is the new line and nothing has
    // to move.
    if (v.Select_LineNo < st.Num_Lines) {
        if (flag == 1) ++v.Select_LineNo;
        // The caller counted the new line already: open the gap from one line less.
        --st.Num_Lines;
        OpenLineGap(app, v.Select_LineNo, 1);
    }
    clrentry(app, v.Select_LineNo);
}

}  // namespace korvane
