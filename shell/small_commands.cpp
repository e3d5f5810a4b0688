// The dispatcher's own small commands. Each takes over the typed text where a user would
// expect it, sets the flag it toggles together with its check mark, marks the chart or its
// format changed and redraws what the change touches.
#include "shell/small_commands.h"

#include "shell/app_state.h"
#include "shell/draw.h"
#include "shell/view.h"
#include "shell/wndproc.h"

namespace korvane {

namespace {

void PickUpText(AppState& app) {
    app.pass.windowHooks.PickUpText(app);
}

void Check(AppState& app, int id, bool on) {
    // Without a menu only the check mark is skipped; the flag that the caller changed keeps its
    // new value.
    if (app.sys.menu != nullptr) app.sys.menu->checkItem(id, on);
}

std::int16_t Flip(std::int16_t flag) {
    // Any nonzero value counts as on, so the result is 0 or 1 whatever the flag held before.
    return flag != 0 ? 0 : 1;
}

bool SymSizeCommand(AppState& app, int id) {
    for (const SymSizeItem& item : kSymSizeItems) {
        if (item.id != id) continue;
        PickUpText(app);
        app.format.Sym_Size = item.size;
        app.files.bNeedSaveTemplate = true;
        // Has to follow the assignment, because it compares every item with the new Sym_Size.
        CheckSymSizeItem(app);
        RefreshScreen(app);
        return true;
    }
    return false;
}

}  // namespace

void BeginSessionByCommand(AppState& app) {
    ViewState& v = app.view;
    // CreateKvnWindow sets bNewSession to 1; clearing it here keeps later commands from replacing
    // the title again.
    if (v.bNewSession == 0) return;
    v.bNewSession = 0;
    v.bToolboxShown = true;
    if (app.sys.window != nullptr) app.sys.window->setTitle(SessionTitle(app));
}

void CheckSymSizeItem(AppState& app) {
    // Every item is set or cleared, which also removes the old mark. Exact comparison works
    // because the sizes are multiples of 0.25, which a double holds exactly; a size of 1.1 leaves
    // all items unchecked.
    for (const SymSizeItem& item : kSymSizeItems)
        Check(app, item.id, item.size == app.format.Sym_Size);
}

bool SmallCommand(AppState& app, int id) {
    ViewState& v = app.view;
    ChartFormat& f = app.format;
    switch (id) {
        case kCmdSymDateSensitive:
            app.files.bNeedSaveTemplate = true;
            f.bSymDateSens = Flip(f.bSymDateSens);
            // Read after the flip, so the mark shows the new state.
            Check(app, id, f.bSymDateSens != 0);
            RefreshScreen(app);
            return true;
        case kCmdConnDateSensitive:
            f.bConnDateSens = Flip(f.bConnDateSens);
            Check(app, id, f.bConnDateSens != 0);
            app.files.bNeedSaveTemplate = true;
            RefreshScreen(app);
            return true;
        case kCmdHideTaskLinks:
            PickUpText(app);
            v.bHideTaskLinks = Flip(v.bHideTaskLinks);
            RefreshScreen(app);
            return true;
        case kCmdHideLineGuides:
            PickUpText(app);
            f.bShowGuides = Flip(f.bShowGuides);
            RefreshScreen(app);
            return true;
        case kCmdHideBorder:
            PickUpText(app);
            v.bHideBorder = !v.bHideBorder;
            RefreshScreen(app);
            return true;
        case kCmdRedraw:
            PickUpText(app);
            RefreshScreen(app);
            return true;
        case kCmdPreviousPage:
            PickUpText(app);
            // Uses the handler of the Page Up key, so menu item and key behave alike; any redraw
            // is left to that handler.
            OnKeyDown(app, ChartKey::PageUp, false);
            return true;
        case kCmdNextPage:
            PickUpText(app);
            OnKeyDown(app, ChartKey::PageDown, false);
            return true;
        default:
            // The size items are looked up last, and their false result tells the dispatcher that
            // the id belongs elsewhere.
            return SymSizeCommand(app, id);
    }
}

}  // namespace korvane
