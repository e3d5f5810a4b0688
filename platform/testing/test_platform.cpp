/*
 * Fills the bundle with pointers to the platform's own members, so the bundle is usable only while
 * its TestPlatform is alive.
 */
#include "platform/testing/test_platform.h"

#include "platform/testing/test_dialogs.h"

namespace korvane::platform::testing {

TestPlatform::TestPlatform() : dialogs(new TestDialogHost) {
    services.settings = &settings;
    services.messageBoxes = &messageBoxes;
    services.dialogs = dialogs;
    services.menu = &menu;
    services.window = &window;
    services.cursors = &cursors;
    services.clipboard = &clipboard;
    services.help = &help;
    services.launcher = &launcher;
    services.clock = &clock;
    services.locale = &locale;
    services.fonts = &fonts;
    services.editBox = &editBox;
}

TestPlatform::~TestPlatform() {
    // Deleting needs the full type, which test_dialogs.h brings in here.
    delete dialogs;
}

}  // namespace korvane::platform::testing
