// Moving the mouse over the chart and releasing the button: the text-box rubber band, the
// cursor by tool mode and area, arming the add and connect gestures, the guide line and the
// date window of a drag, and what the release of each gesture does.
#include <algorithm>
#include <array>

#include "resources/message_table.h"
#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "shell/draw.h"
#include "shell/feedback.h"
#include "shell/hilite.h"
#include "shell/lock.h"
#include "shell/memory.h"
#include "shell/okmessag.h"
#include "shell/select.h"
#include "shell/textbox_drag.h"
#include "shell/undo_command.h"
#include "shell/window_pos.h"
#include "shell/wndproc.h"
#include "timescale/convert.h"
#include "timescale/date.h"
#include "timescale/grafcalc.h"

namespace korvane {

namespace {

namespace sk = select_kind;
using platform::CursorShape;
using platform::Rect;

constexpr int kArmMoves = 5;     // moves after which a drag arms a gesture
constexpr int kCursorMoves = 8;  // ... and after which its cursor shows
constexpr int kTitleNameLimit = 60;
constexpr int kDropMargin = 5;  // pixels around a moved text box that are repainted

bool SymbolSelected(const ViewState& v) {
    return v.Select_Flag == sk::kSymbol && v.Select_KvnNo >= 0;
}

// 2: the rubber band of a text box being moved (or resized, by the text code).
void DragTextBox(AppState& app) {
    GestureState& gs = app.view.gesture;
    if (gs.DragMode >= 1 && gs.DragMode <= 4) {
        RedrawRect(app);
        return;
    }
    gs.band.now = Rect{gs.band.first.left + gs.difx, gs.band.first.top + gs.dify,
                       gs.band.first.right + gs.difx, gs.band.first.bottom + gs.dify};
    DrawBandOutline(app, gs.band.now);
    if (gs.band.old.left > kNoOutline + 1) DrawBandOutline(app, gs.band.old);
    gs.band.old = gs.band.now;
}

// 3: the cursor by tool mode and area.
void CursorByMode(AppState& app, int x, int y) {
    const PageGeometry& g = app.geometry;
    switch (app.view.tools.Selected_Tool_Mode) {
        case 1:
            if (y < WinY(app, g.MAJ_TOP) || y > WinY(app, g.LEG_BOT) ||
                x < WinX(app, g.CHART_LEFT) || x > WinX(app, g.CHART_RT))
                ResetCursor(app, CursorShape::Arrow);
            break;
        case 0:
            ResetCursor(app, InGraphArea(app, x, y) ? CursorShape::Cross : CursorShape::Arrow);
            break;
        default:
            ResetCursor(app, CursorShape::IBeam);
            break;
    }
}

// 4: more than 5 moves with a line selected arm an add (or a connect) gesture; without a
// connector tool a selected symbol is let go, so that the drag adds a new one.
void ArmGesture(AppState& app, int x) {
    ViewState& v = app.view;
    if (!v.bLeftButtonDown || v.gesture.MouseMoveCount <= kArmMoves ||
        v.tools.Selected_Tool_Mode != 0 || v.Select_LineNo < 0)
        return;
    if (v.tools.SelectedConn < 0 && v.Select_KvnNo >= 0) {
        HiliteSym(app, kHiliteOff);
        v.Select_KvnNo = -1;
    }
    if (!InGraphWidth(app, x)) return;
    v.bAddSym = true;
    if (v.Select_KvnNo >= 0) v.bConnect = true;
}

// 7: after 8 moves in the graph area the gesture's cursor shows.
void GestureCursor(AppState& app, int x, int y) {
    ViewState& v = app.view;
    if (!v.bLeftButtonDown || v.gesture.MouseMoveCount <= kCursorMoves || !InGraphArea(app, x, y) ||
        v.tools.Selected_Tool_Mode != 0)
        return;
    if (v.Select_LineNo >= 0 && v.Select_KvnNo < 0) {
        v.bAddSym = true;
        ResetCursor(app, CursorShape::Add);
    } else if (v.Select_KvnNo >= 0 && v.tools.SelectedConn >= 0) {
        v.bAddSym = true;
        v.bConnect = true;
        ResetCursor(app, CursorShape::Connect);
    }
}

// 11: the guide line moves to the pointer, and the date window shows the date under it.
void FollowDrag(AppState& app, int y) {
    ViewState& v = app.view;
    GestureState& gs = v.gesture;
    v.bMoving = true;
    v.bChildWindow = true;
    if (gs.Old_Mousex > 0) DrawGuideLine(app, gs.Old_Mousex);
    DrawGuideLine(app, gs.New_Mousex);
    gs.Old_Mousex = gs.New_Mousex;
    gs.Old_Mousey = static_cast<std::int16_t>(y);
    if (!v.bAddSym) {
        app.device.bDialog = 1;
        const int width = app.geometry.GRAPH_RT - app.geometry.GRAPH_LEFT;
        gs.tmpdif = static_cast<std::int16_t>(width == 0 ? 100 : width);
    }
    gs.rDate = PointerToDate(app, gs.GlobMousex);
    if (app.sys.window == nullptr) return;
    const auto [first, second] = MovingWindowText(app);
    app.sys.window->showDateWindow(platform::Point{v.nHscrollPos, v.nVscrollPos}, first, second);
    v.bMovingExist = true;
}

// The guide line of the drag goes.
void EraseGuideLine(AppState& app) {
    GestureState& gs = app.view.gesture;
    if (gs.Old_Mousex > 0) DrawGuideLine(app, gs.Old_Mousex);
    gs.Old_Mousex = -1;
}

Rect Widened(const Rect& a, const Rect& b, int x, int y) {
    return Rect{std::min({a.left, b.left, x}) - kDropMargin,
                std::min({a.top, b.top, y}) - kDropMargin,
                std::max({a.right, b.right, x}) + kDropMargin,
                std::max({a.bottom, b.bottom, y}) + kDropMargin};
}

// A box dropped with its top-left in the description area goes back where it was.
bool IsInDescriptionArea(const AppState& app, const Rect& r) {
    const PageGeometry& g = app.geometry;
    return r.left > WinX(app, g.OPTCOL1_LEFT) && r.left < WinX(app, g.COL1_RT) &&
           r.top > WinY(app, g.THRD_BOT) && r.top < WinY(app, g.GRAPH_BOT);
}

// Steps 2 and 3 of the release: a text box moved or resized. True when it was one.
bool DropTextBoxAtRelease(AppState& app) {
    ViewState& v = app.view;
    GestureState& gs = v.gesture;
    const bool moved = gs.bPoint && gs.DragMode == 0 && v.ActiveWindow >= 0;
    const bool resized = gs.bPoint && gs.DragMode >= 1 && gs.DragMode <= 4 && v.ActiveWindow >= 0;
    if (!moved) gs.band.old.left = kNoOutline;
    if (!moved && !resized) return false;
    const Rect& now = gs.band.now;
    const bool back =
        IsInDescriptionArea(app, now) || (resized && (now.width() < 3 || now.height() < 3));
    if (back) {
        SetTextBack(app);
    } else {
        // A resize moved the corner as it went; a click alone leaves the box as it was.
        if (moved && !(now == gs.band.first)) MoveTextBox(app, gs.band.first, now);
        if (resized) app.stores.bNeedSave = true;
        if (app.sys.window != nullptr && (resized || gs.MouseMoveCount > 2))
            app.sys.window->invalidate(Widened(gs.band.first, now, gs.startx, gs.starty), true);
        v.ActiveWindow = -1;
        v.nFocus = -1;
    }
    return true;
}

// 5: the add gesture ends: a symbol at the guide line.
void DropNewSymbol(AppState& app, int x, int y) {
    ViewState& v = app.view;
    EraseGuideLine(app);
    v.bMoving = false;
    if (InGraphWidth(app, x)) {
        if (GetMoreSymMemory(app) != 1) {
            ShowMessage(app, kMsgNoMemoryToAddSymbol, kPlainMessage);
        } else {
            LockTaskData(app);
            const int added = app.input.AddNewSymbol(app, x, y);
            if (added == 1) app.input.SortSym(app, v.Select_LineNo);
            UnlockTaskData(app);
            if (added == 1) app.stores.bNeedSave = true;
            v.Select_Flag = sk::kNothing;
            v.NumSelectedSymbols = -1;
            RefreshSchedLine(app);
            v.Select_KvnNo = -1;
            v.Select_LineNo = -1;
        }
    }
    v.bAddSym = false;
}

// 6: the move of a symbol ends: it takes the date under the guide line.
void DropMovedSymbol(AppState& app) {
    ViewState& v = app.view;
    app.stores.bNeedSave = true;
    EraseGuideLine(app);
    const int line = v.Select_LineNo;
    const int slot = v.Select_KvnNo;
    LockTaskData(app);
    app.input.SetDateInfo(app);
    if (app.input.SymDepMode(app)) {
        v.savelin = v.Select_LineNo;
        v.savekvn = v.Select_KvnNo;
        app.input.SlipLine(app);
        v.Select_LineNo = v.savelin;
        v.Select_KvnNo = v.savekvn;
    } else {
        app.input.SortSym(app, line);
    }
    const bool linked = app.input.IsVertConnection(app, line, slot);
    UnlockTaskData(app);
    if (linked) {
        RefreshSchedArea(app);
    } else {
        RefreshSchedLine(app);
    }
}

}  // namespace

void ResetCursor(AppState& app, CursorShape shape) {
    if (app.sys.cursors == nullptr || app.sys.cursors->cursor() == shape) return;
    app.view.CurCursor = shape;
    app.sys.cursors->setCursor(shape);
}

std::string SessionTitle(const AppState& app) {
    const FileState& files = app.files;
    if (!files.bNamedFile) return "Korvane (untitled) ";
    std::string title = "Korvane";
    if (files.kvnFileName.size() < kTitleNameLimit) title += files.kvnFileName;
    if (files.kvnFileName.size() + files.TemplateName.size() < kTitleNameLimit)
        title += "  " + files.TemplateName;
    return title;
}

std::pair<std::string, std::string> MovingWindowText(const AppState& app) {
    static constexpr std::array<const char*, 7> kWeekdays = {
        "Sunday ", "Monday ", "Tuesday ", "Wednesday ", "Thursday ", "Friday ", "Saturday "};
    const WorkDate& d = app.view.gesture.rDate;
    std::string weekday = "          ";
    if (d.year >= 1900) {
        const int day = GetWeekDay(DateRec{d.month, d.day, d.year, d.cum});
        weekday = kWeekdays[static_cast<std::size_t>(std::clamp(day, 0, 6))];
    }
    std::string date = DateToString(d, app.intl);
    if (app.calendar.Time_Breakdown == 1) {
        const int hour = d.hour == 0 ? 12 : d.hour > 12 ? d.hour - 12 : d.hour;
        date += " " + std::to_string(hour) + (d.hour >= 13 ? " PM" : " AM");
    }
    return {weekday, date};
}

void OnNonClientMove(AppState& app) {
    app.view.gesture.bNonClientMove = true;
}

void OnMouseMove(AppState& app, int x, int y) {
    ViewState& v = app.view;
    GestureState& gs = v.gesture;
    const PageGeometry& g = app.geometry;

    // 1.
    if (gs.bNonClientMove) {
        if (app.sys.cursors != nullptr) app.sys.cursors->setCursor(v.CurCursor);
        gs.bNonClientMove = false;
    }
    gs.mousex = static_cast<std::int16_t>(x);
    gs.mousey = static_cast<std::int16_t>(y);
    gs.difx = static_cast<std::int16_t>(x - gs.startx);
    gs.dify = static_cast<std::int16_t>(y - gs.starty);
    if (v.bLeftButtonDown) ++gs.MouseMoveCount;

    if (v.bLeftButtonDown && gs.bPoint && v.ActiveWindow >= 0) {  // 2
        DragTextBox(app);
        return;
    }
    CursorByMode(app, x, y);  // 3
    ArmGesture(app, x);       // 4
    if (v.bNewSession) {      // 5
        v.bNewSession = 0;
        if (app.sys.window != nullptr) app.sys.window->setTitle(SessionTitle(app));
    }
    if (v.bPasteLine) ResetCursor(app, CursorShape::Paste);  // 6
    gs.New_Mousex = static_cast<std::int16_t>(x);            // 7
    GestureCursor(app, x, y);
    if (!v.tools.bToolConnClicked && !v.bAddSym) v.bConnect = false;  // 8

    // 9. The pointer's x within the schedule.
    const int left = WinX(app, g.GRAPH_LEFT);
    const int right = WinX(app, g.GRAPH_RT);
    if (gs.New_Mousex < left) gs.New_Mousex = static_cast<std::int16_t>(left + 1);
    if (gs.New_Mousex > right) gs.New_Mousex = static_cast<std::int16_t>(right);
    gs.mousex = gs.GlobMousex = gs.New_Mousex;

    if (v.bLeftButtonDown && v.Select_Flag == sk::kSymbol) ++gs.MouseMoveCount;  // 10
    // 11.
    if (v.bLeftButtonDown && (v.bAddSym || (SymbolSelected(v) && gs.MouseMoveCount > kArmMoves)))
        FollowDrag(app, y);
}

void OnLeftButtonUp(AppState& app, int x, int y) {
    const UndoStepScope step(app);
    ViewState& v = app.view;
    GestureState& gs = v.gesture;

    // 1. A text box's rubber band.
    if (gs.bhDCExist) {
        if (gs.band.old.left > kNoOutline && gs.MouseMoveCount > 10) {
            DrawBandOutline(app, gs.band.old);
            gs.band.old.left = kNoOutline;
        }
        v.bChildWindow = false;
    }
    gs.bhDCExist = false;
    v.bLeftButtonDown = false;
    // The Shift of the press ends with it: what removes the highlights later (a scroll, the
    // middle button, a command) takes down the whole selection.
    gs.bShiftDown = false;
    if (app.sys.window != nullptr) app.sys.window->takeFocus();

    if (DropTextBoxAtRelease(app)) return;  // 2, 3

    // 4.
    if (v.Select_Flag == sk::kNothing && !v.bAddSym) {
        v.Select_LineNo = -1;
        v.Select_KvnNo = -1;
    }
    app.device.bDialog = 0;
    ResetCursor(app, CursorShape::Arrow);
    gs.MouseMoveCount = 0;
    v.tools.bToolSymClicked = false;
    if (v.bMovingExist && app.sys.window != nullptr) app.sys.window->hideDateWindow();
    v.bMovingExist = false;
    v.bChildWindow = false;

    if (v.bAddSym && v.bMoving) {  // 5
        DropNewSymbol(app, x, y);
    } else if (v.bMoving && SymbolSelected(v)) {  // 6
        DropMovedSymbol(app);
    } else {
        EraseGuideLine(app);
    }
    v.bMoving = false;  // 7
    gs.ToolMode = 0;
}

void OnReleaseOutside(AppState& app, int x, int y, int clientWidth, int clientHeight) {
    OnLeftButtonUp(app, std::clamp(x, 0, std::max(0, clientWidth - 1)),
                   std::clamp(y, 0, std::max(0, clientHeight - 1)));
}

}  // namespace korvane
