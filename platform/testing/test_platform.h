#pragma once
// Every test backend in one place, wired into a Services bundle.
#include "platform/menus.h"
#include "platform/testing/test_edit_box.h"
#include "platform/testing/test_fonts.h"
#include "platform/testing/test_services.h"

namespace korvane::platform::testing {

class TestDialogHost;  // headless dialog runner (test_dialogs.h)

struct TestPlatform {
    TestPlatform();
    TestPlatform(const TestPlatform&) = delete;
    TestPlatform& operator=(const TestPlatform&) = delete;
    ~TestPlatform();

    MemorySettings settings;
    TestMessageBoxes messageBoxes;
    TestMainWindow window;
    TestCursors cursors;
    TestClipboard clipboard;
    TestHelpViewer help;
    TestLauncher launcher;
    TestClock clock;
    TestLocale locale;
    TestFonts fonts;
    TestEditBox editBox;
    MenuModel menu{MenuTemplate{}};
    TestDialogHost* dialogs = nullptr;  // owned
    Services services;
};

}  // namespace korvane::platform::testing
