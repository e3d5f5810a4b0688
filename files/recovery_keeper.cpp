/*
 * Carries out the decisions of NextRecoveryStep for one window. KeepRecoveryCopy takes a look and
 * either writes, through WriteCopyNow, or removes; both paths work on app.recovery, whose stem,
 * lock and schedule have to change together. A stem that is not empty stands for "this window has
 * a copy", so it is set once its lock is held and cleared when the files go.
 */
#include "files/recovery_keeper.h"

#include <filesystem>
#include <system_error>

#include "files/recovery.h"
#include "files/scratch_state.h"
#include "files/wrfile.h"
#include "files/wrtemp.h"
#include "platform/atomic_write.h"
#include "platform/file_lock.h"
#include "platform/file_system.h"
#include "platform/paths.h"
#include "platform/state_dir.h"
#include "shell/okmessag.h"

namespace korvane {

namespace {

constexpr int kStemTries = 64;  // names tried before giving up on the directory

// Wall time goes into names and into keptMs, which start-up compares with the chart's file time.
std::int64_t WallNow(const AppState& app) {
    return app.sys.clock ? app.sys.clock->wallMs() : 0;
}

// Steady time goes into the schedule, where only differences count, so setting the system clock
// cannot shorten or stretch a wait.
std::int64_t SteadyNow(const AppState& app) {
    return app.sys.clock ? app.sys.clock->steadyMs() : 0;
}

// The chart's file; "" while it has none.
std::string ChartPathOf(const AppState& app) {
    return app.files.bNamedFile ? app.files.kvnFileName : std::string();
}

// The lock and the name of a new copy: a token from the clock, the next one while the name
// is taken (by this run's earlier copies or another run of the same process number).
bool ClaimStem(AppState& app) {
    // With process 42 and a clock at 1000, a chart "plan" tries "plan-42-3e8", then "plan-42-3e9".
    // On failure stem and lock stay as they were.
    RecoveryState& r = app.recovery;
    const int pid = platform::CurrentProcessId();
    std::uint64_t token = static_cast<std::uint64_t>(WallNow(app));
    for (int i = 0; i < kStemTries; ++i, ++token) {
        const std::string stem = RecoveryStem(ChartPathOf(app), pid, token);
        // A copy may lie there without a running window, waiting to be offered; taking its name
        // would overwrite it.
        if (platform::ModifiedTimeMs(RecoveryCopyPath(r.dir, stem))) continue;
        // The lock is held before any copy is written, so another window starting up finds this
        // one live and leaves its copy alone.
        std::unique_ptr<platform::HeldFileLock> lock =
            platform::CreateLockedFile(RecoveryLockPath(r.dir, stem));
        if (!lock) continue;
        r.stem = stem;
        r.lock = std::move(lock);
        return true;
    }
    return false;
}

bool CannotKeep(AppState& app, const std::string& reason) {
    RecoveryState& r = app.recovery;
    if (!r.toldCannotKeep) {
        // Set before the box is shown, so that a failure while it is open cannot bring up a second
        // one.
        r.toldCannotKeep = true;
        std::string text = "Korvane cannot keep a recovery copy of the chart in " + r.dir;
        if (!reason.empty()) text += ": " + reason;
        ProblemMessageBox(app, text + ".");
    }
    return false;
}

// The copy written under this window's name; false with why in `reason`.
bool WriteCopyNow(AppState& app, std::string& reason) {
    RecoveryState& r = app.recovery;
    if (!platform::EnsurePrivateDirectory(r.dir, &reason)) return false;
    // Made before the name is touched: when a writer fails, the earlier copy and its lock stay.
    // The reason is then empty and the message ends at the directory.
    const std::optional<RecoveryCopy> copy = MakeRecoveryCopy(app);
    if (!copy) return false;
    // A copy is named after its chart: a chart under another name gets a copy of its own.
    const std::string base = RecoveryBaseName(ChartPathOf(app));
    // The dash closes the base, so "plan" does not match "planning-42-3e8".
    if (!r.stem.empty() && !r.stem.starts_with(base + "-")) {
        RemoveRecoveryFiles(r.dir, r.stem);
        r.stem.clear();
        r.lock.reset();
    }
    if (r.stem.empty() && !ClaimStem(app)) {
        reason = "no name for it could be made";
        return false;
    }
    if (platform::WriteFileAtomically(RecoveryCopyPath(r.dir, r.stem), EncodeRecoveryCopy(*copy),
                                      {}, platform::kPrivateFileMode))
        return true;
    // The stem and lock stay claimed, and the next try writes under the same name.
    reason = platform::AtomicWriteFailureReason();
    return false;
}

}  // namespace

std::string RecoveryCopyPath(const std::string& dir, const std::string& stem) {
    return platform::JoinPath(dir, stem + kRecoveryCopyExtension);
}

std::string RecoveryLockPath(const std::string& dir, const std::string& stem) {
    return platform::JoinPath(dir, stem + kRecoveryLockExtension);
}

bool ChartHasUnsavedChanges(const AppState& app) {
    return app.stores.bNeedSave || app.files.bNeedSaveTemplate;
}

bool RecoveryMayRunNow(const AppState& app) {
    return app.undo.depth == 0 && !app.view.bChildWindow;
}

std::optional<RecoveryCopy> MakeRecoveryCopy(const AppState& app) {
    // The writers get a scratch state to work on, so whatever they change in it does not reach the
    // window.
    ScratchState scratch(app);
    scratch.CopyChartOf(app);
    FieldWriter chart;
    FieldWriter templ;
    if (wrfile(scratch.app, chart) != 0 || wrtemp(scratch.app, templ) != 0) return std::nullopt;
    RecoveryCopy copy;
    copy.chartPath = ChartPathOf(app);
    copy.templateName = app.files.TemplateName;
    copy.namedTemplate = app.files.bNamedTemplate;
    copy.templateChanged = app.files.bNeedSaveTemplate;
    copy.keptMs = WallNow(app);
    copy.chart = chart.bytes();
    copy.templ = templ.bytes();
    return copy;
}

bool WriteRecoveryCopy(AppState& app) {
    RecoveryState& r = app.recovery;
    if (r.dir.empty()) return false;
    std::string reason;
    if (WriteCopyNow(app, reason)) {
        // The mark is the same undo id that KeepRecoveryCopy passes, so the next look finds no
        // change unless the user made one.
        NoteRecoveryWritten(r.schedule, app.undo.currentId, SteadyNow(app));
        return true;
    }
    // Tried again at the next interval, not at every look.
    r.schedule.lastWriteMs = SteadyNow(app);
    return CannotKeep(app, reason);
}

void RemoveRecoveryFiles(const std::string& dir, const std::string& stem) {
    // The error code overload keeps a failed removal from throwing. If the run ends between the
    // two removals, only a lock file is left, which the search for copies passes over.
    std::error_code ec;
    std::filesystem::remove(RecoveryCopyPath(dir, stem), ec);
    std::filesystem::remove(RecoveryLockPath(dir, stem), ec);
}

void RemoveRecoveryCopy(AppState& app) {
    RecoveryState& r = app.recovery;
    if (!r.stem.empty()) RemoveRecoveryFiles(r.dir, r.stem);
    r.stem.clear();
    // Let go only after the copy is gone, so that no other window can take the lock and offer the
    // copy meanwhile.
    r.lock.reset();
    NoteRecoveryRemoved(r.schedule);
}

void KeepRecoveryCopy(AppState& app) {
    RecoveryState& r = app.recovery;
    if (r.dir.empty() || !RecoveryMayRunNow(app)) return;
    const RecoveryStep step =
        NextRecoveryStep(r.schedule, app.undo.currentId, ChartHasUnsavedChanges(app),
                         !r.stem.empty(), SteadyNow(app));
    if (step == RecoveryStep::Write) WriteRecoveryCopy(app);
    if (step == RecoveryStep::Remove) RemoveRecoveryCopy(app);
}

}  // namespace korvane
