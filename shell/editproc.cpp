// The keys the edit box leaves to the chart: paging, the redraw key, insert mode, and Enter,
// which in a cell moves to the next line (or grows the cell to two lines, or inserts a line)
// and in a free-form text box makes the box one line taller.
#include <algorithm>

#include "drawing/makefnts.h"
#include "resources/command_ids.h"
#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "shell/draw.h"
#include "shell/lock.h"
#include "shell/memory.h"
#include "shell/records.h"
#include "shell/typing.h"
#include "shell/typing_box.h"
#include "shell/undo_command.h"
#include "shell/view.h"
#include "shell/window_pos.h"

namespace korvane {

namespace {

using platform::EditKey;

// The selected line moves to the next one, the line store growing when it must; false at
// the chart's last possible line.
bool SelectNextLine(AppState& app) {
    ChartStores& st = app.stores;
    ViewState& v = app.view;
    const int next = v.Select_LineNo + 1;
    if (next >= kMaxLines) return false;
    if (next > st.Memory_Lines && GetMoreMemory(app) != 1) return false;
    if (next > st.Num_Lines) st.Num_Lines = st.Memory_Lines;
    v.Select_LineNo = static_cast<std::int16_t>(next);
    return true;
}

// The page of the selected line is shown, scrolled to the top, with its cell to open again
// after the repaint.
void FollowToItsPage(AppState& app) {
    ViewState& v = app.view;
    v.CUR_PAGE = static_cast<std::int16_t>(v.Select_LineNo / LinesPerPage(app) + 1);
    v.text.bSetDescrip = true;
    ResetScroll(app);
    RefreshWholeWindow(app);
}

bool BeyondThePage(const AppState& app, int line) {
    return line > app.view.CUR_PAGE * LinesPerPage(app) - 1;
}

// Insert mode: an empty line before the cell's line the first time, after it every later
// time; its cell opens after the repaint.
void InsertAtEnter(AppState& app) {
    ChartStores& st = app.stores;
    ViewState& v = app.view;
    if (st.Num_Lines + 1 >= kMaxLines) return;
    if (st.Num_Lines + 1 > st.Memory_Lines && GetMoreMemory(app) != 1) return;
    // The typed text is stored first, as an undo step of its own before the insertion's.
    HandlePrevDesc(app);
    ++st.Num_Lines;
    {
        TaskStoreLock lock(app);
        clrentry(app, st.Num_Lines);
    }
    RefreshWholeWindow(app);
    {
        TaskStoreLock lock(app);
        if (!v.gesture.bFirstInserted) {
            app.input.InsertLine(app, -1);
            v.gesture.bFirstInserted = true;
        } else {
            clrentry(app, st.Num_Lines);
            app.input.InsertLine(app, 1);
        }
    }
    v.text.bSetDescrip = true;
    if (BeyondThePage(app, v.Select_LineNo)) {
        v.CUR_PAGE = static_cast<std::int16_t>(v.CUR_PAGE + 1);
        RefreshWholeWindow(app);
    }
}

// Enter in a cell. True when the box is to have the key as well (a new line in the cell).
bool EnterInCell(AppState& app) {
    ViewState& v = app.view;
    TextEditState& te = v.text;
    platform::EditBox& box = *TypingBox(app);
    const int n = static_cast<int>(box.lines().size());
    te.bNewTextBox = false;
    if (v.bInsertKeyOn && (n == 2 || box.caretAtLineStart())) {
        InsertAtEnter(app);
        return false;
    }
    const PageGeometry& g = app.geometry;
    const int row = gety(app, g.GRAPH_BOT - g.THRD_BOT) / LinesPerPage(app);
    const int h = te.curtextht;
    if (n == 1 && 2 * h <= row && ValidLine(app.stores, v.Previous)) {
        // The cell grows to two lines over its column.
        const platform::Rect r = box.rect();
        const int top = Line(app.stores, v.Previous).line_mid - h / 10 - h - ScrollY(app);
        box.place(platform::Rect{r.left, top, r.right, top + 2 * h + h / 5});
        te.bTextActive = true;
        return true;
    }
    if (n == 2 && box.caretLine() == 0) {
        box.setCaretLine(1);
        return false;
    }
    // On to the next line's cell in the same column.
    if (v.Select_LineNo >= app.stores.Num_Lines) GetMemoryPage(app);
    if (v.Select_LineNo < app.geometry.last_kvn) {
        RefreshCol(app, te.Previous_Column);
        if (SelectNextLine(app)) SetDescripWindow(app, te.Previous_Column);
        return false;
    }
    const bool moved = SelectNextLine(app);
    HandlePrevDesc(app);
    if (moved && BeyondThePage(app, v.Select_LineNo)) FollowToItsPage(app);
    return false;
}

// Enter in a free-form text box: the box grows by one line, which the key then adds.
bool EnterInTextBox(AppState& app) {
    ViewState& v = app.view;
    platform::EditBox& box = *TypingBox(app);
    const int n = static_cast<int>(box.lines().size());
    const FontHandle font = v.text.bNewTextBox ? GetNewFreeFont(app) : GetFreeFont(app);
    app.objects.hCurrentFont = font;
    const int t = MeasureInFont(app, font, "TEMP").cy;
    const int height = t * (n + 1) + 2;
    v.text.vertsize = static_cast<std::int16_t>(height + height / 9);
    const platform::Rect r = box.rect();
    const platform::Rect grown{r.left, r.top, r.right, r.top + height};
    box.place(grown);
    v.text.bTextActive = true;
    SetTextData1(app, platform::Point{grown.right, grown.bottom});
    return true;
}

}  // namespace

bool EditProc(AppState& app, EditKey key) {
    const UndoStepScope step(app);
    ViewState& v = app.view;
    app.device.bDialog = 0;
    switch (key) {
        case EditKey::PageDown:
            if (v.CUR_PAGE < app.stores.Num_Lines / LinesPerPage(app) + 1) OnPageDown(app);
            return true;
        case EditKey::PageUp:
            if (v.CUR_PAGE > 1) OnPageUp(app);
            return true;
        case EditKey::F9:
            OnRedrawKey(app);
            return true;
        case EditKey::Insert:
            v.bInsertKeyOn = !v.bInsertKeyOn;
            app.input.ToolboxCommand(app, kCmdToolboxModeRow);
            return false;
        case EditKey::Enter:
            break;
    }
    if (TypingBox(app) == nullptr) return true;
    app.stores.bNeedSave = true;
    if (v.Previous < 0) return EnterInTextBox(app);
    const bool passOn = EnterInCell(app);
    // A description does not begin with an empty line.
    if (passOn) {
        const std::vector<std::string> lines = TypingBox(app)->lines();
        if (lines.empty() || lines.front().empty()) return false;
    }
    return passOn;
}

}  // namespace korvane
