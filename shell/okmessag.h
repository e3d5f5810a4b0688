#pragma once
// The message boxes through which the program talks to the user: numbered messages of the
// message table, a formatted notice, a literal problem text, internal errors and the notice
// that a dialog could not be shown. Each returns the box's answer (IDOK), or 0 when nothing
// was shown.
#include <string_view>

#include "shell/app_state.h"

namespace korvane {

// Kinds of ShowMessage: 1 is a plain box, any other kind carries the stop icon.
inline constexpr int kPlainMessage = 1;
inline constexpr int kStopMessage = 0;

// Shows message `id` of the table; nothing for a number outside 0-100.
int ShowMessage(AppState& app, int id, int kind);

// Shows `format` with `value` put in place of its one integer conversion (%d, %i, %u or %x,
// with optional flags and width). "%%" is a percent sign; every other '%' and any further
// conversion is shown as written, so a format can never read more than the one value.
int OkMessageBox(AppState& app, const char* format, int value);

// The text OkMessageBox shows.
std::string FormatOneValue(std::string_view format, int value);

// Shows a literal text with the stop icon.
int ProblemMessageBox(AppState& app, std::string_view text);

// Shows an internal error ("Error #GR-03") under its caption (as a rule "Program Error").
int KvnErrorMsg(AppState& app, std::string_view text, std::string_view caption);

// Tells that a dialog failed to appear.
int MemoryErrMsg(AppState& app);

}  // namespace korvane
