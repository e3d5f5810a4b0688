// Recovery copies on disk: the file and how its reader takes damage, the lock that tells a
// running window from one that ended, the private directory, the window's copy kept and
// removed, and what start-up does with the copies it finds.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>

#include "filecmd_fixture.h"
#include "files/files.h"
#include "files/readfil.h"
#include "files/recovery.h"
#include "files/recovery_keeper.h"
#include "files/recovery_offer.h"
#include "files/recovery_record.h"
#include "files/wrfile.h"
#include "platform/file_lock.h"
#include "platform/state_dir.h"
#include "shell/packline.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using filecmd_test::Exists;
using filecmd_test::FileCommandsTest;
using filecmd_test::ReadText;
using filecmd_test::WriteText;

unsigned ModeOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

RecoveryCopy SampleCopy() {
    RecoveryCopy c;
    c.chartPath = "/home/ann/plan.kv3";
    c.templateName = "/home/ann/Korvane/DEFAULT.KTP";
    c.namedTemplate = true;
    c.templateChanged = true;
    c.keptMs = 1798243200123;
    c.chart = Bytes(std::string("KV30C chart bytes\n\0 and more", 28));
    c.templ = Bytes("KV30B template");
    return c;
}

TEST(RecoveryFile, ReadsBackWhatWasWrittenAndRefusesEveryDamage) {
    const std::vector<std::uint8_t> good = EncodeRecoveryCopy(SampleCopy());
    const std::optional<RecoveryCopy> back = DecodeRecoveryCopy(good);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->chartPath, "/home/ann/plan.kv3");
    EXPECT_EQ(back->templateName, "/home/ann/Korvane/DEFAULT.KTP");
    EXPECT_TRUE(back->namedTemplate && back->templateChanged);
    EXPECT_EQ(back->keptMs, 1798243200123);
    EXPECT_EQ(back->chart, SampleCopy().chart);
    EXPECT_EQ(back->templ, SampleCopy().templ);

    RecoveryCopy untitled = SampleCopy();
    untitled.chartPath.clear();
    ASSERT_TRUE(DecodeRecoveryCopy(EncodeRecoveryCopy(untitled)));
    EXPECT_EQ(DecodeRecoveryCopy(EncodeRecoveryCopy(untitled))->chartPath, "");

    // Every shorter file, and the whole with a byte more.
    for (std::size_t n = 0; n < good.size(); ++n)
        EXPECT_FALSE(DecodeRecoveryCopy(std::span(good.data(), n))) << n;
    std::vector<std::uint8_t> longer = good;
    longer.push_back('x');
    EXPECT_FALSE(DecodeRecoveryCopy(longer));
    // A changed byte anywhere in the chart or the template.
    for (std::size_t at = good.size() - 20; at < good.size(); ++at) {
        std::vector<std::uint8_t> changed = good;
        changed[at] ^= 0x20;
        EXPECT_FALSE(DecodeRecoveryCopy(changed)) << at;
    }
    // Headers that are not the program's.
    const std::string text(good.begin(), good.end());
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = text;
        t.replace(t.find(from), from.size(), to);
        return Bytes(t);
    };
    for (const auto& bad : {
             replaced("KORVANE RECOVERY 1", "KORVANE RECOVERY 2"),
             replaced("chart /home/ann/plan.kv3", "chart plan.kv3"),     // not absolute
             replaced("chart /home/ann/plan.kv3", "chart /etc/passwd"),  // no chart
             replaced("named-template 1", "named-template 2"),
             replaced("kept 1798243200123", "kept -5"),
             replaced("kept 1798243200123", "kept 99999999999999999999"),
             replaced("chart-bytes 28", "chart-bytes 999999999999"),
             replaced("template-changed 1\n", ""),  // a line missing
             replaced("named-template 1\ntemplate-changed 1",
                      "template-changed 1\nnamed-template 1"),  // out of order
         })
        EXPECT_FALSE(DecodeRecoveryCopy(bad));

    // A name the reader would refuse is not written: the copy comes back untitled.
    RecoveryCopy odd = SampleCopy();
    odd.chartPath = "/home/ann/plan\n.kv3";
    ASSERT_TRUE(DecodeRecoveryCopy(EncodeRecoveryCopy(odd)));
    EXPECT_EQ(DecodeRecoveryCopy(EncodeRecoveryCopy(odd))->chartPath, "");
}

