/*
 * Pins down the text form that FieldWriter and FieldReader share: numbers and reals in eight-byte
 * left-aligned fields, strings as a count field followed by their raw bytes. Writer and reader are
 * each checked against literal text, so the same mistake in both can't cancel out. The later tests
 * fix the edges: refused counts, input that ends early and a writer without room.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/file_fields.h"

namespace korvane {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes B(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

std::string Text(const FieldWriter& out) {
    return std::string(out.bytes().begin(), out.bytes().end());
}

TEST(FileFields, NumbersAreEightBytesOfLeftAlignedDecimalText) {
    FieldWriter out;
    for (std::int16_t v : {0, -1, 42, -32768, 32767}) out.PutNum(v);
    EXPECT_EQ(Text(out), "0       -1      42      -32768  32767   ");
}

TEST(FileFields, NumbersReadAsTheDecimalConversionReadsThem) {
    struct Case {
        const char* field;
        int value;
    };
    // Leading white space is skipped and conversion stops at the first character that doesn't fit,
    // so "3x4" gives 3 and "abc" gives 0. Values outside 16 bits are held at the nearest limit.
    for (const Case& c : std::vector<Case>{{"12      ", 12},
                                           {"  -7    ", -7},
                                           {"+5      ", 5},
                                           {"3x4     ", 3},
                                           {"abc     ", 0},
                                           {"        ", 0},
                                           {"1.00    ", 1},  // a flag written as a real
                                           {"99999999", 32767},
                                           {"-9999999", -32768},
                                           {"\t\n 8    ", 8}}) {
        EXPECT_EQ(ParseNumberField(c.field), c.value) << c.field;
    }
}

TEST(FileFields, RealsHaveTwoDecimalsNoSignAndAtMostEightBytes) {
    FieldWriter out;
    // The sign is lost, so -2.5 becomes 2.50. The double nearest to 1.005 lies just below it and
    // gives 1.00. 123456.79 would need nine characters, so its last one is cut off.
    for (double v : {11.0, 1.25, 0.5, -2.5, 1.005, 123456.789}) out.PutNumFP(v);
    EXPECT_EQ(Text(out), "11.00   1.25    0.50    2.50    1.00    123456.7");
    EXPECT_DOUBLE_EQ(ParseRealField("11.00   "), 11.0);
    EXPECT_DOUBLE_EQ(ParseRealField(".5      "), 0.5);
    EXPECT_DOUBLE_EQ(ParseRealField("-1.00   "), -1.0);
    EXPECT_DOUBLE_EQ(ParseRealField("3       "), 3.0);
    EXPECT_DOUBLE_EQ(ParseRealField("2.5e3   "), 2.5);  // plain fixed-point only
    EXPECT_DOUBLE_EQ(ParseRealField("x       "), 0.0);
    EXPECT_DOUBLE_EQ(ParseRealField("nan     "), 0.0);
}

TEST(FileFields, StringsAreACountAndTheBytesCutAtTheirLimit) {
    FieldWriter out;
    // CR and LF count as bytes: 6 + 2 + 5 gives 13.
    out.PutString("Design\r\nphase", 120);
    out.PutString("", 120);
    out.PutString("abcdefgh", 3);
    EXPECT_EQ(Text(out), "13      Design\r\nphase0       3       abc");
}

TEST(FileFields, ReaderGivesMinusOneOnceTheFileEnds) {
    const Bytes bytes = B("5       7   ");
    FieldReader in(bytes);
    EXPECT_EQ(in.GetNum(), 5);
    EXPECT_FALSE(in.ranOut());
    EXPECT_EQ(in.GetNum(), -1);  // four bytes are no field
    EXPECT_TRUE(in.ranOut());
    EXPECT_TRUE(in.atEnd());
    // A stored -1 looks the same as the end of the file; ranOut() tells them apart.
    EXPECT_EQ(in.GetNum(), -1);
    EXPECT_EQ(in.GetNumFP(), -1.0);
    EXPECT_EQ(in.GetTag(), "");
}

TEST(FileFields, RefusedCountsTakeNoTextBytes) {
    const Bytes bytes = B("9       abcdefghi-2      3       xyz");
    FieldReader in(bytes);
    std::string text;
    // The count 9 is over the limit of 5, so the letters stay unread and the next reads take them
    // as their own.
    EXPECT_EQ(in.ReadString(text, 5), FieldReader::StringRead::Refused);
    EXPECT_EQ(text, "");
    EXPECT_EQ(in.position(), 8u);  // the count only
    EXPECT_EQ(in.GetTag(), "abcde");
    EXPECT_EQ(in.GetTag(), "fghi-");
    const Bytes more = B("-2      3       xyz");
    FieldReader again(more);
    EXPECT_EQ(again.GetString(text, 5), -1);
    EXPECT_EQ(again.GetString(text, 5), 3);
    EXPECT_EQ(text, "xyz");
}

TEST(FileFields, CountRunningPastTheEndTakesTheRestAndRunsOut) {
    const Bytes bytes = B("20      short");
    FieldReader in(bytes);
    std::string text;
    EXPECT_EQ(in.ReadString(text, 100), FieldReader::StringRead::RanOut);
    EXPECT_TRUE(in.ranOut());
    EXPECT_TRUE(in.atEnd());
    const Bytes counts = B("-1      0       ");
    FieldReader empty(counts);
    EXPECT_EQ(empty.GetString(text, 10), -1);
    EXPECT_EQ(empty.GetString(text, 10), 0);
    EXPECT_FALSE(empty.ranOut());
}

TEST(FileFields, CanHoldChecksCountsAgainstTheBytesLeft) {
    const Bytes bytes(100, ' ');
    FieldReader in(bytes);
    // Twelve items of 8 bytes need 96 of the 100 bytes; thirteen need 104.
    EXPECT_TRUE(in.CanHold(12, 8));
    EXPECT_FALSE(in.CanHold(13, 8));
    EXPECT_TRUE(in.CanHold(0, 8));
    EXPECT_TRUE(in.CanHold(-1, 8));
    EXPECT_FALSE(in.CanHold(1LL << 40, 8));
}

TEST(FileFields, WriterWithLimitedRoomFailsForGood) {
    FieldWriter out(12);
    EXPECT_EQ(out.PutNum(1), 0);
    EXPECT_EQ(out.PutNum(2), -1);
    EXPECT_TRUE(out.failed());
    // Two bytes would fit in the four that are left, but the earlier failure sticks.
    EXPECT_EQ(out.PutBytes("ab"), -1);
    EXPECT_EQ(out.bytes().size(), 8u);
}

}  // namespace
}  // namespace korvane
