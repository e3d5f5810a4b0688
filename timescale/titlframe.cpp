/*
 * Runs two dialogs, one for the chart's frame and background and one for the background, border
 * and page of a free text box. FRAME edits ChartFormat, storing the corner shape on each click and
 * the list choices on OK. FREETEXT picks its box once in onInit and keeps the index in box_; each
 * later access tests boxExists and takes a TextStoreLock before touching the record. Both draw
 * their list items through DrawListItem.
 */
#include "timescale/titlframe.h"

#include <cstddef>

#include "drawing/makeobjs.h"
#include "resources/title_dialogs.h"
#include "shell/app_state.h"
#include "shell/dialog_run.h"
#include "shell/draw.h"
#include "shell/lock.h"
#include "timescale/sample_lists.h"
#include "timescale/titl.h"

namespace korvane {

namespace {

constexpr int kThicknesses = 4;

void DrawListItem(const AppState& app, platform::DialogContext& dlg,
                  const platform::OwnerDrawItem& item, platform::DrawingContext& dc,
                  bool thickness) {
    // The item must exist before its data is asked for, because that data is the number of the
    // colour or thickness to draw.
    if (!ListItemExists(dlg, item)) return;
    DrawSampleItem(app, dc, item.rect, dlg.itemData(item.controlId, item.index), thickness,
                   kSampleInset);
}

}  // namespace

bool FRAME::onInit(platform::DialogContext& dlg) {
    using namespace frame_dialog;
    ChartFormat& f = app_.format;
    // Invalid colours are replaced in the format itself, before the lists are filled, so the
    // replacement stays even after Cancel.
    if (!ValidColorIndex(f.Background_Color)) f.Background_Color = kWhiteIndex;
    if (!ValidColorIndex(f.Frame_Color)) f.Frame_Color = kBlackIndex;
    FillNumberList(dlg, kBackground, kPaletteSize, f.Background_Color);
    FillNumberList(dlg, kFrameColor, kPaletteSize, f.Frame_Color);
    FillNumberList(dlg, kThickness, kThicknesses, f.Frame_Thickness);
    dlg.checkRadioButton(kRounded, kSquare, f.bFrame_Rounded != 0 ? kRounded : kSquare);
    return true;
}

bool FRAME::onCommand(platform::DialogContext& dlg, int id, int notifyCode) {
    using namespace frame_dialog;
    if (notifyCode != platform::notify::kClicked) return false;
    ChartFormat& f = app_.format;
    switch (id) {
        case kRounded:
            // Stored at once with no copy of the old value, so Cancel keeps the new corner shape.
            f.bFrame_Rounded = 1;
            return true;
        case kSquare:
            f.bFrame_Rounded = 0;
            return true;
        case kOk: {
            app_.files.bNeedSaveTemplate = true;
            const long frame = SelectedNumber(dlg, kFrameColor);
            const long thickness = SelectedNumber(dlg, kThickness);
            const long background = SelectedNumber(dlg, kBackground);
            // A negative number means that the list gave no selection; the stored value is then
            // kept.
            if (frame >= 0) f.Frame_Color = static_cast<std::int16_t>(frame);
            if (thickness >= 0) f.Frame_Thickness = static_cast<std::int16_t>(thickness);
            if (background >= 0) f.Background_Color = static_cast<std::int16_t>(background);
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

int FRAME::onMeasureItem(int /*controlId*/) {
    return frame_dialog::kItemHeight;
}

void FRAME::onDrawItem(platform::DialogContext& dlg, const platform::OwnerDrawItem& item,
                       platform::DrawingContext& dc) {
    DrawListItem(app_, dlg, item, dc, item.controlId == frame_dialog::kThickness);
}

bool FREETEXT::boxExists() const {
    const ChartStores& st = app_.stores;
    // nWindows is the index of the last box, not a count, so box_ may equal it. The size test also
    // keeps the index inside TextData should the two disagree.
    return box_ >= 0 && box_ <= st.nWindows && static_cast<std::size_t>(box_) < st.TextData.size();
}

bool FREETEXT::onInit(platform::DialogContext& dlg) {
    using namespace freetext_dialog;
    const ChartStores& st = app_.stores;
    box_ = app_.view.HilitedWindow;
    // Without a usable highlighted box the first one is edited. If there are no boxes at all, with
    // nWindows at -1, box 0 fails boxExists: the dialog shows its starting values and OK stores
    // nothing in a record.
    if (box_ < 0 || box_ > st.nWindows) box_ = 0;
    int background = -1;
    int border = 0;
    bool allPages = true;
    if (boxExists()) {
        // The lock lasts only for this block, so the values are copied into locals and members,
        // and the controls are filled from the copies after its release.
        const TextStoreLock lock(app_);
        const TextRec& rec = app_.stores.TextData[static_cast<std::size_t>(box_)];
        savedShowPage_ = rec.Show_Page;
        savedBorder_ = rec.Draw_Border;
        background = rec.Back_Color;
        border = rec.Draw_Border;
        allPages = rec.Show_Page == -1;
    }
    FillNumberList(dlg, kBackground, kPaletteSize, background);
    dlg.checkButton(kDrawBorder, border != 0 ? 1 : 0);
    dlg.checkButton(kAllPages, allPages ? 1 : 0);
    return true;
}

bool FREETEXT::onCommand(platform::DialogContext& dlg, int id, int notifyCode) {
    using namespace freetext_dialog;
    if (notifyCode != platform::notify::kClicked) return false;
    if (id == kOk) {
        app_.stores.bNeedSave = true;
        if (boxExists()) {
            const TextStoreLock lock(app_);
            TextRec& rec = app_.stores.TextData[static_cast<std::size_t>(box_)];
            rec.Draw_Border = static_cast<std::int16_t>(dlg.isButtonChecked(kDrawBorder));
            rec.Back_Color = static_cast<std::int16_t>(SelectedNumber(dlg, kBackground));
            // Show_Page is -1 for all pages, otherwise one page number. Unchecked, the box goes to
            // the page current at OK: a box stored for page 3 and edited while CUR_PAGE is 2 gets
            // 2.
            rec.Show_Page = dlg.isButtonChecked(kAllPages) != 0 ? -1 : app_.view.CUR_PAGE;
        }
        dlg.endDialog(1);
        return true;
    }
    if (id == kCancel) {
        // The saved values were read only if the box existed at opening, so the same test guards
        // writing them back.
        if (boxExists()) {
            const TextStoreLock lock(app_);
            TextRec& rec = app_.stores.TextData[static_cast<std::size_t>(box_)];
            rec.Show_Page = savedShowPage_;
            rec.Draw_Border = savedBorder_;
        }
        dlg.endDialog(0);
        return true;
    }
    return false;
}

int FREETEXT::onMeasureItem(int /*controlId*/) {
    return freetext_dialog::kItemHeight;
}

void FREETEXT::onDrawItem(platform::DialogContext& dlg, const platform::OwnerDrawItem& item,
                          platform::DrawingContext& dc) {
    DrawListItem(app_, dlg, item, dc, false);
}

int RunFrameDialog(AppState& app) {
    if (app.sys.dialogs == nullptr) return -1;
    app.stores.bNeedSave = true;
    FRAME proc(app);
    const int result = app.sys.dialogs->runModal(FrameTemplate(), proc);
    // Cancel (0) marks the format as well, since a corner shape clicked before it has already been
    // stored; -1 means that no dialog was shown.
    if (result >= 0) app.files.bNeedSaveTemplate = true;
    return AfterDialog(app, result, {.repaint = RefreshScreen});
}

int RunFreeTextDialog(AppState& app) {
    return RunDialog<FREETEXT>(app, FreeTextTemplate, {.chart = true, .repaint = RefreshScreen});
}

}  // namespace korvane