TEST(RecoveryLocks, ALockFileIsHeldUntilItsHolderLetsGo) {
    test_support::ScratchDir dir("korvane-recovery-lock");
    const std::string path = dir.File("plan-1-1.lock");
    std::unique_ptr<platform::HeldFileLock> held = platform::CreateLockedFile(path);
    ASSERT_TRUE(held);
    EXPECT_TRUE(Exists(path));
    EXPECT_EQ(ModeOf(path), 0600u);
    EXPECT_FALSE(platform::CreateLockedFile(path));  // the name is taken
    EXPECT_FALSE(platform::TakeFileLock(path));      // and held, even within this process
    held.reset();                                    // the holder ends
    std::unique_ptr<platform::HeldFileLock> taken = platform::TakeFileLock(path);
    EXPECT_TRUE(taken);
    EXPECT_FALSE(platform::TakeFileLock(path));
    // A missing lock file is made, locked; a directory is no lock.
    EXPECT_TRUE(platform::TakeFileLock(dir.File("other.lock")));
    fs::create_directory(dir.File("dir.lock"));
    EXPECT_FALSE(platform::TakeFileLock(dir.File("dir.lock")));
    // Nothing of the making is left beside the lock files.
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"dir.lock", "other.lock", "plan-1-1.lock"}));
}

TEST(RecoveryDirectory, TheStateDirectoryComesFromAnAbsoluteXdgStateHomeElseHome) {
    const struct {
        std::string xdg;
        std::string home;
        std::string dir;
    } cases[] = {
        {"/x/state", "/home/ann", "/x/state/korvane/recovery"},
        {"", "/home/ann", "/home/ann/.local/state/korvane/recovery"},
        {"relative/state", "/home/ann", "/home/ann/.local/state/korvane/recovery"},
        {"", "", ""},
        {"/x/state", "", "/x/state/korvane/recovery"},
    };
    for (const auto& c : cases) {
        const platform::EnvironmentLookup env = [&](const std::string& name) {
            return name == "XDG_STATE_HOME" ? c.xdg : name == "HOME" ? c.home : std::string();
        };
        EXPECT_EQ(platform::RecoveryDirectory(env), c.dir) << c.xdg << " " << c.home;
    }

    test_support::ScratchDir dir("korvane-recovery-dir");
    const std::string deep = dir.File("state/korvane/recovery");
    ASSERT_TRUE(platform::EnsurePrivateDirectory(deep));
    EXPECT_EQ(ModeOf(dir.File("state")), 0700u);
    EXPECT_EQ(ModeOf(deep), 0700u);
    ::chmod(deep.c_str(), 0755);
    ASSERT_TRUE(platform::EnsurePrivateDirectory(deep));
    EXPECT_EQ(ModeOf(deep), 0700u);
    // A link or a file in its place is refused, with the system's reason.
    fs::create_directory_symlink(deep, dir.File("link"));
    std::string reason;
    EXPECT_FALSE(platform::EnsurePrivateDirectory(dir.File("link"), &reason));
    EXPECT_FALSE(reason.empty());
    WriteText(dir.File("file"), "x");
    EXPECT_FALSE(platform::EnsurePrivateDirectory(dir.File("file")));
}

// A window's state with a recovery directory of its own in the scratch directory.
class RecoveryTest : public FileCommandsTest {
  protected:
    RecoveryTest() {
        recoveryDir = dir.File("state/korvane/recovery");
        app.recovery.dir = recoveryDir;
        chartPath = dir.File("plan.kv3");
    }

    // The copies in the recovery directory, by their file names.
    std::vector<std::string> CopyNames() const {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(recoveryDir, ec))
            if (e.path().extension() == kRecoveryCopyExtension)
                names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::optional<RecoveryCopy> ReadCopy(const std::string& name) const {
        const std::string text = ReadText(recoveryDir + "/" + name);
        return DecodeRecoveryCopy(Bytes(text));
    }

