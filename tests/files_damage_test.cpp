/*
 * Feeds damaged copies of one small saved chart to ReadChartBytes, first cut short at each length,
 * then with single bytes overwritten. The fixture builds the intact bytes in a throwaway session,
 * and each trial reads into a new one, so no damage carries over to the next. Whatever the read
 * returns, the chart left behind must pass ExpectUsableChart and be accepted by wrfile.
 */
#include <gtest/gtest.h>

#include <string>

#include "files/readfil.h"
#include "files_sample_chart.h"
#include "resources/message_table.h"

namespace korvane {
namespace {

using files_test::Bytes;
using files_test::ScratchDir;
using files_test::Session;

class HostileChart : public ::testing::Test {
  protected:
    HostileChart() {
        Session s{dir.path()};
        files_test::BuildSmallChart(s.app);
        bytes = files_test::ChartBytes(s.app);
    }

    // Reads `file` into a new session; the chart must come out usable and writable.
    int ReadInto(const Bytes& file, Session& s) {
        const int result = ReadChartBytes(s.app, file, false);
        files_test::ExpectUsableChart(s.app);
        FieldWriter out;
        EXPECT_EQ(wrfile(s.app, out), 0);
        return result;
    }

    ScratchDir dir;
    Bytes bytes;
};

TEST_F(HostileChart, EveryPrefixOfAFileFailsWithTheMessage) {
    const std::string problem(MessageText(47));
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        SCOPED_TRACE(size);
        Session s{dir.path()};
        const Bytes prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
        const int result = ReadInto(prefix, s);
        // Without a whole tag the read gives -2; with the tag whole and fields missing it gives
        // -1.
        EXPECT_EQ(result, size < kTagBytes ? -2 : -1);
        ASSERT_FALSE(s.Texts().empty());
        EXPECT_EQ(s.Texts().back(), problem);
    }
    Session whole{dir.path()};
    EXPECT_EQ(ReadInto(bytes, whole), 1);
    EXPECT_TRUE(whole.Texts().empty());
}

TEST_F(HostileChart, AnyByteChangedNeverBreaksTheChart) {
    // The tag stays whole, so the damage falls on the fields behind it.
    for (std::size_t at = kTagBytes; at < bytes.size(); ++at) {
        for (char c : {'9', '-', ' ', '\0', '\xff'}) {
            SCOPED_TRACE(::testing::Message() << "byte " << at << " = " << int(c));
            Bytes damaged = bytes;
            damaged[at] = static_cast<std::uint8_t>(c);
            Session s{dir.path()};
            ReadInto(damaged, s);
        }
    }
}

}  // namespace
}  // namespace korvane
