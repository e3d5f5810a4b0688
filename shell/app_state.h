#pragma once
// Everything the running program holds: the chart document, its format, its calendar and
// names, the user's international settings, the view and interaction state, and the
// platform services it talks through. One AppState per main window; no globals.
#include "drawing/drawing_objects.h"
#include "drawing/output_device.h"
#include "drawing/pass_state.h"
#include "files/print_state.h"
#include "files/recovery_state.h"
#include "platform/services.h"
#include "shell/chart_format.h"
#include "shell/chart_stores.h"
#include "shell/input_hooks.h"
#include "shell/program_env.h"
#include "shell/undo_history.h"
#include "shell/view_state.h"
#include "timescale/date_types.h"
#include "timescale/intl_types.h"
#include "timescale/page_geometry.h"

namespace korvane {

struct AppState {
    explicit AppState(platform::Services& services) : sys(services) {}
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    platform::Services& sys;
    ChartStores stores;
    ChartFormat format;
    Calendar calendar;
    NameTables names;
    IntlSettings intl;
    PageGeometry geometry;
    OutputDevice device;
    DrawingObjects objects;
    ViewState view;
    ProgramEnv env;
    FileState files;
    PassState pass;          // drawing pass and repaint requests
    PrintState print;        // the chosen printer; the print job while one runs
    InputHooks input;        // the editing work that mouse gestures and keys start
    UndoHistory undo;        // the chart as it was before the user's last actions
    RecoveryState recovery;  // the copy kept of the chart's unsaved changes
};

}  // namespace korvane