    // A window that had `description` on its first line unsaved when it ended without a
    // word: its copy stays, its lock is let go.
    void LeaveCrashedCopy(const std::string& description, const std::string& chart,
                          std::int64_t keptMs) {
        platform::testing::TestPlatform other;
        other.clock.wall = keptMs;
        AppState crashed(other.services);
        initvars(crashed);
        crashed.env.KorvaPath = dir.path();
        AllocCharMemory(crashed);
        EmptyChart(crashed);
        Describe(crashed, 0, description);
        crashed.files.kvnFileName = chart;
        crashed.files.bNamedFile = !chart.empty();
        crashed.stores.bNeedSave = true;
        crashed.recovery.dir = recoveryDir;
        ASSERT_TRUE(WriteRecoveryCopy(crashed));
        crashed.recovery.lock.reset();  // the process is gone
    }

    void Look(std::int64_t atMs) {
        tp.clock.steady = atMs;
        KeepRecoveryCopy(app);
    }

    std::string recoveryDir;
    std::string chartPath;
};

TEST_F(RecoveryTest, AnUnsavedChartIsCopiedAfterAFewIdleSecondsAndTheCopyGoesWithTheSave) {
    WriteChartWithLines(chartPath, {"Saved"});
    app.files.kvnFileName = chartPath;
    app.files.bNamedFile = true;
    Look(0);
    EXPECT_FALSE(Exists(recoveryDir));  // nothing unsaved: not even the directory

    Describe(app, 0, "Unsaved work");
    app.stores.bNeedSave = true;
    Look(1000);
    Look(5999);
    EXPECT_TRUE(CopyNames().empty());
    const ChartStores storesBefore = app.stores;
    const ChartFormat formatBefore = app.format;
    Look(6000);
    // Copying changed nothing of the window's chart.
    EXPECT_TRUE(app.stores == storesBefore);
    EXPECT_TRUE(app.format == formatBefore);
    const std::vector<std::string> names = CopyNames();
    ASSERT_EQ(names.size(), 1u);
    const std::string stem = names[0].substr(0, names[0].size() - 4);
    EXPECT_EQ(stem, RecoveryStem(chartPath, platform::CurrentProcessId(),
                                 static_cast<std::uint64_t>(tp.clock.wall)));
    EXPECT_EQ(ModeOf(recoveryDir), 0700u);
    EXPECT_EQ(ModeOf(recoveryDir + "/" + names[0]), 0600u);
    // The window holds the copy's lock: no one else takes it for a crashed one.
    EXPECT_FALSE(platform::TakeFileLock(RecoveryLockPath(recoveryDir, stem)));

    // The copy is the chart as the chart writer writes it, and the names that go with it.
    const std::optional<RecoveryCopy> copy = ReadCopy(names[0]);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->chartPath, chartPath);
    EXPECT_EQ(copy->templateName, app.files.TemplateName);
    EXPECT_EQ(copy->keptMs, tp.clock.wall);
    FieldWriter expected;
    wrfile(app, expected);
    PackLines(app, 1);
    EXPECT_EQ(copy->chart, expected.bytes());

    // Saved: the copy and its lock go.
    ASSERT_EQ(SaveKvnFile(app), 1);
    Look(7000);
    EXPECT_TRUE(CopyNames().empty());
    EXPECT_FALSE(Exists(RecoveryLockPath(recoveryDir, stem)));
}

