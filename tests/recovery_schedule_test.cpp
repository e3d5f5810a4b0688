// When a recovery copy is due, what it is called, and what start-up does with one it finds:
// the decisions alone, fed the time as numbers.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "files/recovery.h"

namespace korvane {
namespace {

// One look at the chart: at `at` ms, with change mark `mark`, unsaved or not; what the
// schedule says. A write that is asked for is taken as done.
struct Look {
    std::int64_t at;
    std::uint64_t mark;
    bool dirty;
    RecoveryStep expected;
};

void RunLooks(const std::vector<Look>& looks, const char* name) {
    RecoverySchedule s;
    bool haveCopy = false;
    for (const Look& l : looks) {
        const RecoveryStep step = NextRecoveryStep(s, l.mark, l.dirty, haveCopy, l.at);
        EXPECT_EQ(static_cast<int>(step), static_cast<int>(l.expected)) << name << " at " << l.at;
        if (step == RecoveryStep::Write) {
            NoteRecoveryWritten(s, l.mark, l.at);
            haveCopy = true;
        }
        if (step == RecoveryStep::Remove) {
            NoteRecoveryRemoved(s);
            haveCopy = false;
        }
    }
}

constexpr auto kNothing = RecoveryStep::Nothing;
constexpr auto kWrite = RecoveryStep::Write;
constexpr auto kRemove = RecoveryStep::Remove;

TEST(RecoverySchedule, ACopyIsWrittenAFewSecondsAfterTheLastChangeAndAtMostOnceAMinute) {
    RunLooks({{0, 1, false, kNothing},  // nothing unsaved: nothing to keep
              {1000, 2, true, kNothing},
              {5999, 2, true, kNothing},
              {6000, 2, true, kWrite},  // five seconds without a change
              {7000, 2, true, kNothing},
              {20000, 3, true, kNothing},  // a change, kept only a minute after the last copy
              {65999, 3, true, kNothing},
              {66000, 3, true, kWrite},
              {200000, 3, true, kNothing}},
             "idle");
    // Changes every two seconds never leave five idle ones: the oldest change not kept
    // forces a copy after a minute.
    std::vector<Look> busy;
    for (int i = 0; i < 30; ++i)
        busy.push_back({i * 2000, static_cast<std::uint64_t>(i + 1), true, kNothing});
    busy.push_back({60000, 31, true, kWrite});
    busy.push_back({62000, 32, true, kNothing});
    RunLooks(busy, "busy");
}

TEST(RecoverySchedule, NothingUnsavedRemovesTheCopyAndBecomingUnsavedIsAChange) {
    RunLooks({{0, 5, true, kNothing},
              {5000, 5, true, kWrite},
              {6000, 5, false, kRemove},  // saved (or undone back to the saved state)
              {7000, 5, false, kNothing},
              // Unsaved again with the same mark (a format change, say): a change, and the
              // removal started the minute afresh.
              {8000, 5, true, kNothing},
              {13000, 5, true, kWrite}},
             "saved");
}

TEST(RecoveryNames, ACopyIsNamedAfterItsChartAndNeverLikeAnotherWindowsOrRunsCopy) {
    const struct {
        std::string chart;
        std::string base;
    } cases[] = {
        {"/home/ann/plans/plan.kv3", "plan"},
        {"", "untitled"},
        {"/home/ann/My Plan (v2).KV3", "My_Plan__v2_"},
        {"/home/ann/a.b.kv3", "a.b"},
        {"/home/ann/...kv3", "untitled"},
        {"/home/ann/.hidden.kv3", "_hidden"},
        {"/x/" + std::string(60, 'k') + ".kv3", std::string(40, 'k')},
        {"/x/P\u00e4iv\u00e4.kv3", "P__iv__"},
        {"/x/\u00e4.kv3", "untitled"},
    };
    for (const auto& c : cases) EXPECT_EQ(RecoveryBaseName(c.chart), c.base) << c.chart;

    EXPECT_EQ(RecoveryStem("/p/plan.kv3", 4321, 0xbeef), "plan-4321-beef");
    // Two windows (two processes), two runs of one process number, two charts: all apart.
    std::set<std::string> stems;
    for (const int pid : {100, 101})
        for (const std::uint64_t token : {1ULL, 2ULL, 0x10ULL})
            for (const char* chart : {"/p/plan.kv3", "/q/plan-1.kv3", ""})
                stems.insert(RecoveryStem(chart, pid, token));
    EXPECT_EQ(stems.size(), 18u);
}

TEST(RecoveryVerdicts, ACopyIsOfferedOnlyWhenItsWindowHasEndedAndItIsNewerThanItsChart) {
    const struct {
        bool lockHeld;
        bool readable;
        std::string chart;
        std::int64_t kept;
        std::optional<std::int64_t> chartModified;
        RecoveryVerdict verdict;
    } cases[] = {
        {true, true, "/p/plan.kv3", 2000, 1000, RecoveryVerdict::Live},
        {true, false, "", 0, std::nullopt, RecoveryVerdict::Live},  // not even read
        {false, false, "", 0, std::nullopt, RecoveryVerdict::Damaged},
        {false, true, "/p/plan.kv3", 2000, 1000, RecoveryVerdict::Offer},
        {false, true, "/p/plan.kv3", 1000, 1000, RecoveryVerdict::Stale},
        {false, true, "/p/plan.kv3", 1000, 2000, RecoveryVerdict::Stale},          // saved after it
        {false, true, "/p/plan.kv3", 1000, std::nullopt, RecoveryVerdict::Offer},  // chart gone
        {false, true, "", 1000, std::nullopt, RecoveryVerdict::Offer},             // untitled
    };
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<int>(
                      JudgeRecoveryCopy(c.lockHeld, c.readable, c.chart, c.kept, c.chartModified)),
                  static_cast<int>(c.verdict))
            << c.lockHeld << c.readable << " " << c.chart << " " << c.kept;
}

}  // namespace
}  // namespace korvane
