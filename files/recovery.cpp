/*
 * Works out, from its arguments alone, when a recovery copy is due, what it is called and what
 * becomes of one found at start-up. NextRecoveryStep only answers: the caller does the file work
 * and reports back through NoteRecoveryWritten or NoteRecoveryRemoved, and the schedule passed
 * between them carries the state.
 */
#include "files/recovery.h"

#include <cstdio>

#include "platform/file_system.h"

namespace korvane {

namespace {

constexpr std::size_t kBaseNameLimit = 40;
constexpr char kUntitledBase[] = "untitled";

bool KeptInName(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
}

}  // namespace

RecoveryStep NextRecoveryStep(RecoverySchedule& s, std::uint64_t mark, bool dirty, bool haveCopy,
                              std::int64_t nowMs) {
    if (!dirty) {
        s.dirty = false;
        s.mark = mark;
        s.kept = true;
        return haveCopy ? RecoveryStep::Remove : RecoveryStep::Nothing;
    }
    // A change: the chart became unsaved, or changed again.
    if (!s.dirty || mark != s.mark) {
        // The first change after a kept state starts this wait and later ones leave it alone. With
        // a change every 2 seconds from time 0 the chart is never idle, yet the copy falls due at
        // 60000.
        if (s.kept) s.oldestUnkeptMs = nowMs;
        s.lastChangeMs = nowMs;
        s.kept = false;
        s.dirty = true;
        s.mark = mark;
    }
    if (s.kept) return RecoveryStep::Nothing;
    // The gap comes before both tests below: after a write at 0, a change at 10000 is idle from
    // 15000 but written at 60000.
    if (s.lastWriteMs && nowMs - *s.lastWriteMs < kRecoveryIntervalMs) return RecoveryStep::Nothing;
    const bool idle = nowMs - s.lastChangeMs >= kRecoveryIdleMs;
    const bool overdue = nowMs - s.oldestUnkeptMs >= kRecoveryIntervalMs;
    return idle || overdue ? RecoveryStep::Write : RecoveryStep::Nothing;
}

void NoteRecoveryWritten(RecoverySchedule& s, std::uint64_t mark, std::int64_t nowMs) {
    // Set here too because a copy may be written without a look before it; otherwise the next look
    // would take the same mark for a change.
    s.dirty = true;
    s.mark = mark;
    s.kept = true;
    s.lastWriteMs = nowMs;
}

void NoteRecoveryRemoved(RecoverySchedule& s) {
    s = RecoverySchedule{};
}

std::string RecoveryBaseName(const std::string& chartPath) {
    std::string name = platform::LastComponent(chartPath);
    // "plan.v2.kv3" gives "plan.v2"; a name whose only dot comes first is kept whole.
    if (const std::size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0)
        name.resize(dot);
    std::string base;
    for (const char c : name) {
        if (base.size() == kBaseNameLimit) break;
        base += KeptInName(c) ? c : '_';
    }
    // Nothing but dots and stand-ins says nothing of the chart; a leading dot would hide it.
    if (base.find_first_not_of("._") == std::string::npos) return kUntitledBase;
    if (base.front() == '.') base.front() = '_';
    return base;
}

std::string RecoveryStem(const std::string& chartPath, int processId, std::uint64_t token) {
    char tail[48];
    std::snprintf(tail, sizeof tail, "-%d-%llx", processId, static_cast<unsigned long long>(token));
    return RecoveryBaseName(chartPath) + tail;
}

RecoveryVerdict JudgeRecoveryCopy(bool lockHeld, bool readable, const std::string& chartPath,
                                  std::int64_t keptMs,
                                  std::optional<std::int64_t> chartModifiedMs) {
    // Tested first because a copy whose lock is held is not read at all, and would otherwise be
    // judged damaged and removed.
    if (lockHeld) return RecoveryVerdict::Live;
    if (!readable) return RecoveryVerdict::Damaged;
    if (chartPath.empty() || !chartModifiedMs) return RecoveryVerdict::Offer;
    // Equal times count as saved after the copy.
    return keptMs > *chartModifiedMs ? RecoveryVerdict::Offer : RecoveryVerdict::Stale;
}

}  // namespace korvane
