// The press on the chart (left button down and double click), step by step: the first step
// that applies ends the handling.
#include "shell/wndproc.h"

#include <array>

#include "resources/message_table.h"
#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "shell/draw.h"
#include "shell/feedback.h"
#include "shell/hilite.h"
#include "shell/hittest.h"
#include "shell/lock.h"
#include "shell/memory.h"
#include "shell/okmessag.h"
#include "shell/select.h"
#include "shell/undo_command.h"
#include "shell/window_dc.h"
#include "shell/window_pos.h"
#include "timescale/scrns.h"

namespace korvane {

namespace {

namespace sk = select_kind;
using platform::CursorShape;

constexpr int kMaxPasteLines = 2999;  // a paste needs room below the line limit
constexpr int kTextMargin = 50;       // logical units left of a text column that still count
constexpr int kSymbolTolerance = 150;

void PickUpText(AppState& app) {
    app.pass.windowHooks.PickUpText(app);
}

// 4: select mode lets the free-form text boxes take the press first.
bool PressOnTextBox(AppState& app) {
    ViewState& v = app.view;
    GestureState& gs = v.gesture;
    gs.bAddText = false;
    gs.DragMode = 0;
    v.ActiveWindow = -1;
    v.nFocus = -1;
    const int item = GetTheWindow(app);
    if (item < 0) return false;
    v.NumSelectedLines = -1;
    v.NumSelectedSymbols = -1;
    v.HilitedWindow = static_cast<std::int16_t>(item);
    v.ActiveWindow = static_cast<std::int16_t>(item);
    v.Select_Flag = sk::kTextBox;
    gs.bhDCExist = true;
    const TextRec& box = app.stores.TextData[static_cast<std::size_t>(item)];
    gs.boxAtPress = platform::Rect{box.Box_Left, box.Box_Top, box.Box_Right, box.Box_Bottom};
    gs.band.now = TextBoxWindowRect(app, item);
    gs.band.first = gs.band.now;
    DrawBandOutline(app, gs.band.now);
    gs.band.old = gs.band.now;
    GrayMenuItems(app);
    return true;
}

// The text column under x, 0 for none: strictly inside a column, else (for a column that is
// shown) within the margin left of it.
int TextColumnAt(const AppState& app, int x) {
    const PageGeometry& g = app.geometry;
    const ChartFormat& f = app.format;
    auto inside = [&](int left, int right) { return x > WinX(app, left) && x < WinX(app, right); };
    if (inside(g.COL1_LEFT, g.COL1_RT)) return 1;
    if (inside(g.OPTCOL1_LEFT, g.COL1_LEFT)) return 2;
    if (inside(g.OPTCOL2_LEFT, g.OPTCOL2_RT)) return 3;
    if (f.OptCol1_Width > 0 && inside(g.OPTCOL1_LEFT - kTextMargin, g.COL1_LEFT)) return 2;
    if (f.Col1_Width > 0 && inside(g.COL1_LEFT - kTextMargin, g.COL1_RT)) return 1;
    if (f.OptCol2_Width > 0 && inside(g.OPTCOL2_LEFT - kTextMargin, g.OPTCOL2_RT)) return 3;
    return 0;
}

// 5: text mode opens the text under the press for typing.
void PressInTextMode(AppState& app, const MouseInput& in) {
    ViewState& v = app.view;
    const PageGeometry& g = app.geometry;
    ResetCursor(app, CursorShape::IBeam);
    v.NumSelectedLines = -1;
    v.NumSelectedSymbols = -1;
    DeHiliteStuff(app);
    const bool inLines = in.y > WinY(app, g.THRD_BOT) && in.y < WinY(app, g.GRAPH_BOT);
    const int column = inLines ? TextColumnAt(app, in.x) : 0;
    if (column > 0) {
        v.gesture.curcolumn = static_cast<std::int16_t>(column);
        LockTaskData(app);
        const int found = GetLine(app, in.y, 0);
        UnlockTaskData(app);
        if (found) app.input.SetDescripWindow(app, column, v.Select_LineNo);
    } else if (SelectHeadings(app, MouseKind::DoubleClick) == 0) {
        LockTaskData(app);
        const bool onSymbol = in.x > WinX(app, g.COL1_RT) && in.x < WinX(app, g.GRAPH_RT) &&
                              GetSymbol(app, in.x, in.y, getx(app, kSymbolTolerance)) == 1;
        UnlockTaskData(app);
        if (onSymbol) {
            SelSym(app, in.kind);
        } else {
            app.input.HandlePrevDesc(app);
            const int item = GetTheWindow(app);
            if (item >= 0) {
                app.input.SetTheWindow(app, item);
            } else if (GetMoreTextMemory(app) == 1) {
                app.input.MakeNewWindow(app);
            }
        }
    }
    GrayMenuItems(app);
}

// 9: paste mode pastes the cut lines at the press.
void PressInPasteMode(AppState& app, const MouseInput& in) {
    ChartStores& st = app.stores;
    app.view.bPasteLine = false;
    if (st.Num_Lines >= kMaxPasteLines) return;
    if (st.Num_Lines == st.Memory_Lines && GetMoreMemory(app) != 1) {
        ShowMessage(app, kMsgNoMemoryToPasteLine, kPlainMessage);
        return;
    }
    st.bNeedSave = true;
    app.input.PasteCutLine(app, in.x, in.y);
    GrayMenuItems(app);
    RefreshScreen(app);
}

// 11: the title line under the press.
bool PressOnTitle(AppState& app, int y, MouseKind kind) {
    const PageGeometry& g = app.geometry;
    const int scroll = ScrollY(app);
    const std::array<std::int16_t, 3> bottoms = {g.Titl1_Ypos, g.Titl2_Ypos, g.Titl3_Ypos};
    for (int line = 1; line <= 3; ++line) {
        if (y > bottoms[static_cast<std::size_t>(line - 1)] - scroll) continue;
        SelTitl(app, line, kind);
        return true;
    }
    return false;
}

// 14: a press in a line's description (or in optional column 2 right of the schedule).
bool PressOnLineTexts(AppState& app, const MouseInput& in) {
    const PageGeometry& g = app.geometry;
    if (in.y <= WinY(app, g.THRD_BOT)) return false;
    const bool left = in.x < WinX(app, g.COL1_RT);
    const bool right = in.x > WinX(app, g.GRAPH_RT) && app.format.OptCol2_Width > 0;
    if (!left && !right) return false;
    SelLine(app, in.kind, in.y);
    return true;
}

// 15: the symbol under the press, or the line for an add gesture.
void PressOnSchedule(AppState& app, const MouseInput& in) {
    ViewState& v = app.view;
    v.bAddSym = false;
    v.tools.bToolSymClicked = false;
    LockTaskData(app);
    const int hit = GetSymbol(app, in.x, in.y, getx(app, kSymbolTolerance));
    UnlockTaskData(app);
    if (hit == 1) {
        SelSym(app, in.kind);
    } else {
        v.bConnect = false;
    }
}

}  // namespace

void OnLeftButtonDown(AppState& app, const MouseInput& in) {
    const UndoStepScope step(app);
    ViewState& v = app.view;
    GestureState& gs = v.gesture;
    const PageGeometry& g = app.geometry;
    const int mode = v.tools.Selected_Tool_Mode;
    gs.bShiftDown = in.shift;

    // 1. The tool mode.
    if (mode == 0 || mode == 2) gs.bPoint = false;
    if (v.tools.bToolConnClicked && mode == 0) v.bConnect = true;
    if (mode == 1 || mode == 2) v.bAddSym = false;

    // 2. Typed text and earlier highlights.
    DeHiliteTextWindow(app);
    gs.bFirstInserted = false;
    PickUpText(app);
    gs.MouseMoveCount = 0;
    gs.DragMode = 0;
    if (!in.shift && !v.bPasteLine) DeHiliteStuff(app);

    // 3. The press.
    v.bLeftButtonDown = true;
    gs.New_Mousex = gs.startx = gs.mousex = static_cast<std::int16_t>(in.x);
    gs.starty = gs.mousey = static_cast<std::int16_t>(in.y);

    if (gs.bPoint && PressOnTextBox(app)) return;  // 4
    if (gs.bAddText) {                             // 5
        PressInTextMode(app, in);
        return;
    }

    // 6. The chart itself.
    v.bMovingExist = false;
    if (v.bChildWindow) return;
    v.RedrawType = 0;
    gs.MouseMoveCount = 0;
    v.bMoving = false;
    DeHiliteStuff(app);

    // 7. An add or connect gesture needs the press in the schedule.
    if ((v.bAddSym || v.bConnect) && !InGraphArea(app, in.x, in.y)) {
        v.bAddSym = false;
        v.bConnect = false;
        return;
    }

    // 8.
    GrayMenuItems(app);
    if (!(v.bConnect && v.bAddSym)) v.Select_KvnNo = -1;
    v.bDescSel = false;
    v.Select_Diff = 9999;

    if (v.bPasteLine && in.kind == MouseKind::Press) {  // 9
        PressInPasteMode(app, in);
        return;
    }
    if (in.y > WinY(app, g.LEG_TOP)) {  // 10
        SelLegend(app, in.x, in.y, in.kind);
        return;
    }
    if (PressOnTitle(app, in.y, in.kind)) return;  // 11
    if (in.y < WinY(app, g.MAJ_TOP)) {             // 12
        if (in.x < WinX(app, g.GRAPH_LEFT)) {
            SelPnum(app);
            return;
        }
        if (in.x > g.Curd_left) {
            SelCurd(app, in.kind == MouseKind::DoubleClick);
            return;
        }
    }
    // 13.
    if (SelectHeadings(app, in.kind) == 1 || app.stores.Num_Lines < 0 || v.bAddSym) return;
    if (PressOnLineTexts(app, in)) return;  // 14
    PressOnSchedule(app, in);               // 15
}

}  // namespace korvane
