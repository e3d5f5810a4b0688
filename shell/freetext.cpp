// Free-form text boxes: made by a click, opened for typing, stored when the edit ends, and
// deleted. Moving and resizing them is the gestures' (textbox_drag).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "drawing/makefnts.h"
#include "drawing/text_lines.h"
#include "resources/message_table.h"
#include "shell/app_state.h"
#include "shell/chart_access.h"
#include "shell/draw.h"
#include "shell/hittest.h"
#include "shell/lock.h"
#include "shell/memory.h"
#include "shell/okmessag.h"
#include "shell/typing.h"
#include "shell/typing_box.h"
#include "shell/undo_command.h"
#include "shell/window_pos.h"

namespace korvane {

namespace {

constexpr int kNewBoxWidth = 200;     // pixels across a new box
constexpr int kMaxLaidOutLine = 199;  // characters of one laid-out line that are counted

// nWindows is the highest index in use, so it is itself valid, and with no boxes at -1 nothing
// passes.
bool ValidItem(const AppState& app, int item) {
    return item >= 0 && item <= app.stores.nWindows &&
           item < static_cast<int>(app.stores.TextData.size());
}

// Does no range check of its own; the caller must have validated the index.
TextRec& Item(AppState& app, int item) {
    return app.stores.TextData[static_cast<std::size_t>(item)];
}

// Undoes the window offset before the units: with a scroll of 100, window position 40 is converted
// as pixel 140.
std::int16_t ChartX(const AppState& app, int windowX) {
    return static_cast<std::int16_t>(getinvx(app, windowX + ScrollX(app)));
}
std::int16_t ChartY(const AppState& app, int windowY) {
    return static_cast<std::int16_t>(getinvy(app, windowY + ScrollY(app)));
}

// The laid-out lines' lengths, at most as many as the record holds.
void StoreLineLengths(TextRec& rec, const std::vector<std::string>& lines) {
    const int count = std::min<int>(static_cast<int>(lines.size()), kMaxTextLines);
    // Stored as an index, not a count: three lines give 2, no lines give -1.
    rec.Last_TextLine = static_cast<std::int16_t>(count - 1);
    for (int k = 0; k < count; ++k) {
        const int len = std::min<int>(static_cast<int>(lines[static_cast<std::size_t>(k)].size()),
                                      kMaxLaidOutLine);
        // Likewise the index of the line's last character: 5 characters give 4, an empty line
        // gives -1, and anything beyond 199 characters gives 198.
        rec.LineLens[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(len - 1);
    }
}

// The bottom-right corner of the laid-out lines written from `topLeft` in a font.
platform::Point TextCorner(AppState& app, const FontHandle& font, platform::Point topLeft,
                           const std::vector<std::string>& lines) {
    int widest = 0;
    int height = 0;
    for (const std::string& line : lines) {
        const platform::Size size = MeasureInFont(app, font, line.empty() ? "T" : ExpandTabs(line));
        widest = std::max(widest, line.empty() ? 0 : size.cx);
        height += size.cy;
    }
    return platform::Point{topLeft.x + widest, topLeft.y + height};
}

}  // namespace

// Checked against the size of the record array and not nWindows, so a record beyond the last used
// one can be reset too. The -1 values replace the defaults of a fresh TextRec.
void ResetText(AppState& app, int item) {
    if (item < 0 || item >= static_cast<int>(app.stores.TextData.size())) return;
    TextRec& rec = Item(app, item);
    rec = TextRec{};
    rec.Box_Left = rec.Box_Top = rec.Box_Right = rec.Box_Bottom = -1;
    rec.Show_Page = rec.Draw_Border = rec.Back_Color = rec.Text_Color = -1;
    rec.Char_Pos = rec.Char_Len = -1;
    rec.Font_Size = rec.Font_BoldItal = rec.Font_Under = -1;
}

// Stores the text of the active box and gives 1, or 0 when the box is invalid or there is no room.
// A text that fits goes over the old one; a longer one is appended at LastTextPos and the old
// characters stay behind unused.
int SetText2(AppState& app, std::string_view text) {
    ChartStores& st = app.stores;
    const int item = app.view.ActiveWindow;
    if (!ValidItem(app, item)) return 0;
    TextRec& rec = Item(app, item);
    const int n = static_cast<int>(text.size());
    if (n == 0) {
        rec.Char_Pos = -1;
        rec.Char_Len = 0;
        // Only the last record can be dropped by lowering the count. An emptied box further down
        // keeps its record without text, so the indices of the others do not shift.
        if (item == st.nWindows) --st.nWindows;
        return 1;
    }
    LockCharData(app);
    // A text no longer than the stored one takes its place; one of the same length too, so
    // that opening a box and leaving it unchanged does not use up the character store.
    const bool inPlace =
        rec.Char_Pos >= 0 && n <= rec.Char_Len &&
        static_cast<std::size_t>(rec.Char_Pos) + static_cast<std::size_t>(n) <= st.CharData.size();
    if (inPlace) {
        std::memcpy(st.CharData.data() + rec.Char_Pos, text.data(), text.size());
        rec.Char_Len = static_cast<std::int16_t>(n);
        return 1;
    }
    // The size is checked again even after a successful growth, because memcpy does no bounds
    // check.
    if (GetMoreCharMemory(app, n) != 1 ||
        static_cast<std::size_t>(st.LastTextPos) + text.size() > st.CharData.size()) {
        ShowMessage(app, kMsgProblemAllocatingMemory, kPlainMessage);
        return 0;
    }
    LockCharData(app);
    // The destination is worked out after the growth, since enlarging a store can move its memory.
    std::memcpy(st.CharData.data() + st.LastTextPos, text.data(), text.size());
    // The start is noted before LastTextPos advances: from 300, a text of 13 characters gets
    // Char_Pos 300 and moves LastTextPos to 313.
    rec.Char_Pos = st.LastTextPos;
    rec.Char_Len = static_cast<std::int16_t>(n);
    st.LastTextPos = static_cast<std::int16_t>(st.LastTextPos + n);
    return 1;
}

// Takes position, line lengths and text from the edit box into the record. The bottom-right corner
// comes from measuring the text, not from the box, so the record fits what was typed. `item` must
// be the active box, because SetText2 stores into ActiveWindow.
void GetWindowInfo(AppState& app, int item) {
    platform::EditBox* box = TypingBox(app);
    if (box == nullptr || !ValidItem(app, item)) return;
    const platform::Rect r = box->rect();
    const FontHandle font = GetFreeFont(app);
    app.objects.hCurrentFont = font;
    const std::string text = box->text();
    const std::vector<std::string> lines = box->lines();
    TextRec& rec = Item(app, item);
    StoreLineLengths(rec, lines);
    const platform::Point corner = TextCorner(app, font, {r.left, r.top}, lines);
    // A box that stands where its record says keeps its corner: the way back from pixels
    // to chart units must not creep it along a pixel at every edit.
    if (r.left != getx(app, rec.Box_Left) - ScrollX(app)) rec.Box_Left = ChartX(app, r.left);
    if (r.top != gety(app, rec.Box_Top) - ScrollY(app)) rec.Box_Top = ChartY(app, r.top);
    rec.Box_Right = ChartX(app, corner.x);
    rec.Box_Bottom = ChartY(app, corner.y);
    app.stores.bNeedSave = true;
    SetText2(app, text);
}

// Ends typing in the active box: the text is stored as an undo step, the edit box is hidden and
// the active box is forgotten. Without an active box nothing happens.
void HandleTextWindow(AppState& app) {
    ViewState& v = app.view;
    if (v.ActiveWindow < 0) return;
    const int item = v.ActiveWindow;
    // Noted before the step opens, so that the join below knows where the typed text began.
    const std::uint64_t typedFrom = app.undo.currentId;
    {
        // The block makes the lock and then the step end before JoinNewTextBoxStep runs.
        const UndoStepScope step(app, UndoStepScope::kTypedText);
        TextStoreLock lock(app);
        GetWindowInfo(app, item);
    }
    // A new box and its text are one step; a new box left empty is none.
    JoinNewTextBoxStep(app, typedFrom, !ValidItem(app, item));
    GrayUndoItems(app);
    const platform::Rect now =
        ValidItem(app, item) ? TextBoxWindowRect(app, item) : platform::Rect{};
    HideTypingBox(app, now);
    v.nFocus = -1;
    // Cleared at the end, since storing the text above depends on ActiveWindow.
    v.ActiveWindow = -1;
}

// Adds a record after the last one, fills it from the chart's free-text defaults and opens an
// empty edit box over it. The position is in window pixels. When the record array is full, nothing
// changes.
void MakeNewWindow(AppState& app, int x, int y) {
    ChartStores& st = app.stores;
    ViewState& v = app.view;
    const ChartFormat& f = app.format;
    if (st.nWindows + 1 >= static_cast<int>(st.TextData.size())) return;
    NoteNewTextBox(app);
    v.text.bNewTextBox = true;
    ++st.nWindows;
    const int item = st.nWindows;
    v.nFocus = v.ActiveWindow = static_cast<std::int16_t>(item);
    TextRec& rec = Item(app, item);
    rec = TextRec{};
    rec.Char_Pos = -1;
    rec.Char_Len = 0;
    rec.Box_Left = ChartX(app, x);
    rec.Box_Top = ChartY(app, y);
    SetFaceName(rec, f.FreeText_Font);
    rec.Text_Color = f.FreeText_Color;
    rec.Draw_Border = 0;
    // The new box belongs to the page on which it was made.
    rec.Show_Page = v.CUR_PAGE;
    rec.Back_Color = -1;
    rec.Font_Size = f.FreeText_Size;
    // The box keeps the default style it is typed in.
    rec.Font_BoldItal = f.FreeText_BoldItal;
    rec.Font_Under = f.FreeText_Underline;
    rec.hTextFont = 0;

    const FontHandle font = GetNewFreeFont(app);
    app.objects.hCurrentFont = font;
    // One line's height in the new font; it has to be known before Box_Bottom is set.
    v.text.vertsize = static_cast<std::int16_t>(MeasureInFont(app, font, "ZZZZZ").cy);
    // Width and height are pixel extents, so they are converted without the scroll offset and
    // added to the corner already in chart units.
    rec.Box_Right = static_cast<std::int16_t>(rec.Box_Left + getinvx(app, kNewBoxWidth));
    rec.Box_Bottom = static_cast<std::int16_t>(rec.Box_Top + getinvy(app, v.text.vertsize + 2));

    platform::EditBox* box = TypingBox(app);
    // Without an edit box the record remains, just not opened for typing.
    if (box == nullptr) return;
    box->setText("");
    box->setFont(font);
    box->limitText(kFreeTextEditLimit);
    box->place(TextBoxWindowRect(app, item));
    v.text.bTextActive = true;
    box->show(true);
    box->focus();
}

// Opens an existing box for typing with its stored text, font and place. With `focus` false the
// box is shown but does not take the keyboard.
void SetTheWindow(AppState& app, int item, bool focus) {
    ViewState& v = app.view;
    platform::EditBox* box = TypingBox(app);
    if (box == nullptr || !ValidItem(app, item)) return;
    v.ActiveWindow = static_cast<std::int16_t>(item);
    v.text.bNewTextBox = false;
    const TextRec& rec = Item(app, item);
    // GetWindowInfo compares against this same formula to tell whether the box has moved, so the
    // two must stay alike.
    const int left = getx(app, rec.Box_Left) - ScrollX(app);
    const int top = gety(app, rec.Box_Top) - ScrollY(app);
    const int width = getx(app, rec.Box_Right - rec.Box_Left + 1);
    const int height = gety(app, rec.Box_Bottom - rec.Box_Top);
    const FontHandle font = GetFreeFont(app);
    app.objects.hCurrentFont = font;
    box->setFont(font);
    box->limitText(kFreeTextEditLimit);
    box->setText(std::string(ItemText(app.stores, rec)));
    box->place(platform::Rect{left, top, left + width, top + height});
    v.text.bTextActive = true;
    box->show(true);
    if (focus) box->focus();
}

// Changes only the bottom-right corner of the active box; Enter in a text box uses it after making
// the box a line taller.
void SetTextData1(AppState& app, platform::Point corner) {
    const int item = app.view.ActiveWindow;
    if (!ValidItem(app, item)) return;
    TextRec& rec = Item(app, item);
    rec.Box_Right = ChartX(app, corner.x);
    rec.Box_Bottom = ChartY(app, corner.y);
}

void CutFreeText(AppState& app) {
    ChartStores& st = app.stores;
    const int item = app.view.HilitedWindow;
    if (!ValidItem(app, item)) return;
    TextStoreLock lock(app);
    // Called while the record is still at its index, before the shift overwrites it.
    DelTxtObj(app, item);
    // Closes the gap: deleting box 2 with nWindows at 4 moves 3 to 2 and 4 to 3, resets record 4
    // and leaves nWindows at 3. Boxes after the deleted one change their index, so an index kept
    // elsewhere no longer fits.
    for (int i = item; i < st.nWindows; ++i) Item(app, i) = Item(app, i + 1);
    // Must come before the count is lowered, because nWindows still names the leftover last
    // record.
    ResetText(app, st.nWindows);
    --st.nWindows;
}

}  // namespace korvane
