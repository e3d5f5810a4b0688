/*
 * Checks that a save either replaces the whole file or leaves the old one as it was. The first
 * tests drive WriteFileAtomically and AtomicFile directly, comparing the target's bytes and the
 * directory listing after each outcome. The later ones go through WriteChartFile and
 * WriteTemplateFile, which return 1 or 0 and report a failure with a message. The last gives
 * wrfile a FieldWriter with limited room, so the failure arises while the bytes are being built.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "files/wrfile.h"
#include "files/wrtemp.h"
#include "files_failing_sink.h"
#include "files_sample_chart.h"
#include "platform/atomic_write.h"
#include "resources/message_table.h"

namespace korvane {
namespace {

using files_test::Bytes;
using files_test::FailAfter;
using files_test::ReadBytes;
using files_test::ScratchDir;
using files_test::Session;
using files_test::ToBytes;
using platform::AtomicFile;
using platform::WriteFileAtomically;

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0);
    // The mask drops the file-type bits and keeps the permissions. If stat failed, the zeroed
    // struct makes this 0.
    return st.st_mode & 07777;
}

class Saving : public ::testing::Test {
  protected:
    // Declared before target, whose initializer calls dir.File; members are initialized in
    // declaration order. GoogleTest builds a new fixture for each test.
    ScratchDir dir;
    const std::string target = dir.File("plan.kv3");
    const Bytes old = ToBytes("the previous chart, byte for byte");
};

TEST_F(Saving, WriteThatFailsPartWayLeavesThePreviousFileUntouched) {
    files_test::WriteBytes(target, old);
    const Bytes fresh(5000, 'n');
    for (std::size_t allowed :
         {std::size_t{0}, std::size_t{10}, std::size_t{2500}, std::size_t{4999}}) {
        EXPECT_FALSE(WriteFileAtomically(target, fresh, FailAfter(allowed))) << allowed;
        EXPECT_EQ(ReadBytes(target), old) << allowed;
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"plan.kv3"}) << "no temporary file left";
    }
    // The allowance covers all 5000 bytes, so the byte limit alone would not stop this write; the
    // flag has to.
    EXPECT_FALSE(WriteFileAtomically(target, fresh, FailAfter(fresh.size(), true)));
    EXPECT_EQ(ReadBytes(target), old);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"plan.kv3"});
}

TEST_F(Saving, ReplacementKeepsTheOldPermissionsAndANewFileFollowsTheUmask) {
    files_test::WriteBytes(target, old);
    // chmod ignores the umask, so the mode is exactly 0640. It differs from the 0644 expected of a
    // new file below, so a mode that was not carried over would show.
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    ASSERT_TRUE(WriteFileAtomically(target, ToBytes("new")));
    EXPECT_EQ(ReadBytes(target), ToBytes("new"));
    EXPECT_EQ(ModeOf(target), 0640u);

    const mode_t mask = ::umask(022);
    const std::string created = dir.File("new.kv3");
    ASSERT_TRUE(WriteFileAtomically(created, ToBytes("x")));
    ::umask(mask);
    // 0666 without the bits of 022 leaves 0644.
    EXPECT_EQ(ModeOf(created), 0644u);
}

TEST_F(Saving, SymbolicLinkStaysALinkAndItsFileIsReplaced) {
    const std::string real = dir.File("real.kv3");
    files_test::WriteBytes(real, old);
    // A relative link is resolved from its own directory. Renaming a new file over target itself
    // would replace the link and leave the old bytes in real.kv3.
    std::filesystem::create_symlink("real.kv3", target);
    ASSERT_TRUE(WriteFileAtomically(target, ToBytes("through the link")));
    EXPECT_TRUE(std::filesystem::is_symlink(target));
    EXPECT_EQ(ReadBytes(real), ToBytes("through the link"));
}

TEST_F(Saving, NothingButARegularFileInAnExistingDirectoryIsWritten) {
    std::filesystem::create_directory(dir.File("folder.kv3"));
    EXPECT_FALSE(WriteFileAtomically(dir.File("folder.kv3"), ToBytes("x")));
    EXPECT_FALSE(WriteFileAtomically(dir.File("no/such/dir/plan.kv3"), ToBytes("x")));
    EXPECT_FALSE(WriteFileAtomically("", ToBytes("x")));
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"folder.kv3"});
}

TEST_F(Saving, AbandonedFileLeavesNoTrace) {
    files_test::WriteBytes(target, old);
    {
        AtomicFile file(target);
        ASSERT_TRUE(file.Open());
        ASSERT_TRUE(file.Write(std::string_view("half a chart")));
        // The target and the unfinished temporary file; leaving the block without a commit has to
        // remove the second.
        EXPECT_EQ(dir.Names().size(), 2u);
    }
    EXPECT_EQ(ReadBytes(target), old);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"plan.kv3"});
}

TEST_F(Saving, FailedChartSaveShowsMessage29AndKeepsTheChartUnsaved) {
    Session s{dir.path()};
    files_test::BuildSmallChart(s.app);
    s.app.stores.bNeedSave = true;
    files_test::WriteBytes(target, old);

    EXPECT_EQ(WriteChartFile(s.app, target, FailAfter(100)), 0);
    EXPECT_EQ(s.Texts(), std::vector<std::string>{std::string(MessageText(29))});
    EXPECT_TRUE(s.app.stores.bNeedSave);
    EXPECT_EQ(s.app.stores.Num_Lines, 6);  // back to a whole page
    EXPECT_EQ(ReadBytes(target), old);
    EXPECT_EQ(s.tp.cursors.shape, platform::CursorShape::Arrow);

    // Drops message 29, so the check below sees only what the second save shows.
    s.tp.messageBoxes.shown.clear();
    EXPECT_EQ(WriteChartFile(s.app, target), 1);
    EXPECT_TRUE(s.Texts().empty());
    EXPECT_EQ(ReadBytes(target), files_test::ChartBytes(s.app));
}

TEST_F(Saving, FailedTemplateSaveShowsMessage29AndKeepsTheOldTemplate) {
    Session s{dir.path()};
    const std::string path = dir.File("PLAN.KTP");
    files_test::WriteBytes(path, old);
    EXPECT_EQ(WriteTemplateFile(s.app, path, FailAfter(0, true)), 0);
    EXPECT_EQ(s.Texts(), std::vector<std::string>{std::string(MessageText(29))});
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(WriteTemplateFile(s.app, path), 1);
    const Bytes written = ReadBytes(path);
    // Must end the test on failure, since begin() + 5 would run past the end of a shorter file.
    ASSERT_GE(written.size(), 5u);
    EXPECT_EQ(std::string(written.begin(), written.begin() + 5), "KV30B");
}

TEST_F(Saving, WriterThatRunsOutOfRoomStopsAtTheFirstFailure) {
    Session s{dir.path()};
    files_test::BuildFullChart(s.app, "PROJECT.KTP");
    const std::size_t whole = files_test::ChartBytes(s.app).size();
    for (std::size_t room : {std::size_t{0}, std::size_t{4}, std::size_t{200}, whole - 1}) {
        FieldWriter out(room);
        EXPECT_EQ(wrfile(s.app, out), -1) << room;
        EXPECT_TRUE(out.failed());
        EXPECT_LE(out.bytes().size(), room);
        // wrfile is called here without WriteChartFile around it, so the test itself brings the
        // lines back before the next round.
        PackLines(s.app, 1);
    }
    // Exactly enough room succeeds where one byte less failed, so the limit is inclusive.
    FieldWriter exact(whole);
    EXPECT_EQ(wrfile(s.app, exact), 0);
}

}  // namespace
}  // namespace korvane
