#pragma once
// Start-up values of the chart's settings. initvars puts every setting that has a start-up
// value back to it (at start-up, and for a new chart that does not keep the current format);
// initvars2 is the reduced form for a new chart that keeps the format.
#include "shell/app_state.h"

namespace korvane {

void initvars(AppState& app);
void initvars2(AppState& app);

// Clears the gesture modes of the main window.
void initBoolvars(AppState& app);

// The fixed 14-colour palette.
void initcolors(ChartFormat& format);

// The toolbox's symbol, connector and task-link styles.
void inittools(ChartFormat& format);

}  // namespace korvane
