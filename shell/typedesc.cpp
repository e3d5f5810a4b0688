// Typing in a line's cells: opening a cell over its column, storing it when the edit ends, and
// the connection of the edit box to the chart.
#include <algorithm>
#include <string>

#include "drawing/makefnts.h"
#include "resources/message_table.h"
#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "shell/columinf.h"
#include "shell/draw.h"
#include "shell/line.h"
#include "shell/lock.h"
#include "shell/memory.h"
#include "shell/okmessag.h"
#include "shell/typing.h"
#include "shell/typing_box.h"
#include "shell/undo_command.h"
#include "shell/window_pos.h"

namespace korvane {

namespace {

constexpr int kCellInset = 50;  // logical units between a column's edge and its text

struct ColumnBounds {
    int left = 0;
    int right = 0;
};

// Any column other than 2 or 3 gets the bounds of column 1.
ColumnBounds BoundsOf(const AppState& app, int column) {
    const PageGeometry& g = app.geometry;
    switch (column) {
        case 2:
            return {g.OPTCOL1_LEFT, g.OPTCOL1_RT};
        case 3:
            return {g.OPTCOL2_LEFT, g.OPTCOL2_RT};
        default:
            return {g.COL1_LEFT, g.COL1_RT};
    }
}

// The height of one task line's row in logical units.
int RowHeight(const AppState& app) {
    return (app.geometry.GRAPH_BOT - app.geometry.THRD_BOT) / LinesPerPage(app);
}

// The text of a cell as it is stored: one line break at its end goes, and no more than a
// column holds is kept.
std::string CellText(std::string text) {
    // The pair is tested first so that "\r\n" goes as one break. Only one break is removed:
    // "abc\n\n" becomes "abc\n".
    if (text.ends_with("\r\n")) {
        text.resize(text.size() - 2);
    } else if (!text.empty() && (text.back() == '\r' || text.back() == '\n')) {
        text.pop_back();
    }
    // Cut after the break is gone, so the break does not count towards the limit.
    if (text.size() > static_cast<std::size_t>(kColumnEditLimit)) text.resize(kColumnEditLimit);
    return text;
}

// The part of the window the cell of `line` in `column` covers, a row above and below.
platform::Rect CellBand(AppState& app, int line, int column) {
    if (!ValidLine(app.stores, line)) return {};
    const ColumnBounds b = BoundsOf(app, column);
    // line_mid does not include scrolling; taking off ScrollY gives the window position.
    const int mid = Line(app.stores, line).line_mid - ScrollY(app);
    const int row = gety(app, RowHeight(app));
    return platform::Rect{WinX(app, b.left), mid - row, WinX(app, b.right), mid + row};
}

void ShowRefusal(AppState& app, platform::EditRefusal refusal) {
    ShowMessage(app,
                refusal == platform::EditRefusal::TooLong ? kMsgTypedTextTooLong
                                                          : kMsgCharacterNotInChartSet,
                kPlainMessage);
}

}  // namespace

// Ends the edit of a cell, if one is open. Previous holds the open cell's line and is negative
// when there is none; then nothing is stored and only the focus moves.
void HandlePrevDesc(AppState& app) {
    ViewState& v = app.view;
    platform::EditBox* box = TypingBox(app);
    TaskStoreLock lock(app);
    if (v.Previous >= 0) {
        const UndoStepScope step(app, UndoStepScope::kTypedText);
        const int line = v.Previous;
        const int column = v.text.Previous_Column;
        if (box != nullptr) {
            const std::string text = CellText(box->text());
            // A result of 0 counts as failure, but it is reported as a memory problem only when
            // the line still exists.
            if (PutColumnInfo(app, column, line, text) == 0 && ValidLine(app.stores, line))
                ShowMessage(app, kMsgProblemAllocatingMemory, kPlainMessage);
        }
        HideTypingBox(app, CellBand(app, line, column));
    } else if (app.sys.window != nullptr) {
        app.sys.window->takeFocus();
    }
    // Cleared last, since the branch above takes the line to store from it.
    v.Previous = -1;
}

void SetDescripWindow(AppState& app, int column) {
    ViewState& v = app.view;
    TextEditState& te = v.text;
    te.bNewTextBox = false;
    // Read before HandlePrevDesc, which sets Previous to -1.
    const bool wasOpen = v.Previous >= 0;
    // Opening a cell already marks the chart as changed, whether or not anything is typed.
    app.stores.bNeedSave = true;
    HandlePrevDesc(app);

    const int line = v.Select_LineNo;
    platform::EditBox* box = TypingBox(app);
    // By now the old cell is stored and closed, so returning here leaves no cell open.
    if (box == nullptr || !ValidLine(app.stores, line)) return;
    v.Previous = static_cast<std::int16_t>(line);
    te.Previous_Column = static_cast<std::int16_t>(column);
    const FontHandle font = MakeCurrentFont(app, line);
    const int h = MeasureInFont(app, font, "XXXX").cy;
    te.curtextht = static_cast<std::int16_t>(h);

    // A row that the window cuts off at its bottom scrolls into view.
    const int row = gety(app, RowHeight(app));
    const int lineMid = Line(app.stores, line).line_mid;
    // A function rather than a value, because the scrolling below may change ScrollY before the
    // box is placed. With h 20 and lineMid 300, unscrolled, the top is 300 - 2 - 20 = 278.
    auto twoLineTop = [&] { return lineMid - h / 10 - h - ScrollY(app); };
    const int clientBottom =
        app.sys.window != nullptr ? app.sys.window->clientSize().cy : v.yClient;
    // The test on yChar also guards the division below.
    if (twoLineTop() + row > clientBottom && v.yChar > 0) {
        RefreshLine(app);
        const int rows = row / v.yChar;
        // Taking the larger value keeps a position already past scroll_max_y from being pulled
        // back. With a row of 40 and yChar 16 the chart moves on by 2 positions, if the limit
        // allows.
        const int limit = std::max<int>(app.device.scroll_max_y, v.nVscrollPos);
        v.nVscrollPos = static_cast<std::int16_t>(std::min(v.nVscrollPos + rows, limit));
        if (app.sys.window != nullptr) {
            app.sys.window->setScrollPos(platform::ScrollBar::Vertical, v.nVscrollPos);
            app.sys.window->invalidate(std::nullopt, true);
        }
    }

    // Two text heights and a tenth between: for h 20 that is 42, so a row of 40 allows one line
    // only.
    const int twoLineHeight = 2 * h + h / 10;
    bool oneLine = twoLineHeight > row;
    const ColumnBounds b = BoundsOf(app, column);
    const int left = getx(app, b.left + kCellInset) - ScrollX(app);
    const int width = getx(app, b.right - kCellInset) - getx(app, b.left + kCellInset);
    std::string text;
    GetColumnInfo(app, column, line, text);
    box->setFont(font);
    box->limitText(kColumnEditLimit);
    // Font and text are set before the lines are counted, because both decide where the text
    // wraps.
    box->setText(text);
    // Laid out out of sight at the cell's width to count the text's lines.
    box->place(platform::Rect{-width - 100, -100, -100, -100 + twoLineHeight});
    // An empty or single-line text gets the low box even where the row has room for two lines.
    if (box->lines().size() <= 1) oneLine = true;

    platform::Rect at;
    if (oneLine) {
        if (wasOpen) RefreshCol(app, column);
        // Centred on the line: with h 20 the box starts 10 above lineMid and is 24 high.
        const int top = lineMid - h / 2 - ScrollY(app);
        at = platform::Rect{left, top, left + width, top + h + h / 5};
    } else {
        const int top = twoLineTop();
        at = platform::Rect{left, top, left + width, top + twoLineHeight};
    }
    box->place(at);
    te.bTextActive = true;
    box->show(true);
    box->focus();
}

void ReopenDescription(AppState& app) {
    TextEditState& te = app.view.text;
    if (!te.bSetDescrip) return;
    // Cleared before the cell opens, so one request reopens it once; later paints find the flag
    // down.
    te.bSetDescrip = false;
    SetDescripWindow(app, te.Previous_Column);
}

void PickUpText(AppState& app) {
    const ViewState& v = app.view;
    // bTextActive is set for cells too, so a negative Previous is needed to tell that the active
    // edit is a free-form box.
    if (v.ActiveWindow >= 0 && v.Previous < 0 && v.text.bTextActive) HandleTextWindow(app);
    HandlePrevDesc(app);
    if (app.sys.window != nullptr) app.sys.window->takeFocus();
}

void ConnectTextEdit(AppState& app) {
    app.pass.windowHooks.PickUpText = [](AppState& a) { PickUpText(a); };
    app.pass.windowHooks.ReopenDescription = [](AppState& a) { ReopenDescription(a); };
    InputHooks& in = app.input;
    in.SetDescripWindow = [](AppState& a, int column, int line) {
        // SetDescripWindow takes its line from Select_LineNo, so the hook's argument has to be
        // stored there first.
        a.view.Select_LineNo = static_cast<std::int16_t>(line);
        SetDescripWindow(a, column);
    };
    in.HandlePrevDesc = [](AppState& a) { HandlePrevDesc(a); };
    in.SetTheWindow = [](AppState& a, int item) { SetTheWindow(a, item, true); };
    in.MakeNewWindow = [](AppState& a) {
        MakeNewWindow(a, a.view.gesture.mousex, a.view.gesture.mousey);
    };
    in.CutFreeText = [](AppState& a) { CutFreeText(a); };
    in.InsertLine = [](AppState& a, int where) { InsertLine(a, where); };
    platform::EditBox* box = TypingBox(app);
    if (box == nullptr) return;
    // The box's callbacks hold app by reference, so app must outlive them. The hooks above are set
    // even when there is no box.
    box->onKey = [&app](platform::EditKey key) { return EditProc(app, key); };
    box->onRefused = [&app](platform::EditRefusal refusal) { ShowRefusal(app, refusal); };
    box->onFocusLost = [&app] { app.view.bChildWindow = false; };
}

}  // namespace korvane
