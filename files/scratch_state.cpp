/*
 * Builds a second AppState on the window's services, with those that reach the user or the screen
 * replaced or set to null, and copies the chart into it on request.
 */
#include "files/scratch_state.h"

namespace korvane {

namespace {

platform::Services QuietServices(const platform::Services& from, SilentMessageBoxes& boxes,
                                 platform::MenuModel& menu) {
    platform::Services s = from;
    s.messageBoxes = &boxes;
    s.menu = &menu;
    s.window = nullptr;
    s.cursors = nullptr;
    s.dialogs = nullptr;
    s.editBox = nullptr;
    return s;
}

}  // namespace

// Members are built in declaration order: boxes and menu exist before services takes their
// addresses, and app is built on services last.
ScratchState::ScratchState(const AppState& window)
    : services(QuietServices(window.sys, boxes, menu)), app(services) {
    app.env = window.env;
    app.intl = window.intl;
}

void ScratchState::CopyChartOf(const AppState& window) {
    app.stores = window.stores;
    app.format = window.format;
    app.calendar = window.calendar;
    app.names = window.names;
    app.view = window.view;
    app.files = window.files;
}

}  // namespace korvane
