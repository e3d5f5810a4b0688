#pragma once
// Reading the current template file ("KV30B") into the format settings.
#include "files/file_fields.h"
#include "shell/app_state.h"

namespace korvane {

// Reads a template whose five-byte tag has been taken already. 0 when it was read: to its
// end, or to the point where an older, shorter file ends (from the grid settings on, the end
// of the file or a value that marks it ends the read, and the settings not read keep their
// values). -1 when the file is damaged: a value outside its range or the file ending before
// the grid settings. The settings read before a failure stay changed.
// Also checks the View menu's zoom item for the zoom read and the "Page &Numbers" item.
int RdTmpV30B(AppState& app, FieldReader& in);

// Checks the View menu's item of the zoom (100, 75, 50, 0, 200 or 400 percent) and unchecks
// the others.
void CheckZoomMenuItem(AppState& app, int zoom);

}  // namespace korvane
