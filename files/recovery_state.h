#pragma once
// What one window keeps about its recovery copy.
#include <memory>
#include <string>

#include "files/recovery.h"
#include "platform/file_lock.h"

namespace korvane {

struct RecoveryState {
    std::string dir;   // where the copies are kept; "" keeps none
    std::string stem;  // this window's copy without extension; "" while it has none
    std::unique_ptr<platform::HeldFileLock> lock;  // held while the copy exists
    RecoverySchedule schedule;
    bool toldCannotKeep = false;  // the user was told once that no copy can be kept
};

}  // namespace korvane
