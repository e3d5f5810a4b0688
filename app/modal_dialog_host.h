#pragma once
// The dialog host the program's code is given. It runs each dialog through the real host and
// afterwards lets the main window catch up, as the old platform did when it enabled the
// owner window again after a modal dialog (the window background follows a dialog that
// changed the background colour).
#include <functional>
#include <utility>

#include "platform/dialogs.h"

namespace korvane {

class ModalDialogHost : public platform::DialogHost {
  public:
    ModalDialogHost(platform::DialogHost& inner, std::function<void()> afterModal)
        : inner_(inner), afterModal_(std::move(afterModal)) {}

    int runModal(const platform::DialogTemplate& tmpl, platform::DialogProc& proc) override {
        const int result = inner_.runModal(tmpl, proc);
        if (afterModal_) afterModal_();
        return result;
    }

  private:
    platform::DialogHost& inner_;
    std::function<void()> afterModal_;
};

}  // namespace korvane
