#pragma once
// Writing the chart file ("KV30C"): the chart's template name, its free-text items, its
// dates and titles, and every line up to the last used one with its symbols.
#include <string>

#include "files/file_fields.h"
#include "platform/atomic_write.h"
#include "shell/app_state.h"

namespace korvane {

// Writes the whole chart to `out`. 0 on success, -1 as soon as a write fails. Num_Lines is
// left at the last line written; the caller brings it back with PackLines(app, 1).
int wrfile(AppState& app, FieldWriter& out);

// The free-text items (their records and texts) and, at the end of the file, their line
// lists. A text of more than 999 characters is cut to 999, in the item as well.
int WriteTextData(AppState& app, FieldWriter& out);
int WriteTextDataPart2(const AppState& app, FieldWriter& out);

// Saves the chart as the file `path`, replacing it only once the new file is complete. 1 on
// success; 0 after message 29 ("File Problem.  Possibly insufficient disk space"), with the
// old file as it was. Either way the line count is brought back to whole pages afterwards.
// The unsaved-changes flag is the caller's: it stays as it was.
int WriteChartFile(AppState& app, const std::string& path, const platform::SinkWrapper& wrap = {});

}  // namespace korvane
