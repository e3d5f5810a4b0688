/*
 * Lets the user edit the chart's three title lines and six column-heading lines and switch page
 * numbers on or off. Both dialogs read and write ChartFormat directly, through arrays of pointers
 * whose order must match the consecutive ids of the text fields. The texts reach the format on OK,
 * cut to a limit, whereas the title's justification is stored on each click. The Run functions
 * mark the chart changed before the dialog opens, so the mark stays after Cancel.
 */
#include "timescale/titl.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "platform/text.h"
#include "resources/command_ids.h"
#include "resources/title_dialogs.h"
#include "shell/app_state.h"
#include "shell/dialog_run.h"
#include "shell/draw.h"

namespace korvane {

namespace {

// The pointers lead into f itself, so assigning through them changes the format; they must not
// outlive it.
std::array<std::string*, 3> TitleLines(ChartFormat& f) {
    return {&f.Titl1, &f.Titl2, &f.Titl3};
}

// The six heading lines in the order of the fields 101-106.
std::array<std::string*, 6> HeadingLines(ChartFormat& f) {
    return {&f.ColHead1A, &f.ColHead1B, &f.ColHead2A, &f.ColHead2B, &f.ColHead3A, &f.ColHead3B};
}

}  // namespace

bool TITLESCREENPROC::onInit(platform::DialogContext& dlg) {
    using namespace title_dialog;
    ChartFormat& f = app_.format;
    // The correction is written to the format, so it remains after Cancel; the button id below
    // depends on a value from 0 to 2.
    if (f.Titl_Just < 0 || f.Titl_Just > 2) f.Titl_Just = 0;
    dlg.checkRadioButton(kLeft, kRight, kLeft + f.Titl_Just);
    const std::array<std::string*, 3> lines = TitleLines(f);
    // Index i is both the place in the array and the offset from the first field's id.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i]->empty()) dlg.setItemText(kFirstLine + static_cast<int>(i), *lines[i]);
    }
    return true;
}

bool TITLESCREENPROC::onCommand(platform::DialogContext& dlg, int id, int notifyCode) {
    using namespace title_dialog;
    if (notifyCode != platform::notify::kClicked) return false;
    ChartFormat& f = app_.format;
    switch (id) {
        case kLeft:
        case kCenter:
        case kRight:
            f.Titl_Just = static_cast<std::int16_t>(id - kLeft);
            return true;
        case kOk: {
            app_.stores.bNeedSave = true;
            app_.files.bNeedSaveTemplate = true;
            const std::array<std::string*, 3> lines = TitleLines(f);
            for (std::size_t i = 0; i < lines.size(); ++i)
                *lines[i] = platform::FirstCharacters(
                    dlg.itemText(kFirstLine + static_cast<int>(i)), kLineLimit);
            dlg.endDialog(1);
            return true;
        }
        case kCancel:  // also what the Escape key sends
            dlg.endDialog(0);
            return true;
        default:
            return false;
    }
}

bool COLHEAD::onInit(platform::DialogContext& dlg) {
    using namespace colhead_dialog;
    const std::array<std::string*, 6> lines = HeadingLines(app_.format);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Fields follow the array order: with kDescA at 101, index 3 is field 104 and holds
        // ColHead2B.
        if (!lines[i]->empty()) dlg.setItemText(kDescA + static_cast<int>(i), *lines[i]);
    }
    // Focus is set by hand, and false is returned so that the default focus does not replace it,
    // as is the rule for WM_INITDIALOG.
    dlg.setFocus(kDescA);
    return false;
}

bool COLHEAD::onCommand(platform::DialogContext& dlg, int id, int notifyCode) {
    using namespace colhead_dialog;
    if (notifyCode != platform::notify::kClicked) return false;
    if (id == kOk) {
        app_.files.bNeedSaveTemplate = true;
        const std::array<std::string*, 6> lines = HeadingLines(app_.format);
        for (std::size_t i = 0; i < lines.size(); ++i)
            *lines[i] =
                platform::FirstCharacters(dlg.itemText(kDescA + static_cast<int>(i)), kStoredLimit);
        dlg.endDialog(1);
        return true;
    }
    if (id == kCancel) {
        dlg.endDialog(0);
        return true;
    }
    return false;
}

int RunTitleDialog(AppState& app) {
    if (app.sys.dialogs == nullptr) return -1;
    app.stores.bNeedSave = true;
    TITLESCREENPROC proc(app);
    return AfterDialog(app, app.sys.dialogs->runModal(TitleScreenTemplate(), proc),
                       {.repaint = RefreshWholeWindow});
}

int RunColHeadDialog(AppState& app) {
    if (app.sys.dialogs == nullptr) return -1;
    app.stores.bNeedSave = true;
    COLHEAD proc(app);
    const int result = app.sys.dialogs->runModal(ColHeadTemplate(), proc);
    // 0 counts as well, so Cancel marks the format too; only a dialog that could not be shown (-1)
    // leaves it unmarked.
    if (result >= 0) app.files.bNeedSaveTemplate = true;
    return AfterDialog(app, result, {.repaint = RefreshScreen});
}

void TogglePageNumbers(AppState& app) {
    ChartFormat& f = app.format;
    app.stores.bNeedSave = true;
    // A nonzero value of whatever size becomes 0, so the flag holds only 0 or 1 from here on.
    f.bPageNo = f.bPageNo != 0 ? 0 : 1;
    if (app.sys.menu != nullptr) app.sys.menu->checkItem(kCmdPageNumbers, f.bPageNo != 0);
    app.files.bNeedSaveTemplate = true;
    RefreshScreen(app);
}

}  // namespace korvane
