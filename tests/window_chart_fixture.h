#pragma once
// A chart as the main window starts one, for the fixtures of the drawing, export and print
// tests: both font catalogues, and a session of seven empty lines in a window of 1000 x 700
// pixels with 8 x 16 character cells.
#include <gtest/gtest.h>

#include "drawing/graffont.h"
#include "drawing/makeobjs.h"
#include "platform/testing/test_platform.h"
#include "shell/app_state.h"
#include "shell/init.h"
#include "shell/lock.h"
#include "shell/memory.h"
#include "shell/records.h"

namespace korvane::window_chart {

// Both catalogues, the screen's first, as the main window does when it is created.
inline void BuildCatalogues(AppState& app) {
    app.device.hdctyp = kOutScreen;
    FontList(app);
    app.device.hdctyp = kOutPrinter;
    FontList(app);
    app.device.hdctyp = kOutScreen;
}

// The start-up settings, seven empty lines (0 to 6), the window's size and character cells,
// both catalogues and the screen's pens.
inline void StartChart(AppState& app, platform::testing::TestPlatform& tp) {
    initvars(app);
    app.view.bNewSession = 0;
    tp.window.client = {1000, 700};
    tp.window.charCell = {8, 16};
    app.view.xChar = 8;
    app.view.yChar = 16;
    EXPECT_EQ(AllocMinMemory(app), 1);
    app.stores.Num_Lines = 6;
    LockTaskData(app);
    for (int line = 0; line <= app.stores.Memory_Lines; ++line) clrentry(app, line);
    UnlockTaskData(app);
    BuildCatalogues(app);
    MakeScreenPens(app);
}

}  // namespace korvane::window_chart
