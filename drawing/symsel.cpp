/*
 * Runs the modal dialog for one toolbox symbol style and draws its owner-drawn lists and sample.
 * RunSymSelCommand sets the window flags and runs SYMSEL; onInit copies the style into work_ and
 * fills the lists from it. A change is read back into work_ and the sample is invalidated, so the
 * new look shows when DRAWENTIREITEM next paints it. Only OK copies work_ into the Tool_Sym_
 * arrays. From onInit on, the shared hSymMarkFont belongs to the dialog, so both OK and Cancel go
 * through close(), which puts the earlier font back.
 */
#include "drawing/symsel.h"

#include <string>

#include "drawing/font.h"
#include "resources/tool_style_dialogs.h"
#include "shell/app_state.h"
#include "shell/draw.h"
#include "shell/tools.h"
#include "timescale/sample_lists.h"

namespace korvane {

namespace {

constexpr int kMarkFontSize = 6;
constexpr int kColourInset = 2;  // a colour swatch keeps 2 more pixels from the item's edges

bool IsList(int id) {
    using namespace symsel_dialog;
    return id == kType || id == kMark || id == kFillPattern || id == kFillColour ||
           id == kOutColour || id == kMarkColour;
}

// Entries of these three lists carry kColourEntryBase on top of the palette index. Whatever reads
// their data must subtract it, as Selected and DRAWENTIREITEM do; the other lists hold the plain
// code.
bool IsColourList(int id) {
    using namespace symsel_dialog;
    return id == kFillColour || id == kOutColour || id == kMarkColour;
}

std::int16_t NotNegative(std::int16_t value) {
    return value < 0 ? std::int16_t{0} : value;
}

std::int16_t ColourOrBlack(const AppState& app, std::int16_t value) {
    return value < 0 ? app.format.black_index : value;
}

// The selected entry's code (a colour list's palette index); -1 without a selection.
std::int16_t Selected(const platform::DialogContext& dlg, int id) {
    // The test for no selection comes before the base is taken off, so an empty colour list gives
    // -1 like the others and not -1 less the base.
    const long data = SelectedNumber(dlg, id);
    if (data < 0) return -1;
    return static_cast<std::int16_t>(IsColourList(id) ? data - kColourEntryBase : data);
}

platform::Point Centre(platform::Rect r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

}  // namespace

bool SYMSEL::onInit(platform::DialogContext& dlg) {
    using namespace symsel_dialog;
    // The earlier handle is kept because the next line overwrites the shared one; close() restores
    // it.
    savedMarkFont_ = app_.objects.hSymMarkFont;
    app_.objects.hSymMarkFont = DoFont(app_, app_.format.SymMark_Font, 0, kMarkFontSize, 0);
    app_.device.bDialog = 1;
    firstPaint_ = true;
    // A reference, so the correction below reaches the application state and OK later stores into
    // the same style that was loaded here.
    std::int16_t& style = app_.view.tools.SelectedSymbol;
    if (style < 0 || style >= kSymbolTools) style = 0;
    work_ = ToolSymbolLook(app_.format, style);
    // OK can store -1 for a list without a selection. Such values are replaced here, so a mark
    // stored as -1 opens as entry 0 and a colour stored as -1 as black.
    work_.mark = NotNegative(work_.mark);
    work_.fillPatt = NotNegative(work_.fillPatt);
    work_.fillColor = ColourOrBlack(app_, work_.fillColor);
    work_.outColor = ColourOrBlack(app_, work_.outColor);
    work_.markColor = ColourOrBlack(app_, work_.markColor);
    FillNumberList(dlg, kType, kTypes, work_.type);
    FillNumberList(dlg, kMark, kMarks, work_.mark);
    FillNumberList(dlg, kFillPattern, kFillPatterns, work_.fillPatt);
    // The colour lists are filled with the same base that Selected subtracts; the two must change
    // together.
    FillNumberList(dlg, kFillColour, kPaletteSize, work_.fillColor, kColourEntryBase);
    FillNumberList(dlg, kOutColour, kPaletteSize, work_.outColor, kColourEntryBase);
    FillNumberList(dlg, kMarkColour, kPaletteSize, work_.markColor, kColourEntryBase);
    dlg.setItemText(kLetter, std::string(1, work_.letter));
    return true;
}

void SYMSEL::readLetter(const platform::DialogContext& dlg) {
    const std::string text = dlg.itemText(symsel_dialog::kLetter);
    work_.letter = text.empty() ? ' ' : text[0];
}

// Overwrites six fields of work_, with -1 where a list has no selection. The letter is left alone,
// which is why callers run readLetter as well.
void SYMSEL::readLists(const platform::DialogContext& dlg) {
    using namespace symsel_dialog;
    work_.fillColor = Selected(dlg, kFillColour);
    work_.type = Selected(dlg, kType);
    work_.mark = Selected(dlg, kMark);
    work_.outColor = Selected(dlg, kOutColour);
    work_.markColor = Selected(dlg, kMarkColour);
    work_.fillPatt = Selected(dlg, kFillPattern);
}

void SYMSEL::RedrawSample(platform::DialogContext& dlg) {
    readLists(dlg);
    dlg.invalidateItem(symsel_dialog::kSample);
}

// Undoes what onInit changed in the shared state. It leaves work_ untouched, so OK can call it
// before storing the style.
void SYMSEL::close() {
    app_.objects.hSymMarkFont = savedMarkFont_;
    app_.device.bDialog = 0;
}

bool SYMSEL::onCommand(platform::DialogContext& dlg, int id, int notifyCode) {
    using namespace symsel_dialog;
    // Both the control and the notification must match, since a list or the letter field can also
    // report events that change no value.
    const bool listChanged = IsList(id) && notifyCode == platform::notify::kSelChange;
    const bool letterChanged = id == kLetter && notifyCode == platform::notify::kEditChange;
    if (listChanged || letterChanged) {
        // Cleared before the repaint is asked for, so the sample from now on follows the lists and
        // not only the style loaded at opening.
        firstPaint_ = false;
        readLetter(dlg);
        RedrawSample(dlg);
        return true;
    }
    if (notifyCode != platform::notify::kClicked) return false;
    if (id == kOk) {
        app_.files.bNeedSaveTemplate = true;
        readLetter(dlg);
        firstPaint_ = false;
        readLists(dlg);
        close();
        // The index is checked again because it is read afresh from the shared state. Outside the
        // range nothing is stored, yet the dialog still ends with 1.
        const std::int16_t style = app_.view.tools.SelectedSymbol;
        if (style >= 0 && style < kSymbolTools) {
            ChartFormat& t = app_.format;
            const auto s = static_cast<std::size_t>(style);
            t.Tool_Sym_Type[s] = work_.type;
            t.Tool_Sym_FillColor[s] = work_.fillColor;
            t.Tool_Sym_Mark[s] = work_.mark;
            t.Tool_Sym_OutColor[s] = work_.outColor;
            t.Tool_Sym_MarkColor[s] = work_.markColor;
            t.Tool_Sym_FillPatt[s] = work_.fillPatt;
            t.Tool_Sym_MarkLet[s] = work_.letter;
            t.Tool_Sym_Format[s] = 0;
            InvalidateToolbox(app_);
        }
        dlg.endDialog(1);
        return true;
    }
    if (id == kCancel) {
        close();
        dlg.endDialog(0);
        return true;
    }
    return false;
}

int SYMSEL::onMeasureItem(int controlId) {
    using namespace symsel_dialog;
    return IsColourList(controlId) ? kColourItemHeight : kShapeItemHeight;
}

void SYMSEL::onDrawItem(platform::DialogContext& dlg, const platform::OwnerDrawItem& item,
                        platform::DrawingContext& dc) {
    DRAWENTIREITEM(dlg, item, dc, kSampleInset);
}

void SYMSEL::DRAWENTIREITEM(const platform::DialogContext& dlg, const platform::OwnerDrawItem& item,
                            platform::DrawingContext& dc, int inset) {
    using namespace symsel_dialog;
    const bool sample = item.controlId == kSample;
    // An item without an entry behind it has no data to read below. The sample is not a list and
    // skips this test.
    if (!sample && !ListItemExists(dlg, item)) return;
    app_.device.bDialog = 1;
    // With an inset of 3, an item of (0, 0, 40, 30) becomes (3, 3, 37, 27); its centre stays at
    // (20, 15).
    const platform::Rect r{item.rect.left + inset, item.rect.top + inset, item.rect.right - inset,
                           item.rect.bottom - inset};
    // The white must go down before the symbol, which it would otherwise cover.
    if (item.selected) dc.fillRect(r, app_.objects.hWhiteBrushD);
    const platform::Point c = Centre(r);
    if (sample) {
        // Until the first change work_ holds the corrected style as loaded. Reading the lists then
        // could replace a value by -1 if its list had no selection.
        if (!firstPaint_) readLists(dlg);
        ShowSym(app_, dc, c.x, c.y, false, work_);
        return;
    }
    const long data = dlg.itemData(item.controlId, item.index);
    if (IsColourList(item.controlId)) {
        // Swatches get the full item rectangle and pass the inset on, instead of using the shrunk
        // rectangle that centres the symbols.
        DrawSampleItem(app_, dc, item.rect, data - kColourEntryBase, false, inset + kColourInset);
        return;
    }
    const std::int16_t black = app_.format.black_index;
    // Each shape list varies one property of a plain black symbol with mark 0, pattern 0 and a
    // blank letter. Marks and patterns are shown on the type in the working copy.
    SymbolLook look{work_.type, black, 0, black, black, 0, ' '};
    const auto k = static_cast<std::int16_t>(data);
    if (item.controlId == kType) look.type = k;
    if (item.controlId == kMark) look.mark = k;
    if (item.controlId == kFillPattern) look.fillPatt = k;
    ShowSym(app_, dc, c.x, c.y, false, look);
}

int RunSymSelCommand(AppState& app) {
    // Leaves before any flag is touched, so there is nothing to undo.
    if (app.sys.dialogs == nullptr) return -1;
    app.pass.windowHooks.PickUpText(app);
    app.device.bDialog = 1;
    app.view.bChildWindow = true;
    SYMSEL proc(app);
    const int result = app.sys.dialogs->runModal(SymSelTemplate(), proc);
    if (result > 0) {
        app.files.bNeedSaveTemplate = true;
        InvalidateToolbox(app);
        // Num_Lines is the index of the last line, so 0 already means one line and a negative
        // value means none.
        if (app.stores.Num_Lines >= 0) RefreshScreen(app);
    }
    // Reached for every result of the dialog, so Cancel and a dialog that failed to run also
    // release the main window.
    app.view.bChildWindow = false;
    app.device.bDialog = 0;
    app.view.tools.bToolSymClicked = false;
    return result;
}

}  // namespace korvane
