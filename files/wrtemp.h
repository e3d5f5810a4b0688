#pragma once
// Writing the template file ("KV30B"): the chart's whole format.
#include <string>

#include "files/file_fields.h"
#include "platform/atomic_write.h"
#include "shell/app_state.h"

namespace korvane {

// Writes the current format to `out`. 0 on success, -1 as soon as a write fails. A zoom
// outside 0-200 is written as 0 (fit in window); a colour left unset (below 0) is written as
// 99 and becomes 99 in the setting too.
int wrtemp(AppState& app, FieldWriter& out);

// Saves the format as the template file `path`, replacing it only once the new file is
// complete. 1 on success; 0 after message 29, with the old file as it was. Names and flags
// are the caller's.
int WriteTemplateFile(AppState& app, const std::string& path,
                      const platform::SinkWrapper& wrap = {});

}  // namespace korvane
