#pragma once
// Typing in the chart: one edit box (platform::EditBox) is placed over the cell of a line's
// description or optional text column, or over a free-form text box, and what is typed is
// taken into the stores when the edit ends (PickUpText), which every press, key, command,
// scroll and save does first. The box's own keys are its own but for those of EditProc.
#include <string_view>

#include "platform/edit_box.h"
#include "platform/geometry.h"

namespace korvane {

struct AppState;

// The most characters a column's editor and a free-form text box's editor take.
inline constexpr int kColumnEditLimit = 198;
inline constexpr int kFreeTextEditLimit = 999;

// Connects the edit box to the chart (its keys and refusals) and the typing seams of the
// gestures, the paint handler and the commands (app.input, app.pass.windowHooks).
void ConnectTextEdit(AppState& app);

// Stores the open text box and the open cell, hides the box and gives the chart the focus.
void PickUpText(AppState& app);

// ---- Cells ----
// Opens column `column` (1-3) of the selected line (Select_LineNo) for typing: the open cell
// is stored first; the box takes the line's description font and the cell's place, one line
// high or two when the line's row has room for two and the text has more than one line.
void SetDescripWindow(AppState& app, int column);
// Stores the open cell's text (one line break at its end removed, at most 198 characters),
// hides the box; the main window gets the focus and Previous becomes -1.
void HandlePrevDesc(AppState& app);
// After a paint: opens again the cell that was being typed across the redraw.
void ReopenDescription(AppState& app);

// ---- Free-form text boxes ----
// Stores the open text box (GetWindowInfo) and hides the edit box.
void HandleTextWindow(AppState& app);
// Stores item `item`'s box, laid-out lines and text from the edit box.
void GetWindowInfo(AppState& app, int item);
// Stores `text` as the text of ActiveWindow: "" empties it (the last item then leaves the
// count), a shorter text overwrites the old one, a longer one is appended to CharData. 0, with
// message 45 and the old text kept, when CharData has no room.
int SetText2(AppState& app, std::string_view text);
// A new item at window position (x, y), opened for typing (TextData holds its record).
void MakeNewWindow(AppState& app, int x, int y);
// Opens item `item` for typing; with `focus` the box gets the keyboard focus.
void SetTheWindow(AppState& app, int item, bool focus);
// The right and bottom of ActiveWindow's box from a window position.
void SetTextData1(AppState& app, platform::Point corner);
// Deletes the highlighted item (HilitedWindow): the later ones move down by one.
void CutFreeText(AppState& app);
// Blanks item `item`'s record.
void ResetText(AppState& app, int item);

// ---- Keys ----
// A key of the edit box's own table; false when the key is swallowed.
bool EditProc(AppState& app, platform::EditKey key);

}  // namespace korvane
