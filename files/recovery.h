#pragma once
// Recovery copies of a chart with unsaved changes: the decisions, free of any file or clock.
// When a copy is due (a few seconds after the last change, at most once a minute), what a
// window's copy is called (after its chart, never the same for two windows or two runs), and
// what start-up does with a copy it finds (offer it, remove it, or leave it to the window
// that still runs). The work on files is in files/recovery_keeper and files/recovery_offer.
#include <cstdint>
#include <optional>
#include <string>

namespace korvane {

// A copy is written once the chart has had no change for this long...
inline constexpr std::int64_t kRecoveryIdleMs = 5000;
// ... or once its oldest change not yet kept is this old, while changes keep coming; and
// never sooner than this after the copy before.
inline constexpr std::int64_t kRecoveryIntervalMs = 60000;

// The file of a copy, and the lock file its window holds while it runs.
inline constexpr char kRecoveryCopyExtension[] = ".kvr";
inline constexpr char kRecoveryLockExtension[] = ".lock";

// What the keeping of one window's copy has seen so far. Times are of the steady clock.
struct RecoverySchedule {
    bool dirty = false;      // the chart had unsaved changes at the last look
    std::uint64_t mark = 0;  // the chart's change mark at the last look
    std::int64_t lastChangeMs = 0;
    std::int64_t oldestUnkeptMs = 0;  // the first change the copy does not hold yet
    bool kept = true;                 // the copy holds every change seen
    std::optional<std::int64_t> lastWriteMs;
};

enum class RecoveryStep { Nothing, Write, Remove };

// Looks at the chart (its change mark, whether it has unsaved changes, whether this window
// has a copy on disk) at `nowMs` and says what to do: write the copy when it is due, remove
// it when the chart has nothing unsaved any more. A change is a new mark, or the chart
// becoming unsaved.
RecoveryStep NextRecoveryStep(RecoverySchedule& schedule, std::uint64_t mark, bool dirty,
                              bool haveCopy, std::int64_t nowMs);

// The copy was written at `nowMs` and holds the chart with unsaved changes as of `mark`.
void NoteRecoveryWritten(RecoverySchedule& schedule, std::uint64_t mark, std::int64_t nowMs);

// The copy is gone: the schedule starts afresh.
void NoteRecoveryRemoved(RecoverySchedule& schedule);

// The part of a copy's name that comes from its chart: the chart's file name without its
// extension, only letters, digits, '-', '_' and '.' (others become '_'), at most 40
// characters, not starting with a dot; "untitled" for an untitled chart or a name that
// leaves nothing.
std::string RecoveryBaseName(const std::string& chartPath);

// The name of a window's copy without extension: "<base>-<process>-<token>" with the token in
// hexadecimal. A process takes a token that no file of the directory has yet.
std::string RecoveryStem(const std::string& chartPath, int processId, std::uint64_t token);

// What start-up does with a copy it found.
enum class RecoveryVerdict {
    Live,     // its window still runs: left alone
    Damaged,  // it cannot be read: removed, and the user told
    Stale,    // its chart was saved after it: removed without a word
    Offer,    // the user is asked whether to restore it
};

// `lockHeld`: its window's lock is held; `readable`: the copy could be read; `chartPath`:
// the chart it is a copy of ("" untitled); `keptMs`: when it was written (wall clock);
// `chartModifiedMs`: when the chart was last written, nullopt when it is gone.
RecoveryVerdict JudgeRecoveryCopy(bool lockHeld, bool readable, const std::string& chartPath,
                                  std::int64_t keptMs, std::optional<std::int64_t> chartModifiedMs);

}  // namespace korvane
