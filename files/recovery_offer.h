#pragma once
// At start-up: the recovery copies that windows left behind when they ended without saving
// (a crash, a power cut, the program killed). A copy whose window still runs is left alone;
// one older than its chart is removed without a word; a damaged one is removed and the user
// told; for each other one, newest first, the user is asked whether to restore it: Yes opens
// it as a changed chart under its old name, No deletes it. After one is restored the rest
// wait for a later start.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/recovery.h"
#include "files/recovery_record.h"
#include "platform/file_lock.h"
#include "platform/system_services.h"
#include "shell/app_state.h"

namespace korvane {

// A copy found in the recovery directory, with its lock taken (so that no other window
// starting at the same time asks about it too), unless its window still runs.
struct FoundRecoveryCopy {
    std::string stem;
    std::optional<RecoveryCopy> copy;  // nullopt: it cannot be read
    RecoveryVerdict verdict = RecoveryVerdict::Live;
    std::unique_ptr<platform::HeldFileLock> lock;
};

// Every copy in `dir` but `ownStem`, judged; the ones to offer newest first, after the others.
std::vector<FoundRecoveryCopy> FindRecoveryCopies(const std::string& dir,
                                                  const std::string& ownStem);

// The question about a copy: the chart's name and when the copy was kept.
std::string RecoveryQuestion(const RecoveryCopy& copy, const platform::CivilDateTime& kept);

// Puts the copy in place of the window's chart: its chart and format, under its old names,
// with its unsaved-changes flags set. False, with the window's chart as it was, when the copy
// cannot be read.
bool RestoreRecoveryCopy(AppState& app, const RecoveryCopy& copy);

// The start-up's look at the recovery directory, as above. Does nothing without one.
void OfferRecoveryCopies(AppState& app);

}  // namespace korvane
