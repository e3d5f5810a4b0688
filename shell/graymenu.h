#pragma once
// The menu state: which items are enabled or grey, the texts that follow the selection, and
// the check marks of the toggles and the symbol size.

namespace korvane {

struct AppState;

// Brings the menu up to date with the selection, the cut buffer, the page and the toggles.
// Called after every change of the selection, after each paint and after Open Chart.
void GrayMenuItems(AppState& app);

}  // namespace korvane
