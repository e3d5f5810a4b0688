#pragma once
// Joining two existing symbols by clicks: after a connector or task-link tool has been
// chosen with a symbol selected (kept in savelin, savekvn), the next click on a symbol makes
// the connector or the task link from the kept symbol to the clicked one.
#include "shell/app_state.h"

namespace korvane {

// A connection waits for its second symbol.
bool Connecting(const AppState& app);

// The click on the second symbol (the selection): a connector to a later symbol of the same
// line not on an earlier day, or a task link to a symbol of a later line; anything else shows
// "Connection Not Possible. ". Connecting ends and nothing is selected afterwards.
void FinishConnection(AppState& app);

}  // namespace korvane
