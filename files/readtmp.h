#pragma once
// Reading the older template file ("KV30 ") into the format settings.
#include "files/file_fields.h"
#include "shell/app_state.h"

namespace korvane {

// Reads a "KV30 " template whose five-byte tag has been taken already. The layout is that of
// the current template without the underline words and the free-form text style, with the
// chart default text's style second, and ending after the month and weekday names: the
// calendar and display switches after GenStartMon, the task-link tools, the chart size (it
// follows from the paper) and the last two flags keep their values.
// 0 when read (to its end, or to where an older, shorter file ends); -1 when the file is
// damaged. The settings read before a failure stay changed.
int RdTmp(AppState& app, FieldReader& in);

}  // namespace korvane