TEST_F(RecoveryTest, ACopyThatCannotBeWrittenIsToldOnceAndTriedAgainAMinuteLater) {
    // A file where the recovery directory should be.
    fs::create_directories(dir.File("state/korvane"));
    WriteText(recoveryDir, "in the way");
    app.stores.bNeedSave = true;
    Look(0);
    Look(5000);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "Korvane cannot keep a recovery copy of the chart in " + recoveryDir +
                                 ": Not a directory.");
    Describe(app, 0, "More work");
    ++app.undo.currentId;  // another change
    Look(20000);
    Look(64999);
    EXPECT_EQ(Messages().size(), 1u);  // not again, and not tried before the minute is up

    fs::remove(recoveryDir);
    Look(64999);
    EXPECT_TRUE(CopyNames().empty());
    Look(65000);
    EXPECT_EQ(CopyNames().size(), 1u);
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(RecoveryTest, TwoWindowsOfOneChartKeepTwoCopiesAndARenamedChartGetsANewOne) {
    platform::testing::TestPlatform second;
    AppState other(second.services);
    initvars(other);
    AllocCharMemory(other);
    EmptyChart(other);
    for (AppState* a : {&app, &other}) {
        a->files.kvnFileName = chartPath;
        a->files.bNamedFile = true;
        a->stores.bNeedSave = true;
        a->recovery.dir = recoveryDir;
        ASSERT_TRUE(WriteRecoveryCopy(*a));  // the same clock, the same process
    }
    EXPECT_EQ(CopyNames().size(), 2u);
    EXPECT_NE(app.recovery.stem, other.recovery.stem);

    app.files.kvnFileName = dir.File("renamed.kv3");
    ASSERT_TRUE(WriteRecoveryCopy(app));
    EXPECT_TRUE(app.recovery.stem.starts_with("renamed-"));
    EXPECT_EQ(CopyNames().size(), 2u);  // the old name's copy went
    RemoveRecoveryCopy(app);
    RemoveRecoveryCopy(other);
    EXPECT_TRUE(CopyNames().empty());
}

TEST_F(RecoveryTest, ACopyLeftByAnEndedWindowIsRestoredOnYesAsAChangedChartUnderItsName) {
    WriteChartWithLines(chartPath, {"Saved long ago"});
    LeaveCrashedCopy("Work from before the crash", chartPath, tp.clock.wall);
    ASSERT_EQ(CopyNames().size(), 1u);
    const std::string old = CopyNames()[0];

    tp.messageBoxes.queueAnswer(platform::IDYES);
    OfferRecoveryCopies(app);
    ASSERT_EQ(tp.messageBoxes.shown.size(), 1u);
    const platform::MessageBoxRequest& asked = tp.messageBoxes.shown[0];
    EXPECT_EQ(asked.buttons, platform::MbButtons::YesNo);
    EXPECT_NE(asked.text.find(chartPath), std::string::npos) << asked.text;
    EXPECT_NE(asked.text.find("2026-12-26 00:00"), std::string::npos) << asked.text;

    EXPECT_EQ(Description(app, 0), "Work from before the crash");
    EXPECT_TRUE(app.stores.bNeedSave);
    EXPECT_EQ(app.files.kvnFileName, chartPath);
    EXPECT_TRUE(app.files.bNamedFile);
    EXPECT_EQ(tp.window.titleText, WindowTitle(app.files));
    // The window keeps its own copy now; the old one is gone.
    const std::vector<std::string> names = CopyNames();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_NE(names[0], old);
    EXPECT_EQ(names[0], app.recovery.stem + kRecoveryCopyExtension);
    // The chart file itself is as it was until the user saves.
    platform::testing::TestPlatform readerPlatform;
    AppState reader(readerPlatform.services);
    ASSERT_EQ(ReadChartFile(reader, chartPath, false), 1);
    EXPECT_EQ(Description(reader, 0), "Saved long ago");
}

TEST_F(RecoveryTest, StartUpAsksOnlyAboutCopiesOfEndedWindowsNewerThanTheirCharts) {
    WriteChartWithLines(chartPath, {"Saved"});
    const std::int64_t chartTime = *platform::ModifiedTimeMs(chartPath);
    // Older than its chart: removed without a word.
    LeaveCrashedCopy("Old", chartPath, chartTime - 60000);
    OfferRecoveryCopies(app);
    EXPECT_TRUE(tp.messageBoxes.shown.empty());
    EXPECT_TRUE(CopyNames().empty());

    // A running window's copy is left alone.
    platform::testing::TestPlatform runningPlatform;
    AppState running(runningPlatform.services);
    initvars(running);
    AllocCharMemory(running);
    EmptyChart(running);
    running.stores.bNeedSave = true;
    running.recovery.dir = recoveryDir;
    ASSERT_TRUE(WriteRecoveryCopy(running));
    OfferRecoveryCopies(app);
    EXPECT_TRUE(tp.messageBoxes.shown.empty());
    EXPECT_EQ(CopyNames().size(), 1u);

    // No deletes the copy and leaves the window's chart alone; a chart that is gone and an
    // untitled one are asked about too, newest first.
    LeaveCrashedCopy("Gone chart", dir.File("gone.kv3"), chartTime + 1000);
    LeaveCrashedCopy("Untitled", "", chartTime + 2000);
    Describe(app, 0, "Mine");
    tp.messageBoxes.queueAnswer(platform::IDNO);
    tp.messageBoxes.queueAnswer(platform::IDNO);
    OfferRecoveryCopies(app);
    ASSERT_EQ(tp.messageBoxes.shown.size(), 2u);
    EXPECT_NE(tp.messageBoxes.shown[0].text.find("an untitled chart"), std::string::npos);
    EXPECT_NE(tp.messageBoxes.shown[1].text.find(dir.File("gone.kv3")), std::string::npos);
    EXPECT_EQ(Description(app, 0), "Mine");
    EXPECT_EQ(CopyNames(), std::vector<std::string>{running.recovery.stem + ".kvr"});
}

