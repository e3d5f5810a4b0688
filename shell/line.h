#pragma once
// Whole task lines: the selected lines, removing marked lines and closing the gaps, opening a
// gap for inserted lines, and inserting an empty line. Every change renumbers the task links
// that point at the lines it moves and removes those into removed lines. The operations need
// the line group locked (else program error 03 and nothing changes).
#include <vector>

#include "shell/app_state.h"

namespace korvane {

// The selected lines in the order they were picked: the line list, or the selected line when
// a line is selected and the list is empty (a repaint empties the list, not the selection).
// Lines outside the chart are left out, each line once.
std::vector<int> SelectedLineList(const AppState& app);

// Moves line record `from` (with its slots, texts and look) to the free index `to`; the
// pass fields are left for the next drawing pass. `from` is reset afterwards.
void MoveTask(AppState& app, int to, int from);

// Removes every line whose last_sym holds the deletion mark and closes the gaps: later lines
// move up in order, links into removed lines go, links into moved lines follow them. Then
// Num_Lines is at least one page; when it was more, the selection is cleared and the page goes
// back one when the highest removed line (LastCutLine) lay on an earlier page.
void CompressLines(AppState& app);

// Removes the selected lines without keeping them, and shrinks the line store to the lines
// left. Leaves the line group unlocked.
void DeleteLines(AppState& app);

// Moves lines `at` to Num_Lines down by `count` and resets the lines of the gap; task links
// into the moved lines follow them. The store must hold Num_Lines + count records; Num_Lines
// grows by `count`.
void OpenLineGap(AppState& app, int at, int count);

// Opens an empty line before (flag -1) or after (flag 1) the selected line, which then names
// the new line. The caller has already made room for it: Num_Lines counts the new line and
// the last record is reset.
void InsertLine(AppState& app, int flag);

}  // namespace korvane
