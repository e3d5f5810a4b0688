#pragma once
// The program's main window as the GUI tests of the chart start it: in-memory settings, no
// home directory, 1280 x 1000, shown and waited for until the toolbox has come (the window's
// start-up is then complete), with scripted message boxes; and the pixel test of its picture.
#include <QImage>
#include <memory>

#include "event_loop.h"
#include "main_window.h"
#include "platform/testing/test_services.h"
#include "toolbox_window.h"

namespace korvane::gui_testing {

// A pixel of the picture is dark (drawn in black or nearly).
inline bool IsDark(const QImage& image, int x, int y) {
    return image.pixelColor(x, y).lightness() < 100;
}

// The main window started with `settings`, no home directory, 1280 x 1000, shown; `started`
// says whether its start-up completed (the toolbox came).
inline std::unique_ptr<KorvaneMainWindow> StartMainWindow(platform::SettingsFile& settings,
                                                          bool& started) {
    MainWindowSetup setup;
    setup.settings = &settings;
    setup.home = "/nonexistent-home";
    auto window = std::make_unique<KorvaneMainWindow>(setup);
    window->resize(1280, 1000);
    window->show();
    started = WaitFor([&] { return window->toolbox()->isVisible(); });
    Settle();
    return window;
}

struct ShownWindow {
    ShownWindow() {
        window = StartMainWindow(settings, started);
        window->services().messageBoxes = &boxes;
    }

    platform::testing::MemorySettings settings;
    platform::testing::TestMessageBoxes boxes;
    std::unique_ptr<KorvaneMainWindow> window;
    bool started = false;
};

}  // namespace korvane::gui_testing