TEST_F(RecoveryTest, DamagedCopiesAreRemovedWithAClearMessageAndNeverChangeTheChart) {
    Describe(app, 0, "Mine");
    ASSERT_TRUE(platform::EnsurePrivateDirectory(recoveryDir));
    // Not a recovery file at all.
    WriteText(recoveryDir + "/junk-1-1.kvr", "KV30C not a recovery file");
    // A whole recovery file whose chart no reader takes.
    RecoveryCopy broken = SampleCopy();
    broken.chartPath = chartPath;
    broken.chart = Bytes("KV30C" + std::string(40, '9'));
    const std::vector<std::uint8_t> bytes = EncodeRecoveryCopy(broken);
    WriteText(recoveryDir + "/plan-2-2.kvr", std::string(bytes.begin(), bytes.end()));
    // A link is no copy, and the atomic writer's half-written files are not looked at.
    fs::create_symlink("/etc/passwd", recoveryDir + "/link-3-3.kvr");
    WriteText(recoveryDir + "/.plan-4-4.kvr.123.tmp", "half");

    tp.messageBoxes.queueAnswer(platform::IDOK);
    tp.messageBoxes.queueAnswer(platform::IDYES);
    OfferRecoveryCopies(app);
    std::vector<std::string> texts = Messages();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "A recovery copy that cannot be read (" + recoveryDir +
                            "/junk-1-1.kvr) was found and has been removed.");
    EXPECT_NE(texts[1].find(chartPath), std::string::npos);  // asked
    EXPECT_EQ(texts[2],
              "The recovery copy of " + chartPath + " cannot be read and has been removed.");
    EXPECT_EQ(Description(app, 0), "Mine");
    EXPECT_FALSE(app.stores.bNeedSave);
    EXPECT_TRUE(CopyNames() == std::vector<std::string>{"link-3-3.kvr"});
}

TEST_F(RecoveryTest, AChangedFormatIsKeptAndRestoredWithItsFlag) {
    app.files.kvnFileName = chartPath;
    app.files.bNamedFile = true;
    app.format.Titl1_Size = 31;
    app.files.bNeedSaveTemplate = true;
    app.files.TemplateName = dir.File("mine.ktp");
    app.files.bNamedTemplate = true;
    Look(0);
    Look(5000);
    ASSERT_EQ(CopyNames().size(), 1u);
    app.recovery.lock.reset();  // the window ends without a word

    platform::testing::TestPlatform nextPlatform;
    nextPlatform.messageBoxes.queueAnswer(platform::IDYES);
    AppState next(nextPlatform.services);
    initvars(next);
    next.env.KorvaPath = dir.path();
    AllocCharMemory(next);
    EmptyChart(next);
    next.recovery.dir = recoveryDir;
    OfferRecoveryCopies(next);
    EXPECT_EQ(next.format.Titl1_Size, 31);
    EXPECT_TRUE(next.files.bNeedSaveTemplate);
    EXPECT_EQ(next.files.TemplateName, dir.File("mine.ktp"));
    EXPECT_TRUE(next.files.bNamedTemplate);
    EXPECT_TRUE(next.stores.bNeedSave);
}

}  // namespace
}  // namespace korvane
