// Older chart and template files cut short at every length and damaged at every byte: never a
// crash, always a usable chart that can be saved, and the message for a file that is damaged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/readfil.h"
#include "files_older_writer.h"
#include "files_sample_chart.h"
#include "resources/message_table.h"

namespace korvane {
namespace {

using files_test::Bytes;
using files_test::ScratchDir;
using files_test::Session;
using older_test::Kv30;

// A small chart of each older version: two lines with a connector and a task link, an item.
Bytes SmallKv30(Kv30 version) {
    older_test::OlderChart c;
    c.titles = {"T", "", ""};
    older_test::OlderItem item;
    item.text = "Hi";
    // One less than the two characters of "Hi".
    item.lineLens = {1};
    c.items = {item};
    older_test::OlderLine first;
    first.first[0] = "One";
    first.second[0] = "two";
    older_test::OlderSymbol a;
    a.Conn1_To = 1;
    a.Link1_Line = 1;
    a.Link1_Sym = 0;
    a.text = "A";
    first.symbols = {a, older_test::OlderSymbol{}};
    older_test::OlderLine second;
    second.first[1] = "Col";
    second.symbols = {older_test::OlderSymbol{}};
    c.lines = {first, second};
    return older_test::WriteKv30Chart(c, version);
}

// The flag decides whether the legend layout is written after the lines. The length of the file
// without it tells OlderFiles from which size on a cut version 2 file counts as complete.
older_test::V2Chart SmallV2(bool withLegendLayout) {
    older_test::V2Chart c;
    older_test::V2Line line;
    line.first[0] = "Old";
    older_test::V2Symbol s;
    s.conn1To = 1;
    s.oldSymbol = 7;
    s.text = "S";
    line.symbols = {s, older_test::V2Symbol{}};
    c.lines = {line, older_test::V2Line{}};
    c.legendEntries = {{"L", 60, 4, 1}};
    c.writeTail = withLegendLayout;
    return c;
}

struct OlderFile {
    const char* name;
    Bytes bytes;
    std::size_t completeFrom;  // prefixes at least this long read with success (0: none)
};

std::vector<OlderFile> OlderFiles() {
    return {{"KV30B", SmallKv30(Kv30::B), 0},
            {"KV30A", SmallKv30(Kv30::A), 0},
            {"KV30 ", SmallKv30(Kv30::Plain), 0},
            // A version-2 file may end after its lines, before the legend layout.
            {"KV214", older_test::WriteV2Chart(SmallV2(true)),
             older_test::WriteV2Chart(SmallV2(false)).size()}};
}

class DamagedOlderFiles : public ::testing::Test {
  protected:
    // Reads `file` into a new session (into one with a chart of its own when merging); the
    // chart must come out usable and writable.
    int ReadInto(const Bytes& file, bool merge, Session& s) {
        // The merge needs a chart that is already there, so that a file breaking off halfway has
        // existing lines and links to upset.
        if (merge) files_test::BuildSmallChart(s.app);
        const int result = ReadChartBytes(s.app, file, merge);
        // Both checks run after failed reads too: what was read before the failure stays in the
        // session, and its counters and links must still lie within the stores.
        files_test::ExpectUsableChart(s.app);
        FieldWriter out;
        EXPECT_EQ(wrfile(s.app, out), 0);
        return result;
    }

    ScratchDir dir;
};

TEST_F(DamagedOlderFiles, EveryPrefixFailsWithTheMessageUntilTheFileIsComplete) {
    const std::string problem(MessageText(47));
    for (const OlderFile& f : OlderFiles()) {
        SCOPED_TRACE(f.name);
        // Starts with the tag just complete, so the version is known and what is missing belongs
        // to its fields.
        for (std::size_t size = kTagBytes; size < f.bytes.size(); ++size) {
            SCOPED_TRACE(size);
            Session s{dir.path()};
            const Bytes prefix(f.bytes.begin(),
                               f.bytes.begin() + static_cast<std::ptrdiff_t>(size));
            const int result = ReadInto(prefix, false, s);
            // From this size on, a legend layout that is cut off partway still counts as success
            // and shows no message.
            if (f.completeFrom != 0 && size >= f.completeFrom) {
                EXPECT_EQ(result, 1);
                EXPECT_TRUE(s.Texts().empty());
            } else {
                EXPECT_EQ(result, -1);
                ASSERT_FALSE(s.Texts().empty());
                EXPECT_EQ(s.Texts().back(), problem);
            }
        }
        Session whole{dir.path()};
        EXPECT_EQ(ReadInto(f.bytes, false, whole), 1);
        EXPECT_TRUE(whole.Texts().empty());
    }
}

TEST_F(DamagedOlderFiles, EveryPrefixMergedIntoAChartLeavesItUsable) {
    for (const OlderFile& f : OlderFiles()) {
        SCOPED_TRACE(f.name);
        // The upper bound is included, so the whole file is merged as well. The result is left
        // open here; what matters is the state of the chart afterwards.
        for (std::size_t size = kTagBytes; size <= f.bytes.size(); ++size) {
            SCOPED_TRACE(size);
            Session s{dir.path()};
            ReadInto(Bytes(f.bytes.begin(), f.bytes.begin() + static_cast<std::ptrdiff_t>(size)),
                     true, s);
        }
    }
}

TEST_F(DamagedOlderFiles, AnyByteChangedNeverBreaksTheChart) {
    for (const OlderFile& f : OlderFiles()) {
        SCOPED_TRACE(f.name);
        for (std::size_t at = kTagBytes; at < f.bytes.size(); ++at) {
            // In a field holding 12, a changed first byte gives 92, -2 or a blank before the 2, so
            // counts and indexes turn too large, negative or merely different. The last two values
            // are bytes that no number field holds.
            for (char c : {'9', '-', ' ', '\0', '\xff'}) {
                SCOPED_TRACE(::testing::Message() << "byte " << at << " = " << int(c));
                Bytes damaged = f.bytes;
                damaged[at] = static_cast<std::uint8_t>(c);
                Session s{dir.path()};
                ReadInto(damaged, false, s);
            }
        }
    }
}

TEST_F(DamagedOlderFiles, OlderTemplateAtEveryLengthAndByte) {
    Session maker{dir.path()};
    maker.app.view.LegEnts = 0;
    maker.app.format.EachLeg_Text[0] = "Entry";
    const Bytes bytes = older_test::WriteKv30Template(maker.app);
    // Unlike the chart loops this one starts at 0, so an empty file and a partial tag are tried
    // too, and it ends with the whole template.
    for (std::size_t size = 0; size <= bytes.size(); ++size) {
        Session s{dir.path()};
        const int result = ReadTemplateBytes(
            s.app, Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size)));
        EXPECT_TRUE(result == 0 || result == -1) << size;
    }
    // A step of three keeps the run short and still hits any eight bytes in a row, the width of a
    // number field, two or three times.
    for (std::size_t at = kTagBytes; at < bytes.size(); at += 3) {
        for (char c : {'9', '-', '\0'}) {
            Bytes damaged = bytes;
            damaged[at] = static_cast<std::uint8_t>(c);
            Session s{dir.path()};
            const int result = ReadTemplateBytes(s.app, damaged);
            EXPECT_TRUE(result == 0 || result == -1) << at;
        }
    }
}

}  // namespace
}  // namespace korvane
