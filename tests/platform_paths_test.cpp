/*
 * Tests the path helpers that turn file names, DOS-style ones included, into plain names and into
 * paths below a chosen directory. An empty result from FileNameOnly means that no usable name was
 * left, and JoinPath then gives the directory alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/paths.h"

namespace {

using korvane::platform::DefaultChartDirectory;
using korvane::platform::ExtensionIs;
using korvane::platform::FileNameOnly;
using korvane::platform::JoinPath;

TEST(FileNameOnly, KeepsOnlyThePlainLastComponentOfHostileNames) {
    struct Case {
        std::string in, out;
    };
    // Both slashes separate, and a drive prefix goes as well: "C:.." loses C: and the remaining
    // dots count as no name. The length 15 is 6 for ok.ktp, 1 for the NUL and 8 for the rest;
    // without it the string would end at the NUL.
    const Case cases[] = {
        {"DEFAULT.KTP", "DEFAULT.KTP"},
        {"C:\\KORVA\\DEFAULT.KTP", "DEFAULT.KTP"},
        {"C:DEFAULT.KTP", "DEFAULT.KTP"},
        {"..\\..\\windows\\win.ini", "win.ini"},
        {"../../etc/passwd", "passwd"},
        {"/etc/passwd", "passwd"},
        {"sub/dir\\mixed.ktp", "mixed.ktp"},
        {"  PLAN.KTP  ", "PLAN.KTP"},
        {"..", ""},
        {".", ""},
        {"...", ""},
        {"C:..", ""},
        {"dir\\", ""},
        {"dir/", ""},
        {"", ""},
        {std::string("ok.ktp\0/../../x", 15), "ok.ktp"},  // nothing after a NUL counts
        {"my plan: v2.ktp", "my plan: v2.ktp"},           // a colon inside a name is a name
        {".hidden.ktp", ".hidden.ktp"},
    };
    for (const Case& c : cases) EXPECT_EQ(FileNameOnly(c.in), c.out) << "input: " << c.in;
}

TEST(JoinPath, JoinsWithOneSeparatorAndReducesOldNamesToPlainNames) {
    EXPECT_EQ(JoinPath("/home/ann/Korvane", "DEFAULT.KTP"), "/home/ann/Korvane/DEFAULT.KTP");
    EXPECT_EQ(JoinPath("/home/ann/Korvane/", "DEFAULT.KTP"), "/home/ann/Korvane/DEFAULT.KTP");
    EXPECT_EQ(JoinPath("/charts", "\\DEFAULT.KTP"), "/charts/DEFAULT.KTP");
    EXPECT_EQ(JoinPath("/charts", "C:\\OLD\\PLAN.KV3"), "/charts/PLAN.KV3");
    EXPECT_EQ(JoinPath("/charts", "..\\..\\x.kv3"), "/charts/x.kv3");
    EXPECT_EQ(JoinPath("/charts", "/DEFAULT.KTP"), "/charts/DEFAULT.KTP");  // stays under dir
    // A relative path with forward slashes is kept whole, unlike the DOS and absolute names above.
    EXPECT_EQ(JoinPath("/home/ann", ".config/korvane"), "/home/ann/.config/korvane");
    // No separator is added to an empty directory, as it would make the path absolute.
    EXPECT_EQ(JoinPath("", "DEFAULT.KTP"), "DEFAULT.KTP");
    EXPECT_EQ(JoinPath("/charts", ""), "/charts");
    EXPECT_EQ(JoinPath("/charts", "C:\\OLD\\"), "/charts");
}

TEST(ExtensionIs, ComparesTheLastExtensionWithoutRegardToCase) {
    EXPECT_TRUE(ExtensionIs("/tmp/plan.kv3", "kv3"));
    EXPECT_TRUE(ExtensionIs("/tmp/PLAN.KV3", "kv3"));
    // The wanted extension may be given with or without its dot.
    EXPECT_TRUE(ExtensionIs("C:\\CHARTS\\PLAN.Kv3", ".kv3"));
    EXPECT_TRUE(ExtensionIs("a.b.csv", "CSV"));
    EXPECT_FALSE(ExtensionIs("/tmp/plankv3", "kv3"));  // no dot before it
    EXPECT_FALSE(ExtensionIs("/tmp/.kv3", "kv3"));     // only an extension
    EXPECT_FALSE(ExtensionIs("/tmp/plan.kv3.bak", "kv3"));
    EXPECT_FALSE(ExtensionIs("/tmp/plan.kv3/", "kv3"));
    EXPECT_FALSE(ExtensionIs("/dir.kv3/plan", "kv3"));
    // An empty extension matches nothing here, not even as a wildcard.
    EXPECT_FALSE(ExtensionIs("plan.ktp", ""));
}

TEST(DefaultChartDirectory, IsKorvaneInTheHomeDirectory) {
    EXPECT_EQ(DefaultChartDirectory("/home/ann"), "/home/ann/Korvane");
    EXPECT_EQ(DefaultChartDirectory("/home/ann/"), "/home/ann/Korvane");
}

}  // namespace
