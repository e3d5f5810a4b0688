#pragma once
// Headless dialog runner (placeholder until the scripted runner lands).
#include "platform/dialogs.h"

namespace korvane::platform::testing {

class TestDialogHost : public DialogHost {
public:
    int runModal(const DialogTemplate&, DialogProc&) override { return -1; }
};

}  // namespace korvane::platform::testing
