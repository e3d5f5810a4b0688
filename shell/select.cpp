/*
 * Turns presses on the chart into a selection and takes its highlight down again. SelectHeadings
 * tests the areas around the schedule in a fixed order and passes the press to the matching Sel
 * function, while SelLine, SelSym and SelPnum handle an element that is already known.
 * DeHiliteStuff reads Select_Flag to learn what to redraw plainly and then clears it, so it has to
 * run before the selection fields are reset. The line and symbol lists are counted by their last
 * index, so -1 is an empty list and 0 a list of one.
 */
#include "shell/select.h"

#include <algorithm>

#include "drawing/legend.h"
#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "shell/hilite.h"
#include "shell/hittest.h"
#include "shell/lock.h"
#include "shell/window_dc.h"
#include "shell/window_pos.h"
#include "timescale/grid.h"
#include "timescale/griddlg.h"
#include "timescale/grtopinf.h"
#include "timescale/scrns.h"
#include "timescale/titl.h"

namespace korvane {

namespace {

namespace sk = select_kind;

constexpr int kLineTolerance = 350;
constexpr int kFourthRowLimit = 1015;  // ThrdGrid below this: a fourth row above is in use

// Strictly between two bounds.
bool Between(int v, int low, int high) {
    // A press exactly on the edge shared by two rows belongs to neither and falls through to the
    // later tests in SelectHeadings.
    return v > low && v < high;
}

// Appends `value` to a list of at most `limit` entries whose last index is `last`, unless it
// is there already.
template <class Match>
void AppendOnce(std::int16_t& last, int limit, Match alreadyListed, auto store) {
    for (int i = 0; i <= last; ++i)
        if (alreadyListed(i)) return;
    // last + 1 is the number of entries, so with a limit of 40 a last index of 39 means full, and
    // the new value is dropped without a message.
    if (last + 1 >= limit) return;
    // The index is raised before the call so that store writes to the new place; an empty list
    // goes from -1 to 0.
    ++last;
    store(last);
}

void HiliteTitlLine(AppState& app, int line, int mode) {
    WindowDC dc(app);
    HiliteTitl(app, dc.get(), line, mode);
}

void HiliteColHeading(AppState& app, int heading, int mode) {
    WindowDC dc(app);
    HiliteColHead(app, dc.get(), heading, mode);
}

void HiliteRow(AppState& app, int row, bool select) {
    WindowDC dc(app);
    HiliteDL(app, dc.get(), row, select);
}

int TitleKind(int line) {
    // The kinds are 4, 5 and 11, so they cannot be computed from the line number; a line other
    // than 1 or 2 counts as the third.
    return line == 1 ? sk::kTitle1 : line == 2 ? sk::kTitle2 : sk::kTitle3;
}

const std::string& TitleText(const AppState& app, int line) {
    return line == 1 ? app.format.Titl1 : line == 2 ? app.format.Titl2 : app.format.Titl3;
}

// The heading row of a selection kind, or 0.
int RowOfKind(int kind) {
    // The inverse of HeadingRowKind: kind 10 gives row 3, while kind 22 gives 22 because rows
    // below the chart use one number for both. The 0 tells DeHiliteStuff that there is no row to
    // redraw.
    switch (kind) {
        case sk::kTopRow1:
            return 1;
        case sk::kTopRow2:
            return 2;
        case sk::kTopRow3:
            return 3;
        case sk::kTopRow4:
            return 4;
        default:
            return kind >= sk::kBottomRow1 && kind <= sk::kBottomRow1 + 3 ? kind : 0;
    }
}

// Takes the highlight of each listed line or symbol down, or of the single selection.
void DeHiliteLines(AppState& app) {
    ViewState& v = app.view;
    // With an empty list there can still be a single selected line, which HiliteDesc handles
    // through the current selection fields.
    if (v.NumSelectedLines < 0) {
        HiliteDesc(app, kHiliteOff);
        return;
    }
    // The loop borrows Select_LineNo to tell HiliteDesc which line to draw, so the real selection
    // is saved here and put back afterwards.
    const std::int16_t keep = v.Select_LineNo;
    for (int i = 0; i <= v.NumSelectedLines; ++i) {
        v.Select_LineNo = v.sel.SelectedLines[static_cast<std::size_t>(i)];
        // Set again for each line, so that every call starts with the same flag whatever the call
        // before left in it.
        v.sel.bDescHilited = true;
        HiliteDesc(app, kHiliteOff);
    }
    v.Select_LineNo = keep;
    // Both lists are emptied together, although only the line texts were redrawn here.
    v.NumSelectedLines = -1;
    v.NumSelectedSymbols = -1;
}

void DeHiliteSymbols(AppState& app) {
    ViewState& v = app.view;
    if (v.NumSelectedSymbols < 0) {
        HiliteSym(app, kHiliteOff);
        return;
    }
    const std::int16_t keepLine = v.Select_LineNo;
    const std::int16_t keepSlot = v.Select_KvnNo;
    for (int i = 0; i <= v.NumSelectedSymbols; ++i) {
        // The two arrays run in parallel: entry i of one holds the line and entry i of the other
        // the slot on that line.
        v.Select_LineNo = v.sel.SelectedSymbolsLine[static_cast<std::size_t>(i)];
        v.Select_KvnNo = v.sel.SelectedSymbols[static_cast<std::size_t>(i)];
        HiliteSym(app, kHiliteOff);
    }
    v.Select_LineNo = keepLine;
    v.Select_KvnNo = keepSlot;
    v.NumSelectedLines = -1;
    v.NumSelectedSymbols = -1;
}

}  // namespace

int HeadingRowKind(int row) {
    switch (row) {
        case 1:
            return sk::kTopRow1;
        case 2:
            return sk::kTopRow2;
        case 3:
            return sk::kTopRow3;
        case 4:
            return sk::kTopRow4;
        default:
            return row;  // 21-24
    }
}

void SelLine(AppState& app, MouseKind /*kind*/, int y) {
    ViewState& v = app.view;
    // The lock is given back only if this call took it, so a caller that already holds the line
    // group still holds it afterwards.
    const bool wasLocked = app.stores.bTaskLocked;
    LockTaskData(app);
    // The result serves only as found or not found; the line itself is read from Select_LineNo.
    const int found = GetLine(app, y, getx(app, kLineTolerance));
    if (!wasLocked) UnlockTaskData(app);
    if (found == 0) return;

    const std::int16_t line = v.Select_LineNo;
    if (v.gesture.bShiftDown) {
        AppendOnce(
            v.NumSelectedLines, kMaxSelectedLines,
            [&](int i) { return v.sel.SelectedLines[static_cast<std::size_t>(i)] == line; },
            [&](int i) { v.sel.SelectedLines[static_cast<std::size_t>(i)] = line; });
    } else {
        // Index 0 makes a list of exactly one entry, which drops whatever Shift had gathered
        // before.
        v.NumSelectedLines = 0;
        v.sel.SelectedLines[0] = line;
    }
    v.bDescSel = true;
    if (!v.gesture.bAddText) HiliteDesc(app, kHiliteOn);
    GrayMenuItems(app);
}

void SelTitl(AppState& app, int line, MouseKind kind) {
    if (kind == MouseKind::Press) {
        // An empty title cannot be selected, yet SelectHeadings still reports the press as taken.
        if (TitleText(app, line).empty()) return;
        app.view.Select_Flag = static_cast<std::int16_t>(TitleKind(line));
        HiliteTitlLine(app, line, kHiliteOn);
        GrayMenuItems(app);
        return;
    }
    // The double click sets no selection of its own: after result 1, Select_Flag and the highlight
    // stay as they were.
    if (RunTitleDialog(app) != 1) {
        HiliteTitlLine(app, line, kHiliteOff);
        app.view.Select_Flag = sk::kNothing;
    }
}

void SelColHead(AppState& app, int heading, MouseKind kind) {
    if (kind == MouseKind::Press) {
        HiliteColHeading(app, heading, kColHeadHighlighted);
        return;
    }
    if (RunColHeadDialog(app) != 1) {
        app.view.Select_Flag = sk::kNothing;
        HiliteColHeading(app, heading, kDrawNormal);
    }
}

void SelDL(AppState& app, int row, MouseKind kind) {
    if (kind == MouseKind::Press) {
        app.view.Select_Flag = static_cast<std::int16_t>(HeadingRowKind(row));
        HiliteRow(app, row, true);
        GrayMenuItems(app);
        return;
    }
    // Here result 1 is the one that clears the flag, the reverse of the title and column-heading
    // dialogs.
    if (RunDateHeadDialog(app) == 1) app.view.Select_Flag = sk::kNothing;
}

void SelLegend(AppState& app, int x, int y, MouseKind kind) {
    WindowDC dc(app);
    if (!dc) return;
    SelLeg(app, *dc.get(), x, y, kind);
}

void SelPnum(AppState& app) {
    app.view.Select_Flag = sk::kPageNumber;
    HilitePnum(app, kHiliteOn);
    GrayMenuItems(app);
}

void SelSym(AppState& app, MouseKind kind) {
    ViewState& v = app.view;
    if (kind == MouseKind::DoubleClick) {
        app.input.OpenSymbolDialog(app);
        return;
    }
    // A connection being drawn takes the press before any listing, so its end symbol is neither
    // added to the list nor highlighted here.
    if (app.input.Connecting(app)) {
        app.input.FinishConnection(app);
        return;
    }
    const std::int16_t line = v.Select_LineNo;
    const std::int16_t slot = v.Select_KvnNo;
    // A plain press enters the symbol only into an empty list. Unlike SelLine it does not replace
    // older entries, so it counts on DeHiliteSymbols having emptied the list first.
    if (v.gesture.bShiftDown || v.NumSelectedSymbols < 0) {
        AppendOnce(
            v.NumSelectedSymbols, kMaxSelectedSymbols,
            [&](int i) {
                const auto at = static_cast<std::size_t>(i);
                return v.sel.SelectedSymbolsLine[at] == line && v.sel.SelectedSymbols[at] == slot;
            },
            [&](int i) {
                const auto at = static_cast<std::size_t>(i);
                v.sel.SelectedSymbolsLine[at] = line;
                v.sel.SelectedSymbols[at] = slot;
            });
    }
    HiliteSym(app, kHiliteOn);
    GrayMenuItems(app);
}

int SelectHeadings(AppState& app, MouseKind kind) {
    ViewState& v = app.view;
    const PageGeometry& g = app.geometry;
    const int x = v.gesture.mousex;
    const int y = v.gesture.mousey;
    const int scrollY = ScrollY(app);

    // The first matching area wins, so the order of these tests settles any overlap, with the
    // legend ahead of everything else.
    if (Between(y, WinY(app, g.LEG_TOP), WinY(app, g.LEG_BOT))) {
        SelLegend(app, x, y, kind);
        return 1;
    }
    if (y <= g.Titl3_Ypos - scrollY) {
        const int line = y <= g.Titl1_Ypos - scrollY ? 1 : y <= g.Titl2_Ypos - scrollY ? 2 : 3;
        SelTitl(app, line, kind);
        return 1;
    }
    const int majTop = WinY(app, g.MAJ_TOP);
    if (y < majTop && x > g.Curd_left) {
        SelCurd(app, kind == MouseKind::DoubleClick);
        return 1;
    }
    if (y < WinY(app, g.THRD_BOT)) {
        struct Heading {
            int left;
            int right;
        };
        const Heading headings[3] = {
            {g.COL1_LEFT, g.COL1_RT}, {g.OPTCOL1_LEFT, g.OPTCOL1_RT}, {g.OPTCOL2_LEFT, g.CHART_RT}};
        for (int i = 0; i < 3; ++i) {
            // A press between two columns matches no heading and goes on to the date-row tests.
            if (!Between(x, WinX(app, headings[i].left), WinX(app, headings[i].right))) continue;
            // Set before SelColHead, which does not set the flag itself but clears it when its
            // dialog does not return 1.
            v.Select_Flag = static_cast<std::int16_t>(sk::kColHead1 + i);
            SelColHead(app, i + 1, kind);
            // Comes after SelColHead so that the menu reflects the flag as the dialog left it.
            GrayMenuItems(app);
            return 1;
        }
    }
    // The first row below the chart is tested even when Date_Heading_Bottom is off; the further
    // rows need that setting.
    if (Between(y, WinY(app, g.GRAPH_BOT), WinY(app, g.BotGridPos[0]))) {
        SelDL(app, sk::kBottomRow1, kind);
        return 1;
    }
    if (app.format.Date_Heading_Bottom) {
        for (int i = 1; i < kHeadingRows; ++i) {
            if (!Between(y, WinY(app, g.BotGridPos[static_cast<std::size_t>(i - 1)]),
                         WinY(app, g.BotGridPos[static_cast<std::size_t>(i)])))
                continue;
            // Row i lies between grid positions i - 1 and i, so i = 2 selects kind 23.
            SelDL(app, sk::kBottomRow1 + i, kind);
            return 1;
        }
    }
    if (Between(y, majTop, WinY(app, g.TopGridPos[0]))) {
        SelDL(app, 1, kind);
        return 1;
    }
    for (int i = 1; i < kHeadingRows; ++i) {
        // Index 3 is the fourth row; when ThrdGrid is 1015 or more, a press there selects nothing.
        if (i == 3 && app.format.ThrdGrid >= kFourthRowLimit) break;
        if (!Between(y, WinY(app, g.TopGridPos[static_cast<std::size_t>(i - 1)]),
                     WinY(app, g.TopGridPos[static_cast<std::size_t>(i)])))
            continue;
        SelDL(app, i + 1, kind);
        return 1;
    }
    return 0;
}

void ClearSelectedElement(ViewState& v) {
    v.Select_Flag = -1;
    v.Select_LineNo = -1;
    v.Select_KvnNo = -1;
}

void ClearSelection(AppState& app) {
    // The highlight comes down first because the fields reset below are what tell DeHiliteStuff
    // which element to redraw.
    app.pass.windowHooks.DeHiliteStuff(app);
    ViewState& v = app.view;
    ClearSelectedElement(v);
    v.NumSelectedLines = -1;
    v.HilitedWindow = -1;
}

void DeHiliteStuff(AppState& app) {
    ViewState& v = app.view;
    const bool shift = v.gesture.bShiftDown;
    const int kind = v.Select_Flag;
    switch (kind) {
        case sk::kLine:
            // With Shift held the lines keep their highlight and their list so that the next press
            // can add to them; only Select_Flag is cleared, below.
            if (!shift) DeHiliteLines(app);
            break;
        case sk::kSymbol:
            if (!shift) DeHiliteSymbols(app);
            break;
        case sk::kLegend:
            if (WindowDC dc(app); dc) HiliteLegend(app, *dc.get(), kHiliteOff);
            break;
        case sk::kTitle1:
        case sk::kTitle2:
        case sk::kTitle3:
            HiliteTitlLine(app, kind == sk::kTitle1 ? 1 : kind == sk::kTitle2 ? 2 : 3, kHiliteOff);
            break;
        case sk::kPageNumber:
            HilitePnum(app, kHiliteOff);
            break;
        case sk::kCurrentDate:
            HiliteCurd(app, kHiliteOff);
            break;
        case sk::kColHead1:
        case sk::kColHead1 + 1:
        case sk::kColHead1 + 2:
            HiliteColHeading(app, kind - sk::kColHead1 + 1, kDrawNormal);
            break;
        default:
            // Also reached with nothing selected: kind -1 gives row 0 and nothing is drawn.
            if (const int row = RowOfKind(kind); row > 0) HiliteRow(app, row, false);
            break;
    }
    v.Select_Flag = sk::kNothing;
}

void RestoreHighlight(AppState& app) {
    ViewState& v = app.view;
    const int line = v.Select_LineNo;
    if (v.Select_KvnNo >= 0 && !v.tools.bVertConnecting && line >= app.geometry.first_kvn &&
        line <= app.geometry.last_kvn) {
        HiliteSym(app, kHiliteOn);
        v.sel.bSymHilited = true;
        return;
    }
    v.NumSelectedLines = -1;
    v.NumSelectedSymbols = -1;
}

}  // namespace korvane
